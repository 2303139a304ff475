// The tone of the runs, read from the headless machine's speaker log.
#include <gtest/gtest.h>

#include <sstream>

#include "maps/abbildungen.h"
#include "maschine.h"

namespace {

datentyp F(datentyp x) {
    return Fkt(1, 0.5138205128, 1.95, x);
}

// "<ms> <hz>" or "<ms> off", the times relative to the first line.
std::vector<std::string> Relativ(const std::vector<std::string>& log) {
    std::vector<std::string> aus;
    long anfang = -1;
    for (const std::string& zeile : log) {
        std::istringstream ein(zeile);
        long ms = 0;
        std::string was;
        ein >> ms >> was;
        if (anfang < 0) anfang = ms;
        aus.push_back(std::to_string(ms - anfang) + " " + was);
    }
    return aus;
}

std::string Hz(datentyp x) {
    return std::to_string(static_cast<unsigned>((x + 1) * 440));
}

TEST(TonImLauf, JederSchrittKlingtDieWartezeitDannIstDerLautsprecherAus) {
    // Cobweb: the tone follows f(x_n).
    Ausgabe treppe = Starten("tlx");
    EXPECT_EQ(Relativ(treppe.ton),
              (std::vector<std::string>{"0 262", "50 off", "50 342", "100 off"}));
    // Orbit run in fast mode: the tone follows x_n, and each step still
    // lasts 50 ms.
    Ausgabe orbit = Starten("d3\ri3\rtlc");
    datentyp x1 = F(0.1), x2 = F(x1), x3 = F(x2);
    EXPECT_EQ(Relativ(orbit.ton),
              (std::vector<std::string>{"0 484", "50 off", "50 " + Hz(x1), "100 off",
                                        "100 " + Hz(x2), "150 off", "150 " + Hz(x3), "200 off"}));
}

// Two orbits: the tone follows the first one only.
TEST(TonImLauf, ZweiterOrbitIstNichtZuHoeren) {
    Ausgabe aus = Starten("d5\rtlx");
    EXPECT_EQ(Relativ(aus.ton),
              (std::vector<std::string>{"0 484", "50 off", "50 " + Hz(F(0.1)), "100 off"}));
}

TEST(TonImLauf, TasteTSchaltetDenTonNurFuerDiesenLaufUm) {
    // Off by default: on from the step after "t"; the next run starts off.
    Ausgabe an = Starten("ltxexlx");
    EXPECT_EQ(Relativ(an.ton),
              (std::vector<std::string>{"0 342", "50 off", "50 " + Hz(F(F(F(0.1)))), "100 off"}));
    // On by default: "t" silences the rest of the run; the menu still says "ja".
    Ausgabe aus = Starten("tltxex");
    EXPECT_EQ(Relativ(aus.ton), (std::vector<std::string>{"0 262", "50 off"}));
    EXPECT_NE(aus.text.find("Tonausgabe     :  ja"), std::string::npos) << aus.text;
}

TEST(TonImLauf, OhneTonKeinWarten) {
    EXPECT_TRUE(Starten("d3\rlc").ton.empty());
    EXPECT_TRUE(Starten("lc").ton.empty());
}

}  // namespace
