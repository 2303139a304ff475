// The Lorenz map in double-double: correctly rounded against MPFR, the same
// bits on every path (portable, FMA, vector; one by one and side by side),
// and the special inputs as before. The logistic and Van der Pol maps side
// by side: the bits of the long double evaluation.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "abbildungen_intern.h"
#include "maps/bits/bitvergleich.h"
#include "maps/abbildungen.h"
#include "maps/bits/punkte.h"
#include "maps/lorenz.h"

#ifdef ZYKLOR_MPFR
#include <mpfr.h>

#include "maps/bits/mpfr_genau.h"
#endif

#include "lorenz_tafeln.h"

namespace {

constexpr double inf = HUGE_VAL;
constexpr double nan_d = std::numeric_limits<double>::quiet_NaN();
constexpr double a0 = 0.5138205128, b0 = 1.95;


#ifdef ZYKLOR_MPFR
// +-(1 - b|x|^a) exactly (2400 bits: |x|^a = 1 + t ln 2 with t down to
// 2^-1085 for the tiniest a), rounded once to double.
double Genau(double a, double b, double x) {
    return MpfrGenau2400(a, b, x);
}
#endif

// The quick half of the accuracy goal (the million is bench/run's): every
// point of the table correctly rounded, none more than 1 ulp off.
TEST(Lorenz, KorrektGerundetGegenMpfr) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    const std::vector<LorenzPunkt> punkte = LorenzPunkte(2500);
    int falsch = 0;
    for (const LorenzPunkt& p : punkte) {
        if (p.x == 0) continue;  // the map's own value there is 0
        const double soll = Genau(p.a, p.b, p.x);
        const double ist = LorenzAbbildung(p.a, p.b, p.x);
        if (GleicheBits(ist, soll)) continue;
        ++falsch;
        EXPECT_LE(std::llabs(Ordnung(ist) - Ordnung(soll)), 1)
            << std::hexfloat << "a " << p.a << " b " << p.b << " x " << p.x << ": " << ist
            << " != " << soll;
    }
    // 99.999 % of 5000 and some points: not one wrong.
    EXPECT_EQ(falsch, 0) << "of " << punkte.size();
#endif
}

// The committed tables (maps/erzeugen/lorenz_tafeln.cpp made them) are the
// double-doubles nearest the exact values: hi the value rounded, lo the rest
// rounded.
TEST(Lorenz, TafelnWieMitMpfr) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    mpfr_t v, rest;
    mpfr_init2(v, 400);
    mpfr_init2(rest, 400);
    auto pruefen = [&](const double (&paar)[2], const char* was, int i) {
        EXPECT_EQ(paar[0], mpfr_get_d(v, MPFR_RNDN)) << was << " " << i;
        mpfr_sub_d(rest, v, paar[0], MPFR_RNDN);
        EXPECT_EQ(paar[1], mpfr_get_d(rest, MPFR_RNDN)) << was << " " << i;
    };
    for (int i = 0; i <= 256; ++i) {
        // r_i: 1/(1 + i/256) to a multiple of 2^-9, so m r_i - 1 is exact.
        mpfr_set_ui(v, 512 * 256, MPFR_RNDN);
        mpfr_div_ui(v, v, 256 + i, MPFR_RNDN);
        mpfr_rint(v, v, MPFR_RNDN);
        mpfr_div_ui(v, v, 512, MPFR_RNDN);
        EXPECT_EQ(lorenz_r[i], mpfr_get_d(v, MPFR_RNDN)) << i;
        mpfr_log2(v, v, MPFR_RNDN);
        mpfr_neg(v, v, MPFR_RNDN);
        pruefen(lorenz_log2[i], "-log2 r", i);
    }
    for (int j = 0; j < 256; ++j) {
        mpfr_set_si(v, j, MPFR_RNDN);
        mpfr_div_ui(v, v, 256, MPFR_RNDN);
        mpfr_ui_pow(v, 2, v, MPFR_RNDN);
        pruefen(lorenz_exp2[j], "2^(j/256)", j);
    }
    mpfr_const_log2(v, MPFR_RNDN);
    pruefen(lorenz_ln2, "ln 2", 0);
    mpfr_clear(v);
    mpfr_clear(rest);
#endif
}

// Far from the usual ranges, where orbits run off: b|x|^a far below 1 or
// beyond the range of double, and the edges where that is decided without
// the logarithm (2^-102 and 2^1033 of t's bounds, 2^-100 and 2^1030 of the
// full path). Against MPFR: one by one, the slow path alone, side by side.
std::vector<LorenzPunkt> FernePunkte() {
    std::vector<LorenzPunkt> p;
    uint64_t zustand = 7;
    const auto vorzeichen = [&zustand](double v) { return SplitMix(zustand) & 1 ? -v : v; };
    for (int i = 0; i < 3000; ++i) {
        const double a = vorzeichen(0.05 * std::pow(2e4, Gleich01(zustand)));
        const double b =
            vorzeichen(std::ldexp(1.0 + Gleich01(zustand), -1000 + int(2000 * Gleich01(zustand))));
        const double x =
            vorzeichen(std::ldexp(1.0 + Gleich01(zustand), -1074 + int(2097 * Gleich01(zustand))));
        p.push_back({a, b, x});
    }
    // t + eb near the edges: |x| = 1.5 2^e, b = 1.25 2^eb, t = a (e + log2 1.5).
    for (double a : {1.0, -1.0, 2.5, -0.75})
        for (int eb : {-300, 0, 300})
            for (int ziel : {-200, -100, 1030, 1100})
                for (int d = -12; d <= 12; ++d) {
                    const int e = int(std::lround((ziel + d - eb) / a - 0.585));
                    if (e < -1074 || e > 1023) continue;
                    const double x = std::ldexp(1.5, e);
                    p.push_back({a, std::ldexp(1.25, eb), d & 1 ? -x : x});
                    p.push_back({a, -std::ldexp(1.25, eb), d & 2 ? -x : x});
                }
    // Large |a|: the mantissa of x moves t by up to |a|, so a bound of t that
    // forgot it would answer wrongly here.
    for (double a : {200.0, -200.0, 600.0, -600.0})
        for (int e = -3; e <= 3; ++e)
            for (double mantisse : {1.05, 1.9})
                for (int ziel : {-107, -97, 1028, 1038})
                    for (int ende : {e, e + 1}) {  // ziel at either bound of t
                        const int eb = ziel - int(a * ende);
                        if (eb < -1000 || eb > 1000) continue;
                        const double x = std::ldexp(mantisse, e);
                        p.push_back({a, std::ldexp(1.25, eb), e & 1 ? -x : x});
                    }
    // Values just short of +-1 and of the overflow, where the bounds of t
    // lie widest apart (m = 1.44) and |a| makes the gap large.
    for (double a : {1000.0, -1000.0})
        for (int e = -2; e <= 2; ++e)
            for (int ziel : {-40, 1020}) {
                const int eb = ziel - int(std::lround(a * (e + std::log2(1.44))));
                if (eb < -1000 || eb > 1000) continue;
                p.push_back({a, std::ldexp(1.25, eb), std::ldexp(e & 1 ? -1.44 : 1.44, e)});
            }
    // t = a log2|x| below 2^-600, where b|x|^a - 1 is b - 1 moved by far
    // less than an ulp (for the smallest |a| without the logarithm); b - 1
    // halfway between two doubles (2^53 + 1, -1 + 2^-54), where the side of
    // the move decides.
    for (double a : {0x1p-605, -0x1p-605, 1e-200, -1e-200, 0x1p-1000, 0x1p-1074})
        for (double b : {0x1p53 + 2, 0x1p53 + 6, 0x1p53 + 4, 0x1p-54, -0x1p-54, 0x1p60 + 0x1p8,
                         1.0 + 0x1p-52, 3.0})
            for (double x : {2.0, 0.5, -2.0, -0.5, 1.0, -1.0, 3e10, 1e-300})
                if (std::fabs(a) < 0x1p-611 || (std::fabs(x) >= 0.5 && std::fabs(x) <= 2.0))
                    p.push_back({a, b, x});
    // x near 1, where log2|x| is near 0: t from its bounds of log2 m.
    for (double a : {1e4, -1e4, 1e6, -1e6})
        for (double t : {-140.0, -101.0, -99.0, -60.0, -40.0, 1000.0, 1029.0, 1031.0, 1040.0}) {
            const double x = std::exp2(t / a);
            p.push_back({a, 1.25, x});
            p.push_back({a, 1.25, -x});
        }
    return p;
}

TEST(Lorenz, FernDerGewohntenBereiche) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    const std::vector<LorenzPunkt> punkte = FernePunkte();
    int falsch = 0;
    for (const LorenzPunkt& p : punkte) {
        const double soll = Genau(p.a, p.b, p.x);
        const double ist = LorenzAbbildung(p.a, p.b, p.x);
        const double langsam = LorenzLangsam(p.a, p.b, p.x);
        double feld[4] = {p.x, p.x, p.x, p.x};
        IterierteFktFeld(1, p.a, p.b, 1, feld, 4);
        if (GleicheBits(ist, soll) && GleicheBits(langsam, soll) && GleicheBits(feld[3], soll))
            continue;
        if (++falsch <= 10)
            ADD_FAILURE() << std::hexfloat << "a " << p.a << " b " << p.b << " x " << p.x << ": "
                          << ist << ", slow path " << langsam << ", side by side " << feld[3]
                          << ", exactly " << soll;
    }
    EXPECT_EQ(falsch, 0) << "of " << punkte.size();
#endif
}

// Exact where the value is: powers of two, exponents 0 and 1, zero results
// (+0 on both sides), x = +-1.
TEST(Lorenz, GenauWoDerWertEsIst) {
    EXPECT_TRUE(GleicheBits(LorenzAbbildung(1.0, 2.0, 0.5), 0.0));
    EXPECT_TRUE(GleicheBits(LorenzAbbildung(1.0, 2.0, -0.5), 0.0));
    EXPECT_TRUE(GleicheBits(LorenzAbbildung(0.5, 2.0, 0.25), 0.0));
    EXPECT_TRUE(GleicheBits(LorenzAbbildung(2.0, 4.0, -0.5), 0.0));
    EXPECT_EQ(LorenzAbbildung(0.5, 1.0, 4.0), 1.0);
    EXPECT_EQ(LorenzAbbildung(2.0, 3.0, 0.5), -0.25);
    EXPECT_EQ(LorenzAbbildung(-1.0, 1.0, 8.0), -0.875);
    EXPECT_EQ(LorenzAbbildung(a0, b0, 1.0), 0.95);
    EXPECT_EQ(LorenzAbbildung(a0, b0, -1.0), -0.95);
    EXPECT_EQ(LorenzAbbildung(0.0, b0, 0.3), 0.95);
    EXPECT_EQ(LorenzAbbildung(0.0, b0, -0.3), -0.95);
    EXPECT_EQ(LorenzAbbildung(0.0, b0, inf), 0.95);
    EXPECT_EQ(LorenzAbbildung(0.0, b0, nan_d), 0.95);
}

// The special inputs: x = 0 gives 0 whatever a and b are; |x|^a follows C's
// pow where x or a is 0, infinite or NaN; beyond the range of double the
// value is +-infinity, far below it b|x|^a - 1 is -1.
TEST(Lorenz, Sonderfaelle) {
    struct {
        double a, b, x, soll;
    } const faelle[] = {
        {a0, b0, 0.0, 0.0},       {a0, b0, -0.0, 0.0},     {nan_d, nan_d, 0.0, 0.0},
        {-2.0, b0, 0.0, 0.0},     {a0, b0, inf, inf},      {a0, b0, -inf, -inf},
        {-a0, b0, inf, -1.0},     {-a0, b0, -inf, 1.0},    {2.0, 1.0, 1e300, inf},
        {2.0, 1.0, -1e300, -inf}, {2.0, -1.0, 1e300, -inf}, {a0, 0.0, 0.3, -1.0},
        {a0, 0.0, -0.3, 1.0},     {300.0, 0.0, 1e300, -1.0}, {a0, inf, 0.3, inf},
        {a0, -inf, -0.3, inf},    {a0, inf, 4.9e-324, inf}, {40.0, b0, 1e-300, -1.0},
        {-40.0, b0, 1e-300, inf}, {inf, b0, 0.5, -1.0},    {inf, b0, 2.0, inf},
        {-inf, b0, 0.5, inf},     {inf, b0, 1.0, 0.95},    {nan_d, b0, 1.0, 0.95},
        {1e300, b0, 0.5, -1.0},   {1e300, b0, 2.0, inf},   {-1e300, b0, 0.5, inf},
        // 0.5^tiny - 1 = tiny ln(1/2) rounds to the denormal -2^-1074.
        {4.9e-324, 1.0, 0.5, -4.9e-324},
    };
    for (const auto& f : faelle) {
        const double ist = LorenzAbbildung(f.a, f.b, f.x);
        EXPECT_TRUE(GleicheBits(ist, f.soll))
            << std::hexfloat << "a " << f.a << " b " << f.b << " x " << f.x << ": " << ist;
    }
    for (double a : {a0, -a0, 2.0}) EXPECT_TRUE(std::isnan(LorenzAbbildung(a, b0, nan_d)));
    EXPECT_TRUE(std::isnan(LorenzAbbildung(nan_d, b0, 0.5)));
    EXPECT_TRUE(std::isnan(LorenzAbbildung(a0, nan_d, 0.5)));
    EXPECT_TRUE(std::isnan(LorenzAbbildung(-a0, inf, 0.0 + inf)));
}

// Portable path, FMA path and vector path, one by one and side by side:
// the same bits at every point of the table and along f^k.
TEST(Lorenz, GleicheBitsAufJedemWeg) {
    std::vector<LorenzPunkt> punkte = LorenzPunkte(2000);
    for (double x : {0.0, -0.0, inf, -inf, nan_d, 4.9e-324, -1e-310, DBL_MAX})
        punkte.push_back({a0, b0, x});
    for (const LorenzPunkt& p : punkte) {
        const LorenzParameter par = LorenzVorbereiten(p.a, p.b);
        const double portabel = LorenzPortabel(par, p.x);
        ASSERT_TRUE(GleicheBits(portabel, LorenzLangsam(p.a, p.b, p.x)) ||
                    std::isnan(portabel))
            << std::hexfloat << "slow path, a " << p.a << " x " << p.x;
        if (!Avx2Fma()) continue;
        ASSERT_TRUE(GleicheBits(portabel, LorenzFma(par, p.x)))
            << std::hexfloat << "a " << p.a << " b " << p.b << " x " << p.x;
    }
    if (!Avx2Fma()) GTEST_SKIP() << "no AVX2 and FMA here: only the portable path";
    // Side by side, in groups of every length, a few steps of f^k.
    for (int32_t anzahl : {1, 3, 4, 5, 8, 13, 64}) {
        for (size_t anfang = 0; anfang + anzahl <= punkte.size(); anfang += 97) {
            const double a = punkte[anfang].a, b = punkte[anfang].b;
            const LorenzParameter par = LorenzVorbereiten(a, b);
            std::vector<double> y(anzahl);
            for (int32_t i = 0; i < anzahl; ++i) y[i] = punkte[anfang + i].x;
            const std::vector<double> x = y;
            IterierteFktFeld(1, a, b, 3, y.data(), anzahl);
            for (int32_t i = 0; i < anzahl; ++i) {
                double soll = x[i];
                for (int s = 0; s < 3; ++s) soll = LorenzPortabel(par, soll);
                ASSERT_TRUE(GleicheBits(y[i], soll) || (std::isnan(y[i]) && std::isnan(soll)))
                    << std::hexfloat << "a " << a << " b " << b << " x " << x[i];
            }
        }
    }
}

// The orbit from the defaults: vector path and portable path, 10000 steps.
TEST(Lorenz, OrbitAufBeidenWegenGleich) {
    std::vector<double> y = {0.1, -0.7, 0.3, 0.9};
    const std::vector<double> x = y;
    IterierteFktFeld(1, a0, b0, 10000, y.data(), 4);
    VektorwegErlauben(false);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_TRUE(GleicheBits(y[i], IterierteFkt(1, a0, b0, 10000, x[i]))) << x[i];
    VektorwegErlauben(true);
}

// Logistic and Van der Pol side by side against one by one in long double.
std::vector<double> LogistikPunkte() {
    std::vector<double> x;
    for (int i = 0; i <= 600; ++i) x.push_back(i / 600.0);
    for (double v : {0.0, -0.0, 1.0, 1e-300, -1e-300, 4.9e-324, 1e-20, 0x1p-11, 0x1p-12, 0.999999,
                     1.0000001, 2.0, -3.0, 1e300, -1e300, DBL_MAX, inf, -inf, nan_d, 0.5,
                     18.0 / 41.0, std::nextafter(18.0 / 41.0, 1.0), 23.0 / 41.0,
                     std::nextafter(23.0 / 41.0, 1.0), std::nextafter(0.5, 0.0),
                     std::nextafter(0.5, 1.0), 0x1p-9, -0x1p-9, 0x1p-10, -0x1p-10, 0x1p60,
                     0x1p61, -0x1p61, 1e-310, -1e-310})
        x.push_back(v);
    uint64_t zustand = 3;
    for (int i = 0; i < 3000; ++i) x.push_back(2.4 * Gleich01(zustand) - 0.7);
    for (int i = 0; i < 500; ++i) x.push_back(ZufallsX(zustand));
    return x;
}

TEST(LogistikUndVanDerPol, NebeneinanderWieEinzelnInLongDouble) {
    const std::vector<double> x = LogistikPunkte();
    const int32_t n = static_cast<int32_t>(x.size());
    for (int32_t k : {1, 2, 50}) {
        for (double a : {3.7, 4.0, 3.83, 2.5, -2.0, 1e-300, 1e300, 0.0, 4.5}) {
            std::vector<double> y = x;
            IterierteFktFeld(2, a, 0.0, k, y.data(), n);
            for (int32_t i = 0; i < n; ++i) {
                double soll = x[i];
                for (int32_t s = 0; s < k; ++s) soll = LogistischWert(a, soll);
                ASSERT_TRUE(GleicheBits(y[i], soll) || (std::isnan(y[i]) && std::isnan(soll)))
                    << std::hexfloat << "a " << a << " k " << k << " x " << x[i] << ": " << y[i]
                    << " != " << soll;
            }
        }
        std::vector<double> y = x;
        IterierteFktFeld(3, 0.0, 0.0, k, y.data(), n);
        for (int32_t i = 0; i < n; ++i) {
            double soll = x[i];
            for (int32_t s = 0; s < k; ++s) soll = VanDerPolWert(soll);
            ASSERT_TRUE(GleicheBits(y[i], soll) || (std::isnan(y[i]) && std::isnan(soll)))
                << std::hexfloat << "k " << k << " x " << x[i] << ": " << y[i] << " != " << soll;
        }
    }
}

}  // namespace
