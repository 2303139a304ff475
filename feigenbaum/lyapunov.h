#pragma once
// The Lyapunov exponent of a column, as the columns and the marked
// parameter both compute it: one code, the same bits.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "maps/abbildungen.h"

// The running product of |f'| is brought back to [0.5, 1) after this many
// factors: four of the largest (|a (1 - 2x)| for doubles, about 1e617) or
// the smallest still fit long double's range.
constexpr int lyapunov_produkt_faktoren = 4;
// A product of many factors as mantissa and power of two, so that it
// neither overflows nor underflows; 0, inf and nan stay as they are.
struct LyapunovProdukt {
    long double mantisse = 1.0L;
    int64_t exponent = 0;
    int faktoren = 0;
};

inline void LyapunovMal(LyapunovProdukt& p, long double faktor) {
    p.mantisse *= faktor;
    if (++p.faktoren < lyapunov_produkt_faktoren) return;
    p.faktoren = 0;
    if (!std::isfinite(p.mantisse) || p.mantisse == 0.0L) return;
    int e = 0;
    p.mantisse = std::frexp(p.mantisse, &e);
    p.exponent += e;
}

inline long double LyapunovLn(const LyapunovProdukt& p) {
    return std::log(p.mantisse) + static_cast<long double>(p.exponent) * std::numbers::ln2_v<long double>;
}

// The factor of one step x -> f(x) in the product whose logarithm, with
// LyapunovMittel, gives the exponent: |f'(x)| for the logistic map; |x| for
// the Lorenz map, whose |f'(x)| = |a b| |x|^(a-1) on both sides of 0.
inline long double LyapunovFaktor(int16_t map_nr, datentyp a, datentyp x) {
    if (map_nr == map_lorenz) return std::fabs(static_cast<long double>(x));
    return std::fabs(static_cast<long double>(a) * (1.0L - 2.0L * x));
}

// The mean of ln|f'(x_n)| over the steps from the product of their factors.
// The Lorenz map jumps at 0 and has no derivative there; an orbit that meets
// 0 stays there (f(0) = 0), and its steps count with the limit of
// ln|f'(x)| for x -> 0, the same from both sides: +inf for a < 1, -inf for
// a > 1 (which the product's ln 0 = -inf times a - 1 gives).
inline datentyp LyapunovMittel(int16_t map_nr, datentyp a, datentyp b, const LyapunovProdukt& p, int32_t n) {
    const long double mittel = LyapunovLn(p) / n;
    if (map_nr != map_lorenz) return AufDatentyp(mittel);
    const long double ab = static_cast<long double>(a) * b;
    // f constant on each side: f' = 0. With a = 1 f is linear: |f'| = |b|.
    if (ab == 0.0L) return -HUGE_VAL;
    if (a == 1.0) return AufDatentyp(std::log(std::fabs(static_cast<long double>(b))));
    return AufDatentyp(std::log(std::fabs(ab)) + (static_cast<long double>(a) - 1.0L) * mittel);
}

