// The three maps, the dispatcher and the k-fold iterate.
#include "maps/abbildungen.h"

#include <cfloat>
#include <cmath>

namespace {

// Breakpoints of the Van der Pol map: the doubles nearest 18/41 and 23/41.
constexpr datentyp knick_links = 18.0 / 41.0;
constexpr datentyp knick_rechts = 23.0 / 41.0;

}  // namespace

datentyp AufDatentyp(long double wert) {
#if LDBL_MAX_EXP > DBL_MAX_EXP
    // DBL_MAX plus half an ulp: from here on, round to nearest gives
    // infinity (the tie goes to the even infinity).
    constexpr long double grenze = 0x1.fffffffffffff8p1023L;
    if (fabsl(wert) >= grenze) return std::signbit(wert) ? -HUGE_VAL : HUGE_VAL;
#endif
    return static_cast<datentyp>(wert);
}

datentyp LorenzAbbildung(datentyp a, datentyp b, datentyp x) {
    const long double betrag_hoch_a = powl(fabsl(x), a);
    // Compared with 0 in this order: the value at 0 itself is 0, not +-1.
    if (x < 0) return AufDatentyp(1.0L - betrag_hoch_a * b);
    if (x == 0) return 0.0;
    return AufDatentyp(betrag_hoch_a * b - 1.0L);
}

datentyp LogistischeParabel(datentyp a, datentyp x) {
    const long double ax = static_cast<long double>(a) * x;
    return AufDatentyp(ax * (1.0L - x));
}

datentyp VanDerPolAbbildung(datentyp x) {
    const long double lx = x;
    if (x <= knick_links) return AufDatentyp((2.0L - lx) / 4.0L);
    if (x < 0.5) return AufDatentyp(10.0L * lx - 4.0L);
    // The jump at 0.5 lands on the right-hand piece's value.
    if (x == 0.5) return 0.0;
    if (x <= knick_rechts) return AufDatentyp(10.0L * lx - 5.0L);
    return AufDatentyp((3.0L - lx) / 4.0L);
}

datentyp Fkt(int16_t map_nr, datentyp a, datentyp b, datentyp x) {
    switch (map_nr) {
        case 1:
            return LorenzAbbildung(a, b, x);
        case 2:
            return LogistischeParabel(a, x);
        case 3:
            return VanDerPolAbbildung(x);
        default:
            return 17.0;
    }
}

datentyp IterierteFkt(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp x) {
    datentyp y = x;
    for (int32_t zaehl = 1; zaehl <= k; ++zaehl) {
        y = Fkt(map_nr, a, b, y);
        // With k = INT32_MAX the counter must stop here, not step past it.
        if (zaehl == k) break;
    }
    return y;
}
