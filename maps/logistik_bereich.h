// What the logistic vector paths (maps/lorenz_avx2.cpp, Logistisch4) take
// for granted: their rounding test's margin and what a lets them ask of x
// alone; and the lanes they leave to long double. Included inside their
// unnamed namespace (after <type_traits>, maps/abbildungen.h, maps/lorenz.h).

// The long double evaluation rounds a x, 1 - x and their product to 64 bits,
// each within 2^-64 of its exact value (no exponent leaves the extended
// range), so its w lies within (1 + 2^-64)^3 - 1 < 3 2^-64 (1 + 2^-62) of
// v = a x (1 - x), relatively. The paths have ph + pl = a x and sh + sl =
// 1 - x exactly (|pl| <= 2^-53 |ph|, |sl| <= 2^-53 |sh|) and compute
// ph sh + (ph sl + (pl +- c ph) sh), that is v +- c ph sh less pl sl: q =
// ph sl, pl +- c ph and the FMA that adds q to its product with sh each
// rounded once (errors 2^-106, 2^-106 and 2^-105 of |ph sh|), pl sl left
// out (2^-106), so within 2^-103 |v| (|ph sh| is within 2^-52 of |v|); the
// FMA that adds ph sh rounds once. So both ends lie at least
// c (1 - 2^-51) - 2^-103 beyond v, which exceeds 3 2^-64 (1 + 2^-62) for
// c = 3 2^-64 (1 + 2^-24). Where the values are tiny (down to 2^-960)
// every rounding's absolute error, 2^-1075 at most, is far below
// 2^-103 |v|.
constexpr double logistik_spanne = 0x1.800001p-63;
// For 2^-11 <= x < 2, 1 - x is exact in 64 bits (a multiple of 2^-63 below
// 1, or exact in double): two roundings, (1 + 2^-64)^2 - 1 < 2 2^-64
// (1 + 2^-63), and c = 2 2^-64 (1 + 2^-24) by the same count. Half as many
// lanes fail the test as with three.
constexpr double logistik_spanne_eng = 0x1.000001p-63;

enum class ABereich {
    sonst,           // a tiny or huge: the result's size is asked
    mittel,          // 2^-800 <= |a| <= 2^900: 2^-100 <= |x| < 2 and x != 1
    mittel_positiv,  // and a > 0: 2^-100 <= x < 2
    abseits_null,    // and 1 + 1/16 <= a <= 3.99: 2^-11 <= x < 2, the narrower margin
};

// Orbits for 1 < a < 4 stay away from 0, in [a^2 (4 - a)/16, a/4] once
// there (the fixed point 1 - 1/a, cycles, chaos), but for a passing step
// near 0 or 1, so that asking x >= 2^-11 costs them next to nothing. For a
// nearer to 1 they creep towards 0, and for a near 4 the chaos comes near
// it (at a = 4 one step in 70 lies below 2^-11): they would go one by one.
constexpr double logistik_a_abseits_null = 1.0625;
constexpr double logistik_a_abseits_null_bis = 3.99;

inline ABereich LogistikBereich(double a) {
    const double betrag = a < 0 ? -a : a;
    if (!(betrag >= 0x1p-800 && betrag <= 0x1p900)) return ABereich::sonst;
    if (a >= logistik_a_abseits_null && a <= logistik_a_abseits_null_bis)
        return ABereich::abseits_null;
    return a > 0 ? ABereich::mittel_positiv : ABereich::mittel;
}

// Whether the range has a > 0.
constexpr bool LogistikAPositiv(ABereich bereich) {
    return bereich == ABereich::mittel_positiv || bereich == ABereich::abseits_null;
}

// The margin of the rounding test, and the least x the range asks (for a > 0).
constexpr double LogistikSpanne(ABereich bereich) {
    return bereich == ABereich::abseits_null ? logistik_spanne_eng : logistik_spanne;
}
constexpr double LogistikUnten(ABereich bereich) {
    return bereich == ABereich::abseits_null ? 0x1p-11 : 0x1p-100;
}

// The lanes of a logistic vector that it cannot vouch for (their bits clear
// in gut) in long double: aus holds the vector's values, ein its x; all n by
// one call where it vouches for none.
ZYKLOR_KERN_INLINE void LogistikSpurenNachholen(double a, const double* ein, double* aus,
                                                unsigned gut, int n) {
    if (gut == 0) return LogistischEinzeln(a, ein, aus, n);
    for (int l = 0; l < n; ++l)
        if (!(gut >> l & 1)) aus[l] = LogistischeParabel(a, ein[l]);
}

// f called with a's range as a type (std::integral_constant), so that each
// range has its own instantiation of the step.
template <class F>
void MitLogistikBereich(double a, F f) {
    switch (LogistikBereich(a)) {
        case ABereich::abseits_null:
            return f(std::integral_constant<ABereich, ABereich::abseits_null>{});
        case ABereich::mittel_positiv:
            return f(std::integral_constant<ABereich, ABereich::mittel_positiv>{});
        case ABereich::mittel:
            return f(std::integral_constant<ABereich, ABereich::mittel>{});
        case ABereich::sonst:
            return f(std::integral_constant<ABereich, ABereich::sonst>{});
    }
}
