// The Lorenz map where correct rounding is hard: a table of known hard
// points, exact zeros and midpoints, and each class of hard inputs sampled
// against MPFR - on every path (portable, FMA, vector).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "maps/bits/punkte.h"
#include "maps/bits/bitvergleich.h"
#include "maps/bits/schwere_punkte.h"
#include "lorenz_genau.h"
#include "maps/abbildungen.h"
#include "maps/lorenz.h"

#ifdef ZYKLOR_MPFR
#include <mpfr.h>

#include "maps/bits/mpfr_genau.h"
#endif

namespace {

constexpr double a0 = 0.5138205128, b0 = 1.95;

// The map on every path this machine has, one value each.
struct Wege {
    double abbildung, portabel, langsam, feld;
};
Wege AufJedemWeg(double a, double b, double x) {
    const LorenzParameter par = LorenzVorbereiten(a, b);
    double feld[4] = {x, x, x, x};
    IterierteFktFeld(1, a, b, 1, feld, 4);
    return {LorenzAbbildung(a, b, x), LorenzPortabel(par, x), LorenzLangsam(a, b, x), feld[3]};
}

// Known hard points with their correctly rounded values: near the zero x0
// (859 and 106 ulp wrong once), b|x|^a = 1 across the whole exponent range,
// b - 1 halfway between two doubles, exact zeros and an exact midpoint.
TEST(LorenzGenau, TafelSchwererPunkte) {
    struct {
        double a, b, x, soll;
    } const faelle[] = {
        {0x1.31a7824f95accp-4, 0x1.4c0a6a00db4e8p+0, -0x1.f6187906ab07bp-6, -0x1.26245c121ef5bp-65},
        {a0, b0, 0x1.1725aaa1b09f9p-2, -0x1.9dfe3bde42e6ap-62},
        {a0, b0, -0x1.1725aaa1b09f9p-2, 0x1.9dfe3bde42e6ap-62},
        // b |x| - 1 near 0 with b and x at the ends of the exponent range.
        {1.0, 0x1.56e1fc2f8f359p-997, -0x1.7e43c8800759cp+996, -0x1.65b33bdd7ee78p-54},
        // (2^53 + 2) (2^106 (1 + 2^-51))^(-1/2) - 1 = 2^-104 + O(2^-157).
        {-0.5, 0x1p53 + 2, 0x1.0000000000002p+106, 0x1.ffffffffffffcp-106},
        // Exact zeros: b|x|^a = 1.
        {0.5, 2.0, 0.25, 0.0},
        {-1.0, 3.0, 3.0, 0.0},
        {-1.0, 3.0, -3.0, 0.0},
        {3.0, 0x1p-6, 4.0, 0.0},
        // (1 + 2^-52)^2 - 1 = 2^-51 + 2^-104, halfway: the even 2^-51.
        {2.0, 1.0, 1.0 + 0x1p-52, 0x1p-51},
        // (1 + 2^-51)^2 - 1 = 2^-50 + 2^-102, a double.
        {2.0, 1.0, 1.0 + 0x1p-51, 0x1.0000000000001p-50},
    };
    for (const auto& f : faelle) {
        const Wege w = AufJedemWeg(f.a, f.b, f.x);
        for (double ist : {w.abbildung, w.portabel, w.langsam, w.feld})
            EXPECT_TRUE(GleicheBits(ist, f.soll))
                << std::hexfloat << "a " << f.a << " b " << f.b << " x " << f.x << ": " << ist
                << " != " << f.soll;
    }
}

#ifdef ZYKLOR_MPFR
double Genau(double a, double b, double x) {
    return MpfrGenau2400(a, b, x);
}
#endif

// The table's values are MPFR's too (they were taken from it).
TEST(LorenzGenau, TafelWieMpfr) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    EXPECT_TRUE(GleicheBits(Genau(0x1.31a7824f95accp-4, 0x1.4c0a6a00db4e8p+0, -0x1.f6187906ab07bp-6),
                            -0x1.26245c121ef5bp-65));
    EXPECT_TRUE(GleicheBits(Genau(a0, b0, 0x1.1725aaa1b09f9p-2), -0x1.9dfe3bde42e6ap-62));
    EXPECT_TRUE(GleicheBits(Genau(1.0, 0x1.56e1fc2f8f359p-997, -0x1.7e43c8800759cp+996),
                            -0x1.65b33bdd7ee78p-54));
    EXPECT_TRUE(GleicheBits(Genau(-0.5, 0x1p53 + 2, 0x1.0000000000002p+106), 0x1.ffffffffffffcp-106));
    EXPECT_TRUE(GleicheBits(Genau(2.0, 1.0, 1.0 + 0x1p-52), 0x1p-51));
#endif
}

// Each hard class, a few thousand points, against MPFR on every path; the
// million a class is bench/lorenz_genauigkeit's.
TEST(LorenzGenau, SchwereKlassenGegenMpfr) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    for (int klasse = 0; klasse < anzahl_klassen; ++klasse) {
        int falsch = 0;
        const std::vector<LorenzPunkt> punkte = SchwerePunkte(klasse, 2000, 1);
        for (const LorenzPunkt& p : punkte) {
            const double soll = Genau(p.a, p.b, p.x);
            const Wege w = AufJedemWeg(p.a, p.b, p.x);
            if (GleicheBits(w.abbildung, soll) && GleicheBits(w.portabel, soll) &&
                GleicheBits(w.langsam, soll) && GleicheBits(w.feld, soll))
                continue;
            if (++falsch <= 5)
                ADD_FAILURE() << KlassenName(klasse) << std::hexfloat << ": a " << p.a << " b "
                              << p.b << " x " << p.x << ": " << w.abbildung << ", portable "
                              << w.portabel << ", slow " << w.langsam << ", side by side "
                              << w.feld << ", exactly " << soll << " ("
                              << std::llabs(Ordnung(w.abbildung) - Ordnung(soll)) << " ulp)";
        }
        EXPECT_EQ(falsch, 0) << KlassenName(klasse) << " of " << punkte.size();
    }
#endif
}

// a = 1 with a short b: b|x| - 1 is exact in a few bits more than a
// double, so it lies on a midpoint for half the x of a binade (3 x - 1 for
// large x), the orbit of every point that runs off; each of them rounded
// correctly by the three doubles' sum, not left to the last resort.
TEST(LorenzGenau, ExponentEinsMitKurzemB) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    const double bs[] = {3.0, -3.0, 1.5, 5.0, 0.375, -1.25, 0x1p-40 * 3, 0x1p40 * 7};
    uint64_t zustand = 0x9E3779B97F4A7C15u;
    int falsch = 0;
    for (double b : bs) {
        for (int i = 0; i < 500; ++i) {
            zustand = zustand * 6364136223846793005u + 1442695040888963407u;
            const double m = 1.0 + static_cast<double>(zustand >> 12) * 0x1p-52;
            const int e = static_cast<int>((zustand >> 4) % 240) - 120;
            const double x = std::ldexp((zustand & 1) ? m : -m, e);
            const double soll = Genau(1.0, b, x);
            const Wege w = AufJedemWeg(1.0, b, x);
            if (GleicheBits(w.abbildung, soll) && GleicheBits(w.portabel, soll) &&
                GleicheBits(w.langsam, soll) && GleicheBits(w.feld, soll))
                continue;
            if (++falsch <= 5)
                ADD_FAILURE() << std::hexfloat << "b " << b << " x " << x << ": " << w.abbildung
                              << ", slow " << w.langsam << ", exactly " << soll;
        }
    }
    EXPECT_EQ(falsch, 0);
#endif
}

// The last resort alone, where the slow path's answer is handed over
// wrong on purpose: it must not lean on it inside its domain, and give it
// back outside.
TEST(LorenzGenau, LetzteInstanzUnabhaengig) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    const std::vector<LorenzPunkt> punkte = LorenzPunkte(300, 99);
    for (const LorenzPunkt& p : punkte) {
        if (p.x == 0 || std::fabs(p.x) == 1.0) continue;
        const double soll = Genau(p.a, p.b, p.x);
        if (std::fabs(soll) > 1e300 || std::fabs(soll + (p.x < 0 ? -1.0 : 1.0)) < 0x1p-60) continue;
        EXPECT_TRUE(GleicheBits(LorenzGenau(p.a, p.b, p.x, 1234.5), soll))
            << std::hexfloat << "a " << p.a << " b " << p.b << " x " << p.x;
    }
    EXPECT_EQ(LorenzGenau(a0, b0, 0.0, 1234.5), 1234.5);
    EXPECT_EQ(LorenzGenau(a0, b0, 1.0, 1234.5), 1234.5);
    EXPECT_EQ(LorenzGenau(1e10, 1.0, 1e300, 1234.5), 1234.5);
    // Inside the domain beyond the range of double: infinity, as rounding gives it.
    EXPECT_EQ(LorenzGenau(2.0, 1.0, 1e300, 1234.5), HUGE_VAL);
    EXPECT_EQ(LorenzGenau(2.0, 1.0, -1e300, 1234.5), -HUGE_VAL);
#endif
}

}  // namespace
