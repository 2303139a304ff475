// The emulated extended arithmetic of the logistic and Van der Pol maps (the
// browser's) against the x87's own long double, bit for bit: a million
// random points over many parameters, the hard ones (edge µ, breakpoints,
// subnormals, huge values), and orbits of 20000 steps.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "abbildungen_intern.h"
#include "maps/bits/bitvergleich.h"
#include "maps/bits/punkte.h"
#include "erweitert.h"

namespace {


#ifdef ZYKLOR_X87
// The x87 evaluation itself, whatever LogistischWert does.
double LogistischX87(double a, double x) {
    const long double ax = static_cast<long double>(a) * x;
    return AlsDatentyp(ax * (1.0L - x));
}
#endif

// Doubles of every kind: random bits (all binades, subnormals, both signs),
// the unit interval, and points next to the breakpoints and edges.
std::vector<double> HarteX() {
    std::vector<double> x = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.5,
                             2.0,
                             3.0,
                             4.9e-324,
                             -4.9e-324,
                             DBL_MIN,
                             DBL_MAX,
                             -DBL_MAX,
                             HUGE_VAL,
                             -HUGE_VAL,
                             std::numeric_limits<double>::quiet_NaN(),
                             vdp_knick_links,
                             vdp_knick_rechts};
    for (double kante : {0.0, 0.5, 1.0, vdp_knick_links, vdp_knick_rechts, 2.0, 3.0}) {
        double unten = kante, oben = kante;
        for (int i = 0; i < 20; ++i) {
            unten = std::nextafter(unten, -HUGE_VAL);
            oben = std::nextafter(oben, HUGE_VAL);
            x.push_back(unten);
            x.push_back(oben);
        }
    }
    // 1 - x needing more than 64 bits: x of 2^-12 and below, 2^64 and above.
    for (int e = -1074; e <= 1023; e += 7) {
        x.push_back(std::ldexp(1.0 + 0x1p-52 * 12345, e));
        x.push_back(-std::ldexp(1.0 + 0x1p-52 * 54321, e));
    }
    return x;
}

double ZufallsBits(uint64_t& z) {
    const uint64_t u = SplitMix(z);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

TEST(Erweitert, LogistischWieX87) {
#ifndef ZYKLOR_X87
    GTEST_SKIP() << "long double is not the x87 format here";
#else
    uint64_t z = 11;
    const std::vector<double> hart = HarteX();
    std::vector<double> mu = {4.0, 3.999999999999999, 4.000000000000001, 3.0, 3.5699456, 1.0,
                              0.5, -2.0, 1e-300, 1e300, 4.9e-324, DBL_MAX, 0.0, -0.0};
    for (int i = 0; i < 40; ++i) mu.push_back(4.0 * Gleich01(z));
    long verglichen = 0;
    // The hard points at every µ, and the hard ones as µ at random x.
    for (double a : mu)
        for (double x : hart) {
            ASSERT_TRUE(GleicheBitsOderNan(LogistischErweitert(a, x), LogistischX87(a, x)))
                << std::hexfloat << "a " << a << " x " << x;
            ++verglichen;
        }
    for (double a : hart)
        for (int i = 0; i < 50; ++i) {
            const double x = Gleich01(z);
            ASSERT_TRUE(GleicheBitsOderNan(LogistischErweitert(a, x), LogistischX87(a, x)))
                << std::hexfloat << "a " << a << " x " << x;
        }
    // A million random points: x in [0, 1] and µ in [0, 4], then any bits.
    for (int i = 0; i < 1000000; ++i) {
        const bool roh = i % 4 == 3;
        const double a = roh ? ZufallsBits(z) : 4.0 * Gleich01(z);
        const double x = roh ? ZufallsBits(z) : Gleich01(z);
        ASSERT_TRUE(GleicheBitsOderNan(LogistischErweitert(a, x), LogistischX87(a, x)))
            << std::hexfloat << "a " << a << " x " << x;
        ++verglichen;
    }
    EXPECT_GT(verglichen, 1000000);
#endif
}

TEST(Erweitert, VanDerPolWieX87) {
#ifndef ZYKLOR_X87
    GTEST_SKIP() << "long double is not the x87 format here";
#else
    uint64_t z = 12;
    for (double x : HarteX())
        ASSERT_TRUE(GleicheBitsOderNan(VanDerPolErweitert(x), VanDerPolWert(x))) << std::hexfloat << x;
    for (int i = 0; i < 1000000; ++i) {
        const double x = i % 2 ? ZufallsBits(z) : 1.2 * Gleich01(z) - 0.1;
        ASSERT_TRUE(GleicheBitsOderNan(VanDerPolErweitert(x), VanDerPolWert(x))) << std::hexfloat << x;
    }
#endif
}

// Orbits of 20000 steps, where a difference in one last bit would grow to
// the whole value: the logistic map over the chaotic range of µ, Van der Pol
// from many starts.
TEST(Erweitert, OrbitsWieX87) {
#ifndef ZYKLOR_X87
    GTEST_SKIP() << "long double is not the x87 format here";
#else
    uint64_t z = 13;
    for (int bahn = 0; bahn < 60; ++bahn) {
        const double a = bahn == 0 ? 4.0 : 3.57 + 0.43 * Gleich01(z);
        double x = Gleich01(z), y = x;
        for (int n = 1; n <= 20000; ++n) {
            x = LogistischErweitert(a, x);
            y = LogistischX87(a, y);
            ASSERT_TRUE(GleicheBitsOderNan(x, y)) << std::hexfloat << "a " << a << " step " << n;
        }
        double v = Gleich01(z), w = v;
        for (int n = 1; n <= 20000; ++n) {
            v = VanDerPolErweitert(v);
            w = VanDerPolWert(w);
            ASSERT_TRUE(GleicheBitsOderNan(v, w)) << std::hexfloat << "step " << n;
        }
    }
#endif
}

}  // namespace
