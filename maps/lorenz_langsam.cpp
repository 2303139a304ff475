// The Lorenz map's slow path, portable C++: double-double throughout, for
// every value the fast path (maps/lorenz_skalar.h, the vector files) cannot
// round with certainty and for the special inputs; the exact last resort
// (maps/lorenz_genau.cpp) where its own rounding test fails. It calls nothing
// of the fast paths, which all end here.
#include "maps/lorenz.h"

#include "lorenz_genau.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

#include "lorenz_bits.h"
#include "lorenz_tafeln.h"
#include "lorenz_portabel.h"
#include "lorenz_kern.h"

// ---- The slow path: double-double throughout. ----

using DD = Paar<double>;

DD Norm(DD a) {
    return SchnellSumme2(a.h, a.l);
}
DD Plus(DD a, DD b) {
    DD s = Summe2(a.h, b.h);
    const DD t = Summe2(a.l, b.l);
    s.l += t.h;
    s = Norm(s);
    s.l += t.l;
    return Norm(s);
}
DD Mal(DD a, DD b) {
    DD p = Produkt2(a.h, b.h);
    p.l += a.h * b.l + a.l * b.h;
    return Norm(p);
}
DD Mal(DD a, double b) {
    DD p = Produkt2(a.h, b);
    p.l += a.l * b;
    return Norm(p);
}
DD Tafel(const double (&t)[2]) {
    return {t[0], t[1]};
}

// |x|^a where x is 0, infinite or NaN, or a is not finite: C's pow rules
// give 0, 1, infinity or NaN.
double PotenzSonder(double betrag, double a) {
    return std::pow(betrag, a);
}

double MitSeite(double x, double y) {
    // 1 - b|x|^a for x < 0 is -(b|x|^a - 1); an exact 0 stays +0.
    if (x < 0) y = -y;
    return y == 0 ? 0.0 : y;
}

// The sign of b t = b a log2|x|: +1, -1, or 0 for |x| = 1.
int SeiteVonBT(double a, double b, double x) {
    if (std::fabs(x) == 1.0) return 0;
    return ((b > 0) == (a > 0)) == (std::fabs(x) > 1.0) ? 1 : -1;
}

// b - 1 + c rounded once, b - 1 = y.h + y.l exactly, for a c of this sign
// too small to move y.l: as b - 1 rounds, but where b - 1 lies halfway
// between two doubles, c decides the side (rounding y.h + y.l would take the
// even one).
double BMinusEinsUndWenig(DD y, int seite) {
    if (y.l != 0 && seite != 0) {
        const double nachbar = std::nextafter(y.h, y.l > 0 ? HUGE_VAL : -HUGE_VAL);
        if (y.l == (nachbar - y.h) * 0.5) return (y.l > 0) == (seite > 0) ? nachbar : y.h;
    }
    return y.h + y.l;
}

// h + l rounded, where the l meant is known to within fehler of the double l:
// that rounding if every value of the interval rounds alike, else NaN (the
// caller then asks LorenzGenau). The ends l -+ d are themselves rounded;
// d = 2 fehler + 2^-51 |l| + 2^-1073 keeps each rounded end outside the
// interval, and h + v rounds monotonically in v.
double Sicher(double h, double l, double fehler) {
    const double d = 2.0 * fehler + 0x1p-51 * std::fabs(l) + 0x1p-1073;
    const double r1 = h + (l - d), r2 = h + (l + d);
    return r1 == r2 ? r1 : std::numeric_limits<double>::quiet_NaN();
}

// x + y rounded to odd: the double next to the exact sum whose last bit is
// 1, where the sum is not exact (then exactly one of the two neighbours
// around it is odd).
double UngeradeSumme(double x, double y) {
    const DD s = Summe2(x, y);
    if (s.l == 0) return s.h;
    uint64_t bits;
    std::memcpy(&bits, &s.h, sizeof bits);
    if (bits & 1) return s.h;
    // The neighbour towards the error: one up in magnitude where the error
    // has the sum's sign, else one down (from a power of two too).
    bits = (s.l > 0) == (s.h > 0) ? bits + 1 : bits - 1;
    double nachbar;
    std::memcpy(&nachbar, &bits, sizeof nachbar);
    return nachbar;
}

// h + l + c correctly rounded, by rounding to odd (Boldo and Melquiond): the
// two error terms are summed to odd, so that the last rounding cannot fall
// on a midpoint the exact sum does not lie on.
double DreiSummeGerundet(double h, double l, double c) {
    const DD u = Summe2(l, c);
    const DD t = Summe2(h, u.h);
    return t.h + UngeradeSumme(t.l, u.l);
}

}  // namespace

double LorenzLangsam(double a, double b, double x) {
    if (!(std::isfinite(x) && x != 0 && std::isfinite(a))) {
        // Compared with 0 in this order: the value at 0 itself is 0, not +-1;
        // NaN takes the last branch.
        const double p = PotenzSonder(std::fabs(x), a);
        if (x < 0) return 1.0 - p * b;
        if (x == 0) return 0.0;
        return p * b - 1.0;
    }
    // |x|^a is finite and > 0 from here on.
    if (!std::isfinite(b)) return x < 0 ? 1.0 - b : b - 1.0;
    if (b == 0) return x < 0 ? 1.0 : -1.0;
    const double eins_minus_b = x < 0 ? 1.0 - b : b - 1.0;
    // |x| = 1: log2|x| = 0, which the logarithm below would find only at its end.
    if (a == 0 || std::fabs(x) == 1.0) return eins_minus_b;
    // log2|x| = e - log2 r_i + log2(1 + z).
    int32_t e, i;
    double m;
    Zerlegen(x, &e, &m, &i);
    // b = mb 2^eb.
    double mb;
    int32_t eb;
    Normieren(b, &mb, &eb);
    {
        // b|x|^a = mb 2^(t + eb), t = a l, l = log2|x| = e + log2 m; log2 m,
        // concave on [1, 2], lies above its chord m - 1 and below its
        // tangents at 1 and 2: (m - 1)/ln 2 and 1 + (m - 2)/(2 ln 2). Where
        // these bounds of t alone put b|x|^a below 2^-100 or beyond 2^1030,
        // the branches below give +-1 and +-infinity, but only after the
        // whole logarithm; orbits that run off ask for that at every step.
        //
        // The bounds as computed, each step rounded to nearest (u = 2^-53):
        // m - 1 and m - 2 are exact (Sterbenz), 1.4427 (m - 1) rounded still
        // lies above (m - 1)/ln 2 (1.4427 (1 - u) > 1/ln 2), and 0.72 (m - 2)
        // rounded above (m - 2)/(2 ln 2) (m - 2 <= 0, 0.72 (1 + u) <
        // 1/(2 ln 2)). Each is then added to the integer e (or e + 1), one
        // rounding, which is exact where that integer is 0 - near |x| = 1,
        // where l is tiny and the bound must be as tight as l is small
        // (1 + 0.72 (m - 2) rounded there lost a quarter of l, and a bound
        // below l). So l_tief <= l + u |l_tief| and l_hoch >= l - u |l_hoch|,
        // and the product with a adds one rounding: t_tief <= t + 2^-51
        // |t_tief|, t_hoch >= t - 2^-51 |t_hoch|. Hence t_hoch + eb < -102
        // gives t + eb < -100 (|t_hoch| <= 2^52: the slack is below 2; beyond,
        // t_hoch is negative and t below -2^51), and t_tief + eb > 1033 gives
        // t + eb > 1031 the same way; an infinite product is beyond either.
        const double l_tief = e + (m - 1.0);
        const double l_hoch = std::fmin(e + 1.4427 * (m - 1.0), (e + 1) + 0.72 * (m - 2.0));
        const double t_tief = a > 0 ? a * l_tief : a * l_hoch;
        const double t_hoch = a > 0 ? a * l_hoch : a * l_tief;
        if (t_hoch + eb < -102) return x < 0 ? 1.0 : -1.0;
        if (t_tief + eb > 1033) {
            const double gross = b > 0 ? HUGE_VAL : -HUGE_VAL;
            return x < 0 ? -gross : gross;
        }
    }
    if (a == 1.0) {
        // b|x| - 1 near 0, where b|x| is exact as p.h + p.l (x scaled by 2^eb,
        // exact as the product is near 1) and p.h - 1 is exact (Sterbenz):
        // one rounding of two doubles' sum. Exact midpoints are common here,
        // which no rounding test could settle.
        const double skaliert = std::ldexp(std::fabs(x), eb);
        const DD p = Produkt2(mb, skaliert);
        if (p.h >= 0.5 && p.h <= 2.0) return MitSeite(x, (p.h - 1.0) + p.l);
        // Elsewhere too b|x| is p.h + p.l exactly, where the product's split
        // cannot overflow and its low part not underflow, and b|x| - 1 one
        // correct rounding of three doubles: exact midpoints are as common
        // there (3 x - 1 for large x), and no rounding test settles them.
        if (skaliert >= 0x1p-900 && skaliert <= 0x1p900)
            return MitSeite(x, DreiSummeGerundet(p.h, p.l, -1.0));
    }
    if (std::fabs(a) < 0x1p-611) {
        // Then |t| < 2^12 |a| < 2^-599 and the branch for tiny t below adds
        // c = b (t ln 2), |c| <= |b| 2^-599 + 2^-1075, to y = b - 1 as
        // y.h + (y.l + c). Where that bound stays below a quarter ulp of the
        // part c meets (y.l, or y.h when y.l is 0) the sum rounds as without
        // c, and the logarithm, which only t needs, is not computed.
        const DD y = Summe2(b, -1.0);
        const double v = std::fabs(y.l != 0 ? y.l : y.h);
        if (y.h != 0 && v >= 0x1p-1000 && std::fabs(b) <= v * 0x1p544)
            return MitSeite(x, BMinusEinsUndWenig(y, SeiteVonBT(a, b, x)));
    }
    const double r = lorenz_r[i];
    const double p = m * r;
    const DD z = SchnellSumme2(p - 1.0, Fehler(m, r, p));
    DD q = Tafel(lorenz_log2_reihe[13]);
    for (int k = 12; k >= 1; --k) q = Plus(Mal(q, z), Tafel(lorenz_log2_reihe[k]));
    q = Mal(q, z);
    const DD l = Plus(Plus(DD{static_cast<double>(e), 0.0}, Tafel(lorenz_log2[i])), q);
    if (l.h == 0) return eins_minus_b;  // |x| = 1
    // t = a log2|x| with a = ma 2^ea.
    int32_t ea;
    double ma;
    Normieren(a, &ma, &ea);
    const DD u = Mal(l, ma);
    int32_t eu;
    {
        double mu;
        int32_t iu;
        Zerlegen(u.h, &eu, &mu, &iu);
    }
    const int32_t et = eu + ea;
    if (et > 20) {
        // |t| > 2^20: b|x|^a is far beyond the range of double, or far below 1.
        if (u.h > 0) {
            const double gross = b > 0 ? HUGE_VAL : -HUGE_VAL;
            return x < 0 ? -gross : gross;
        }
        return x < 0 ? 1.0 : -1.0;
    }
    if (et < -600) {
        // 2^t = 1 + t ln 2 to far more than 106 bits.
        const double t = std::ldexp(u.h, ea);
        const DD y = Summe2(b, -1.0);
        if (y.h == 0) {
            // b = 1: the value is 2^t - 1 = w 2^ea (1 + d), w = u ln 2 in
            // double-double (u = t 2^-ea within 2^-100 of itself, the product
            // 2^-104 more) and |d| <= |t| ln 2 < 2^-600 the series' rest:
            // within 2^-99 |w| 2^ea in all. Where w 2^ea is normal, beyond
            // 2^-1021 (so that every value near it is), rounding it is
            // rounding w and scaling by 2^ea exactly.
            const DD w = Mal(u, Tafel(lorenz_ln2));
            int32_t ew;
            {
                double mw;
                int32_t iw;
                Zerlegen(w.h, &ew, &mw, &iw);
            }
            if (ew + ea >= -1021) {
                const double gerundet = Sicher(w.h, w.l, 0x1p-97 * std::fabs(w.h));
                if (!std::isnan(gerundet)) return MitSeite(x, std::ldexp(gerundet, ea));
            } else {
                // Below 2^-1021 the doubles are the multiples of 2^-1074:
                // the value in those units is Y = w 2^(ea + 1074), |Y| <
                // 2^52, within 2^-47 of Yh + Yl (w's parts scaled, exact but
                // for a Yl below 2^-1022; where |Yh| < 1/4 the value rounds
                // to 0). R = Yh
                // rounded to an integer, Yh - R exact (Sterbenz, or R = 0),
                // the rest F = Yh - R + Yl within 2^-52 more: R, or its
                // neighbour, where F is not within 2^-40 of +-1/2.
                const int32_t s = ea + 1074;
                const double yh = std::ldexp(w.h, s);
                if (std::fabs(yh) < 0.25) return 0.0;
                const double yl = std::ldexp(w.l, s);
                double r = std::nearbyint(yh);
                const double rest = (yh - r) + yl;
                const double abstand = std::fabs(std::fabs(rest) - 0.5);
                if (abstand > 0x1p-40) {
                    if (rest > 0.5) r += 1.0;
                    if (rest < -0.5) r -= 1.0;
                    return MitSeite(x, std::ldexp(r, -1074));
                }
            }
            return LorenzGenau(a, b, x, MitSeite(x, std::ldexp(w.h, ea)));
        }
        const double c = b * (t * lorenz_ln2[0]);
        if (y.l + c == y.l) return MitSeite(x, BMinusEinsUndWenig(y, SeiteVonBT(a, b, x)));
        // c errs by its three roundings and by t's 2^-100 (far below
        // 2^-50 |c|); (t ln 2)^2 / 2 is below 2^-1200. y.l + c itself rounds:
        // Sicher counts that.
        const double gerundet = Sicher(y.h, y.l + c, 0x1p-50 * std::fabs(c));
        if (!std::isnan(gerundet)) return MitSeite(x, gerundet);
        return LorenzGenau(a, b, x, MitSeite(x, y.h + (y.l + c)));
    }
    const DD t{std::ldexp(u.h, ea), std::ldexp(u.l, ea)};
    // t = N/256 + f.
    const double k = t.h * 256.0 + magie;
    const int32_t n_ganz = static_cast<int32_t>(static_cast<uint32_t>(Bits(k)));
    const double nd = k - magie;
    const DD f = Summe2(t.h - nd * 0x1p-8, t.l);
    const DD g = Mal(f, Tafel(lorenz_ln2));
    const int32_t gesamt = (n_ganz >> 8) + eb;  // b|x|^a = mag 2^gesamt (mag below)
    // The error of mag, relative: each double-double operation above errs by
    // at most about 2^-104 of its result (Dekker's and Knuth's exact sums and
    // products, the low parts rounded once), so log2|x| (e exact, the table
    // and the series to z^13 with |z| <= 1.5 2^-9, about 40 operations) is
    // within 2^-101 of itself, t = a log2|x| within 2^-100 |t|; 2^t then
    // errs by ln 2 times that, and the exponent part (the table, the series
    // to g^11 with |g| < 2^-9, the product with mb: about 40 operations, the
    // series' tail below 2^-130) by 2^-101 more. Together below
    // 2^-99 (1 + |t|); the bound used has eight times that.
    const double fehler_rel = 0x1p-96 * (1.0 + std::fabs(t.h));
    if (gesamt > 1030) {
        const double gross = mb > 0 ? HUGE_VAL : -HUGE_VAL;
        return x < 0 ? -gross : gross;
    }
    if (gesamt < -100) return x < 0 ? 1.0 : -1.0;
    if (gesamt <= 60 && n_ganz == 0) {
        // |t| < 1/512 and 2^t = e^g: b 2^t - 1 = (b - 1) + b (e^g - 1),
        // b - 1 exact as a pair, e^g - 1 = g (1 + g/2 + ... + g^10/11!)
        // by the same series without its first term. There is no
        // cancellation within the series (each Horner step adds a term
        // of at least 2^9 times the step's product), so e^g - 1 is as
        // exact relative to itself as g is: t within 2^-100 of itself,
        // the product with ln 2 and the 22 steps about 2^-104 each,
        // below 2^-98 of b (e^g - 1) in all; the bound used has eight
        // times that. Near the map's zero (b - 1 = -b (e^g - 1), b near
        // 1, also b = 1 with a tiny a, where every x is near it) that
        // is what the cancellation leaves, where the general bound
        // below, a share of b, would leave nothing.
        DD em1 = Tafel(lorenz_exp_reihe[11]);
        for (int j = 10; j >= 1; --j) em1 = Plus(Mal(em1, g), Tafel(lorenz_exp_reihe[j]));
        const DD bem1 = Mal(Mal(em1, g), b);
        const DD y = Plus(Summe2(b, -1.0), bem1);
        const double gerundet =
            Sicher(y.h, y.l, 0x1p-95 * std::fabs(bem1.h) + 0x1p-104 * std::fabs(y.h));
        if (!std::isnan(gerundet)) return MitSeite(x, gerundet);
        return LorenzGenau(a, b, x, MitSeite(x, y.h + y.l));
    }
    DD eg = Tafel(lorenz_exp_reihe[11]);
    for (int j = 10; j >= 0; --j) eg = Plus(Mal(eg, g), Tafel(lorenz_exp_reihe[j]));
    const DD s = Mal(Tafel(lorenz_exp2[n_ganz & 255]), eg);
    const DD mag = Mal(s, mb);
    if (gesamt <= 60) {
        const double skala = std::ldexp(1.0, gesamt);
        const DD y = Plus(DD{mag.h * skala, mag.l * skala}, DD{-1.0, 0.0});
        // The rounding test: near x0 = b^(-1/a) y cancels, and where y lies
        // near a midpoint the last bits of mag decide.
        const double gerundet = Sicher(
            y.h, y.l, fehler_rel * std::fabs(mag.h * skala) + 0x1p-104 * std::fabs(y.h));
        if (!std::isnan(gerundet)) return MitSeite(x, gerundet);
        return LorenzGenau(a, b, x, MitSeite(x, y.h + y.l));
    }
    // b|x|^a >= 2^59: (mag - 2^-gesamt) rounded, then scaled (to infinity
    // where it overflows).
    const DD v = Plus(mag, DD{-std::ldexp(1.0, -gesamt), 0.0});
    const double gerundet =
        Sicher(v.h, v.l, fehler_rel * std::fabs(mag.h) + 0x1p-104 * std::fabs(v.h));
    if (!std::isnan(gerundet)) return MitSeite(x, std::ldexp(gerundet, gesamt));
    return LorenzGenau(a, b, x, MitSeite(x, std::ldexp(v.h + v.l, gesamt)));
}
