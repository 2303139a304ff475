// The background of the cobweb picture: diagonal and graph of f or f^k.
#include "app/einstellungen.h"
#include "plot/kurv.h"
#include "runs/laeufe.h"
#include "runs/lauf_intern.h"

namespace {

constexpr int16_t linie = aktion_rahmen + aktion_linie;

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

}  // namespace

datentyp DargestellteFkt(datentyp x) {
    Einstellungen& e = einstellungen;
    if (e.darst_nr != 2) return Fkt(e.map_nr, e.a, e.b, x);
    datentyp y = x;
    // Stops on k itself rather than stepping past it: k = INT32_MAX must not
    // overflow the counter.
    for (e.k_zaehl = 1; e.k_zaehl <= e.k; ++e.k_zaehl) {
        y = Fkt(e.map_nr, e.a, e.b, y);
        if (e.k_zaehl == e.k) break;
    }
    return y;
}

int16_t WinkelhalbierendeUndFunktionZeic() {
    const Einstellungen& e = einstellungen;
    if (Diagonale() == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    datentyp dx = (e.xmax - e.xmin) / static_cast<datentyp>(e.N);
    datentyp x1 = e.xmin;
    datentyp y1 = DargestellteFkt(x1);
    const int32_t mitte = e.N / 2;
    for (int64_t i = 1; i <= e.N; ++i) {
        datentyp x0 = x1, y0 = y1;
        // The middle sample stops 1e-6 of a step short of the middle; maps 1
        // and 3 jump there, so their next piece starts 1e-6 beyond it.
        double versatz = i == mitte ? -1e-6 : 0.0;
        x1 = (static_cast<datentyp>(i) + versatz) * dx + e.xmin;
        y1 = DargestellteFkt(x1);
        if (GraphStueck(x0, y0, x1, y1) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
        if (i == mitte && (e.map_nr == 1 || e.map_nr == 3)) {
            x1 = (static_cast<datentyp>(i) + 1e-6) * dx + e.xmin;
            y1 = DargestellteFkt(x1);
        }
    }
    return 0;
}
