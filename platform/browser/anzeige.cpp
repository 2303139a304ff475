// The browser's picture: the screen of the program (text or graphics) in the
// palette's colours on the page's canvas, presented only when it changed.
#include <emscripten.h>

#include <string>
#include <utility>

#include "bildschirm/bildschirm.h"
#include "browser_intern.h"
#include "grafik/grafik.h"
#include "grafik/grafik_texte.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"

namespace {

constexpr double blinktakt_ms = 270;
// While the program goes on without waiting (a fast run), a screen reader
// hears the screen's text at most this often: each change of the readout
// would queue up more than it can read.
constexpr double meldetakt_ms = 2000;

uint8_t indizes[bild_max_hoehe * bild_max_breite];

// The page colours the indices itself, in either palette: dark as on the
// screen, light for paper (print, saved pictures).
static_assert(sizeof(Farbe) == 3, "the page reads the palettes as 48 bytes each");

uint64_t gezeigt_version;
bool gezeigt_cursor, gezeigt = false;
bool cursor_an = true;
double naechstes_blinken;
std::string gemeldeter_text;
bool gemeldet_grafik = false, gemeldet = false;
uint64_t gemeldet_stand;
double gemeldet_um;

void Utf8Anhaengen(std::string* ziel, char32_t punkt) {
    if (punkt < 0x80) {
        ziel->push_back(static_cast<char>(punkt));
    } else if (punkt < 0x800) {
        ziel->push_back(static_cast<char>(0xC0 | punkt >> 6));
        ziel->push_back(static_cast<char>(0x80 | (punkt & 0x3F)));
    } else {
        ziel->push_back(static_cast<char>(0xE0 | punkt >> 12));
        ziel->push_back(static_cast<char>(0x80 | (punkt >> 6 & 0x3F)));
        ziel->push_back(static_cast<char>(0x80 | (punkt & 0x3F)));
    }
}

bool cursor_sichtbar() {
    return cursor_an && !gr_grafikmodus();
}

void blinken() {
    const double jetzt = emscripten_get_now();
    if (jetzt < naechstes_blinken) return;
    // Under reduced motion the cursor stays on: a blink is motion too.
    cursor_an = !cursor_an || web_ruhig();
    naechstes_blinken = jetzt + blinktakt_ms;
}

// A character of the screen; 0 (a cell never written) reads as a blank.
void Cp437Anhaengen(std::string* ziel, unsigned char zeichen) {
    Utf8Anhaengen(ziel, zeichen == 0 ? U' ' : cp437_nach_unicode(zeichen));
}

std::string Textbildschirm() {
    std::string text;
    const unsigned char* zellen = kon_zellen();
    for (int zeile = 0; zeile < kon_zeilen; ++zeile) {
        const unsigned char* anfang = zellen + zeile * kon_spalten;
        int laenge = kon_spalten;
        while (laenge > 0 && (anfang[laenge - 1] == ' ' || anfang[laenge - 1] == 0)) --laenge;
        for (int spalte = 0; spalte < laenge; ++spalte) Cp437Anhaengen(&text, anfang[spalte]);
        if (zeile + 1 < kon_zeilen) text.push_back('\n');
    }
    return text;
}

// The texts on the picture, a line each.
std::string GrafikTexte() {
    static char texte[gr_texte_anzahl * (gr_text_zeichen + 1)];
    const int laenge = gr_texte_schreiben(texte, sizeof texte);
    std::string text;
    for (int i = 0; i < laenge; ++i) {
        const auto zeichen = static_cast<unsigned char>(texte[i]);
        if (zeichen == '\n') text.push_back('\n');
        else Cp437Anhaengen(&text, zeichen);
    }
    return text;
}

}  // namespace

void anzeige_oeffnen() {
    web_paletten(&bild_palette[0].r, &bild_palette_hell[0].r);
    gr_texte_aufzeichnen(true);
    gezeigt = false;
    gemeldet = false;
    gemeldeter_text.clear();
    cursor_an = true;
    naechstes_blinken = emscripten_get_now() + blinktakt_ms;
}

void anzeige_zeigen() {
    blinken();
    const bool cursor = cursor_sichtbar();
    if (gezeigt && bild_version() == gezeigt_version && cursor == gezeigt_cursor) return;
    gezeigt_version = bild_version();
    gezeigt_cursor = cursor;
    gezeigt = true;
    int breite = 0, hoehe = 0;
    bild_rendern(indizes, &breite, &hoehe, cursor);
    web_bild_zeigen(indizes, breite, hoehe);
}

void anzeige_erneuern() {
    gezeigt = false;
}

int anzeige_frist_ms() {
    // In graphics there is no cursor: wake now and then all the same.
    if (gr_grafikmodus()) return 250;
    const double rest = naechstes_blinken - emscripten_get_now();
    if (rest > blinktakt_ms) return static_cast<int>(blinktakt_ms);
    return rest < 1 ? 1 : static_cast<int>(rest) + 1;
}

void anzeige_cursor_zeigen() {
    cursor_an = true;
    naechstes_blinken = emscripten_get_now() + blinktakt_ms;
}

void anzeige_text_melden(bool sofort) {
    const bool grafik = gr_grafikmodus();
    const uint64_t stand = grafik ? gr_texte_version() : bild_version();
    if (gemeldet && grafik == gemeldet_grafik && stand == gemeldet_stand) return;
    const double jetzt = emscripten_get_now();
    if (!sofort && gemeldet && jetzt - gemeldet_um < meldetakt_ms) return;
    gemeldet = true;
    gemeldet_stand = stand;
    gemeldet_um = jetzt;
    std::string text = grafik ? GrafikTexte() : Textbildschirm();
    if (text == gemeldeter_text && grafik == gemeldet_grafik) return;
    gemeldet_grafik = grafik;
    gemeldeter_text = std::move(text);
    web_text(gemeldeter_text.c_str(), grafik);
}
