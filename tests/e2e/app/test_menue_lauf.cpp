// "l" starts the run of the display mode; the run hands the menu back.
#include <gtest/gtest.h>

#include <string>

#include "zyklor_lauf.h"

namespace {

std::string ErsterTon(const std::string& tonlog) {
    return tonlog.substr(0, tonlog.find('\n'));
}

// With the tone on, step 0 sounds the first value: the cobweb run f(x_0)
// (or f^k(x_0)), the orbit run x_0 itself. (y + 1) * 440 Hz.
TEST(MenueLauf, LStartetDenLaufDesModus) {
    const struct {
        const char* tasten;
        const char* ton;
    } faelle[] = {
        {"tl", "0 262"},            // f(0.1) = -0.40267...
        {"d2\\rk2\\rtl", "0 342"},  // f(f(0.1)) = -0.2223...
        {"d2\\rk1\\rtl", "0 262"},
        {"d3\\rtl", "0 484"},  // x_0 = 0.1
        {"d4\\rtl", "0 484"},
        {"d5\\rtl", "0 484"},
        {"d6\\rs-0.5\\rtl", "0 220"},  // x_0 = -0.5
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tasten);
        const ZyklorErgebnis e = ZyklorLaufen(f.tasten);
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(ErsterTon(e.tonlog), f.ton);
    }
}

// "e" ends a run (the orbit run with "Fertig!" and a key, here Escape, which
// after the cobweb run is a menu key without a command); the menu then shows
// the settings as they were (the orbit run lowers y_min meanwhile).
TEST(MenueLauf, NachDemLaufDasMenueWieVorher) {
    for (const char* modus : {"d1\\r", "d2\\r", "d3\\r", "d4\\r", "d5\\r", "d6\\r"}) {
        SCOPED_TRACE(modus);
        const ZyklorErgebnis vorher = ZyklorLaufen(std::string(modus) + "t");
        const ZyklorErgebnis nachher = ZyklorLaufen(std::string(modus) + "tle\\e");
        EXPECT_EQ(nachher.status, 0);
        EXPECT_EQ(nachher.zeilen, vorher.zeilen);
    }
}

}  // namespace
