// Watches over rectangles of the screen, for a cache of what they show.
#include <cstring>

#include "grafik_intern.h"

// Tells a cache whether watched rectangles may have changed and lets it compare their former
// pixels with the screen. gr_wache_setzen arms a rectangle, and gr_wachen_treffen, given the area
// of a drawing operation, saves the old pixels at the first hit and raises the stand at every hit.
// It has to run before the pixels change, since the copy is taken from gr_puffer.
// gr_wache_zelle_gleich reads that copy, or gr_puffer itself while nothing has been saved.
GrWachen gr_wachen;

namespace {

// What each watched rectangle showed when armed, saved at the first
// operation that may change it (until then the screen itself shows it).
uint8_t gesichert_bild[gr_wachen_anzahl][gr_wache_zeilen][gr_breite];
bool gesichert[gr_wachen_anzahl];

bool Leer(const GrFenster& f) { return f.links > f.rechts || f.oben > f.unten; }

void UmfangNeu() {
    GrWachen& w = gr_wachen;
    w.alle = gr_fenster_leer;
    w.bis = 0;
    for (int i = 0; i < gr_wachen_anzahl; ++i) {
        const GrFenster& f = w.fenster[i];
        if (Leer(f)) continue;
        // One past the highest watch in use, where gr_wachen_treffen stops: with watches 0 and 5
        // set, bis is 6.
        w.bis = i + 1;
        if (Leer(w.alle)) {
            w.alle = f;
            continue;
        }
        if (f.links < w.alle.links) w.alle.links = f.links;
        if (f.oben < w.alle.oben) w.alle.oben = f.oben;
        if (f.rechts > w.alle.rechts) w.alle.rechts = f.rechts;
        if (f.unten > w.alle.unten) w.alle.unten = f.unten;
    }
}

void Sichern(int nr) {
    // Rows are stored from column 0 whatever f.links is. gr_wache_setzen admits at most
    // gr_wache_zeilen rows, which keeps the row index inside the array.
    const GrFenster& f = gr_wachen.fenster[nr];
    const size_t breite = size_t(f.rechts - f.links + 1);
    for (int y = f.oben; y <= f.unten; ++y)
        std::memcpy(gesichert_bild[nr][y - f.oben], &gr_puffer[y][f.links], breite);
    gesichert[nr] = true;
}

}  // namespace

void gr_wachen_zuruecksetzen() {
    gr_wachen = GrWachen{};
    for (bool& g : gesichert) g = false;
}

void gr_wachen_treffen(int64_t links, int64_t oben, int64_t rechts, int64_t unten) {
    GrWachen& w = gr_wachen;
    for (int i = 0; i < w.bis; ++i) {
        const GrFenster& f = w.fenster[i];
        if (!w.scharf[i] || rechts < f.links || links > f.rechts || unten < f.oben ||
            oben > f.unten)
            continue;
        // Only the first hit after arming saves; a later one would copy pixels already drawn over.
        if (!gesichert[i]) Sichern(i);
        ++w.stand[i];
    }
}

void gr_wache_setzen(int nr, int links, int oben, int rechts, int unten) {
    if (nr < 0 || nr >= gr_wachen_anzahl) return;
    GrFenster f{links < 0 ? 0 : links, oben < 0 ? 0 : oben,
                rechts >= gr_breite ? gr_breite - 1 : rechts, unten >= gr_hoehe ? gr_hoehe - 1 : unten};
    // Checked after cutting to the screen: rows 0 to 7 are accepted, 0 to 8 watch nothing.
    if (Leer(f) || f.unten - f.oben >= gr_wache_zeilen) f = gr_fenster_leer;
    GrFenster& alt = gr_wachen.fenster[nr];
    const bool gleich = f.links == alt.links && f.oben == alt.oben && f.rechts == alt.rechts &&
                        f.unten == alt.unten;
    alt = f;
    // Drops the old copy, so what the screen shows now becomes the new reference, even when the
    // same rectangle is armed again.
    gesichert[nr] = false;
    gr_wachen.scharf[nr] = true;
    if (!gleich) UmfangNeu();
}

void gr_wache_leeren(int nr) {
    const GrFenster& f = gr_fenster_leer;
    gr_wache_setzen(nr, f.links, f.oben, f.rechts, f.unten);
}

void gr_wache_ruhen(int nr) {
    // The rectangle stays counted in alle and bis; only gr_wachen_treffen passes over it.
    if (nr >= 0 && nr < gr_wachen_anzahl) gr_wachen.scharf[nr] = false;
}

uint64_t gr_wache_stand(int nr) {
    return nr < 0 || nr >= gr_wachen_anzahl ? 0 : gr_wachen.stand[nr];
}

bool gr_wache_zelle_gleich(int nr, int j, int x, int y) {
    constexpr int zelle = 8;
    static_assert(zelle <= gr_wache_zeilen);
    if (nr < 0 || nr >= gr_wachen_anzahl || j < 0) return false;
    const GrFenster& f = gr_wachen.fenster[nr];
    // With columns 100 to 119 watched, cell 1 ends at 115 and fits, while cell 2 would end at 123
    // and is refused.
    if (f.unten - f.oben + 1 < zelle || f.links + zelle * j + zelle - 1 > f.rechts) return false;
    if (x < 0 || y < 0 || x + zelle > gr_breite || y + zelle > gr_hoehe) return false;
    // Eight pixels of a row at once.
    uint64_t unterschied = 0;
    for (int r = 0; r < zelle; ++r) {
        const uint8_t* damals =
            (gesichert[nr] ? gesichert_bild[nr][r] : &gr_puffer[f.oben + r][f.links]) + zelle * j;
        uint64_t jetzt_zeile, damals_zeile;
        std::memcpy(&jetzt_zeile, &gr_puffer[y + r][x], zelle);
        std::memcpy(&damals_zeile, damals, zelle);
        // Any differing pixel leaves a bit set, so zero at the end means all 64 are equal. The
        // memcpy calls above allow addresses that are not aligned to eight bytes.
        unterschied |= jetzt_zeile ^ damals_zeile;
    }
    return unterschied == 0;
}
