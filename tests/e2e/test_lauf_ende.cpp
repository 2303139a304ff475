// --until-end through the real binary: the session stops when the first
// run ends, before its end message, so the outputs show the clean picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace {

struct Fall {
    const char* name;
    const char* schnell;  // a fast run (or one ended with "e")
    const char* schritte;  // the same run step by step, its last step waited on
};

// Cobweb, f^3, two orbits as polygons, one orbit as points: each the
// picture of its last step, which a step-by-step run waits on.
const Fall faelle[] = {
    {"treppe", "i5\rlc", "i5\rlxxxxx"},
    {"iterierte", "m2\ra3.83\rd2\rk3\ri4\rlc", "m2\ra3.83\rd2\rk3\ri4\rlxxxx"},
    {"zwei orbits", "m2\ra3.9\rd6\ri6\rlc", "m2\ra3.9\rd6\ri6\rlxxxxxx"},
    {"punkte", "d3\ri3\rlc", "d3\ri3\rlxxx"},
    {"mit e", "i50\rlxxe", "i50\rlxx"},
};

TEST(LaufEnde, DasBildOhneFertig) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ordner ordner;
        // Keys after the run's end are not typed: the session has stopped.
        const Lauf lauf = Zyklor({"--headless", "--until-end", "--keys",
                                  std::string(fall.schnell) + "\\wx\\w", "--png", ordner / "a.png",
                                  "--values", ordner / "a.csv"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const Lauf schritte =
            Zyklor({"--headless", "--keys", fall.schritte, "--frames", ordner / "bilder"});
        ASSERT_EQ(schritte.status, 0) << schritte.fehler;
        const Lauf fertig =
            Zyklor({"--headless", "--keys", fall.schnell, "--png", ordner / "fertig.png"});
        ASSERT_EQ(fertig.status, 0) << fertig.fehler;
        char name[32];
        for (int nr = 1;; ++nr) {
            std::snprintf(name, sizeof name, "bilder/%04d.png", nr + 1);
            if (!DateiDa(ordner / name)) {
                std::snprintf(name, sizeof name, "bilder/%04d.png", nr);
                break;
            }
        }
        const Bild sauber = PngLesen(ordner / "a.png");
        EXPECT_EQ(sauber.hoehe, 480);
        EXPECT_TRUE(sauber.punkte == PngLesen(ordner / name).punkte) << name;
        // Without --until-end the end message is in the picture.
        EXPECT_FALSE(sauber.punkte == PngLesen(ordner / "fertig.png").punkte);
        EXPECT_FALSE(Zeilen(DateiLesen(ordner / "a.csv")).empty());
    }
}

// The table is whole: every step of the run up to its end.
TEST(LaufEnde, AlleWerte) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--until-end", "--keys", "i40\rlc", "--values",
                              ordner / "a.csv"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::vector<std::string> zeilen = Zeilen(DateiLesen(ordner / "a.csv"));
    ASSERT_EQ(zeilen.size(), 42u);  // the header, steps 0 to 40
    EXPECT_EQ(zeilen.back().rfind("1,1,40,", 0), 0u) << zeilen.back();
}

// Without a run it changes nothing: the session ends as the keys run out.
TEST(LaufEnde, OhneLaufWieSonst) {
    Ordner ordner;
    const Lauf mit = Zyklor({"--headless", "--until-end", "--keys", "m2\r", "--text", ordner / "a.txt"});
    const Lauf ohne = Zyklor({"--headless", "--keys", "m2\r", "--text", ordner / "b.txt"});
    EXPECT_EQ(mit.status, 0);
    EXPECT_EQ(DateiLesen(ordner / "a.txt"), DateiLesen(ordner / "b.txt"));
    EXPECT_EQ(ohne.status, 0);
}

}  // namespace
