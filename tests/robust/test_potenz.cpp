// |x|^a of the Lorenz map: the x87's own sequence (fyl2x, f2xm1, fscale)
// where there is one, powl elsewhere and for the values that sequence is not
// made for. Checked against powl.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "maps/abbildungen_intern.h"

namespace {

constexpr double nan_d = std::numeric_limits<double>::quiet_NaN();

bool Gleich(long double p, long double q) {
    return (std::isnan(p) && std::isnan(q)) || std::memcmp(&p, &q, 10) == 0;
}

// Where powl's result is a plain number, the two agree to a few ulps of
// long double, a small fraction of one ulp of the double that is stored.
TEST(Potenz, StimmtMitPowlUeberein) {
    const double xe[] = {4.9e-324, 1e-310,    1e-300, 1e-20, 0x1p-64, 0.1,   0.5,    0.999999,
                         1.0,      1.0000001, 2.0,    10.0,  1e20,    1e300, DBL_MAX};
    const double ae[] = {0.0, 0.5138205128, -0.5138205128, 1.0,     -1.0, 2.0,   -2.0,
                         0.5, 3.7,          1e-300,        -1e-300, 40.0, -40.0, 1e10};
    for (double x : xe) {
        for (double a : ae) {
            for (double vorzeichen : {1.0, -1.0}) {
                const long double soll = powl(fabsl(static_cast<long double>(x)), a);
                const long double ist = BetragHoch(vorzeichen * x, a);
                if (!std::isnormal(soll)) {
                    EXPECT_TRUE(Gleich(ist, soll)) << x << "^" << a;
                    continue;
                }
                EXPECT_LE(fabsl((ist - soll) / soll), 4e-18L) << x << "^" << a;
            }
        }
    }
}

// Exact where the result is: powers of two, the exponents 0 and 1.
TEST(Potenz, GenauWoDasErgebnisEsIst) {
    EXPECT_EQ(BetragHoch(0.5, 2.0), 0.25L);
    EXPECT_EQ(BetragHoch(-4.0, 0.5), 2.0L);
    EXPECT_EQ(BetragHoch(8.0, -1.0), 0.125L);
    EXPECT_EQ(BetragHoch(1.0, 0.5138205128), 1.0L);
    EXPECT_EQ(BetragHoch(0.3, 0.0), 1.0L);
    EXPECT_EQ(BetragHoch(-0.3, 1.0), static_cast<long double>(0.3));
}

// Zero, infinities and NaN, and results beyond 2^+-64, are powl's.
TEST(Potenz, RandfaelleWieBeiPowl) {
    const double inf = HUGE_VAL;
    const double xe[] = {0.0, -0.0, inf, -inf, nan_d, 1e-300, 1e300};
    const double ae[] = {0.5, -0.5, 2.0, -2.0, inf, -inf, nan_d, 300.0, -300.0};
    for (double x : xe) {
        for (double a : ae) {
            // 1e-300^0.5 is 2^-498, beyond the fast path's range; so are the
            // other powers of 1e+-300 here but a = 0.
            const long double soll = powl(fabsl(static_cast<long double>(x)), a);
            EXPECT_TRUE(Gleich(BetragHoch(x, a), soll)) << x << "^" << a;
        }
    }
}

// Stored as double, the Lorenz map gives powl's value for nearly every
// point, and else one off by one ulp, or by the few ulps of long double that
// stay when b * |x|^a - 1 cancels near 0.
TEST(Potenz, LorenzWerteWieMitPowl) {
    constexpr double a = 0.5138205128, b = 1.95;
    std::mt19937_64 zufall(1);
    std::uniform_real_distribution<double> verteilung(-1.0, 1.0);
    int verschieden = 0;
    constexpr int punkte = 100000;
    for (int i = 0; i < punkte; ++i) {
        const double x = verteilung(zufall);
        const long double p = powl(fabsl(static_cast<long double>(x)), a);
        const double soll = x < 0 ? AlsDatentyp(1.0L - p * b) : AlsDatentyp(p * b - 1.0L);
        const double ist = LorenzWert(a, b, x);
        if (ist != soll) ++verschieden;
        const double ulp = std::nextafter(std::fabs(soll), HUGE_VAL) - std::fabs(soll);
        EXPECT_LE(std::fabs(ist - soll), ulp + 1e-17) << x;
    }
    EXPECT_LT(verschieden, punkte / 500);
}

}  // namespace
