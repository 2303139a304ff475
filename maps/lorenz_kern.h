// The arithmetic of the Lorenz map's fast path, once for every number type V
// that it runs on: double (one point) and a vector of doubles (points side by
// side). Only IEEE additions, subtractions and multiplications, each rounded
// to nearest, and the exact rest of a product (Fehler: with FMA or by
// Dekker's splitting, the same number either way) - so every V gives the very
// same bits. No header is included here: each translation unit includes this
// file inside its own anonymous namespace, after defining for its V
//   V Fehler(V a, V b, V p)   // a*b - p exactly, p = a*b rounded
//   V MalMinusEins(V m, V r)  // m*r - 1 where that is exact (FMA, or Fehler)
//   V Konst(V, double c)      // c in every lane (the first argument: its type)
// and the tables (maps/lorenz_tafeln.h).
//
// |x|^a = 2^t with t = a log2|x|, both in double-double (about 106 bits):
// |x| = 2^e m, m in [1, 2); r_i = 1/(1 + i/256), to 9 bits, for the i nearest
// 256 (m - 1); m r_i = 1 + z exactly, |z| <= 1.5 2^-9; log2 m = -log2 r_i +
// log2(1 + z), the series to z^10. Then 256 t = N + 256 f with N an integer,
// 2^t = 2^(N div 256) * 2^((N mod 256)/256) * e^(f ln 2), |f| < 2^-8.7, the
// series to (f ln 2)^7. The product with b and the difference with 1 follow
// in double-double. The fast path's error is below (1 + |a|) 2^-74 of
// b |x|^a plus 2^-104 of the result; the caller's rounding test sends every
// value it cannot round with certainty to the slow, more exact path.

#ifndef ZYKLOR_KERN_INLINE
#define ZYKLOR_KERN_INLINE inline __attribute__((always_inline))
#endif

template <class V>
struct Paar {
    V h, l;
};

// a + b exactly as h + l, any magnitudes (Knuth).
template <class V>
ZYKLOR_KERN_INLINE Paar<V> Summe2(V a, V b) {
    const V s = a + b;
    const V bb = s - a;
    const V e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// a + b exactly as h + l, where a's exponent is at least b's, or a = 0.
template <class V>
ZYKLOR_KERN_INLINE Paar<V> SchnellSumme2(V a, V b) {
    const V s = a + b;
    return {s, b - (s - a)};
}

template <class V>
ZYKLOR_KERN_INLINE Paar<V> Produkt2(V a, V b) {
    const V p = a * b;
    return {p, Fehler(a, b, p)};
}

// 256 t = 256 a log2|x| for |x| = 2^e m: e as a double, m in [1, 2),
// r = lorenz_r[i], (tab_h, tab_l) = lorenz_log2[i], a256 = 256 a, |a| <= 8.
// *frueh is 256 t to within 2^-7 already after a few operations: the integer
// N nearest it chooses the table entry of the exponent part while the rest of
// the logarithm is still being summed (any N within 0.6 of 256 t will do).
// The pair returned is not normalised: its low part is below 2^-17.
// For |a| > 8 (gross) the pair is normalised first and *frueh is its high
// part.
template <bool gross, class V>
ZYKLOR_KERN_INLINE Paar<V> LorenzLogSchnell(V e, V m, V r, V tab_h, V tab_l, V a256, V* frueh) {
    const V z1 = MalMinusEins(m, r);
    const Paar<V> q = Produkt2(z1, Konst(m, lorenz_log2_reihe[1][0]));
    // c2 z^2 to about 2^-100: z^2 and its product with c2 exact but for
    // c2's own low part.
    const Paar<V> zz = Produkt2(z1, z1);
    Paar<V> q2 = Produkt2(zz.h, Konst(m, lorenz_log2_reihe[2][0]));
    q2.l = q2.l + (zz.l * Konst(m, lorenz_log2_reihe[2][0]) +
                   zz.h * Konst(m, lorenz_log2_reihe[2][1]));
    // c3 z^3 + ... + c10 z^10 = z^3 (c3 + c4 z + ... + c10 z^7), Estrin's scheme.
    const V z2 = zz.h;
    const V z3 = z2 * z1;
    const V z4 = z2 * z2;
    const V s34 = Konst(m, lorenz_log2_reihe[3][0]) + Konst(m, lorenz_log2_reihe[4][0]) * z1;
    const V s56 = Konst(m, lorenz_log2_reihe[5][0]) + Konst(m, lorenz_log2_reihe[6][0]) * z1;
    const V s78 = Konst(m, lorenz_log2_reihe[7][0]) + Konst(m, lorenz_log2_reihe[8][0]) * z1;
    const V s910 = Konst(m, lorenz_log2_reihe[9][0]) + Konst(m, lorenz_log2_reihe[10][0]) * z1;
    const V reihe = (s34 + z2 * s56) + z4 * (s78 + z2 * s910);
    const V klein = (q.l + q2.l) + (z1 * Konst(m, lorenz_log2_reihe[1][1]) + z3 * reihe);
    // e + (-log2 r) + z c1 + c2 z^2: e is an integer, 0 or at least 1 in size.
    // Each sum's first part is 0 or the larger one, so the short sum gives
    // the very pair of Summe2: |e + tab_h| (rounded) is 0 (e = 0, i = 0 or
    // e = -1, i = 256) or at least 1.33 |z c1|, the least ratio over every
    // i with its interval of m and every e (|z| <= 1.4981 2^-9, from the
    // tables); then |u.h| >= 0.33 |z c1| or u.h = z c1 rounded, and
    // c2 z^2 is below 1/227 of that.
    const Paar<V> s = SchnellSumme2(e, tab_h);
    const Paar<V> u = SchnellSumme2(s.h, q.h);
    if constexpr (!gross) *frueh = u.h * a256;
    const Paar<V> u2 = SchnellSumme2(u.h, q2.h);
    const V rest = (((s.l + u.l) + u2.l) + tab_l) + klein;
    if constexpr (gross) {
        const Paar<V> l = SchnellSumme2(u2.h, rest);
        Paar<V> t = Produkt2(a256, l.h);
        t.l = t.l + a256 * l.l;
        *frueh = t.h;
        return t;
    } else {
        // 256 t = a256 u2.h exactly as a pair, plus a256 rest: the high part
        // does not wait for the series; the low one, |l| < 2^-17 for
        // |a| <= 8, goes into the exponent part at its end.
        Paar<V> t = Produkt2(a256, u2.h);
        t.l = t.l + a256 * rest;
        return t;
    }
}

// The exponent part: 256 t = (th, tl), |tl| < 2^-17, nd = N, an integer
// within 0.6 of th (as a double), (tab_h, tab_l) = lorenz_exp2[N mod 256], mb the mantissa of b
// (b = mb 2^eb, |mb| in [1, 2), or 0), skala = 2^(N div 256 + eb), vz = +-1
// the side of x. Gives y = vz (b |x|^a - 1) as h + l and +-b |x|^a roughly
// (for the rounding test).
template <class V>
ZYKLOR_KERN_INLINE Paar<V> LorenzExpSchnell(V th, V tl, V nd, V tab_h, V tab_l, V mb, V skala, V vz, V* gross) {
    // 256 f = th - N exactly (|th| < 2^52); g = f ln 2 = (256 f)(ln 2 / 256);
    // d = tl ln 2 / 256, |d| < 2^-25, waits for the logarithm's series and is
    // taken in last: e^(g + d) = e^g (1 + d + d^2/2), d^3/6 < 2^-76.
    // The exact products g and gh^2 as two parts each, not as a Paar: GCC
    // keeps a Paar of vector groups in memory once a part of it is named, and
    // these parts lie on the long chain.
    const V fh = th - nd;
    const V ln2_h = Konst(th, lorenz_ln2[0] * 0x1p-8);
    const V gh = fh * ln2_h;
    const V gl = Fehler(fh, ln2_h, gh) + fh * Konst(th, lorenz_ln2[1] * 0x1p-8);
    const V d = tl * ln2_h;
    // e^(gh + gl) - 1 - gh = gh^2/2 + pl, gh^2 exact, and
    // pl = gl (1 + gh + gh^2/2) + gh^3 (1/6 + gh/24 + ... + gh^4/5040).
    const V g2 = gh * gh;
    const V g2_rest = Fehler(gh, gh, g2);
    const V reihe =
        (Konst(th, lorenz_exp_reihe[3][0]) + gh * Konst(th, lorenz_exp_reihe[4][0])) +
        g2 * ((Konst(th, lorenz_exp_reihe[5][0]) + gh * Konst(th, lorenz_exp_reihe[6][0])) +
              g2 * Konst(th, lorenz_exp_reihe[7][0]));
    const V halb = g2 * Konst(th, 0.5);
    const V g3 = g2 * gh;
    // b 2^t vz = c (1 + gh + gh^2/2 + pl) with c = vz mb 2^(j/256) 2^(N div 256 + eb),
    // the scaling exact; c is ready early, so the long chain ends in additions.
    const V mbs = (mb * vz) * skala;
    Paar<V> c = Produkt2(tab_h, mbs);
    c.l = c.l + tab_l * mbs;
    *gross = c.h;
    const Paar<V> y0 = Summe2(c.h, Konst(th, 0.0) - vz);
    const Paar<V> p1 = Produkt2(c.h, gh);
    const Paar<V> p2 = Produkt2(c.h, halb);
    const Paar<V> y1 = Summe2(y0.h, p1.h);
    const Paar<V> y2 = Summe2(y1.h, p2.h);
    const V ghh = gh + halb;
    const V frueh = (((y0.l + p1.l) + (y1.l + p2.l)) + (c.l + c.l * ghh)) +
                    (y2.l + c.h * ((gl + gl * ghh) + g2_rest * Konst(th, 0.5)));
    // c e^g to 2^-53, ready before d.
    const V ce = c.h * ((Konst(th, 1.0) + ghh) +
                        g3 * (Konst(th, lorenz_exp_reihe[3][0]) + gh * Konst(th, lorenz_exp_reihe[4][0])));
    const V spaet = ce * (d + (d * d) * Konst(th, 0.5));
    return {y2.h, (frueh + (c.h * g3) * reihe) + spaet};
}
