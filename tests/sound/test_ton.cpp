// The orbit tone: which pitch a value gives, and when the speaker stops.
#include "sound/ton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "maschine/backend.h"

namespace {

// What the speaker is doing now, as the backend sees it.
std::optional<unsigned> klingt;

const Backend lauscher = {
    "test",
    [](bool) { return -1; },
    [] {},
    [](unsigned hz) { klingt = hz; },
    [] { klingt.reset(); },
    [](unsigned) {},
    [] {},
    false,
};

class Orbitton : public ::testing::Test {
   protected:
    void SetUp() override {
        backend_setzen(&lauscher);
        klingt.reset();
    }
};

struct Tonhoehe {
    double ywert;
    unsigned hz;
};

TEST_F(Orbitton, HoeheGestutztAusVierhundertvierzigJeEinheit) {
    const Tonhoehe tabelle[] = {
        {0.0, 440},   {1.0, 880},     {2.0, 1320},   {-0.5, 220},
        {0.001, 440}, {0.99999, 879}, {-0.9565, 19}, {147.9, 65516},
    };
    for (const auto& t : tabelle) {
        Ton(t.ywert);
        ASSERT_TRUE(klingt.has_value()) << t.ywert;
        EXPECT_EQ(*klingt, t.hz) << t.ywert;
    }
}

// Beyond 16 bits the speaker gets its highest pitch, not the low bits of the
// product (which would be 2 Hz for 147.95).
TEST_F(Orbitton, FrequenzenUeberDemLautsprecherAufSeineHoechste) {
    const double werte[] = {65536.0 / 440 - 1, 147.95, 1e300, std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity()};
    for (double w : werte) {
        klingt.reset();
        Ton(w);
        ASSERT_TRUE(klingt.has_value()) << w;
        EXPECT_EQ(*klingt, 65535u) << w;
    }
}

// 18 Hz or less is below what the speaker's timer makes: the tone that
// sounds keeps sounding, and silence stays silence.
TEST_F(Orbitton, AchtzehnHertzOderWenigerLassenDenLautsprecherWieErWar) {
    const double werte[] = {-1.0, -0.99, -0.96, 18.9 / 440 - 1};
    for (double w : werte) {
        Ton(1.0);
        Ton(w);
        ASSERT_TRUE(klingt.has_value()) << w;
        EXPECT_EQ(*klingt, 880u) << w;
        klingt.reset();
        Ton(w);
        EXPECT_FALSE(klingt.has_value()) << w;
    }
}

TEST_F(Orbitton, UnterMinusEinsUndKeineZahlIstStille) {
    const double werte[] = {-1.0001, -100.0, -std::numeric_limits<double>::infinity(), std::nan(""),
                            -std::nan("")};
    for (double w : werte) {
        Ton(0.0);
        Ton(w);
        EXPECT_FALSE(klingt.has_value()) << w;
    }
}

}  // namespace
