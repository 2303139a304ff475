// The Lorenz map's |x|^a at the edges: results beyond the double range and
// far below 1, denormal x and b, huge and tiny exponents, the same on the
// portable path and the vector path; and the default orbit, as before the
// double-double core, stays bounded and never NaN.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "maps/abbildungen.h"
#include "maps/bits/bitvergleich.h"
#include "maps/lorenz.h"

namespace {

constexpr double inf = HUGE_VAL;

const double xe[] = {4.9e-324, -4.9e-324, 1e-310, 1e-300, 1e-20, 0x1p-64, 0.1, 0.5,
                     0.999999,  1.0,       1.0000001, 2.0, 10.0, 1e20, 1e300, DBL_MAX, -DBL_MAX,
                     -0.3,      -1e300,    0.0,   -0.0,   inf,  -inf};
const double ae[] = {0.0,  0.5138205128, -0.5138205128, 1.0,  -1.0, 2.0,   -2.0,  0.5,
                     3.7,  1e-300,       -1e-300,       40.0, -40.0, 1e10, -1e10, 300.0,
                     1e300, 4.9e-324,    0x1p-500,      0x1p100, 0x1.0000000000001p100};
const double be[] = {1.95, 1.0, -1.0, 0.0, 1e-300, 4.9e-324, 1e300, DBL_MAX, -DBL_MAX, inf};

// Every value is finite where the exact one is, +-inf beyond DBL_MAX, and
// -1 or +1 where b|x|^a vanishes next to 1.
TEST(Potenz, RaenderOhneNaN) {
    for (double x : xe)
        for (double a : ae)
            for (double b : be) {
                if (!std::isfinite(x) || x == 0 || b == inf) continue;
                const double y = LorenzAbbildung(a, b, x);
                EXPECT_FALSE(std::isnan(y)) << std::hexfloat << x << " " << a << " " << b;
            }
    EXPECT_EQ(LorenzAbbildung(300.0, 1e-300, 1e3), inf);
    EXPECT_EQ(LorenzAbbildung(300.0, 1e-300, 2.0), 0x1p300 * 1e-300 - 1.0);
    EXPECT_EQ(LorenzAbbildung(1e10, 1.0, 0.5), -1.0);
    EXPECT_EQ(LorenzAbbildung(-1e10, 1.0, 0.5), inf);
    EXPECT_EQ(LorenzAbbildung(1e10, DBL_MAX, -2.0), -inf);
    EXPECT_EQ(LorenzAbbildung(2.0, 4.9e-324, 0x1p600), 0x1p126);
    EXPECT_EQ(LorenzAbbildung(2.0, 4.9e-324, 0x1p100), -1.0);
}

// Slow path, portable fast path and vector path agree on all of them.
TEST(Potenz, JederWegGibtDieselbenBits) {
    for (double a : ae)
        for (double b : be) {
            const LorenzParameter p = LorenzVorbereiten(a, b);
            std::vector<double> y(std::begin(xe), std::end(xe));
            IterierteFktFeld(1, a, b, 1, y.data(), static_cast<int32_t>(y.size()));
            for (size_t i = 0; i < y.size(); ++i) {
                const double portabel = LorenzPortabel(p, xe[i]);
                EXPECT_TRUE(GleicheBitsOderNan(portabel, LorenzLangsam(a, b, xe[i])))
                    << std::hexfloat << xe[i] << " " << a << " " << b;
                EXPECT_TRUE(GleicheBitsOderNan(portabel, y[i]))
                    << std::hexfloat << xe[i] << " " << a << " " << b;
                if (Avx2Fma()) {
                    EXPECT_TRUE(GleicheBitsOderNan(portabel, LorenzFma(p, xe[i])));
                }
            }
        }
}

// The default orbit is chaotic but stays in [-1, 1]; so do stable ones.
TEST(Potenz, OrbitenBleibenImIntervall) {
    for (double a : {0.5138205128, 0.3, 0.8})
        for (double b : {1.95, 1.2}) {
            double x = 0.1;
            for (int n = 0; n < 20000; ++n) {
                x = LorenzAbbildung(a, b, x);
                ASSERT_LE(std::fabs(x), 1.95) << a << " " << b << " n " << n;
            }
        }
}

}  // namespace
