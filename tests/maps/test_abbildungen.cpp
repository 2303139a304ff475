// Values of the three maps at the points that show their formulas, their
// order of comparison and their jumps.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "maps/abbildungen.h"

namespace {

// Pins the maps down first as single values and then as iterations. The table faelle sends each
// point through Fkt, and a second test ties the map numbers 1 to 3 to direct calls of the three
// functions. With Fkt thus checked, the IterierteFkt test uses it as the reference for one and two
// steps. AufDatentyp, the rounding from long double to double, is tested separately at the edges
// of the double range. The tests share only constants, so their order does not matter.
constexpr double a_vorgabe = 0.5138205128;
constexpr double b_vorgabe = 1.95;
constexpr double genau = 0.0;  // tolerance 0: the very double

// One call of Fkt and its result. The logistic rows pass b = 99, so a stray use of b would show: 4
// * 0.25 * 0.75 must stay 0.75. Numbers outside 1 to 3 must give 17.
struct Fall {
    const char* name;
    int16_t map_nr;
    double a, b, x;
    double erwartet;
    double toleranz;
};

// The Van der Pol pieces meet at 18/41 and 23/41, so only the neighbours of
// the breakpoints show which piece a comparison picked.
const Fall faelle[] = {
    {"Lorenz f(0)", 1, a_vorgabe, b_vorgabe, 0.0, 0.0, genau},
    {"Lorenz f(-0)", 1, a_vorgabe, b_vorgabe, -0.0, 0.0, genau},
    {"Lorenz f(1)", 1, a_vorgabe, b_vorgabe, 1.0, 0.95, genau},
    {"Lorenz f(-1)", 1, a_vorgabe, b_vorgabe, -1.0, -0.95, genau},
    {"Lorenz f(0.1)", 1, a_vorgabe, b_vorgabe, 0.1, -0.4026703, 1e-7},
    {"Lorenz f(-0.1)", 1, a_vorgabe, b_vorgabe, -0.1, 0.4026703, 1e-7},
    {"Lorenz left of 0", 1, a_vorgabe, b_vorgabe, -DBL_MIN, 1.0, 1e-100},
    {"Lorenz right of 0", 1, a_vorgabe, b_vorgabe, DBL_MIN, -1.0, 1e-100},
    {"Lorenz a=2 b=3 f(0.5)", 1, 2.0, 3.0, 0.5, -0.25, genau},
    {"Lorenz a=2 b=3 f(-0.5)", 1, 2.0, 3.0, -0.5, 0.25, genau},
    {"logistic a=4 f(0.5)", 2, 4.0, 99.0, 0.5, 1.0, genau},
    {"logistic a=4 f(0)", 2, 4.0, 99.0, 0.0, 0.0, genau},
    {"logistic a=4 f(1)", 2, 4.0, 99.0, 1.0, 0.0, genau},
    {"logistic a=4 f(0.25)", 2, 4.0, 99.0, 0.25, 0.75, genau},
    {"Van der Pol f(0)", 3, 0, 0, 0.0, 0.5, genau},
    {"Van der Pol f(18/41)", 3, 0, 0, 18.0 / 41.0, 16.0 / 41.0, genau},
    {"Van der Pol right of 18/41", 3, 0, 0, std::nextafter(18.0 / 41.0, 1.0), 0.39024390243902496,
     genau},
    // In extended precision 10 * 0.45 - 4 keeps the excess of the double 0.45:
    // one ulp above 0.5 (double arithmetic would give 0.5 itself).
    {"Van der Pol f(0.45)", 3, 0, 0, 0.45, std::nextafter(0.5, 1.0), genau},
    {"Van der Pol f(0.49)", 3, 0, 0, 0.49, 0.9, 1e-15},
    {"Van der Pol left of 0.5", 3, 0, 0, std::nextafter(0.5, 0.0), 0.99999999999999944, genau},
    {"Van der Pol f(0.5)", 3, 0, 0, 0.5, 0.0, genau},
    {"Van der Pol f(0.51)", 3, 0, 0, 0.51, 0.1, 1e-15},
    {"Van der Pol f(23/41)", 3, 0, 0, 23.0 / 41.0, 0.60975609756097615, genau},
    {"Van der Pol right of 23/41", 3, 0, 0, std::nextafter(23.0 / 41.0, 1.0), 25.0 / 41.0, 1e-16},
    {"Van der Pol f(1)", 3, 0, 0, 1.0, 0.5, genau},
    {"Van der Pol f(-1)", 3, 0, 0, -1.0, 0.75, genau},
    {"map 0", 0, a_vorgabe, b_vorgabe, 0.3, 17.0, genau},
    {"map 4", 4, a_vorgabe, b_vorgabe, 0.3, 17.0, genau},
    {"map -1", -1, a_vorgabe, b_vorgabe, 0.3, 17.0, genau},
};

TEST(Abbildungen, WerteAnDenKennzeichnendenStellen) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double y = Fkt(f.map_nr, f.a, f.b, f.x);
        // Exact rows need EXPECT_EQ, which takes +0 and -0 as equal, so the f(-0) row does not
        // check the sign of its zero.
        if (f.toleranz == genau)
            EXPECT_EQ(y, f.erwartet);
        else
            EXPECT_NEAR(y, f.erwartet, f.toleranz);
    }
}

// Exact equality is right here, because both sides should run the same computation. Different a
// and b in each call would expose swapped or dropped arguments.
TEST(Abbildungen, FktRuftDieAbbildungDerNummer) {
    for (double x : {-0.7, 0.05, 0.3, 0.5, 0.8}) {
        EXPECT_EQ(Fkt(1, 0.8, 1.7, x), LorenzAbbildung(0.8, 1.7, x));
        EXPECT_EQ(Fkt(2, 3.7, 1.7, x), LogistischeParabel(3.7, x));
        EXPECT_EQ(Fkt(3, 3.7, 1.7, x), VanDerPolAbbildung(x));
    }
}

TEST(Abbildungen, UeberlaufWirdUnendlichOhneAbsturz) {
    // The value is about -1e900: a * x is positive and 1 - x negative, so the overflow must keep
    // the minus sign.
    EXPECT_EQ(LogistischeParabel(1e300, 1e300), -HUGE_VAL);
    EXPECT_EQ(LorenzAbbildung(2.0, 1.0, 1e300), HUGE_VAL);
    EXPECT_EQ(LorenzAbbildung(2.0, 1.0, -1e300), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(VanDerPolAbbildung(std::nan(""))));
}

// With a = 4 a single step from 0.3 would give 0.84, so even one application too many is seen. The
// smallest int32_t has no positive counterpart and would catch a negated k.
TEST(IterierteFkt, OrdnungNullOderNegativIstDieIdentitaet) {
    for (int32_t k : {0, -1, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(IterierteFkt(2, 4.0, 0.0, k, 0.3), 0.3) << "k = " << k;
}

TEST(IterierteFkt, WendetFkMalAn) {
    for (double x : {-0.4, 0.1, 0.7}) {
        const double f1 = Fkt(1, a_vorgabe, b_vorgabe, x);
        EXPECT_EQ(IterierteFkt(1, a_vorgabe, b_vorgabe, 1, x), f1);
        // f1 is already rounded to double, so two steps in one call must match a chain that rounds
        // after each step.
        EXPECT_EQ(IterierteFkt(1, a_vorgabe, b_vorgabe, 2, x), Fkt(1, a_vorgabe, b_vorgabe, f1));
    }
    // Van der Pol: 0 -> 0.5 -> 0 -> 0.5 ...
    EXPECT_EQ(IterierteFkt(3, 0, 0, 1001, 0.0), 0.5);
    // The orbit has period 2, so an even count must end on the start value; a count off by one
    // swaps 0 and 0.5.
    EXPECT_EQ(IterierteFkt(3, 0, 0, 1000, 0.0), 0.0);
    EXPECT_EQ(IterierteFkt(7, 0, 0, 5, 0.0), 17.0);
}

TEST(AufDatentyp, RundetZumNaechstenUndDarueberUnendlich) {
    // Held as long double so that the sums below keep their small addend. One ulp at DBL_MAX is
    // 2^971, which makes 2^970 the exact tie and 2^969 a quarter of an ulp.
    const long double max = DBL_MAX;
    struct {
        long double wert;
        double erwartet;
    } const faelle[] = {
        {0.1L, 0.1},
        {max, DBL_MAX},
        {max + std::ldexp(1.0L, 969), DBL_MAX},   // below half an ulp above DBL_MAX
        {max + std::ldexp(1.0L, 970), HUGE_VAL},  // the tie rounds to even: infinity
        {-(max + std::ldexp(1.0L, 970)), -HUGE_VAL},
        {1e400L, HUGE_VAL},
        {-1e400L, -HUGE_VAL},
        {std::numeric_limits<long double>::max(), HUGE_VAL},
        {std::numeric_limits<long double>::infinity(), HUGE_VAL},
        {-std::numeric_limits<long double>::infinity(), -HUGE_VAL},
        {1e-400L, 0.0},
    };
    for (const auto& f : faelle) EXPECT_EQ(AufDatentyp(f.wert), f.erwartet) << double(f.wert);
    // NaN compares unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(AufDatentyp(std::numeric_limits<long double>::quiet_NaN())));
    // The result is -0, which EXPECT_EQ would accept as 0.0; only signbit shows that the sign
    // survived the underflow.
    EXPECT_TRUE(std::signbit(AufDatentyp(-1e-400L)));
}

}  // namespace
