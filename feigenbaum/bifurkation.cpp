// The superstable parameters of the logistic map's cascade, by bisection on
// the program's own map.
#include "feigenbaum/bifurkation.h"

#include <cmath>

#include "maps/abbildungen.h"

namespace {

constexpr datentyp kritisch = 0.5;  // the logistic map's critical point
// Where R_0 and R_1 are alone: g_0 = R/4 - 1/2 has its one root 2, g_1 the
// roots 2 and 1 +- sqrt 5.
constexpr datentyp erste_von[2] = {1.5, 3.0};
constexpr datentyp erste_bis[2] = {2.5, 3.4};
// R_n is guessed as R_(n-1) + h, h = (R_(n-1) - R_(n-2)) / delta, with
// delta's last estimate (before the first, a round value near it); the
// bracket R_(n-1) + h/2 .. R_(n-1) + 3h/2 then holds R_n and neither
// R_(n-1) nor any later root of g_n, which lie far beyond the cascade's end.
constexpr datentyp delta_vorab = 4.669;
// One rounding to double per step of the map (the long double product
// before it is exact to far more).
constexpr datentyp rundung = 0x1p-53;

// g_n(R) = f_R^(2^n)(1/2) - 1/2.
datentyp G(datentyp r, int32_t schritte) {
    return IterierteFkt(map_logistisch, r, 0, schritte, kritisch) - kritisch;
}

// The root between lo and hi (g's signs differ there) down to two adjacent
// doubles; false when the signs do not differ.
bool Bisektion(datentyp lo, datentyp hi, int32_t schritte, datentyp* wurzel) {
    const datentyp g_lo = G(lo, schritte);
    const datentyp g_hi = G(hi, schritte);
    if (std::isnan(g_lo) || std::isnan(g_hi) || (g_lo < 0) == (g_hi < 0)) return false;
    const bool lo_negativ = g_lo < 0;
    for (;;) {
        const datentyp mitte = lo + (hi - lo) / 2;
        if (mitte <= lo || mitte >= hi) break;
        const datentyp g = G(mitte, schritte);
        if (std::isnan(g)) return false;
        ((g < 0) == lo_negativ ? lo : hi) = mitte;
    }
    // The side nearer zero, at the root both are.
    *wurzel = std::fabs(G(lo, schritte)) <= std::fabs(G(hi, schritte)) ? lo : hi;
    return true;
}

// How far R_n may lie from where the rounding errors of its 2^n steps let
// the computed g_n vanish: their first-order bound at the end of the orbit
// over |dg_n/dR|. Infinite where that slope is 0.
datentyp Unsicherheit(datentyp r, int32_t schritte) {
    datentyp x = kritisch, ableitung = 0, fehler = 0;
    for (int32_t k = 0; k < schritte; ++k) {
        const datentyp steigung = r * (1 - 2 * x);
        ableitung = x * (1 - x) + steigung * ableitung;
        x = Fkt(map_logistisch, r, 0, x);
        fehler = std::fabs(steigung) * fehler + rundung * std::fabs(x);
    }
    if (!(std::fabs(ableitung) > 0)) return HUGE_VAL;
    return fehler / std::fabs(ableitung);
}

}  // namespace

bool BifurkationenMoeglich(int16_t map_nr) {
    return map_nr == map_logistisch;
}

std::vector<Bifurkation> BifurkationenFinden(const FeigenbaumVorgabe& v) {
    std::vector<Bifurkation> zeilen;
    if (!BifurkationenMoeglich(v.map_nr)) return zeilen;
    datentyp r[bifurkation_n_hoechstens + 1];
    datentyp sigma[bifurkation_n_hoechstens + 1];
    datentyp delta = delta_vorab;
    for (int32_t n = 0; n <= bifurkation_n_hoechstens; ++n) {
        const int32_t schritte = int32_t{1} << n;
        datentyp lo, hi;
        if (n < 2) {
            lo = erste_von[n];
            hi = erste_bis[n];
        } else {
            const datentyp h = (r[n - 1] - r[n - 2]) / delta;
            lo = r[n - 1] + h / 2;
            hi = r[n - 1] + 3 * h / 2;
        }
        if (!Bisektion(lo, hi, schritte, &r[n])) break;
        sigma[n] = Unsicherheit(r[n], schritte);
        Bifurkation zeile{n, r[n], false, 0};
        if (n >= 2) {
            const datentyp vorher = r[n - 1] - r[n - 2], jetzt = r[n] - r[n - 1];
            if (!(jetzt > 0) || !(vorher > 0)) break;
            const datentyp fehler =
                (sigma[n] + sigma[n - 1]) / jetzt + (sigma[n - 1] + sigma[n - 2]) / vorher;
            if (!(fehler <= bifurkation_delta_fehler)) break;
            delta = vorher / jetzt;
            zeile.mit_delta = true;
            zeile.delta = delta;
        } else if (!(sigma[n] <= bifurkation_delta_fehler)) {
            break;
        }
        if (r[n] >= v.von && r[n] <= v.bis) zeilen.push_back(zeile);
    }
    return zeilen;
}
