// Watches over rectangles of the screen, for a cache of what they show.
#include "platform/grafik_intern.h"

// Counts for each watched rectangle how often a drawn area touched it. gr_wache_setzen stores a
// rectangle and recomputes the enclosing box alle; gr_wachen_treffen raises the stand, which a
// caller compares with the value it read earlier.
GrWachen gr_wachen;

namespace {

bool Leer(const GrFenster& f) { return f.links > f.rechts || f.oben > f.unten; }

void UmfangNeu() {
    GrWachen& w = gr_wachen;
    // Empty because left 1 lies beyond right 0; the first rectangle in use then replaces it whole.
    w.alle = {1, 1, 0, 0};
    for (const GrFenster& f : w.fenster) {
        if (Leer(f)) continue;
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

}  // namespace

void gr_wachen_treffen(int64_t links, int64_t oben, int64_t rechts, int64_t unten) {
    GrWachen& w = gr_wachen;
    for (int i = 0; i < gr_wachen_anzahl; ++i) {
        const GrFenster& f = w.fenster[i];
        // Edges belong to both areas: columns 10 to 20 are hit by a drawing over 20 to 30.
        if (rechts >= f.links && links <= f.rechts && unten >= f.oben && oben <= f.unten)
            ++w.stand[i];
    }
}

void gr_wache_setzen(int nr, int links, int oben, int rechts, int unten) {
    if (nr < 0 || nr >= gr_wachen_anzahl) return;
    gr_wachen.fenster[nr] = {links, oben, rechts, unten};
    // The stand is not reset, so a caller has to read it afresh after setting.
    UmfangNeu();
}

uint64_t gr_wache_stand(int nr) {
    return nr < 0 || nr >= gr_wachen_anzahl ? 0 : gr_wachen.stand[nr];
}
