#pragma once
// The Lorenz map's exact value, rounded once to double: the oracle of the
// accuracy test and of the million-point benchmark. v and w are MPFR
// variables of the caller's precision (600 bits leave no doubt).
#include <mpfr.h>

#include <cmath>

inline double MpfrGenau(mpfr_t v, mpfr_t w, double a, double b, double x) {
    mpfr_set_d(v, std::fabs(x), MPFR_RNDN);
    mpfr_set_d(w, a, MPFR_RNDN);
    mpfr_pow(v, v, w, MPFR_RNDN);
    mpfr_mul_d(v, v, b, MPFR_RNDN);
    if (x < 0)
        mpfr_ui_sub(v, 1, v, MPFR_RNDN);
    else
        mpfr_sub_ui(v, v, 1, MPFR_RNDN);
    const double r = mpfr_get_d(v, MPFR_RNDN);
    return r == 0 ? 0.0 : r;
}

// The same at 2400 bits, its own variables: |x|^a = 1 + t ln 2 with t down
// to 2^-1085 for the tiniest a, and the cancellation near the map's zero.
inline double MpfrGenau2400(double a, double b, double x) {
    mpfr_t v, w;
    mpfr_init2(v, 2400);
    mpfr_init2(w, 2400);
    const double r = MpfrGenau(v, w, a, b, x);
    mpfr_clear(v);
    mpfr_clear(w);
    return r;
}

// The same decided by Ziv's strategy instead of a fixed precision: an
// enclosure of the exact value by directed roundings (|x|^a down and up, the
// product with b and the difference with 1 each rounded outwards), its two
// ends rounded to double, at twice the precision until they agree. An exact
// value (0, a midpoint) encloses itself. NaN where 2^17 bits do not decide.
// *bits, when given, receives the precision that decided.
inline double MpfrZiv(double a, double b, double x, long* bits = nullptr) {
    for (long genauigkeit = 64; genauigkeit <= (1L << 17); genauigkeit *= 2) {
        mpfr_t basis, exponent, tief, hoch;
        mpfr_inits2(genauigkeit, basis, exponent, tief, hoch, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_d(basis, std::fabs(x), MPFR_RNDN);  // exact: 64 bits and more
        mpfr_set_d(exponent, a, MPFR_RNDN);
        mpfr_pow(tief, basis, exponent, MPFR_RNDD);
        mpfr_pow(hoch, basis, exponent, MPFR_RNDU);
        if (b >= 0) {
            mpfr_mul_d(tief, tief, b, MPFR_RNDD);
            mpfr_mul_d(hoch, hoch, b, MPFR_RNDU);
        } else {
            // A negative factor swaps the ends.
            mpfr_swap(tief, hoch);
            mpfr_mul_d(tief, tief, b, MPFR_RNDD);
            mpfr_mul_d(hoch, hoch, b, MPFR_RNDU);
        }
        mpfr_sub_ui(tief, tief, 1, MPFR_RNDD);
        mpfr_sub_ui(hoch, hoch, 1, MPFR_RNDU);
        double unten = mpfr_get_d(tief, MPFR_RNDN);
        double oben = mpfr_get_d(hoch, MPFR_RNDN);
        mpfr_clears(basis, exponent, tief, hoch, static_cast<mpfr_ptr>(nullptr));
        if (x < 0) {
            // 1 - b|x|^a = -(b|x|^a - 1): negation is exact.
            unten = -unten;
            oben = -oben;
        }
        if (unten == oben) {
            if (bits != nullptr) *bits = genauigkeit;
            return unten == 0 ? 0.0 : unten;
        }
    }
    return std::nan("");
}
