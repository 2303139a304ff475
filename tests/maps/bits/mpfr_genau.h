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
