#pragma once
// Inside the maps: the bodies of the logistic and Van der Pol maps, inline,
// so that one evaluation (Fkt) and the interleaved evaluation of many points
// compute the very same values. The Lorenz map is maps/lorenz.h.
#include <cfloat>
#include <cmath>

#include "erweitert.h"
#include "maps/abbildungen.h"

inline datentyp AlsDatentyp(long double wert) {
#if LDBL_MAX_EXP > DBL_MAX_EXP
    // DBL_MAX plus half an ulp: from here on, round to nearest gives
    // infinity (the tie goes to the even infinity).
    constexpr long double grenze = 0x1.fffffffffffff8p1023L;
    if (fabsl(wert) >= grenze) return std::signbit(wert) ? -HUGE_VAL : HUGE_VAL;
#endif
    return static_cast<datentyp>(wert);
}

// Where long double is the x87 format (64-bit mantissa), the maps use it;
// elsewhere (the browser) maps/erweitert.cpp rounds each operation as it
// would.
#if LDBL_MANT_DIG == 64
#define ZYKLOR_X87 1
#endif

inline datentyp LogistischWert(datentyp a, datentyp x) {
#ifdef ZYKLOR_X87
    const long double ax = static_cast<long double>(a) * x;
    return AlsDatentyp(ax * (1.0L - x));
#else
    return LogistischErweitert(a, x);
#endif
}

// Breakpoints of the Van der Pol map: the doubles nearest 18/41 and 23/41.
constexpr datentyp vdp_knick_links = 18.0 / 41.0;
constexpr datentyp vdp_knick_rechts = 23.0 / 41.0;

inline datentyp VanDerPolWert(datentyp x) {
#ifndef ZYKLOR_X87
    return VanDerPolErweitert(x);
#else
    const long double lx = x;
    if (x <= vdp_knick_links) return AlsDatentyp((2.0L - lx) / 4.0L);
    if (x < 0.5) return AlsDatentyp(10.0L * lx - 4.0L);
    // The jump at 0.5 lands on the right-hand piece's value.
    if (x == 0.5) return 0.0;
    if (x <= vdp_knick_rechts) return AlsDatentyp(10.0L * lx - 5.0L);
    return AlsDatentyp((3.0L - lx) / 4.0L);
#endif
}
