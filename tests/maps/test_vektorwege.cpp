// Every vector path this machine has (AVX2, AVX-512) against the portable
// path bit for bit, called directly: the table of points, the hard classes,
// the special inputs and orbits; the logistic map against its extended
// evaluation one by one, and the Van der Pol map likewise.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "abbildungen_intern.h"
#include "maps/abbildungen.h"
#include "maps/bits/bitvergleich.h"
#include "maps/bits/punkte.h"
#include "maps/bits/schwere_punkte.h"
#include "maps/lorenz.h"

#ifdef ZYKLOR_MPFR
#include <mpfr.h>
#endif

namespace {

using LorenzFeldWeg = void (*)(const LorenzParameter&, int32_t, double*, int32_t);
using LogistikFeldWeg = void (*)(double, int32_t, double*, int32_t);
using VanDerPolFeldWeg = void (*)(int32_t, double*, int32_t);

struct Weg {
    const char* name;
    bool da;
    LorenzFeldWeg lorenz;
    LogistikFeldWeg logistik;
    VanDerPolFeldWeg van_der_pol;
};

std::vector<Weg> Wege() {
    return {{"AVX2", Avx2Fma(), LorenzFeldAvx2, LogistischFeldAvx2, VanDerPolFeldAvx2},
            {"AVX-512", Avx512(), LorenzFeldAvx512, LogistischFeldAvx512, VanDerPolFeldAvx512}};
}

// Points grouped by their parameters: the table, the hard classes, and
// special x at the defaults.
std::vector<std::vector<LorenzPunkt>> Gruppen() {
    std::vector<std::vector<LorenzPunkt>> g;
    const std::vector<LorenzPunkt> tafel = LorenzPunkte(600, 5);
    for (size_t anfang = 0; anfang < tafel.size(); anfang += 37) {
        // 37 x of other points at the parameters of the first.
        std::vector<LorenzPunkt> gruppe;
        for (size_t i = anfang; i < anfang + 37 && i < tafel.size(); ++i)
            gruppe.push_back({tafel[anfang].a, tafel[anfang].b, tafel[i].x});
        g.push_back(gruppe);
    }
    for (int klasse = 0; klasse < anzahl_klassen; ++klasse) {
        const std::vector<LorenzPunkt> hart = SchwerePunkte(klasse, 200, 3);
        // Each hard point with its own parameters, in groups of 19 copies.
        for (const LorenzPunkt& p : hart) g.push_back(std::vector<LorenzPunkt>(19, p));
    }
    std::vector<LorenzPunkt> sonder;
    for (double x : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN(),
                     4.9e-324, -1e-310, DBL_MAX, 1.0, -1.0, 0.1, -0.1})
        sonder.push_back({0.5138205128, 1.95, x});
    g.push_back(sonder);
    return g;
}

TEST(Vektorwege, LorenzWiePortabel) {
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (const std::vector<LorenzPunkt>& gruppe : Gruppen()) {
            const LorenzParameter par = LorenzVorbereiten(gruppe[0].a, gruppe[0].b);
            for (int32_t k : {1, 3}) {
                std::vector<double> y;
                for (const LorenzPunkt& p : gruppe) y.push_back(p.x);
                weg.lorenz(par, k, y.data(), static_cast<int32_t>(y.size()));
                for (size_t i = 0; i < y.size(); ++i) {
                    const double soll = LorenzKettePortabel(par, k, gruppe[i].x);
                    ASSERT_TRUE(GleicheBitsOderNan(y[i], soll))
                        << weg.name << std::hexfloat << ": a " << par.a << " b " << par.b << " x "
                        << gruppe[i].x << " k " << k << ": " << y[i] << " != " << soll;
                }
            }
        }
        // Orbits side by side from the defaults, 20000 steps.
        const LorenzParameter par = LorenzVorbereiten(0.5138205128, 1.95);
        std::vector<double> y(24);
        for (size_t i = 0; i < y.size(); ++i) y[i] = -0.95 + 0.08 * static_cast<double>(i);
        const std::vector<double> x = y;
        weg.lorenz(par, 20000, y.data(), static_cast<int32_t>(y.size()));
        for (size_t i = 0; i < y.size(); ++i)
            EXPECT_TRUE(GleicheBitsOderNan(y[i], LorenzKettePortabel(par, 20000, x[i])))
                << weg.name << " orbit from " << x[i];
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

// The logarithm's r_i, which the vector paths compute from i instead of
// reading it: every i from 0 to 256, each at both ends of its interval of m
// (i is 256 (m - 1) rounded, halves up) and in its middle, on both sides of
// 0 and at three exponents. A wrong r_i puts the logarithm off by about
// 2^-9, which no rounding test notices.
TEST(Vektorwege, RTafelJedesI) {
    std::vector<double> x;
    for (int i = 0; i <= 256; ++i) {
        const double unten = i == 0 ? 1.0 : 1.0 + (i - 0.5) / 256.0;
        const double oben = i == 256 ? 2.0 - 0x1p-52 : 1.0 + (i + 0.5) / 256.0 - 0x1p-52;
        for (double m : {unten, 0.5 * (unten + oben), oben})
            for (int e : {-1, 0, 3})
                for (double seite : {1.0, -1.0}) x.push_back(seite * std::ldexp(m, e));
    }
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (const auto& [a, b] : {std::pair{0.5138205128, 1.95}, {3.0, 0.7}, {12.5, 1.3}}) {
            const LorenzParameter par = LorenzVorbereiten(a, b);
            std::vector<double> y = x;
            weg.lorenz(par, 1, y.data(), static_cast<int32_t>(y.size()));
            for (size_t i = 0; i < y.size(); ++i)
                ASSERT_TRUE(GleicheBitsOderNan(y[i], LorenzPortabel(par, x[i])))
                    << weg.name << std::hexfloat << ": a " << a << " b " << b << " x " << x[i]
                    << ": " << y[i] << " != " << LorenzPortabel(par, x[i]);
        }
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

// k steps of the logistic map on the path at every x, against k steps of
// the long double evaluation.
void LogistikWieEinzeln(const Weg& weg, double a, int32_t k, const std::vector<double>& x) {
    std::vector<double> y = x;
    weg.logistik(a, k, y.data(), static_cast<int32_t>(y.size()));
    for (size_t i = 0; i < y.size(); ++i) {
        double soll = x[i];
        for (int32_t s = 0; s < k; ++s) soll = LogistischWert(a, soll);
        ASSERT_TRUE(GleicheBitsOderNan(y[i], soll))
            << weg.name << std::hexfloat << ": a " << a << " k " << k << " x " << x[i] << ": "
            << y[i] << " != " << soll;
    }
}

TEST(Vektorwege, LogistikWieEinzeln) {
    std::vector<double> x;
    uint64_t z = 17;
    for (int i = 0; i < 2000; ++i) x.push_back(Gleich01(z));
    for (double v :
         {0.0, -0.0, 1.0, 0.5, 1e-300, -1e-300, 4.9e-324, 2.0, -3.0, 1e300, DBL_MAX, HUGE_VAL,
          -HUGE_VAL, std::numeric_limits<double>::quiet_NaN(), 0x1p-12, 1.0 - 0x1p-53, 0x1p61})
        x.push_back(v);
    for (int i = 0; i < 500; ++i) x.push_back(ZufallsX(z));
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (double a : {4.0, 3.7, 3.83, 2.5, -2.0, 1e-300, 1e300, 4.5}) {
            for (int32_t k : {1, 2, 1000})
                ASSERT_NO_FATAL_FAILURE(LogistikWieEinzeln(weg, a, k, x));
        }
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

// Where the logistic vector paths decide from x alone (2^-800 <= |a| <=
// 2^900): a at those edges and beyond them, x at the edges 2^-100 and 2, at
// 1 and next to each, tiny and subnormal x, both signs; one step and two.
// Small a times tiny x leaves the range where the exact parts are exact.
TEST(Vektorwege, LogistikAmRandDesSchnellenWegs) {
    std::vector<double> x;
    for (double v : {0x1p-100, 2.0, 1.0, 0x1p-101, 0x1p-300, 0x1p-1000, 0x1p-1022, 0.5})
        for (double w : {std::nextafter(v, 0.0), v, std::nextafter(v, HUGE_VAL)}) {
            x.push_back(w);
            x.push_back(-w);
        }
    for (double v : {4.9e-324, 0.3, 0.9999999999999999}) x.push_back(v);
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (double a : {0x1p-800, -0x1p-800, 0x1.fffffffffffffp-801, 0x1p900, -0x1p900,
                         0x1.0000000000001p900, 0x1p-700, 3.7, -2.0}) {
            for (int32_t k : {1, 2}) ASSERT_NO_FATAL_FAILURE(LogistikWieEinzeln(weg, a, k, x));
        }
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

// Points where the long double evaluation's two roundings give another
// double than the exact a x (1 - x) rounded once, with v as far from the
// midpoint between the two as searched (in 2^-64 |v|, the comment's number):
// a rounding test with too narrow a margin takes the vector value there.
// Per range: x >= 2^-11 with 1 + 1/16 <= a <= 3.99 (two roundings that count, up to
// 2), tiny x (three, up to 3), x >= 2^-11 with a below, negative a, x >= 1.
struct DoppeltGerundet {
    double a, x;
};
constexpr DoppeltGerundet doppelt_gerundet[] = {
    {0x1.8068d77c6ebdp+1, 0x1.8f5bfdd5f3eecp-1},    // 1.757
    {0x1.25c56cbfdddaep+1, 0x1.0239eb14516e7p-3},   // 1.716
    {0x1.9db008bef97f1p+0, 0x1.970d38dd2ea5fp-1},   // 1.651
    {0x1.2ce5cf6159fa5p+0, 0x1.cfec59f39024p-61},   // 2.242
    {0x1.8feaff8097536p+1, 0x1.55fcfeac52defp-63},  // 2.103
    {0x1.8a601501416e8p+1, 0x1.6b56fa6213e3cp-42},  // 2.000
    {0x1.77e1e401b5733p-4, 0x1.7eeed152654cfp-5},   // 1.825
    {0x1.73064c738a076p-1, 0x1.8e2db04d83d5ap-1},   // 1.771
    {-0x1.1e07df532232cp+1, -0x1.dae0d798f3b4p-6},  // 1.822
    {-0x1.319c1e044be1ep+0, 0x1.be3334ef5dab8p-1},  // 1.820
    {0x1.1e595b8b7b5a6p+1, 0x1.f9cb5b90a0e18p+0},   // 1.790
    {0x1.183d12ee4e451p+0, 0x1.f8255bafd18f7p+0},   // 1.759
};

TEST(Vektorwege, LogistikWoZweimalRundenZaehlt) {
    for (const DoppeltGerundet& p : doppelt_gerundet) {
#ifdef ZYKLOR_MPFR
        // What makes the point: once rounded, the exact value gives another double.
        mpfr_t v;
        mpfr_init2(v, 400);
        mpfr_set_d(v, p.x, MPFR_RNDN);
        mpfr_ui_sub(v, 1, v, MPFR_RNDN);
        mpfr_mul_d(v, v, p.x, MPFR_RNDN);
        mpfr_mul_d(v, v, p.a, MPFR_RNDN);
        const double einmal = mpfr_get_d(v, MPFR_RNDN);
        mpfr_clear(v);
        EXPECT_NE(einmal, LogistischWert(p.a, p.x)) << std::hexfloat << p.a << " " << p.x;
#endif
    }
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (const DoppeltGerundet& p : doppelt_gerundet)
            ASSERT_NO_FATAL_FAILURE(LogistikWieEinzeln(weg, p.a, 1, {p.x, 0.3, p.x}));
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

// The pieces' ends and their neighbours, the jump, the edges of the range
// where the outer pieces' FMA is exact and points beyond them where it is
// not, the special values, random points over the map's range and raw bits.
TEST(Vektorwege, VanDerPolWieEinzeln) {
    std::vector<double> x;
    for (double v : {18.0 / 41.0, 23.0 / 41.0, 0.5, 0x1p-9, -0x1p-9, 0x1p60, -0x1p60, 0.0, 1.0})
        for (double w : {std::nextafter(v, -HUGE_VAL), v, std::nextafter(v, HUGE_VAL)})
            x.push_back(w);
    for (double v : {-0.0, 0x1p-10, -0x1p-10, 4.9e-324, -1e-310, 0x1p61, -0x1p61, DBL_MAX, -DBL_MAX,
                     HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN(), 1.7, -0.7})
        x.push_back(v);
    // Tiny x where 2 - x rounded to 64 bits lies halfway between two doubles:
    // one FMA rounds (2 - x)/4 otherwise than the long double code.
    for (int j = 1; j <= 8; ++j) x.push_back(std::ldexp(1.0 + j * 0x1p-12, -53));
    uint64_t z = 29;
    for (int i = 0; i < 2000; ++i) x.push_back(2.4 * Gleich01(z) - 0.7);
    for (int i = 0; i < 500; ++i) x.push_back(ZufallsX(z));
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (int32_t k : {1, 2, 1000}) {
            std::vector<double> y = x;
            weg.van_der_pol(k, y.data(), static_cast<int32_t>(y.size()));
            for (size_t i = 0; i < y.size(); ++i) {
                double soll = x[i];
                for (int32_t s = 0; s < k; ++s) soll = VanDerPolWert(soll);
                ASSERT_TRUE(GleicheBitsOderNan(y[i], soll))
                    << weg.name << std::hexfloat << ": k " << k << " x " << x[i] << ": " << y[i]
                    << " != " << soll;
            }
        }
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

// Every number of points up to more than two of the widest groups: full
// groups and the shorter last one (as few vectors as hold it, the rest of
// its last vector copies) give each point its own value.
TEST(Vektorwege, JedeAnzahlVonPunkten) {
    std::vector<double> x;
    uint64_t z = 31;
    for (int i = 0; i < 300; ++i) x.push_back(0.05 + 0.9 * Gleich01(z));
    const LorenzParameter par = LorenzVorbereiten(0.5138205128, 1.95);
    int geprueft = 0;
    for (const Weg& weg : Wege()) {
        if (!weg.da) continue;
        ++geprueft;
        for (int32_t n = 1; n <= static_cast<int32_t>(x.size()); ++n) {
            std::vector<double> l(x.begin(), x.begin() + n), g = l, v = l;
            weg.lorenz(par, 2, l.data(), n);
            weg.logistik(3.7, 2, g.data(), n);
            weg.van_der_pol(2, v.data(), n);
            for (int32_t i = 0; i < n; ++i) {
                const double xi = x[static_cast<size_t>(i)];
                ASSERT_TRUE(GleicheBitsOderNan(l[i], LorenzKettePortabel(par, 2, xi)))
                    << weg.name << " Lorenz, " << n << " points, point " << i;
                ASSERT_TRUE(GleicheBitsOderNan(g[i], LogistischWert(3.7, LogistischWert(3.7, xi))))
                    << weg.name << " logistic, " << n << " points, point " << i;
                ASSERT_TRUE(GleicheBitsOderNan(v[i], VanDerPolWert(VanDerPolWert(xi))))
                    << weg.name << " Van der Pol, " << n << " points, point " << i;
            }
        }
    }
    if (geprueft == 0) GTEST_SKIP() << "no vector path on this processor";
}

}  // namespace
