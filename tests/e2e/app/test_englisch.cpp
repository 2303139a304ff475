// The program in English (--lang en) through the real binary: every screen
// of the menu and the selections against its committed text, no German word
// left, every field where the German screen has it; a run's picture differs
// from the German one only in its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"
#include "gemeinsam/png_datei.h"

namespace {

struct Bildschirm {
    const char* datei;  // tests/e2e/app/englisch/<datei>.txt
    const char* tasten;
    bool ohne_grafik;  // --no-graphics
};

const Bildschirm bildschirme[] = {
    {"vorgaben", "E", false},
    {"map_auswahl", "m", false},
    {"map_2", "m2\\r", false},
    {"map_3", "m3\\r", false},
    {"map_wiederholt", "m0\\r4\\r", false},
    {"darst_auswahl", "d", false},
    {"darst_2", "d2\\r", false},
    {"darst_5", "d5\\r", false},
    {"darst_wiederholt", "d7\\r", false},
    {"ton_ja", "t", false},
    {"frage_my", "m2\\ra", false},
    {"frage_b", "b", false},
    {"frage_start", "s", false},
    {"frage_start_1", "d5\\rs", false},
    {"frage_start_2", "S", false},
    {"frage_iter", "i", false},
    {"frage_k", "k", false},
    {"frage_x", "x", false},
    {"grafikfehler", "l", true},
};

std::vector<std::string> Schirm(const Bildschirm& b, const char* sprache) {
    Ordner ordner;
    const std::string text = ordner / "t.txt";
    std::vector<std::string> argumente = {"--headless", "--lang", sprache, "--keys", b.tasten,
                                          "--text", text};
    if (b.ohne_grafik) argumente.push_back("--no-graphics");
    EXPECT_EQ(Zyklor(argumente).status, 0) << b.datei;
    return Zeilen(DateiLesen(text));
}

std::u32string Zeichen(const std::string& utf8) {
    std::u32string aus;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int laenge = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t z = laenge == 1 ? c : c & (0x7F >> laenge);
        for (int j = 1; j < laenge && i + j < utf8.size(); ++j)
            z = (z << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
        aus.push_back(z);
        i += laenge;
    }
    return aus;
}

// Words of two letters or more, in lower case.
std::set<std::string> Woerter(const std::vector<std::string>& zeilen) {
    std::set<std::string> woerter;
    for (const std::string& zeile : zeilen) {
        std::string wort;
        for (char c : zeile + " ") {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                wort += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                continue;
            }
            if (wort.size() >= 2) woerter.insert(wort);
            wort.clear();
        }
    }
    return woerter;
}

// Words the German screens share with English ones: names, the symbols of
// the fields, the farewell (English in both), and words both languages have.
const std::set<std::string> gemeinsam = {
    "zyklor", "map",  "parameter", "iteration", "orbit", "orbits", "lorenz",
    "van",    "der",  "pol",       "quarnheim", "dallow", "min",   "max",
    "thank",  "you",  "for",       "using",     "kurv",  "plot",   "iter",
    "in",
};

TEST(Englisch, BildschirmeWieErwartet) {
    for (const Bildschirm& b : bildschirme) {
        const std::vector<std::string> erwartet =
            Zeilen(DateiLesen(std::string(ZYKLOR_QUELLEN) + "/tests/e2e/app/englisch/" + b.datei +
                              ".txt"));
        ASSERT_EQ(erwartet.size(), 25u) << b.datei;
        const std::vector<std::string> zeilen = Schirm(b, "en");
        ASSERT_EQ(zeilen.size(), 25u) << b.datei;
        for (size_t i = 0; i < 25; ++i) EXPECT_EQ(zeilen[i], erwartet[i]) << b.datei << " line " << i + 1;
    }
}

TEST(Englisch, KeinDeutschesWort) {
    for (const Bildschirm& b : bildschirme) {
        std::set<std::string> deutsch = Woerter(Schirm(b, "de"));
        for (const std::string& wort : Woerter(Schirm(b, "en")))
            EXPECT_TRUE(!deutsch.count(wort) || gemeinsam.count(wort))
                << b.datei << ": the German word \"" << wort << "\" is left";
    }
}

// The same rows as the German screen, the keys and the values in the same
// columns: what stands from the key column on is either the same key with
// "  -  " behind it, and from the value column on the same value.
TEST(Englisch, FelderWoDieDeutschenStehen) {
    constexpr size_t taste_spalte = 24, wert_spalte = 48;
    for (const Bildschirm& b : bildschirme) {
        const std::vector<std::string> de = Schirm(b, "de"), en = Schirm(b, "en");
        ASSERT_EQ(de.size(), en.size()) << b.datei;
        for (size_t i = 0; i < de.size(); ++i) {
            const std::u32string d = Zeichen(de[i]), e = Zeichen(en[i]);
            EXPECT_EQ(d.empty(), e.empty()) << b.datei << " line " << i + 1;
            const bool menuezeile = d.size() > taste_spalte + 5 &&
                                    d.substr(taste_spalte + 1, 5) == U"  -  ";
            if (!menuezeile) continue;
            ASSERT_GT(e.size(), taste_spalte + 5) << b.datei << " line " << i + 1;
            EXPECT_EQ(e.substr(taste_spalte, 6), d.substr(taste_spalte, 6))
                << b.datei << " line " << i + 1;
            const bool mit_wert = d.size() >= wert_spalte && d[wert_spalte - 2] == U' ' &&
                                  (d[wert_spalte - 3] == U'=' || d[wert_spalte - 3] == U':');
            if (!mit_wert) continue;
            EXPECT_EQ(e.substr(wert_spalte - 3, 1), d.substr(wert_spalte - 3, 1))
                << b.datei << " line " << i + 1;
            // The map's name and the mode's text are words, the rest numbers.
            const bool text_wert = d.find(U"Map ") != std::u32string::npos ||
                                   d.find(U"Darstellung") != std::u32string::npos ||
                                   d.find(U"Tonausgabe") != std::u32string::npos;
            if (!text_wert) {
                EXPECT_EQ(e.substr(wert_spalte), d.substr(wert_spalte)) << b.datei;
            }
        }
    }
}

struct LaufBild {
    const char* name;
    const char* tasten;  // the run ends on "e": the message box waits
};
const LaufBild laeufe[] = {
    {"Treppe", "l\\r\\r\\re"},
    {"Treppe f^k", "d2\\rk3\\rl\\r\\re"},
    {"Orbit", "d3\\rl\\r\\re"},
    {"zwei Orbits", "d6\\rl\\r\\r\\r\\re"},
    {"logistisch", "m2\\ra3.7\\rd4\\rl\\r\\re"},
};

Bild LaufPng(const LaufBild& l, const char* sprache) {
    Ordner ordner;
    const std::string png = ordner / "b.png";
    EXPECT_EQ(Zyklor({"--headless", "--lang", sprache, "--keys", l.tasten, "--png", png}).status, 0);
    return PngLesen(png);
}

// The framed plot area begins at row 25: above it the title; the message box
// stands in its top right corner, its two lines' bottoms on rows 30 and 40.
bool ImTitel(int, int y) { return y < 25; }
bool InDerMeldung(int x, int y) { return x >= 497 - 8 * 2 && y >= 22 && y <= 40; }

TEST(Englisch, LaufBildNurInDenTextenAnders) {
    for (const LaufBild& l : laeufe) {
        const Bild de = LaufPng(l, "de"), en = LaufPng(l, "en");
        ASSERT_GT(de.breite, 0) << l.name;
        ASSERT_EQ(de.breite, en.breite);
        ASSERT_EQ(de.hoehe, en.hoehe);
        int titel = 0, meldung = 0;
        for (int y = 0; y < de.hoehe; ++y) {
            for (int x = 0; x < de.breite; ++x) {
                if (de.an(x, y) == en.an(x, y)) continue;
                if (ImTitel(x, y))
                    ++titel;
                else if (InDerMeldung(x, y))
                    ++meldung;
                else
                    ADD_FAILURE() << l.name << ": pixel (" << x << ", " << y << ") differs";
            }
        }
        EXPECT_GT(titel, 0) << l.name << ": the map's name in the title";
        EXPECT_GT(meldung, 0) << l.name << ": \"Done!\" for \"Fertig!\"";
    }
}

// The language changes words only: every run's numbers to the last bit, and
// its tone, are those of the German program.
TEST(Englisch, ZahlenUndTonWieAufDeutsch) {
    for (const LaufBild& l : laeufe) {
        std::string werte[2], ton[2];
        const char* sprachen[] = {"de", "en"};
        for (int i = 0; i < 2; ++i) {
            Ordner ordner;
            const std::string tasten = std::string("t") + l.tasten;
            ASSERT_EQ(Zyklor({"--headless", "--lang", sprachen[i], "--keys", tasten, "--values",
                              ordner / "w.csv", "--sound-log", ordner / "t.log"})
                          .status,
                      0)
                << l.name;
            werte[i] = DateiLesen(ordner / "w.csv");
            ton[i] = DateiLesen(ordner / "t.log");
        }
        EXPECT_GT(Zeilen(werte[0]).size(), 2u) << l.name;
        EXPECT_FALSE(ton[0].empty()) << l.name;
        EXPECT_EQ(werte[0], werte[1]) << l.name;
        EXPECT_EQ(ton[0], ton[1]) << l.name;
    }
}

}  // namespace
