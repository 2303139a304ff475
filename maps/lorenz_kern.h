// The arithmetic of the Lorenz map's fast path, once for every number type V
// that it runs on: double (one point) and a vector of doubles (points side by
// side). Only IEEE additions, subtractions and multiplications, each rounded
// to nearest, and the exact rest of a product (Fehler: with FMA or by
// Dekker's splitting, the same number either way) - so every V gives the very
// same bits. No header is included here: each translation unit includes this
// file inside its own anonymous namespace, after defining for its V
//   V Fehler(V a, V b, V p)   // a*b - p exactly, p = a*b rounded
//   V Konst(V, double c)      // c in every lane (the first argument: its type)
// and the tables (maps/lorenz_tafeln.h).
//
// |x|^a = 2^t with t = a log2|x|, both in double-double (about 106 bits):
// |x| = 2^e m, m in [1, 2); r_i = 1/(1 + i/256) for the i nearest 256 (m - 1);
// m r_i = 1 + z with |z| <= 2^-9; log2 m = -log2 r_i + log2(1 + z), the
// series to z^8. Then t = N/256 + f with N an integer, |f| <= 2^-9;
// 2^t = 2^(N div 256) * 2^((N mod 256)/256) * e^(f ln 2), the series to g^6.
// The fast path's relative error is below (1 + |a|) 2^-66 of b |x|^a; the
// caller's rounding test sends every value it cannot round with certainty
// to the slow, more exact path.

template <class V>
struct Paar {
    V h, l;
};

// a + b exactly as h + l, any magnitudes (Knuth).
template <class V>
inline Paar<V> Summe2(V a, V b) {
    const V s = a + b;
    const V bb = s - a;
    const V e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// a + b exactly as h + l, where a's exponent is at least b's, or a = 0.
template <class V>
inline Paar<V> SchnellSumme2(V a, V b) {
    const V s = a + b;
    return {s, b - (s - a)};
}

template <class V>
inline Paar<V> Produkt2(V a, V b) {
    const V p = a * b;
    return {p, Fehler(a, b, p)};
}

// t = a log2|x| for |x| = 2^e m: e as a double, m in [1, 2), r = lorenz_r[i],
// (tab_h, tab_l) = lorenz_log2[i].
template <class V>
inline Paar<V> LorenzLogSchnell(V e, V m, V r, V tab_h, V tab_l, V a) {
    const V eins = Konst(m, 1.0);
    // m r - 1 exactly: m r rounded lies within 2^-8 of 1.
    const V p = m * r;
    const Paar<V> z = SchnellSumme2(p - eins, Fehler(m, r, p));
    const V z1 = z.h;
    const Paar<V> q = Produkt2(z1, Konst(m, lorenz_log2_reihe[1][0]));
    // c2 + c3 z + ... + c8 z^6, Estrin's scheme.
    const V zz = z1 * z1;
    const V zzzz = zz * zz;
    const V s23 = Konst(m, lorenz_log2_reihe[2][0]) + Konst(m, lorenz_log2_reihe[3][0]) * z1;
    const V s45 = Konst(m, lorenz_log2_reihe[4][0]) + Konst(m, lorenz_log2_reihe[5][0]) * z1;
    const V s67 = Konst(m, lorenz_log2_reihe[6][0]) + Konst(m, lorenz_log2_reihe[7][0]) * z1;
    const V s8 = Konst(m, lorenz_log2_reihe[8][0]);
    const V reihe = (s23 + zz * s45) + zzzz * (s67 + zz * s8);
    const V klein = q.l + (z1 * Konst(m, lorenz_log2_reihe[1][1]) +
                           z.l * Konst(m, lorenz_log2_reihe[1][0])) + zz * reihe;
    // e + (-log2 r) + log2(1 + z): e is an integer, 0 or at least 1 in size.
    const Paar<V> s = SchnellSumme2(e, tab_h);
    const Paar<V> u = Summe2(s.h, q.h);
    const V rest = ((s.l + u.l) + tab_l) + klein;
    const Paar<V> l = SchnellSumme2(u.h, rest);
    Paar<V> t = Produkt2(a, l.h);
    t.l = t.l + a * l.l;
    return t;
}

// The exponent part: t = (th, tl), nd = N the integer nearest 256 th (as a
// double), (tab_h, tab_l) = lorenz_exp2[N mod 256], mb the mantissa of b
// (b = mb 2^eb, |mb| in [1, 2), or 0), skala = 2^(N div 256 + eb), vz = +-1
// the side of x. Gives y = vz (b |x|^a - 1) as h + l and the size of b |x|^a
// scaled (for the rounding test).
template <class V>
inline Paar<V> LorenzExpSchnell(V th, V tl, V nd, V tab_h, V tab_l, V mb, V skala, V vz, V* gross) {
    // f = th - N/256 exactly (|256 th| < 2^52); g = (f + tl) ln 2.
    const V fh = th - nd * Konst(th, 0x1p-8);
    const Paar<V> g = Produkt2(fh, Konst(th, lorenz_ln2[0]));
    const V gl = g.l + (fh * Konst(th, lorenz_ln2[1]) + tl * Konst(th, lorenz_ln2[0]));
    const V gh = g.h;
    // e^(gh + gl) - 1 - gh = gl (1 + gh) + gh^2 (1/2 + gh/6 + ... + gh^4/720).
    const V gg = gh * gh;
    const V reihe =
        (Konst(th, lorenz_exp_reihe[2][0]) + gh * Konst(th, lorenz_exp_reihe[3][0])) +
        gg * ((Konst(th, lorenz_exp_reihe[4][0]) + gh * Konst(th, lorenz_exp_reihe[5][0])) +
              gg * Konst(th, lorenz_exp_reihe[6][0]));
    const V pl = (gl + gl * gh) + gg * reihe;
    // 2^(j/256) (1 + gh + pl).
    const Paar<V> pr = Produkt2(tab_h, gh);
    const Paar<V> s = SchnellSumme2(tab_h, pr.h);
    const V sl = s.l + (pr.l + (tab_l + (tab_h * pl + tab_l * gh)));
    // b 2^t, scaled exactly.
    Paar<V> mg = Produkt2(mb, s.h);
    mg.l = mg.l + mb * sl;
    const V mh = mg.h * skala, ml = mg.l * skala;
    *gross = mh;
    const Paar<V> y = Summe2(mh, Konst(th, -1.0));
    return {y.h * vz, (y.l + ml) * vz};
}
