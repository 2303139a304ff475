// The recording's timeline: which pictures become frames, and for how long
// each stands.
#include "ausgaben/gif.h"

#include <cstring>
#include <vector>

#include "gif_datei.h"
#include "grafik/grafik.h"

namespace {

// A picture that stands less than this (25 a second) merges with the next:
// a viewer could not see it, and it would only fill the file.
constexpr uint64_t kuerzestes_bild_ms = 40;
// A picture that is kept (the program waited on it, the last one) stands at
// least this long: viewers show shorter GIF frames for a tenth of a second.
constexpr uint64_t kuerzeste_anzeige_ms = 20;
constexpr unsigned laengste_anzeige = 65535;  // hundredths a GIF frame can hold
constexpr size_t bildgroesse = size_t(gr_breite) * gr_hoehe;

struct Aufnahme {
    GifDatei* datei = nullptr;
    std::vector<uint8_t> bild;     // the picture that stands, not yet written
    std::vector<uint8_t> gezeigt;  // what the frames so far show
    std::vector<uint8_t> neu;
    std::vector<uint8_t> ausschnitt;  // the pixels of the frame being written
    bool bild_da = false;
    bool erstes = true;     // nothing written yet
    uint64_t anfang = 0;    // when bild appeared
    bool gewartet = false;  // the program waited on bild
    uint64_t version = 0;
    uint64_t geschrieben = 0;  // hundredths of the frames written
};

Aufnahme aufnahme;

// The screen as the window shows it: the 640 x 400 text screen stretched.
void Aufnehmen(std::vector<uint8_t>* ziel) {
    static uint8_t roh[bild_max_breite * bild_max_hoehe];
    int breite = 0, hoehe = 0;
    bild_rendern(roh, &breite, &hoehe, false);
    for (int y = 0; y < gr_hoehe; ++y)
        std::memcpy(ziel->data() + size_t(y) * gr_breite,
                    roh + size_t(y * hoehe / gr_hoehe) * breite, gr_breite);
}

struct Rechteck {
    int links = gr_breite, oben = gr_hoehe, rechts = -1, unten = -1;
};

// Where bild differs from what is shown; all of it for the first frame.
Rechteck Geaendert() {
    if (aufnahme.erstes) return {0, 0, gr_breite - 1, gr_hoehe - 1};
    Rechteck r;
    for (int y = 0; y < gr_hoehe; ++y) {
        const uint8_t* a = aufnahme.bild.data() + size_t(y) * gr_breite;
        const uint8_t* b = aufnahme.gezeigt.data() + size_t(y) * gr_breite;
        if (std::memcmp(a, b, gr_breite) == 0) continue;
        int x0 = 0, x1 = gr_breite - 1;
        while (a[x0] == b[x0]) ++x0;
        while (a[x1] == b[x1]) --x1;
        if (r.unten < 0) r.oben = y;
        r.unten = y;
        if (x0 < r.links) r.links = x0;
        if (x1 > r.rechts) r.rechts = x1;
    }
    return r;
}

// A colour that none of the changed pixels in r has: the unchanged ones
// take it and let the frame before show through, which packs well. -1 when
// every colour changed somewhere (or for the first frame).
int Durchsichtig(const Rechteck& r) {
    if (aufnahme.erstes) return -1;
    bool benutzt[16] = {};
    for (int y = r.oben; y <= r.unten; ++y)
        for (int x = r.links; x <= r.rechts; ++x) {
            const size_t i = size_t(y) * gr_breite + x;
            if (aufnahme.bild[i] != aufnahme.gezeigt[i]) benutzt[aufnahme.bild[i] & 15] = true;
        }
    for (int farbe = 15; farbe >= 0; --farbe)
        if (!benutzt[farbe]) return farbe;
    return -1;
}

// The pixels of r, the unchanged ones as durchsichtig.
void Ausschneiden(const Rechteck& r, int durchsichtig) {
    std::vector<uint8_t>& ziel = aufnahme.ausschnitt;
    size_t n = 0;
    for (int y = r.oben; y <= r.unten; ++y)
        for (int x = r.links; x <= r.rechts; ++x) {
            const size_t i = size_t(y) * gr_breite + x;
            const bool gleich = durchsichtig >= 0 && aufnahme.bild[i] == aufnahme.gezeigt[i];
            ziel[n++] = gleich ? uint8_t(durchsichtig) : aufnahme.bild[i];
        }
}

// bild, standing until bis: the delays count on a 10 ms grid from 0, so
// that they add up to the clock.
void Schreiben(uint64_t bis) {
    Aufnahme& a = aufnahme;
    const uint64_t ende = (bis + 5) / 10;
    unsigned rest = ende > a.geschrieben ? static_cast<unsigned>(ende - a.geschrieben) : 1;
    Rechteck r = Geaendert();
    if (r.unten < 0) r = {0, 0, 0, 0};  // no change: one pixel carries the time
    const int durchsichtig = Durchsichtig(r);
    Ausschneiden(r, durchsichtig);
    unsigned jetzt = rest < laengste_anzeige ? rest : laengste_anzeige;
    gif_datei_bild(a.datei, a.ausschnitt.data(), r.links, r.oben, r.rechts - r.links + 1,
                   r.unten - r.oben + 1, jetzt, durchsichtig);
    for (rest -= jetzt; rest > 0; rest -= jetzt) {
        jetzt = rest < laengste_anzeige ? rest : laengste_anzeige;
        const uint8_t punkt = a.bild[0];
        gif_datei_bild(a.datei, &punkt, 0, 0, 1, 1, jetzt, -1);
    }
    a.geschrieben = ende > a.geschrieben ? ende : a.geschrieben + 1;
    a.gezeigt.swap(a.bild);
    a.erstes = false;
}

// A new picture at ms: it merges with one that stood too briefly to be
// seen, unless the program waited on that one.
void Neues(uint64_t ms, bool gewartet) {
    Aufnahme& a = aufnahme;
    if (a.bild_da && ms < a.anfang + kuerzestes_bild_ms && !a.gewartet) {
        a.bild.swap(a.neu);
        a.gewartet = gewartet;
        return;
    }
    uint64_t anfang = ms;
    if (a.bild_da) {
        if (anfang < a.anfang + kuerzeste_anzeige_ms) anfang = a.anfang + kuerzeste_anzeige_ms;
        Schreiben(anfang);
    }
    a.bild.swap(a.neu);
    a.bild_da = true;
    a.anfang = anfang;
    a.gewartet = gewartet;
}

}  // namespace

bool gif_oeffnen(const std::string& pfad, const Farbe* palette) {
    aufnahme = Aufnahme{};
    aufnahme.datei = gif_datei_anlegen(pfad, palette);
    if (!aufnahme.datei) return false;
    aufnahme.bild.resize(bildgroesse);
    aufnahme.gezeigt.resize(bildgroesse);
    aufnahme.neu.resize(bildgroesse);
    aufnahme.ausschnitt.resize(bildgroesse);
    aufnahme.version = bild_version() - 1;  // the screen at the start is a picture too
    gif_zeitpunkt(0, false);
    return true;
}

void gif_zeitpunkt(uint64_t ms, bool gewartet) {
    Aufnahme& a = aufnahme;
    if (!a.datei) return;
    if (bild_version() != a.version) {
        a.version = bild_version();
        Aufnehmen(&a.neu);
        if (!a.bild_da || a.neu != a.bild) {
            Neues(ms, gewartet);
            return;
        }
    }
    a.gewartet = a.gewartet || gewartet;
}

bool gif_schliessen(uint64_t ms) {
    Aufnahme& a = aufnahme;
    if (!a.datei) return true;
    gif_zeitpunkt(ms, true);
    uint64_t ende = ms;
    if (ende < a.anfang + kuerzeste_anzeige_ms) ende = a.anfang + kuerzeste_anzeige_ms;
    Schreiben(ende);
    GifDatei* datei = a.datei;
    aufnahme = Aufnahme{};
    return gif_datei_abschliessen(datei);
}

void gif_verwerfen() {
    GifDatei* datei = aufnahme.datei;
    aufnahme = Aufnahme{};
    if (datei) gif_datei_verwerfen(datei);
}

int gif_fehler() {
    return aufnahme.datei ? gif_datei_fehler(aufnahme.datei) : 0;
}
