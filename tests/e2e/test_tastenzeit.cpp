// The timing escapes of the key notation and --pace, through the real binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace {

const std::string abschied =
    "Eingabe:     \u2500\u2500\u2500>       E     --->     Thank you for using Zyklor.";

std::vector<std::string> Text(const Ordner& ordner, const std::string& tasten,
                              std::vector<std::string> weitere = {}) {
    std::vector<std::string> argumente = {"--headless", "--keys", tasten, "--text",
                                          ordner / "t.txt"};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    const Lauf lauf = Zyklor(argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    return Zeilen(DateiLesen(ordner / "t.txt"));
}

std::string Wiederholt(const std::string& stueck, int mal) {
    std::string text;
    for (int i = 0; i < mal; ++i) text += stueck;
    return text;
}

// A fast run polls the keyboard at every step: without a hold it swallows
// the keys meant for "Fertig!" and the menu; \w keeps them for those waits.
TEST(Tastenzeit, HaltenBisZumWartenBringtInsMenue) {
    Ordner ordner;
    EXPECT_EQ(Text(ordner, "lcxE")[22], "Eingabe:     \u2500\u2500\u2500>       l");
    EXPECT_EQ(Text(ordner, "lc\\wx\\wE")[22], abschied);
    // Two fast runs in one script, each with its own "Fertig!".
    const std::vector<std::string> zwei =
        Text(ordner, "lc\\wx\\wlc\\wx\\wE", {"--values", ordner / "w.csv"});
    EXPECT_EQ(zwei[22], abschied);
    const std::vector<std::string> werte = Zeilen(DateiLesen(ordner / "w.csv"));
    ASSERT_EQ(werte.size(), 1u + 2 * 201);
    EXPECT_EQ(werte[201].rfind("1,1,200,", 0), 0u) << werte[201];
    EXPECT_EQ(werte[402].rfind("2,1,200,", 0), 0u) << werte[402];
}

// With the tone on every step waits 50 ms: a hold of 1000 ms from the key
// "c" (taken after step 1, at 100 ms) lets the fast run go on to step 21,
// where the clock reaches 1100 ms. Step mode to step 21 shows the same.
TEST(Tastenzeit, HaltenFuerMillisekundenLaesstDenLaufWeitergehen) {
    Ordner ordner;
    const std::vector<std::string> schnell = {
        "--headless",           "--keys",   "ltc\\[1000]e",  "--png",
        ordner / "schnell.png", "--values", ordner / "w.csv"};
    ASSERT_EQ(Zyklor(schnell).status, 0);
    const std::vector<std::string> werte = Zeilen(DateiLesen(ordner / "w.csv"));
    ASSERT_EQ(werte.size(), 1u + 22);
    EXPECT_EQ(werte.back().rfind("1,1,21,", 0), 0u) << werte.back();
    const std::string schritte = "l" + Wiederholt("x", 21) + "e";
    ASSERT_EQ(Zyklor({"--headless", "--keys", schritte, "--png", ordner / "schritte.png"}).status,
              0);
    const Bild a = PngLesen(ordner / "schnell.png"), b = PngLesen(ordner / "schritte.png");
    ASSERT_EQ(a.breite, 640);
    EXPECT_TRUE(a.punkte == b.punkte) << "the readout should show n = 21";
}

// --pace: each key 400 ms after the one before; the tone of each step
// (50 ms) starts when its key came.
TEST(Tastenzeit, TaktWieBeimTippen) {
    Ordner ordner;
    ASSERT_EQ(
        Zyklor({"--headless", "--pace", "400", "--keys", "tlxx", "--sound-log", ordner / "ton.log"})
            .status,
        0);
    const std::vector<std::string> log = Zeilen(DateiLesen(ordner / "ton.log"));
    // "t" (tone on) comes at 400 ms, "l" at 800 with step 0, each "x" a step.
    std::vector<std::string> anfaenge;
    for (const std::string& zeile : log)
        if (zeile.find("off") == std::string::npos)
            anfaenge.push_back(zeile.substr(0, zeile.find(' ')));
    const std::vector<std::string> erwartet = {"800", "1200", "1600"};
    EXPECT_EQ(anfaenge, erwartet) << DateiLesen(ordner / "ton.log");
}

// A hold at the end of the script lets the last picture stand, then ends.
TEST(Tastenzeit, HaltenAmEndeLaesstDasBildStehen) {
    Ordner ordner;
    ASSERT_EQ(Zyklor({"--headless", "--keys", "t\\[2000]", "--wav", ordner / "a.wav"}).status, 0);
    // 44-byte header, 16-bit mono at 44100 Hz: two seconds and the 20 ms beep's fade.
    const size_t samples = (DateiLesen(ordner / "a.wav").size() - 44) / 2;
    EXPECT_GE(samples, 2000u * 441 / 10);
    EXPECT_LT(samples, 2100u * 441 / 10);
}

const std::vector<std::vector<std::string>> bedienfehler = {
    {"--headless", "--keys", "l\\["},
    {"--headless", "--keys", "l\\[]"},
    {"--headless", "--keys", "l\\[12x]"},
    {"--headless", "--keys", "l\\[1234567890]"},
    {"--headless", "--pace", "-1"},
    {"--headless", "--pace", "60001"},
    {"--headless", "--pace", "fast"},
    {"--pace", "200"},  // headless only
    {"--gif", "a.gif"},
    {"--headless", "--light"},  // no picture to colour
};

TEST(Tastenzeit, SchlechteZeitangabenSindBedienfehler) {
    for (const std::vector<std::string>& argumente : bedienfehler) {
        SCOPED_TRACE(argumente.back());
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 2);
        ASSERT_FALSE(lauf.fehler.empty());
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
    }
    const Lauf lauf = Zyklor({"--headless", "--keys", "\\[5"});
    EXPECT_NE(lauf.fehler.find("'\\['"), std::string::npos) << lauf.fehler;
}

}  // namespace
