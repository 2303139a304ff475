// The recording's timeline: which pictures become frames, and for how long
// each stands.
#include "ausgaben/gif.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "gif_datei.h"
#include "grafik/grafik.h"

namespace {

// No frame stands shorter than this: viewers show shorter GIF frames for a
// tenth of a second. A picture that stood less merges with the next, unless
// the program waited on it; then it stands this long.
constexpr uint64_t kuerzestes_bild_ms = gif_kuerzestes_bild_ms;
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
    uint64_t film_ms = 0;      // where the frames written end on the film's clock
    uint64_t geschrieben = 0;  // hundredths of the frames written
    // What the film is ahead of the clock: a waited-on picture that stood
    // less than kuerzestes_bild_ms was lengthened; pictures the program did
    // not wait on give the time back, as far as they stand longer.
    uint64_t vorsprung = 0;
    bool ab_lauf = false;   // nothing recorded before the first graphics picture
    bool begonnen = true;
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

// bild, standing dauer ms of the film: the delays count on a 10 ms grid
// from the film's start, so that they add up to its clock.
void Schreiben(uint64_t dauer) {
    Aufnahme& a = aufnahme;
    a.film_ms += dauer;
    const uint64_t ende = (a.film_ms + 5) / 10;
    const uint64_t mindestens = kuerzestes_bild_ms / 10;
    if (ende < a.geschrieben + mindestens) a.film_ms = (a.geschrieben + mindestens) * 10;
    const uint64_t bis = ende > a.geschrieben + mindestens ? ende : a.geschrieben + mindestens;
    uint64_t rest = bis - a.geschrieben;
    Rechteck r = Geaendert();
    if (r.unten < 0) r = {0, 0, 0, 0};  // no change: one pixel carries the time
    const int durchsichtig = Durchsichtig(r);
    Ausschneiden(r, durchsichtig);
    unsigned jetzt = rest < laengste_anzeige ? unsigned(rest) : laengste_anzeige;
    gif_datei_bild(a.datei, a.ausschnitt.data(), r.links, r.oben, r.rechts - r.links + 1,
                   r.unten - r.oben + 1, jetzt, durchsichtig);
    for (rest -= jetzt; rest > 0; rest -= jetzt) {
        jetzt = rest < laengste_anzeige ? unsigned(rest) : laengste_anzeige;
        const uint8_t punkt = a.bild[0];
        gif_datei_bild(a.datei, &punkt, 0, 0, 1, 1, jetzt, -1);
    }
    a.geschrieben = bis;
    a.gezeigt.swap(a.bild);
    a.erstes = false;
}

// How long bild stands in the film when it stood dauer ms on the clock: a
// waited-on picture at least kuerzestes_bild_ms and never less than it
// stood; any other gives back what the film is ahead, down to that minimum.
uint64_t Filmdauer(uint64_t dauer) {
    Aufnahme& a = aufnahme;
    if (a.gewartet) {
        if (dauer >= kuerzestes_bild_ms) return dauer;
        a.vorsprung += kuerzestes_bild_ms - dauer;
        return kuerzestes_bild_ms;
    }
    const uint64_t frei = dauer > kuerzestes_bild_ms ? dauer - kuerzestes_bild_ms : 0;
    const uint64_t zurueck = frei < a.vorsprung ? frei : a.vorsprung;
    a.vorsprung -= zurueck;
    return dauer - zurueck;
}

// A new picture at ms: it merges with one that stood too briefly to be
// seen, unless the program waited on that one.
void Neues(uint64_t ms, bool gewartet) {
    Aufnahme& a = aufnahme;
    const uint64_t dauer = ms > a.anfang ? ms - a.anfang : 0;
    if (a.bild_da && dauer < kuerzestes_bild_ms && !a.gewartet) {
        a.bild.swap(a.neu);
        a.gewartet = gewartet;
        return;
    }
    if (a.bild_da) Schreiben(Filmdauer(dauer));
    a.bild.swap(a.neu);
    a.bild_da = true;
    a.anfang = ms;
    a.gewartet = gewartet;
}

}  // namespace

bool gif_oeffnen(const std::string& pfad, const Farbe* palette, const GifArt& art) {
    aufnahme = Aufnahme{};
    aufnahme.datei = gif_datei_anlegen(pfad, palette, art.mal, art.skalierung);
    if (!aufnahme.datei) return false;
    aufnahme.bild.resize(bildgroesse);
    aufnahme.gezeigt.resize(bildgroesse);
    aufnahme.neu.resize(bildgroesse);
    aufnahme.ausschnitt.resize(bildgroesse);
    aufnahme.ab_lauf = art.ab_lauf;
    aufnahme.begonnen = !art.ab_lauf;
    aufnahme.version = bild_version() - 1;  // the screen at the start is a picture too
    gif_zeitpunkt(0, false);
    return true;
}

void gif_zeitpunkt(uint64_t ms, bool gewartet) {
    Aufnahme& a = aufnahme;
    if (!a.datei) return;
    if (!a.begonnen) {
        if (!gr_grafikmodus()) return;
        a.begonnen = true;  // the first graphics picture: a run has begun
        a.version = bild_version() - 1;
    }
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

bool gif_schliessen(uint64_t ms, bool gehalten) {
    Aufnahme& a = aufnahme;
    if (!a.datei) return true;
    // No run opened graphics: the film is the last screen alone.
    if (!a.begonnen) {
        a.begonnen = true;
        a.version = bild_version() - 1;
    }
    gif_zeitpunkt(ms, true);
    const uint64_t dauer = ms > a.anfang ? ms - a.anfang : 0;
    // The end stands as long as its hold asked for; without one long enough
    // to be seen before the film starts again.
    uint64_t schluss = gehalten ? kuerzestes_bild_ms : gif_schlussbild_ms;
    if (dauer > schluss) schluss = dauer;
    Schreiben(schluss);
    GifDatei* datei = a.datei;
    aufnahme = Aufnahme{};
    return gif_datei_abschliessen(datei);
}

void gif_verwerfen() {
    GifDatei* datei = aufnahme.datei;
    aufnahme = Aufnahme{};
    if (datei) gif_datei_verwerfen(datei);
}

// The least a frame takes in the file: its control block (8 bytes), its
// descriptor (10) and its data, a pixel's codes at the least (5).
constexpr uint64_t kleinstes_bild_bytes = 23;

int gif_vorauspruefen(uint64_t ms, uint64_t bilder, uint64_t* noetig, uint64_t* frei) {
    if (!aufnahme.datei) return 0;
    const uint64_t laengstes_bild_ms = uint64_t{laengste_anzeige} * 10;
    const uint64_t stuecke = ms / laengstes_bild_ms;
    const uint64_t anzahl = bilder > stuecke ? bilder : stuecke;
    const uint64_t hoechstens = UINT64_MAX / kleinstes_bild_bytes;
    *noetig = anzahl < hoechstens ? anzahl * kleinstes_bild_bytes : UINT64_MAX;
    return gif_datei_passt(aufnahme.datei, *noetig, frei) ? 0 : ENOSPC;
}

int gif_fehler() {
    return aufnahme.datei ? gif_datei_fehler(aufnahme.datei) : 0;
}
