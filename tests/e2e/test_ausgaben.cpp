// The outputs of the headless machine through the real binary: --text, --png,
// --frames, --sound-log, --keys-file, --no-graphics; a table or film that
// cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace {

// One whole row of the text screen: the prompt, the E that was typed, then the farewell. One test
// compares it with row 22 exactly, another only searches the text for it.
const std::string abschied =
    "Eingabe:     \u2500\u2500\u2500>       E     --->     Thank you for using Zyklor.";

// zyklor --headless with keys and the outputs into ordner.
Lauf Headless(const Ordner& ordner, const std::string& tasten,
              std::vector<std::string> weitere = {}) {
    // Text, PNG and sound log are requested in each run, so a test reads whichever it needs; a
    // second call with the same folder replaces all three.
    std::vector<std::string> argumente = {"--headless",     "--keys",         tasten,
                                          "--text",         ordner / "t.txt", "--png",
                                          ordner / "b.png", "--sound-log",    ordner / "ton.log"};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    return Zyklor(argumente);
}

TEST(Ausgaben, TextZeigtDenAbschied) {
    Ordner ordner;
    const Lauf lauf = Headless(ordner, "E");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    const std::string text = DateiLesen(ordner / "t.txt");
    const std::vector<std::string> zeilen = Zeilen(text);
    ASSERT_EQ(zeilen.size(), 25u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(zeilen[0], "Zyklor: Iteration eindimensionaler reeller diskreter Abbildungen:");
    EXPECT_EQ(zeilen[22], abschied);
    EXPECT_EQ(zeilen[23], "");
}

TEST(Ausgaben, PngImTextmodusMitDerSchriftInHellgrau) {
    Ordner ordner;
    ASSERT_EQ(Headless(ordner, "E").status, 0);
    // Text mode has 80 by 25 cells of 8 by 16 pixels: 80 * 8 = 640 and 25 * 16 = 400.
    const Bild bild = PngLesen(ordner / "b.png");
    ASSERT_EQ(bild.breite, 640);
    ASSERT_EQ(bild.hoehe, 400);
    int hell = 0;
    for (uint8_t p : bild.punkte) {
        // Pixels are colour indexes, 0 for the background and 7 for light grey. ASSERT ends the
        // test at the first other value, where EXPECT could report up to 256000 pixels.
        ASSERT_TRUE(p == 0 || p == 7) << int(p);
        hell += p == 7;
    }
    EXPECT_GT(hell, 0);
    // Cell (0, 0) holds "Z"; line 3 is empty; no cursor is drawn.
    int z = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) z += bild.an(x, y) == 7;
    EXPECT_GT(z, 10);
    // Pixel rows 32 to 47 are the third text line, since 2 * 16 = 32.
    for (int y = 32; y < 48; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(bild.an(x, y), 0) << x << "," << y;
}

TEST(Ausgaben, EinBildBeiJedemWartenAufTasteOderZeile) {
    Ordner ordner;
    const std::string bilder = ordner / "neu/bilder";  // made when missing
    ASSERT_EQ(Headless(ordner, "m2\\r", {"--frames", bilder}).status, 0);
    // The menu waits for a key, the map selection for a line, the menu again.
    for (const char* name : {"/0001", "/0002", "/0003"}) {
        EXPECT_EQ(PngLesen(bilder + name + ".png").hoehe, 400) << name;
        EXPECT_EQ(Zeilen(DateiLesen(bilder + name + ".txt")).size(), 25u) << name;
    }
    EXPECT_FALSE(DateiDa(bilder + "/0004.txt"));
    const std::vector<std::string> auswahl = Zeilen(DateiLesen(bilder + "/0002.txt"));
    EXPECT_EQ(auswahl[20], "Auswahl der verwendeten Abbildung:");  // scrolled up
    EXPECT_EQ(auswahl[24].rfind("Eingabe:", 0), 0u);
    // The script is used up while the menu waits: the end shows that frame.
    EXPECT_EQ(DateiLesen(bilder + "/0003.txt"), DateiLesen(ordner / "t.txt"));
    EXPECT_NE(DateiLesen(ordner / "t.txt").find("logistische Abbildung"), std::string::npos);
}

TEST(Ausgaben, TastenDateiWieTasten) {
    Ordner ordner, datei;
    // Real line breaks in the file, LF as well as CR LF, must not count as keys, while the written
    // \r is Enter. So this file has to act like the keys m2\rE.
    std::ofstream(datei / "tasten") << "m\n2\\r\r\nE\n";
    const Lauf lauf =
        Zyklor({"--headless", "--keys-file", datei / "tasten", "--text", datei / "t.txt"});
    ASSERT_EQ(lauf.status, 0);
    ASSERT_EQ(Headless(ordner, "m2\\rE").status, 0);
    EXPECT_EQ(DateiLesen(datei / "t.txt"), DateiLesen(ordner / "t.txt"));
    EXPECT_NE(DateiLesen(ordner / "t.txt").find(abschied), std::string::npos);
}

TEST(Ausgaben, TonlogFolgtDemLautsprecher) {
    Ordner ordner;
    ASSERT_EQ(Headless(ordner, "E").status, 0);
    EXPECT_TRUE(DateiDa(ordner / "ton.log"));
    EXPECT_EQ(DateiLesen(ordner / "ton.log"), "");  // the menu's beep is silent

    // Tone on, a run of three steps, its end.
    ASSERT_EQ(Headless(ordner, "tl   e").status, 0);
    const std::vector<std::string> log = Zeilen(DateiLesen(ordner / "ton.log"));
    ASSERT_GE(log.size(), 2u);
    // A line is a time in milliseconds and either a positive pitch or "off"; numbers carry no
    // leading zeros.
    const std::regex eintrag("(0|[1-9][0-9]*) ([1-9][0-9]*|off)");
    long vorher_ms = 0;
    // Starting from "off" makes the first entry switch the tone on, and each later entry must
    // differ from the one before it.
    std::string vorher = "off";
    for (const std::string& zeile : log) {
        std::smatch teile;
        ASSERT_TRUE(std::regex_match(zeile, teile, eintrag)) << zeile;
        // Equal times are allowed, because a tone may stop and the next one start in the same
        // millisecond.
        EXPECT_GE(std::stol(teile[1]), vorher_ms) << zeile;
        EXPECT_NE(teile[2], vorher) << "no change: " << zeile;
        vorher_ms = std::stol(teile[1]);
        vorher = teile[2];
    }
    EXPECT_EQ(vorher, "off");
    EXPECT_GT(vorher_ms, 0);  // the tone lasts while the clock moves
}

TEST(Ausgaben, OhneGrafikkarteMeldetDerLaufDenFehler) {
    Ordner ordner;
    ASSERT_EQ(Headless(ordner, "l").status, 0);
    EXPECT_EQ(PngLesen(ordner / "b.png").hoehe, 480);  // graphics: the whole screen

    // The same key without graphics: the run still ends with status 0, but the picture is the
    // 400-row text screen with the error message on it.
    ASSERT_EQ(Headless(ordner, "l", {"--no-graphics"}).status, 0);
    EXPECT_EQ(PngLesen(ordner / "b.png").hoehe, 400);
    const std::string text = DateiLesen(ordner / "t.txt");
    EXPECT_NE(text.find("Grafikfehler in 'kurv_plot_3()': "), std::string::npos) << text;
    EXPECT_NE(text.find("---  Gib Taste!  ---"), std::string::npos) << text;
}

TEST(Ausgaben, NichtSchreibbareAusgabeEndetMitStatus1) {
    const Lauf lauf = Zyklor({"--headless", "--keys", "E", "--text", "/nonexistent/dir/t.txt"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("/nonexistent/dir/t.txt"), std::string::npos) << lauf.fehler;
    // The first line break is also the last character, so the message is a single line. An empty
    // message would pass this too (npos on both sides), but the search for the path above rules it
    // out.
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
}

// A table that cannot be made: one line, status 1, nothing left behind.
TEST(Werte, NichtSchreibbar) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", "E", "--values", ordner / "fehlt/w.csv"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
    const Lauf gif = Zyklor({"--headless", "--keys", "E", "--gif", ordner / "fehlt/a.gif"});
    EXPECT_EQ(gif.status, 1);
    EXPECT_EQ(gif.fehler.find('\n'), gif.fehler.size() - 1) << gif.fehler;
}

}  // namespace
