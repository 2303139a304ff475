#pragma once
// Inside the maps: the bodies of the three maps, inline, so that one
// evaluation (Fkt) and the interleaved evaluation of many points compute the
// very same values.
#include <cfloat>
#include <cmath>

#include "maps/abbildungen.h"

// The x87's own power sequence where there is an x87 with extended precision
// and GCC-style inline assembly; everywhere else (the browser build among
// them) the C library's powl.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && \
    !defined(__EMSCRIPTEN__) && LDBL_MANT_DIG == 64
#define ZYKLOR_X87_POTENZ 1
#endif

inline datentyp AlsDatentyp(long double wert) {
#if LDBL_MAX_EXP > DBL_MAX_EXP
    // DBL_MAX plus half an ulp: from here on, round to nearest gives
    // infinity (the tie goes to the even infinity).
    constexpr long double grenze = 0x1.fffffffffffff8p1023L;
    if (fabsl(wert) >= grenze) return std::signbit(wert) ? -HUGE_VAL : HUGE_VAL;
#endif
    return static_cast<datentyp>(wert);
}

#ifdef ZYKLOR_X87_POTENZ
// a * log2(x) for finite x > 0: fyl2x.
inline long double X87MalLog2(long double a, long double x) {
    long double t;
    asm("fyl2x" : "=t"(t) : "0"(x), "u"(a) : "st(1)");
    return t;
}

// 2^t: t rounded to the nearest integer n goes to fscale, the rest
// f = t - n (|f| <= 0.5, inside the -1..1 that f2xm1 takes) to f2xm1.
inline long double X87ZweiHoch(long double t) {
    long double r;
    asm("fld %%st(0)\n\t"         // t t
        "frndint\n\t"             // n t
        "fxch %%st(1)\n\t"        // t n
        "fsub %%st(1), %%st\n\t"  // f n
        "f2xm1\n\t"               // 2^f-1 n
        "fld1\n\t"                // 1 2^f-1 n
        "faddp\n\t"               // 2^f n
        "fscale\n\t"              // 2^f*2^n n
        "fstp %%st(1)"            // 2^t
        : "=t"(r)
        : "0"(t)
        : "st(1)", "st(2)");
    return r;
}

// Beyond this |t| the error of t (a few ulps of t) would reach the result
// noticeably; the results there are far outside double range anyway.
constexpr long double x87_t_grenze = 64.0L;
#endif

// |x|^a. The fast path takes only finite x != 0 and finite a; 0, infinities
// and NaN, and results beyond 2^+-64, go to powl.
inline long double BetragHoch(datentyp x, datentyp a) {
    const long double betrag = fabsl(static_cast<long double>(x));
#ifdef ZYKLOR_X87_POTENZ
    if (betrag > 0 && betrag <= LDBL_MAX && std::fabs(a) <= DBL_MAX) {
        const long double t = X87MalLog2(a, betrag);
        if (fabsl(t) <= x87_t_grenze) return X87ZweiHoch(t);
    }
#endif
    return powl(betrag, a);
}

inline datentyp LorenzWert(datentyp a, datentyp b, datentyp x) {
    const long double betrag_hoch_a = BetragHoch(x, a);
    // Compared with 0 in this order: the value at 0 itself is 0, not +-1.
    if (x < 0) return AlsDatentyp(1.0L - betrag_hoch_a * b);
    if (x == 0) return 0.0;
    return AlsDatentyp(betrag_hoch_a * b - 1.0L);
}

inline datentyp LogistischWert(datentyp a, datentyp x) {
    const long double ax = static_cast<long double>(a) * x;
    return AlsDatentyp(ax * (1.0L - x));
}

// Breakpoints of the Van der Pol map: the doubles nearest 18/41 and 23/41.
constexpr datentyp vdp_knick_links = 18.0 / 41.0;
constexpr datentyp vdp_knick_rechts = 23.0 / 41.0;

inline datentyp VanDerPolWert(datentyp x) {
    const long double lx = x;
    if (x <= vdp_knick_links) return AlsDatentyp((2.0L - lx) / 4.0L);
    if (x < 0.5) return AlsDatentyp(10.0L * lx - 4.0L);
    // The jump at 0.5 lands on the right-hand piece's value.
    if (x == 0.5) return 0.0;
    if (x <= vdp_knick_rechts) return AlsDatentyp(10.0L * lx - 5.0L);
    return AlsDatentyp((3.0L - lx) / 4.0L);
}
