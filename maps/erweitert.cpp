// The x87 extended format's arithmetic in integers: a finite nonzero value
// is m 2^e with a 64-bit m whose top bit is set; products and sums are
// formed exactly in 128 bits (what falls off a sum's end kept as a sticky
// bit) and rounded to 64 bits, to nearest, ties to even - what the x87 does
// with its precision control at 64 bits (the default of x86 Unix and of
// the PC program). The exponent needs no limit: products and sums of
// doubles stay far inside the extended range (2^+-16382), so neither
// overflow nor gradual underflow occurs before the last rounding to double.
// Zeros, infinities and NaNs never enter these routines: the maps answer
// them in double arithmetic, whose results there are the same (exact) ones.
#include "erweitert.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "abbildungen_intern.h"

namespace {

using u128 = unsigned __int128;

struct Erw {
    uint64_t m;  // top bit set
    int32_t e;   // value = -+ m 2^e
    bool negativ;
};

Erw AusDouble(double d) {
    int ex;
    const double f = std::frexp(std::fabs(d), &ex);  // [0.5, 1), subnormals too
    return {static_cast<uint64_t>(std::ldexp(f, 64)), ex - 64, std::signbit(d)};
}

int HoechstesBit(u128 v) {
    const uint64_t hoch = static_cast<uint64_t>(v >> 64);
    return hoch != 0 ? 127 - __builtin_clzll(hoch) : 63 - __builtin_clzll(static_cast<uint64_t>(v));
}

// v 2^e (v != 0, klebend: nonzero bits below v's last) rounded to 64 bits.
Erw Runden(u128 v, bool klebend, int32_t e, bool negativ) {
    const int h = HoechstesBit(v);
    if (h <= 63) {
        // At most 64 bits: exact (nothing was lost where the sum cancelled).
        return {static_cast<uint64_t>(v) << (63 - h), e - (63 - h), negativ};
    }
    const int weg = h - 63;
    uint64_t m = static_cast<uint64_t>(v >> weg);
    const bool halb = (v >> (weg - 1)) & 1;
    const bool rest = klebend || (v & ((u128{1} << (weg - 1)) - 1)) != 0;
    int32_t ex = e + weg;
    if (halb && (rest || (m & 1))) {
        ++m;
        if (m == 0) {
            m = uint64_t{1} << 63;
            ++ex;
        }
    }
    return {m, ex, negativ};
}

Erw Mal(Erw p, Erw q) {
    return Runden(u128{p.m} * q.m, false, p.e + q.e, p.negativ != q.negativ);
}

// p + q; an exact zero is +0 (round to nearest). *null tells it.
Erw Plus(Erw p, Erw q, bool* null) {
    *null = false;
    // p the larger in magnitude.
    if (q.e > p.e || (q.e == p.e && q.m > p.m)) {
        const Erw t = p;
        p = q;
        q = t;
    }
    // 62 bits of room below, two above for the carry.
    const u128 gross = u128{p.m} << 62;
    const int64_t abstand = static_cast<int64_t>(p.e) - q.e;
    u128 klein = 0;
    bool klebend = false;
    if (abstand < 126) {
        const u128 voll = u128{q.m} << 62;
        klein = voll >> abstand;
        klebend = abstand > 0 && (voll & ((u128{1} << abstand) - 1)) != 0;
    } else {
        klebend = true;
    }
    u128 s;
    if (p.negativ == q.negativ) {
        s = gross + klein;
    } else {
        // The lost bits lower the difference below s: one less and sticky.
        s = gross - klein - (klebend ? 1 : 0);
        if (s == 0 && !klebend) {
            *null = true;
            return {0, 0, false};
        }
    }
    return Runden(s, klebend, p.e - 62, p.negativ);
}

Erw Minus(Erw p, Erw q, bool* null) {
    q.negativ = !q.negativ;
    return Plus(p, q, null);
}

// Rounded to the nearest double (ties to even), subnormals and overflow
// included, as the conversion of a long double does.
double AufDouble(Erw v) {
    const int32_t exponent = v.e + 63;  // v in [2^exponent, 2^(exponent+1))
    double r;
    if (exponent > 1023) {
        r = HUGE_VAL;
    } else {
        int bits = 53;
        if (exponent < -1022) bits = 53 - (-1022 - exponent);
        if (bits < 0) {
            r = 0.0;
        } else {
            const int weg = 64 - bits;  // 11 to 64
            uint64_t q = weg == 64 ? 0 : v.m >> weg;
            const bool halb = (v.m >> (weg - 1)) & 1;
            const bool rest = weg > 1 && (v.m & ((uint64_t{1} << (weg - 1)) - 1)) != 0;
            if (halb && (rest || (q & 1))) ++q;
            r = std::ldexp(static_cast<double>(q), v.e + weg);
        }
    }
    return v.negativ ? -r : r;
}

bool Gewoehnlich(double d) {
    return std::isfinite(d) && d != 0;
}

}  // namespace

double LogistischErweitert(double a, double x) {
    // A zero, infinite or NaN operand makes a zero, infinite or NaN
    // result, the same in double.
    if (!Gewoehnlich(a) || !Gewoehnlich(x)) return (a * x) * (1.0 - x);
    const Erw ax = Mal(AusDouble(a), AusDouble(x));
    bool null;
    const Erw rest = Minus(AusDouble(1.0), AusDouble(x), &null);
    if (null) return ax.negativ ? -0.0 : 0.0;  // (a x) (+0)
    return AufDouble(Mal(ax, rest));
}

double VanDerPolErweitert(double x) {
    if (!std::isfinite(x)) {
        // NaN fails every comparison: the last piece, as in long double.
        return x <= vdp_knick_links ? (2.0 - x) / 4.0 : (3.0 - x) / 4.0;
    }
    bool null;
    if (x <= vdp_knick_links) {
        if (x == 0) return 0.5;
        Erw s = Minus(AusDouble(2.0), AusDouble(x), &null);
        s.e -= 2;  // / 4, exact
        return null ? 0.0 : AufDouble(s);
    }
    if (x < 0.5) {
        const Erw s = Minus(Mal(AusDouble(10.0), AusDouble(x)), AusDouble(4.0), &null);
        return null ? 0.0 : AufDouble(s);
    }
    if (x == 0.5) return 0.0;
    if (x <= vdp_knick_rechts) {
        const Erw s = Minus(Mal(AusDouble(10.0), AusDouble(x)), AusDouble(5.0), &null);
        return null ? 0.0 : AufDouble(s);
    }
    Erw s = Minus(AusDouble(3.0), AusDouble(x), &null);
    s.e -= 2;
    return null ? 0.0 : AufDouble(s);
}
