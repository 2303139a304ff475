// The text console: control codes, wrapping, scrolling and the keys.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "gemeinsam/test_konsole_maschine.h"
#include "konsole/konsole.h"

namespace {

class Konsole : public ::testing::Test {
   protected:
    void SetUp() override { TestMaschineStarten(""); }
    void TearDown() override { TestMaschineBeenden(); }
};

struct Ausgabe {
    const char* text;
    const char* zeile0;
    const char* zeile1;
    int zeile, spalte;  // cursor afterwards
};

const Ausgabe ausgaben[] = {
    {"ab\rX", "Xb", "", 0, 1},
    {"abc\b\bX", "aXc", "", 0, 2},  // backspace moves, does not erase
    {"\b\bX", "X", "", 0, 1},       // and stops at column 0
    {"a\tb", "a       b", "", 0, 9},
    {"12345678\tx", "12345678        x", "", 0, 17},
    {"a\ab", "ab", "", 0, 2},      // the bell is no glyph
    {"ab\ncd", "ab", "cd", 1, 2},  // line end: column 0 of the next line
    {"\x01\xCD\xFF", "\x01\xCD\xFF", "", 0, 3},
};

TEST_F(Konsole, SteuerzeichenWieDieDosKonsole) {
    for (const Ausgabe& a : ausgaben) {
        SCOPED_TRACE(a.text);
        kon_clrscr();
        kon_printf("%s", a.text);
        EXPECT_EQ(Zeile(0), a.zeile0);
        EXPECT_EQ(Zeile(1), a.zeile1);
        EXPECT_EQ(kon_cursor_zeile(), a.zeile);
        EXPECT_EQ(kon_cursor_spalte(), a.spalte);
    }
}

TEST_F(Konsole, TabulatorUndSpalte80BrechenUm) {
    kon_printf("%75s\tX", "");
    EXPECT_EQ(Zeile(1), "X");
    kon_clrscr();
    kon_printf("%s", std::string(80, 'a').c_str());
    EXPECT_EQ(kon_cursor_zeile(), 1);
    EXPECT_EQ(kon_cursor_spalte(), 0);
    kon_putch('b');
    EXPECT_EQ(Zeile(0), std::string(80, 'a'));
    EXPECT_EQ(Zeile(1), "b");
}

TEST_F(Konsole, RolltAnDerUnterstenZeile) {
    for (int i = 0; i < kon_zeilen; ++i) kon_printf("Z%d\n", i);
    EXPECT_EQ(Zeile(0), "Z1");
    EXPECT_EQ(Zeile(kon_zeilen - 2), "Z24");
    EXPECT_EQ(Zeile(kon_zeilen - 1), "");
    EXPECT_EQ(kon_cursor_zeile(), kon_zeilen - 1);
    EXPECT_EQ(kon_cursor_spalte(), 0);
    // Filling the bottom line scrolls at once, as the wrap needs a line.
    kon_printf("%s", std::string(80, 'u').c_str());
    EXPECT_EQ(Zeile(kon_zeilen - 2), std::string(80, 'u'));
    EXPECT_EQ(Zeile(0), "Z2");
    EXPECT_EQ(kon_cursor_zeile(), kon_zeilen - 1);
}

TEST_F(Konsole, LangerTextUndNulAlsLeereGlyphe) {
    const std::string lang(1000, 'x');
    EXPECT_EQ(kon_printf("%s", lang.c_str()), 1000);
    EXPECT_EQ(kon_cursor_zeile(), 12);
    EXPECT_EQ(kon_cursor_spalte(), 40);
    EXPECT_EQ(Zeile(11), std::string(80, 'x'));

    kon_clrscr();
    // The menu echoes a function key's 0 with "%c": one cell, not the end.
    EXPECT_EQ(kon_printf("a%cb", 0), 3);
    EXPECT_EQ(kon_zellen()[1], 0);
    EXPECT_EQ(kon_zellen()[2], 'b');
    EXPECT_EQ(kon_cursor_spalte(), 3);
}

// A text without a conversion is written without vsnprintf: the same cells,
// cursor and length as the same text through "%s", from the middle of a line
// near the bottom, so that it wraps and scrolls on the way.
struct Direkt {
    const char* text;
    int (*schreiben)();
};
#define DIREKT(t) {t, [] { return kon_printf(t); }}
const Direkt direkt[] = {
    DIREKT("ab\rX\bY"),
    DIREKT("\x01\xCD\xFF\a12345678901234567890\t|\t|\t|"),
    DIREKT("Lang: 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 "
           "0123456789 0123456789 0123456789 0123456789\b\bende"),
    DIREKT("eins\nzwei\n\ndrei\n\n\n\nvier"),
};

TEST_F(Konsole, OhneUmwandlungWieMitProzentS) {
    const auto vorbereiten = [] {
        kon_clrscr();
        for (int i = 0; i < kon_zeilen - 2; ++i) kon_printf("%d\n", i);
        kon_printf("%50s", "");
    };
    for (const Direkt& d : direkt) {
        SCOPED_TRACE(d.text);
        vorbereiten();
        const int laenge = kon_printf("%s", d.text);
        const std::string zellen(reinterpret_cast<const char*>(kon_zellen()),
                                 kon_zeilen * kon_spalten);
        const int zeile = kon_cursor_zeile(), spalte = kon_cursor_spalte();
        vorbereiten();
        EXPECT_EQ(d.schreiben(), laenge);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(kon_zellen()), zellen.size()), zellen);
        EXPECT_EQ(kon_cursor_zeile(), zeile);
        EXPECT_EQ(kon_cursor_spalte(), spalte);
    }
    // The long text did wrap and scroll: its end stands at the bottom.
    vorbereiten();
    direkt[2].schreiben();
    EXPECT_EQ(Zeile(kon_zeilen - 1), "567ende");
}

// A text goes in as pieces between control codes; byte by byte, kon_putch
// writes it as the DOS console does. Both must give the same cells and
// cursor, for control codes and other small bytes at every place of a piece,
// a NUL among them.
TEST_F(Konsole, StueckweiseWieZeichenFuerZeichen) {
    std::mt19937 zufall(3);
    auto zahl = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(zufall); };
    const std::string klein = "\a\b\t\n\r\x01\x06\x0B\x0C\x0D\x0E";
    const auto zellen = [] {
        return std::string(reinterpret_cast<const char*>(kon_zellen()), kon_zeilen * kon_spalten);
    };
    for (int runde = 0; runde < 300; ++runde) {
        std::string a, b;
        for (std::string* t : {&a, &b}) {
            const int laenge = zahl(0, 200);
            for (int i = 0; i < laenge; ++i) {
                const int art = zahl(0, 9);
                t->push_back(art < 6   ? char(zahl(' ', '~'))
                             : art < 8 ? klein[size_t(zahl(0, int(klein.size()) - 1))]
                                       : char(zahl(1, 255)));
            }
        }
        const int zeilen = zahl(0, kon_zeilen - 1), spalte = zahl(0, kon_spalten - 1);
        const auto vorbereiten = [&] {
            kon_clrscr();
            for (int i = 0; i < zeilen; ++i) kon_printf("-\n");
            kon_printf("%*s", spalte, "");
        };
        vorbereiten();
        for (char c : a + '\0' + b) kon_putch(static_cast<unsigned char>(c));
        const std::string erwartet = zellen();
        const int zeile = kon_cursor_zeile(), spalte_danach = kon_cursor_spalte();
        vorbereiten();
        EXPECT_EQ(kon_printf("%s%c%s", a.c_str(), 0, b.c_str()), int(a.size() + 1 + b.size()));
        ASSERT_EQ(zellen(), erwartet) << "runde " << runde;
        ASSERT_EQ(kon_cursor_zeile(), zeile);
        ASSERT_EQ(kon_cursor_spalte(), spalte_danach);
    }
}

TEST_F(Konsole, ClrscrLeertUndSetztDenCursorZurueck) {
    kon_printf("\n\n  xyz");
    kon_clrscr();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kon_zellen()), kon_zeilen * kon_spalten),
              std::string(kon_zeilen * kon_spalten, ' '));
    EXPECT_EQ(kon_cursor_zeile(), 0);
    EXPECT_EQ(kon_cursor_spalte(), 0);
}

TEST(KonsoleTasten, KbhitBehaeltDieTasteFuerGetch) {
    TestMaschine& m = TestMaschineStarten("ab");
    EXPECT_EQ(kon_kbhit(), 1);
    EXPECT_EQ(kon_kbhit(), 1);  // asking again does not use up a key
    EXPECT_EQ(kon_getch(), 'a');
    EXPECT_EQ(kon_getch(), 'b');
    EXPECT_EQ(kon_kbhit(), 0);
    EXPECT_EQ(m.wartepunkte, 2);  // only getch waits
    EXPECT_THROW(kon_getch(), Angehalten);
    TestMaschineBeenden();
}

TEST(KonsoleTasten, GetchLiefertFunktionstastenAlsZweiCodes) {
    TestMaschineStarten(std::string("\0;\xE0", 3));
    EXPECT_EQ(kon_getch(), 0);
    EXPECT_EQ(kon_getch(), ';');
    EXPECT_EQ(kon_getch(), 0xE0);  // codes above 127 come unsigned
    TestMaschineBeenden();
}

}  // namespace
