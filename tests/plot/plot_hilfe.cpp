/*
 * Runs the plot service on a scripted machine and turns its framebuffer and text cells into values
 * that tests can compare. Tasten fills a file-wide key script; Taste, reached through the backend
 * table, takes keys from its front and counts them for GeleseneTasten. SetUp empties the script
 * and resets count and service, so a test has to set its keys afterwards. The pixel readers see
 * the current screen only, so comparing before and after needs a copy from Bildschirm.
 */
#include "plot_hilfe.h"

#include <ostream>

#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "kurv_intern.h"
#include "plot/kurv.h"

namespace {

std::string skript;
int gelesen = 0;

// A poll with no key left gives -1 and is not counted; a blocking read then gets 'x', so waiting
// for a key cannot hang the test.
int Taste(bool warten) {
    if (!warten && skript.empty()) return -1;
    ++gelesen;
    if (skript.empty()) return 'x';
    // Without the cast a key such as 0xFF could come out as -1, the answer for no key.
    int taste = static_cast<unsigned char>(skript[0]);
    skript.erase(0, 1);
    return taste;
}
void Nichts() {}
void KeinTon(unsigned) {}
void KeineZeit(unsigned) {}

Backend test_backend = {"plot-test", Taste, Nichts, KeinTon, Nichts, KeineZeit, Nichts, true};

}  // namespace

int16_t Plot(const Ruf& r) {
    return kurv_plot_3(r.x1, r.y1, r.x2, r.y2, r.aktion, r.farbe, r.breite, r.minx, r.maxx,
                       r.miny, r.maxy, r.rahmenfarbe, r.textfarbe, r.xytextfarbe, r.stellenzahl,
                       r.titelfont, r.titelgroesse, r.titel, r.xachsentext, r.yachsentext,
                       r.xytext);
}

int16_t Schliessen() { return Plot(Ruf{.aktion = aktion_schliessen}); }

Ruf PixelFenster(int16_t aktion, double x1, double y1, double x2, double y2) {
    return Ruf{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .aktion = aktion,
               .minx = 0, .maxx = flaeche_maxpx, .miny = 0, .maxy = flaeche_maxpy};
}

void PrintTo(const Pixel& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

void PrintTo(const Kasten& k, std::ostream* os) {
    *os << "[" << k.x0 << ".." << k.x1 << "] x [" << k.y0 << ".." << k.y1 << "]";
}

std::vector<Pixel> PixelDerFarbe(int farbe) {
    std::vector<Pixel> pixel;
    for (int y = 0; y < gr_hoehe; ++y) {
        for (int x = 0; x < gr_breite; ++x) {
            if (gr_getpixel_absolut(x, y) == farbe) pixel.push_back({x, y});
        }
    }
    return pixel;
}

std::vector<Pixel> FlaechenPixel(int farbe) {
    std::vector<Pixel> pixel = PixelDerFarbe(farbe);
    // Screen (15, 456) becomes (3, 431); pixels left of or above the frame get negative
    // coordinates.
    for (Pixel& p : pixel) p = {p.x - rand_x, p.y - rand_y};
    return pixel;
}

Kasten Umriss(int farbe, const Kasten& k) {
    // Starts inside out, so the first hit sets all four sides and no hit leaves x0 > x1, the empty
    // box.
    Kasten u{k.x1 + 1, k.y1 + 1, k.x0 - 1, k.y0 - 1};
    for (int y = k.y0; y <= k.y1; ++y) {
        for (int x = k.x0; x <= k.x1; ++x) {
            if (gr_getpixel_absolut(x, y) != farbe) continue;
            u = {std::min(u.x0, x), std::min(u.y0, y), std::max(u.x1, x), std::max(u.y1, y)};
        }
    }
    return u;
}

std::vector<uint8_t> Bildschirm() {
    const uint8_t* puffer = gr_bildpuffer();
    return std::vector<uint8_t>(puffer, puffer + gr_breite * gr_hoehe);
}

::testing::AssertionResult GleicheBilder(const std::vector<uint8_t>& ist,
                                         const std::vector<uint8_t>& soll) {
    int unterschiede = 0;
    std::string orte;
    for (size_t i = 0; i < ist.size() && i < soll.size(); ++i) {
        if (ist[i] == soll[i]) continue;
        if (++unterschiede <= 8) {
            orte += " (" + std::to_string(i % gr_breite) + ", " + std::to_string(i / gr_breite) +
                    "): " + std::to_string(ist[i]) + " not " + std::to_string(soll[i]);
        }
    }
    if (unterschiede == 0 && ist.size() == soll.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << unterschiede << " pixels differ:" << orte;
}

void Plotdienst::SetUp() {
    skript.clear();
    gelesen = 0;
    test_backend.grafik_vorhanden = true;
    backend_setzen(&test_backend);
    gr_zuruecksetzen();
    kon_zuruecksetzen();
    kurv_zuruecksetzen();
}

void Plotdienst::TearDown() {
    // Closes while the test backend is still installed, since closing may call into it.
    Schliessen();
    backend_setzen(nullptr);
}

void Plotdienst::Tasten(const std::string& tasten) { skript = tasten; }

void Plotdienst::GrafikVorhanden(bool vorhanden) {
    test_backend.grafik_vorhanden = vorhanden;
    backend_setzen(&test_backend);
}

int Plotdienst::GeleseneTasten() const { return gelesen; }

std::vector<std::string> TextZeilen() {
    const unsigned char* zellen = kon_zellen();
    std::vector<std::string> zeilen;
    for (int z = 0; z < kon_zeilen; ++z) {
        std::string zeile(reinterpret_cast<const char*>(zellen + z * kon_spalten), kon_spalten);
        // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        zeilen.push_back(zeile);
    }
    return zeilen;
}
