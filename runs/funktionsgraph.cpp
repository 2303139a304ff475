// The background of the cobweb picture: diagonal and graph of f or f^k.
#include <algorithm>

#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "lauf_intern.h"
#include "plot/kurv.h"
#include "runs/laeufe.h"

namespace {

constexpr int16_t linie = aktion_rahmen + aktion_linie;
// Samples computed together before their pieces are drawn.
constexpr int32_t block = 1024;

// One piece of the graph, from (x0, y0) to (x1, y1).
int16_t GraphStueck(datentyp x0, datentyp y0, datentyp x1, datentyp y1) {
    const Einstellungen& e = einstellungen;
    return LaufPlot(TreppenFenster(), x0, y0, x1, y1, linie, e.funktionsfarbe,
                    e.funktionslinienbreite);
}

// The diagonal across the whole window; it may reach beyond the plot area.
int16_t Diagonale() {
    const Einstellungen& e = einstellungen;
    datentyp lo = e.xmin < e.ymin ? e.xmin : e.ymin;
    datentyp hi = e.xmax > e.ymax ? e.xmax : e.ymax;
    return LaufPlot(TreppenFenster(), lo, lo, hi, hi, linie, e.winkelhalbfarbe, e.linienbreite);
}

bool MitLuecke() {
    return SprungInDerMitte(einstellungen.map_nr);
}

// The samples in their order: j = 0 the start point at xmin; then sample
// i = 1 .. N, each the end of a piece. The middle one stops 1e-6 of a step
// short of the middle, and with a gap the next piece starts from an extra
// sample 1e-6 beyond it, where no piece ends.
int64_t Stellenzahl() {
    const int32_t n = einstellungen.N;
    if (n < 1) return 1;
    return 1 + int64_t{n} + (MitLuecke() && n / 2 >= 1 ? 1 : 0);
}

datentyp StelleNr(int64_t j, datentyp dx, bool* zeichnen) {
    const Einstellungen& e = einstellungen;
    const int32_t mitte = e.N / 2;
    *zeichnen = j > 0;
    int64_t i = j;
    double versatz = 0.0;
    if (MitLuecke() && mitte >= 1 && j > mitte) {
        i = j - 1;
        if (j == int64_t{mitte} + 1) {
            *zeichnen = false;
            versatz = 1e-6;
        }
    } else if (j == mitte) {
        versatz = -1e-6;
    }
    if (j == 0) return e.xmin;
    return (static_cast<datentyp>(i) + versatz) * dx + e.xmin;
}

}  // namespace

int16_t WinkelhalbierendeUndFunktionZeic() {
    const Einstellungen& e = einstellungen;
    if (Diagonale() == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    const datentyp dx = (e.xmax - e.xmin) / static_cast<datentyp>(e.N);
    const int64_t gesamt = Stellenzahl();
    datentyp x0 = 0, y0 = 0;
    // All samples of a block are computed before its pieces are drawn, in
    // the same order as one by one.
    for (int64_t anfang = 0; anfang < gesamt; anfang += block) {
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(block, gesamt - anfang));
        datentyp x[block], y[block];
        bool zeichnen[block];
        for (int32_t i = 0; i < n; ++i) y[i] = x[i] = StelleNr(anfang + i, dx, &zeichnen[i]);
        DargestellteFktFeld(y, n);
        for (int32_t i = 0; i < n; ++i) {
            if (zeichnen[i] && GraphStueck(x0, y0, x[i], y[i]) == ergebnis_grafikfehler)
                return ergebnis_grafikfehler;
            x0 = x[i];
            y0 = y[i];
        }
    }
    return 0;
}
