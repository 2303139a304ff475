// The defaults of the settings that no menu screen shows.
#include <gtest/gtest.h>

#include <cstring>

#include "einstellungen/einstellungen.h"

namespace {

TEST(Einstellungen, FesteWerte) {
    EinstellungenVorgeben();
    const Einstellungen& e = einstellungen;
    EXPECT_EQ(e.ton, 0);
    EXPECT_EQ(e.winkelhalbfarbe, 9);
    EXPECT_EQ(e.treppenfarbe, 14);
    EXPECT_EQ(e.orbitfarbe1, 14);
    EXPECT_EQ(e.orbitfarbe2, 12);
    EXPECT_EQ(e.funktionsfarbe, 12);
    EXPECT_EQ(e.linienbreite, 1);
    EXPECT_EQ(e.funktionslinienbreite, 1);
    EXPECT_EQ(e.rahmenfarbe, 2);
    EXPECT_EQ(e.textfarbe, 2);
    EXPECT_EQ(e.xytextfarbe, 15);
    EXPECT_EQ(e.stellenzahl, 15);
    EXPECT_EQ(e.titelfont, 1);
    EXPECT_EQ(e.titelgroesse, 2);
    EXPECT_EQ(e.stellenzahl_xn, 5);
    EXPECT_EQ(e.wartezeit, 50);
    EXPECT_EQ(e.N, 600);
    EXPECT_EQ(e.prozabstand, 0.5);
    // The menu shows these with 14 decimals only; here the very doubles.
    EXPECT_EQ(e.a, 0.5138205128);
    EXPECT_EQ(e.xstart2, 0.10001);
    EXPECT_EQ(e.k, 1);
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
