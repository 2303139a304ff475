// The Lorenz map's last resort: b |x|^a - 1 in fixed point of 256 to 4096
// bits with a rigorous bound of its error (ball arithmetic: every value is a
// midpoint and a radius, and every operation adds its own truncation to the
// radius), repeated at twice the precision until every number within the
// bound rounds to the same double.
//
// Why it is needed: near the map's zero x0 = b^(-1/a) the difference
// b |x|^a - 1 cancels, by as many bits as x lies close to x0, and a double
// x can lie arbitrarily close to x0; where b - 1 lies halfway between two
// doubles, a t = a log2|x| of 2^-600 still decides the side. No fixed
// precision covers these; a precision that grows does.
//
// How: ln|x| = e ln 2 + ln m with |x| = m 2^e; ln m = ln(1 + z) + ln(512/R)
// with an integer R near 512/m, z = m R/512 - 1 exact and below 2^-8;
// ln(1 + z) by its series, ln(512/R) and ln 2 as 2 atanh(p/q) =
// ln((q + p)/(q - p)) with small integers p, q. The series need only
// multiplications and divisions by integers, each truncated by less than
// one unit (2^-F) of the last place. t = a ln|x| = n ln 2 + r
// with |r| <= 0.35, e^r by its Taylor series, b |x|^a - 1 =
// sign(b) 2^g (|mb| e^r - sign(b) 2^-g) with b = mb 2^eb, g = n + eb. The
// cancellation near x0 happens in this last difference, exactly. The series are
// cut where a term falls below one unit; their tails are below that term
// (ratio of successive terms < 1/2) and are added to the radius.
//
// Values that no precision separates from a rounding boundary are exact
// there: b |x|^a = 1 (zero) or b |x|^a - 1 halfway between two doubles. At
// 4096 bits the value is taken to be that boundary: 0, or the even one of
// the two neighbours (round half to even).
#include "lorenz_genau.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

constexpr int ganz_stellen = 2;     // 128 bits before the point
constexpr int hoechste_bruch = 64;  // at most 4096 bits after it
constexpr int max_stellen = hoechste_bruch + ganz_stellen;
// Radii are doubles, rounded; every update is enlarged by this factor, which
// covers the rounding of the few operations on the radius.
constexpr double aufrunden = 1.0 + 0x1p-45;

// value = +-sum g[i] 2^(64 (i - bruch)), i < stellen; little-endian limbs.
struct Fest {
    u64 g[max_stellen];
    bool negativ;
};

// A ball: the true value lies within r units (2^-64bruch) of m.
struct Kugel {
    Fest m;
    double r;
};

struct Stellen {
    int bruch;   // limbs after the point
    int anzahl;  // bruch + ganz_stellen
};

void Null(Fest& f, const Stellen& s) {
    for (int i = 0; i < s.anzahl; ++i) f.g[i] = 0;
    f.negativ = false;
}

bool IstNull(const Fest& f, const Stellen& s) {
    for (int i = 0; i < s.anzahl; ++i)
        if (f.g[i] != 0) return false;
    return true;
}

int BetragVergleich(const Fest& a, const Fest& b, const Stellen& s) {
    for (int i = s.anzahl - 1; i >= 0; --i)
        if (a.g[i] != b.g[i]) return a.g[i] < b.g[i] ? -1 : 1;
    return 0;
}

// |a| + |b|, |a| - |b| (|a| >= |b|) into out.
void BetragPlus(const Fest& a, const Fest& b, Fest& out, const Stellen& s) {
    u64 uebertrag = 0;
    for (int i = 0; i < s.anzahl; ++i) {
        const u128 t = u128{a.g[i]} + b.g[i] + uebertrag;
        out.g[i] = static_cast<u64>(t);
        uebertrag = static_cast<u64>(t >> 64);
    }
}
void BetragMinus(const Fest& a, const Fest& b, Fest& out, const Stellen& s) {
    u64 borgen = 0;
    for (int i = 0; i < s.anzahl; ++i) {
        const u64 t = a.g[i] - b.g[i];
        const u64 n = t - borgen;
        borgen = (a.g[i] < b.g[i]) || (t < borgen) ? 1 : 0;
        out.g[i] = n;
    }
}

// a + b exactly (no overflow at the magnitudes used here).
Fest Plus(const Fest& a, const Fest& b, const Stellen& s) {
    Fest out;
    if (a.negativ == b.negativ) {
        BetragPlus(a, b, out, s);
        out.negativ = a.negativ;
    } else if (BetragVergleich(a, b, s) >= 0) {
        BetragMinus(a, b, out, s);
        out.negativ = a.negativ;
    } else {
        BetragMinus(b, a, out, s);
        out.negativ = b.negativ;
    }
    if (IstNull(out, s)) out.negativ = false;
    return out;
}

Fest Negiert(Fest a) {
    a.negativ = !a.negativ;
    return a;
}

// |a| as a double, from above (the limbs below the top two cut off at most
// 2^-64 of it; the factor covers that and the conversion).
double Betrag(const Fest& a, const Stellen& s) {
    for (int i = s.anzahl - 1; i >= 0; --i) {
        if (a.g[i] == 0) continue;
        const double hoch = static_cast<double>(a.g[i]);
        const double tief = i > 0 ? static_cast<double>(a.g[i - 1]) * 0x1p-64 : 0.0;
        return std::ldexp(hoch + tief + 1.0, 64 * (i - s.bruch)) * aufrunden;
    }
    return 0.0;
}

// a as a double, near (for choices that need no rigour).
double Etwa(const Fest& a, const Stellen& s) {
    for (int i = s.anzahl - 1; i >= 0; --i) {
        if (a.g[i] == 0) continue;
        const double tief = i > 0 ? static_cast<double>(a.g[i - 1]) * 0x1p-64 : 0.0;
        const double v = std::ldexp(static_cast<double>(a.g[i]) + tief, 64 * (i - s.bruch));
        return a.negativ ? -v : v;
    }
    return 0.0;
}

// k 2^stelle exactly, k < 2^64, -64 bruch <= stelle, k 2^stelle < 2^127.
Fest AusGanz(u64 k, int stelle, bool negativ, const Stellen& s) {
    Fest f;
    Null(f, s);
    const int bit = stelle + 64 * s.bruch;  // >= 0
    const int limb = bit / 64, rest = bit % 64;
    f.g[limb] = k << rest;
    if (rest != 0 && limb + 1 < s.anzahl) f.g[limb + 1] = k >> (64 - rest);
    f.negativ = negativ && k != 0;
    return f;
}

Kugel Genau(const Fest& f) {
    return {f, 0.0};
}

Kugel KPlus(const Kugel& a, const Kugel& b, const Stellen& s) {
    return {Plus(a.m, b.m, s), (a.r + b.r) * aufrunden};
}

// a k exactly, k < 2^63 and |a| k < 2^127.
Kugel KMalGanz(const Kugel& a, u64 k, bool negativ, const Stellen& s) {
    Kugel out;
    u64 uebertrag = 0;
    for (int i = 0; i < s.anzahl; ++i) {
        const u128 t = u128{a.m.g[i]} * k + uebertrag;
        out.m.g[i] = static_cast<u64>(t);
        uebertrag = static_cast<u64>(t >> 64);
    }
    out.m.negativ = (a.m.negativ != negativ) && !IstNull(out.m, s);
    out.r = a.r * static_cast<double>(k) * aufrunden;
    return out;
}

// a / d, truncated: one unit more of radius. d < 2^32: the division goes by
// halves of limbs in 64 bits (no 128-bit division, which the browser build
// would have to carry as a library routine).
Kugel KDurchGanz(const Kugel& a, uint32_t d, const Stellen& s) {
    Kugel out;
    u64 rest = 0;
    for (int i = s.anzahl - 1; i >= 0; --i) {
        const u64 hoch = (rest << 32) | (a.m.g[i] >> 32);
        rest = hoch % d;
        const u64 tief = (rest << 32) | (a.m.g[i] & 0xffffffffu);
        rest = tief % d;
        out.m.g[i] = (hoch / d) << 32 | (tief / d);
    }
    out.m.negativ = a.m.negativ && !IstNull(out.m, s);
    out.r = (a.r / static_cast<double>(d) + 1.0) * aufrunden;
    return out;
}

// a b, truncated after the last limb: one unit more of radius, and the
// radii carried as |a| rb + |b| ra + ra rb.
Kugel KMal(const Kugel& a, const Kugel& b, const Stellen& s) {
    u64 voll[2 * max_stellen] = {};
    for (int i = 0; i < s.anzahl; ++i) {
        if (a.m.g[i] == 0) continue;
        u64 uebertrag = 0;
        for (int j = 0; j < s.anzahl; ++j) {
            const u128 t = u128{a.m.g[i]} * b.m.g[j] + voll[i + j] + uebertrag;
            voll[i + j] = static_cast<u64>(t);
            uebertrag = static_cast<u64>(t >> 64);
        }
        voll[i + s.anzahl] = uebertrag;
    }
    Kugel out;
    for (int i = 0; i < s.anzahl; ++i) out.m.g[i] = voll[i + s.bruch];
    out.m.negativ = (a.m.negativ != b.m.negativ) && !IstNull(out.m, s);
    const double einheit = std::ldexp(1.0, -64 * s.bruch);
    out.r = (Betrag(a.m, s) * b.r + Betrag(b.m, s) * a.r + a.r * b.r * einheit + 1.0) * aufrunden *
            aufrunden;
    return out;
}

// a 2^k; to the right truncated (one unit more).
Kugel KSchieben(const Kugel& a, int k, const Stellen& s) {
    Kugel out;
    Null(out.m, s);
    const int limbs = (k >= 0 ? k : -k) / 64, bits = (k >= 0 ? k : -k) % 64;
    for (int i = 0; i < s.anzahl; ++i) {
        if (k >= 0) {
            const int von = i - limbs;
            u64 v = von >= 0 ? a.m.g[von] << bits : 0;
            if (bits != 0 && von - 1 >= 0) v |= a.m.g[von - 1] >> (64 - bits);
            out.m.g[i] = v;
        } else {
            const int von = i + limbs;
            u64 v = von < s.anzahl ? a.m.g[von] >> bits : 0;
            if (bits != 0 && von + 1 < s.anzahl) v |= a.m.g[von + 1] << (64 - bits);
            out.m.g[i] = v;
        }
    }
    out.m.negativ = a.m.negativ && !IstNull(out.m, s);
    out.r = k >= 0 ? std::ldexp(a.r, k) : (std::ldexp(a.r, k) + 1.0) * aufrunden;
    return out;
}

// 2 atanh(p/q) = ln((q + p)/(q - p)) for 0 <= p/q <= 1/3, q < 2^32.
Kugel Atanh2(uint32_t p, uint32_t q, const Stellen& s) {
    Kugel potenz = KDurchGanz(Genau(AusGanz(p, 0, false, s)), q, s);  // (p/q)^(2k+1)
    Kugel summe = potenz;
    for (uint32_t k = 1;; ++k) {
        potenz = KDurchGanz(KMalGanz(potenz, p, false, s), q, s);
        potenz = KDurchGanz(KMalGanz(potenz, p, false, s), q, s);
        summe = KPlus(summe, KDurchGanz(potenz, 2 * k + 1, s), s);
        if (IstNull(potenz.m, s)) {
            // The rest of the series is below the next power, which is below
            // this one.
            summe.r = (summe.r + potenz.r + 2.0) * aufrunden;
            break;
        }
    }
    return KMalGanz(summe, 2, false, s);
}

// ln m for m = M 2^-52, M in [2^52, 2^53): with R near 2^17 / (256 + i),
// i = 256 (m - 1) rounded, m R / 512 = 1 + z, z = (M R - 2^61) 2^-61 exact
// and |z| < 2^-8; ln m = ln(1 + z) + 2 atanh((512 - R)/(512 + R)), the first
// by its series z - z^2/2 + ..., each power the last times the integer
// M R - 2^61, shifted.
Kugel LnMantisse(u64 M, const Stellen& s) {
    const u64 i = ((M - (u64{1} << 52)) + (u64{1} << 43)) >> 44;
    const u64 R = ((u64{1} << 18) + 256 + i) / (2 * (256 + i));
    const u64 mr = M * R;
    const bool z_negativ = mr < (u64{1} << 61);
    const u64 Z = z_negativ ? (u64{1} << 61) - mr : mr - (u64{1} << 61);
    Kugel potenz = KSchieben(Genau(AusGanz(Z, 0, z_negativ, s)), -61, s);  // z^k
    Kugel summe = potenz;
    for (uint32_t k = 2;; ++k) {
        potenz = KSchieben(KMalGanz(potenz, Z, z_negativ, s), -61, s);
        Kugel glied = KDurchGanz(potenz, k, s);
        if (k % 2 == 0) glied.m = Negiert(glied.m);
        summe = KPlus(summe, glied, s);
        if (IstNull(potenz.m, s)) {
            summe.r = (summe.r + potenz.r + 2.0) * aufrunden;
            break;
        }
    }
    return KPlus(summe, Atanh2(static_cast<uint32_t>(512 - R), static_cast<uint32_t>(512 + R), s), s);
}

// |v| = M 2^e, M in [2^52, 2^53), for finite v != 0.
void Teilen(double v, u64* M, int* e) {
    int ex;
    const double m = std::frexp(std::fabs(v), &ex);  // [0.5, 1)
    *M = static_cast<u64>(std::ldexp(m, 53));
    *e = ex - 53;
}

// ln|v| = (e + 52) ln 2 + ln(M 2^-52), |v| = M 2^e.
Kugel LnBetrag(double v, const Kugel& ln2, const Stellen& s) {
    u64 M;
    int e;
    Teilen(v, &M, &e);
    const int e2 = e + 52;
    const Kugel teil = KMalGanz(ln2, static_cast<u64>(e2 < 0 ? -e2 : e2), e2 < 0, s);
    return KPlus(teil, LnMantisse(M, s), s);
}

// e^r for |r| <= 0.36.
Kugel Exp(const Kugel& r, const Stellen& s) {
    Kugel glied = Genau(AusGanz(1, 0, false, s));
    Kugel summe = glied;
    for (uint32_t k = 1;; ++k) {
        glied = KDurchGanz(KMal(glied, r, s), k, s);
        summe = KPlus(summe, glied, s);
        if (IstNull(glied.m, s)) {
            summe.r = (summe.r + glied.r + 2.0) * aufrunden;
            break;
        }
    }
    return summe;
}

// Bit i of |f| (i counted from the lowest limb's lowest bit).
int Bit(const Fest& f, int i) {
    return i < 0 ? 0 : static_cast<int>(f.g[i / 64] >> (i % 64) & 1);
}
bool IrgendeinBitUnter(const Fest& f, int i) {
    if (i <= 0) return false;
    for (int l = 0; l < i / 64; ++l)
        if (f.g[l] != 0) return true;
    return i % 64 != 0 && (f.g[i / 64] & ((u64{1} << (i % 64)) - 1)) != 0;
}

// f 2^skala (f an integer of limbs) rounded to the nearest double, ties to
// even, subnormals and overflow as IEEE rounding gives them.
double RundenAufDouble(const Fest& f, int skala, const Stellen& s) {
    int oben = -1;
    for (int i = s.anzahl - 1; i >= 0 && oben < 0; --i)
        if (f.g[i] != 0) oben = 64 * i + 63 - __builtin_clzll(f.g[i]);
    if (oben < 0) return 0.0;
    const int exponent = oben + skala;  // the value lies in [2^exponent, 2^(exponent+1))
    if (exponent > 1023) return f.negativ ? -HUGE_VAL : HUGE_VAL;
    int bits = 53;
    if (exponent < -1022) bits = 53 - (-1022 - exponent);
    if (bits < -1) return f.negativ ? -0.0 : 0.0;
    const int tiefstes = oben - bits + 1;  // lowest bit kept
    u64 q = 0;
    for (int i = oben; i >= tiefstes && i >= 0; --i) q = q << 1 | static_cast<u64>(Bit(f, i));
    if (tiefstes < 0) {
        // Fewer than 53 bits in all: exact.
        const double v = std::ldexp(static_cast<double>(q), skala);
        return f.negativ ? -v : v;
    }
    const bool halb = Bit(f, tiefstes - 1) != 0;
    const bool klebend = IrgendeinBitUnter(f, tiefstes - 1);
    if (halb && (klebend || (q & 1))) ++q;
    const double v = std::ldexp(static_cast<double>(q), tiefstes + skala);
    return f.negativ ? -v : v;
}

}  // namespace

double LorenzGenau(double a, double b, double x, double naeherung) {
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(x)) || a == 0 || b == 0 ||
        x == 0 || std::fabs(x) == 1.0)
        return naeherung;
    u64 A;
    int ea;
    Teilen(a, &A, &ea);
    {
        // |a ln|x|| < |a| (|e| + 1) for |x| = m 2^e, m in [1, 2) (|ln|x|| <=
        // (|e| + 1) ln 2): below 2^120 t = a ln|x| fits the 128 bits before
        // the point, so that shifting it left by ea loses nothing. The slow
        // path asks only where |t| < 2^21, so this holds wherever it asks:
        // near the map's zero with a huge a and x near +-1 too.
        u64 M;
        int e;
        Teilen(x, &M, &e);
        if (!(std::fabs(a) * (std::abs(e + 52) + 1) < 0x1p120)) return naeherung;
    }
    for (int bruch = 4; bruch <= hoechste_bruch; bruch *= 2) {
        const Stellen s{bruch, bruch + ganz_stellen};
        const Kugel ln2 = Atanh2(1, 3, s);
        // a ln|x| = (ln|x| A) 2^ea; ln|x| A < 745 2^53 < 2^63, the shift
        // left only as far as |a ln|x|| < 2^120 allows.
        Kugel t = KMalGanz(LnBetrag(x, ln2, s), A, a < 0, s);
        t = KSchieben(t, ea, s);
        const double n_etwa = std::nearbyint(Etwa(t.m, s) / 0.6931471805599453);
        if (!(std::fabs(n_etwa) < 2400.0)) return naeherung;
        const int n = static_cast<int>(n_etwa);
        // r = t - n ln 2, |r| <= ln 2 / 2 plus the rounding of the choice of n.
        const Kugel r = KPlus(t, KMalGanz(ln2, static_cast<u64>(n < 0 ? -n : n), n >= 0, s), s);
        // |x|^a = e^r 2^n; b = Mb 2^eb: y = sign(b) 2^g (Mb 2^-52 e^r -+ 2^-g), g = n + eb + 52.
        u64 Mb;
        int eb;
        Teilen(b, &Mb, &eb);
        Kugel v = KSchieben(KMalGanz(Exp(r, s), Mb, false, s), -52, s);
        const int g = n + eb + 52;
        if (g < -120) return naeherung;
        if (g <= 64 * bruch) {
            // 2^-g exactly.
            v = KPlus(v, Genau(AusGanz(1, -g, b > 0, s)), s);
        } else {
            v.r = (v.r + 1.0) * aufrunden;  // 2^-g is below one unit
        }
        // The radius as a number of the fixed point, rounded up: below 2^60
        // units as it is, above as its top 60 bits and a shift (a huge a
        // scales the radius of ln|x| by 2^ea, beyond 2^60 units at every
        // precision). A radius beyond 2^100 (not a unit: a number this
        // large) decides nothing.
        if (!(std::ldexp(v.r, -64 * bruch) < 0x1p100)) continue;
        Fest radius;
        if (v.r < 0x1p60) {
            radius = AusGanz(static_cast<u64>(v.r) + 1, -64 * bruch, false, s);
        } else {
            int stelle;
            std::frexp(v.r, &stelle);  // v.r < 2^stelle, stelle > 60
            stelle -= 60;
            radius = AusGanz(static_cast<u64>(std::ldexp(v.r, -stelle)) + 1, stelle - 64 * bruch,
                             false, s);
        }
        const Fest tief = Plus(v.m, Negiert(radius), s);
        const Fest hoch = Plus(v.m, radius, s);
        const int skala = g - 64 * bruch;
        double y_tief = RundenAufDouble(tief, skala, s);
        double y_hoch = RundenAufDouble(hoch, skala, s);
        if (b < 0) {
            y_tief = -y_tief;
            y_hoch = -y_hoch;
        }
        const double vz = x < 0 ? -1.0 : 1.0;
        // Both ends round alike (to +-0 too: the map's zero is +0).
        if (y_tief == y_hoch) return y_tief == 0 ? 0.0 : vz * y_tief;
        if (bruch == hoechste_bruch && v.r < 0x1p40) {
            // Within 2^-4000 of a rounding boundary: the boundary itself.
            if (tief.negativ != hoch.negativ || IstNull(tief, s) || IstNull(hoch, s)) return 0.0;
            if (std::nextafter(y_tief, y_hoch) == y_hoch) {
                uint64_t bits_tief;
                std::memcpy(&bits_tief, &y_tief, sizeof bits_tief);
                return vz * ((bits_tief & 1) == 0 ? y_tief : y_hoch);
            }
        }
    }
    return naeherung;
}
