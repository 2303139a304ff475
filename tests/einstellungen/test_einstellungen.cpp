// The defaults that no menu screen shows exactly, and the reset of the
// working state.
#include <gtest/gtest.h>

#include <cstring>

#include "einstellungen/einstellungen.h"

namespace {

// The other defaults show exactly elsewhere: on the menu screen, in the
// runs' pictures and the README's screenshots, in the sound tests, and a
// in the key script that the start writes as empty. The menu shows the
// second start value with 14 decimals only: here the very double.
TEST(Einstellungen, ZweiterStartwertGenau) {
    EinstellungenVorgeben();
    EXPECT_EQ(einstellungen.xstart2, 0.10001);
}

TEST(Einstellungen, VorgebenSetztAuchDenArbeitszustandZurueck) {
    einstellungen.eingabe = 3.5L;
    einstellungen.tonausgabe = 1;
    einstellungen.n = 77;
    std::strcpy(einstellungen.titel, "alt");
    std::strcpy(einstellungen.yachsentext, "alt");
    einstellungen.map_nr = 3;
    EinstellungenVorgeben();
    EXPECT_EQ(einstellungen.eingabe, 0.0L);
    EXPECT_EQ(einstellungen.tonausgabe, 0);
    EXPECT_EQ(einstellungen.n, 0);
    EXPECT_STREQ(einstellungen.titel, "");
    EXPECT_STREQ(einstellungen.yachsentext, "");
    EXPECT_EQ(einstellungen.map_nr, 1);
    EXPECT_STREQ(einstellungen.map_name, "Lorenz-Abbildung");
}

}  // namespace
