// What a marked parameter shows: the orbit's period and exponent, step for
// step as its column computes them.
#include <algorithm>
#include <cmath>

#include "feigenbaum/feigenbaum_raster.h"
#include "lyapunov.h"
#include "maps/abbildungen.h"

namespace {

// The steps after the transient that the period is looked for in, and the
// last of them compared.
constexpr int32_t periode_schritte = 256;
constexpr int32_t periode_fenster = 128;
static_assert(periode_fenster >= 2 * feigenbaum_periode_hoechstens);
// Two values of a cycle agree to this share of the largest value: an orbit
// that has come that close to its cycle has found it.
constexpr double periode_genauigkeit = 1e-9;

}  // namespace

FeigenbaumPunkt FeigenbaumPunktRechnen(const FeigenbaumVorgabe& v, datentyp parameter,
                                       int32_t bahn_laenge) {
    FeigenbaumPunkt punkt;
    datentyp a = v.a, b = v.b;
    if (v.map_nr == map_lorenz && v.parameter == 'b')
        b = parameter;
    else
        a = parameter;
    datentyp x = v.start;
    if (v.vorlauf > 0) IterierteFktFeld(v.map_nr, a, b, v.vorlauf, &x, 1);
    const int32_t schritte = std::max(v.punkte, periode_schritte);
    std::vector<datentyp> werte(static_cast<size_t>(schritte));
    LyapunovProdukt produkt;
    for (int32_t i = 0; i < schritte; ++i) {
        if (i < v.punkte) LyapunovMal(produkt, LyapunovFaktor(v.map_nr, a, x));
        x = Fkt(v.map_nr, a, b, x);
        werte[static_cast<size_t>(i)] = x;
    }
    punkt.lyapunov = v.punkte > 0 ? LyapunovMittel(v.map_nr, a, b, produkt, v.punkte) : NAN;
    const int32_t behalten = std::clamp(bahn_laenge, 0, periode_schritte);
    punkt.bahn.assign(werte.end() - behalten, werte.end());
    const datentyp* fenster = werte.data() + (schritte - periode_fenster);
    double groesster = 0;
    for (int32_t i = 0; i < periode_fenster; ++i) {
        if (!std::isfinite(fenster[i])) {
            punkt.periode = feigenbaum_periode_divergiert;
            return punkt;
        }
        groesster = std::max(groesster, std::fabs(fenster[i]));
    }
    const double toleranz = periode_genauigkeit * groesster;
    for (int32_t p = 1; p <= feigenbaum_periode_hoechstens; ++p) {
        bool passt = true;
        for (int32_t i = 0; i + p < periode_fenster && passt; ++i)
            passt = std::fabs(fenster[i + p] - fenster[i]) <= toleranz;
        if (passt) {
            punkt.periode = p;
            break;
        }
    }
    return punkt;
}

int32_t FeigenbaumPeriode(const FeigenbaumVorgabe& v, datentyp parameter, datentyp* lyapunov) {
    const FeigenbaumPunkt punkt = FeigenbaumPunktRechnen(v, parameter, 0);
    if (lyapunov) *lyapunov = punkt.lyapunov;
    return punkt.periode;
}
