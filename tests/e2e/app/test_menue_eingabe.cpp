// Number entry and the keys of the menu through real keys on the binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zyklor_lauf.h"

namespace {

// One expected screen row. The text is compared with the whole row, so the 24 blanks before a key
// letter count as much as the value does.
struct Zeile {
    // Counted from 1 as on the screen, while the vector counts from 0: nr 9 is read as zeilen[8].
    // A 0 or a 26 would index outside the 25 rows.
    int nr;  // 1..25
    const char* text;
};

// A key script with the rows it must leave behind. Rows that are not listed go unchecked, so a
// case names just those its keys are about. A script has to end in the menu, because the test also
// looks for the waiting input prompt at the bottom.
struct Eingabefall {
    const char* name;
    const char* tasten;
    std::vector<Zeile> zeilen;
};

// Lines of the menu that the script leaves on screen. With map 1: a on 9,
// b on 10; mode 1: start value on 11, iterations on 12, window on 14 to 17.
const Eingabefall faelle[] = {
    {"blank lines before the number",
     "a\\r   \\r\\r0.25\\r",
     {{9, "                        a  -  Parameter 1    =  0.25000000000000"}}},
    {"text before any number: the buffer's 0",
     "bxyz\\r",
     {{10, "                        b  -  Parameter 2    =  0.00000000000000"}}},
    {"bad b takes the a just read",
     "a0.75\\rbxyz\\r",
     {{9, "                        a  -  Parameter 1    =  0.75000000000000"},
      {10, "                        b  -  Parameter 2    =  0.75000000000000"}}},
    {"junk behind a number is dropped with its line",
     "x-0.5abc\\rX2\\r",
     {{14, "                        x  -  x_min          =  -0.50000000000000"},
      {15, "                        X  -  x_max          =  2.00000000000000"}}},
    {"Backspace corrects the line",
     "y0.9\\b\\b\\b-3\\r",
     {{16, "                        y  -  y_min          =  -3.00000000000000"}}},
    {"start values and y_max in mode 5",
     "s0.2\\rS0.3\\rY7e0\\rd5\\r",
     {{11, "                        s  -  Startwert 1    =  0.20000000000000"},
      {12, "                        S  -  Startwert 2    =  0.30000000000000"},
      {18, "                        Y  -  y_max          =  7.00000000000000"}}},
    {"i and k as integers, the fraction dropped",
     "i-5\\rk12.7\\rd2\\r",
     {{12, "                        k  -  k-te Iterierte :  12"},
      {13, "                        i  -  # Iter. v. f^k =  -5"}}},
    {"an integer line without a number keeps the value",
     "i1000\\rixyz\\rk-\\rd2\\r",
     {{12, "                        k  -  k-te Iterierte :  1"},
      {13, "                        i  -  # Iter. v. f^k =  1000"}}},
    {"integers beyond 32 bits are clamped",
     "i99999999999\\rk-99999999999\\rd2\\r",
     {{12, "                        k  -  k-te Iterierte :  -2147483648"},
      {13, "                        i  -  # Iter. v. f^k =  2147483647"}}},
    {"reals beyond the double range become infinite",
     "a1e400\\rb-1e400\\rs1e-400\\r",
     {{9, "                        a  -  Parameter 1    =  inf"},
      {10, "                        b  -  Parameter 2    =  -inf"},
      {11, "                        s  -  Startwert      =  0.00000000000000"}}},
    {"mu of map 2 is a; the hidden b still works",
     "m2\\ra0.9\\rb3\\rm1\\r",
     {{9, "                        a  -  Parameter 1    =  0.90000000000000"},
      {10, "                        b  -  Parameter 2    =  3.00000000000000"}}},
    {"k in mode 3 and S in mode 1",
     "d3\\rk5\\rd1\\rS0.7\\rd2\\r",
     {{12, "                        k  -  k-te Iterierte :  5"}}},
    {"S typed in mode 1 shows in mode 6",
     "S0.7\\rd6\\r",
     {{8,
       "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
       "\u2500\u2500\u2500\u2500\u2500\u2500\u2500                           "
       "(zwei Orbits, Polygonzuege)"},
      {12, "                        S  -  Startwert 2    =  0.70000000000000"}}},
    {"a line without a number keeps the chosen map",
     "m2\\rmabc\\r",
     {{4, "verwendete Abbildung:   m  -  Map            :  logistische Abbildung"}}},
    {"map 0 and 4 repeated, then 3",
     "m0\\r4\\r3\\r",
     {{4, "verwendete Abbildung:   m  -  Map            :  Van der Pol-Abbildung"},
      {9, "                        s  -  Startwert      =  0.10000000000000"}}},
    {"mode 7 repeated, then 4",
     "d7\\r0\\r4\\r",
     {{7, "Parameter / Optionen:   d  -  Darstellung von:  x_n als Funktion von n"},
      {8,
       "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
       "\u2500\u2500\u2500\u2500\u2500\u2500\u2500                           "
       "(ein Orbit, Polygonzug)"}}},
    {"t twice is nein again", "tt", {{18, "                        t  -  Tonausgabe     :  nein"}}},
    // Del comes as 0 and scan code 83, "S": the second code asks for start value 2.
    {"a function key acts as its two codes",
     "d5\\r\\x00S0.5\\r",
     {{12, "                        S  -  Startwert 2    =  0.50000000000000"}}},
};

// Walks up from the bottom row past the empty ones. Only a string of length 0 is skipped, so a row
// of blanks would count as text.
std::string LetzteZeile(const std::vector<std::string>& zeilen) {
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        if (!z->empty()) return *z;
    // A screen without text gives "", which then fails the comparison with the prompt.
    return "";
}

// Each case is a run of its own through ZyklorLaufen, so it starts from the program's defaults and
// cases can be added or reordered freely.
TEST(MenueEingabe, WerteAufDemBildschirm) {
    for (const Eingabefall& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZyklorErgebnis e = ZyklorLaufen(f.tasten);
        EXPECT_EQ(e.status, 0);
        // Guards the indexing below. A failed ASSERT leaves the whole test, so the cases after it
        // are not run.
        ASSERT_EQ(e.zeilen.size(), 25u);
        for (const Zeile& z : f.zeilen) EXPECT_EQ(e.zeilen[z.nr - 1], z.text) << "line " << z.nr;
        // The script ends with the menu waiting for its next key.
        EXPECT_EQ(LetzteZeile(e.zeilen), "Eingabe:     \u2500\u2500\u2500>");
    }
}

// Each prompt as the last line of the screen, below a blank line and the
// echoed key.
TEST(MenueEingabe, Aufforderungen) {
    // Hides the table of the same name above; the loop below walks this one. The scripts stop in
    // the middle of an entry, so the prompt is still open when the screen is written.
    const struct {
        const char* tasten;
        const char* zeile;
    } faelle[] = {
        {"a", "Neuer Wert:             a ="},
        {"m2\\ra", "Neuer Wert:             \u00b5 ="},
        {"m3\\ra", "Neuer Wert:             a ="},
        {"b", "Neuer Wert:             b ="},
        {"s", "Neuer Wert:             Startwert ="},
        {"d4\\rs", "Neuer Wert:             Startwert ="},
        {"d5\\rs", "Neuer Wert:             Startwert 1 ="},
        {"d6\\rs", "Neuer Wert:             Startwert 1 ="},
        {"S", "Neuer Wert:             Startwert 2 ="},
        {"x", "Neuer Wert:             x_min ="},
        {"X", "Neuer Wert:             x_max ="},
        {"y", "Neuer Wert:             y_min ="},
        {"Y", "Neuer Wert:             y_max ="},
        {"i", "Neuer Wert:             # Iterationen ="},
        {"d2\\ri", "Neuer Wert:             # Iterationen ="},
        {"k", "Neuer Wert:             k ="},
        {"a\\r\\r", "Neuer Wert:             a ="},  // blank lines do not end the entry
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tasten);
        const ZyklorErgebnis e = ZyklorLaufen(f.tasten);
        ASSERT_EQ(e.zeilen.size(), 25u);
        // Searches upward for the last row with text. It stops at index 2 even on an empty screen,
        // so that i - 1 and i - 2 below stay valid.
        int i = 24;
        while (i > 2 && e.zeilen[i].empty()) --i;
        EXPECT_EQ(e.zeilen[i], f.zeile);
        EXPECT_EQ(e.zeilen[i - 1], "");
        // The key is the last one of the script that is not a line end.
        std::string tasten = f.tasten;
        while (tasten.ends_with("\\r")) tasten.resize(tasten.size() - 2);
        // Each "\\r" cut off above is two characters: "a\\r\\r" shrinks to "a" and the echo is a,
        // while "m2\\ra" is left as it is and also ends on a. The menu's input line with that echo
        // stands two rows above the prompt.
        EXPECT_EQ(e.zeilen[i - 2],
                  "Eingabe:     \u2500\u2500\u2500>       " + tasten.substr(tasten.size() - 1));
    }
}

// Keys without a command: silent warning beep, the same menu once more,
// one pass per code.
TEST(MenueEingabe, TastenOhneBefehl) {
    // The reference is a run without keys: the untouched menu, waiting once and therefore recorded
    // as one frame.
    const ZyklorErgebnis vorher = ZyklorLaufen("");
    ASSERT_EQ(vorher.bilder.size(), 1u);
    const struct {
        const char* tasten;
        // The key codes the script delivers, not its characters: "\\x00;" is the code 0 and then
        // ";", hence 2.
        size_t durchlaeufe;
    } faelle[] = {{"e", 1}, {"\\r", 1}, {"\\e", 1}, {"1", 1}, {"Z", 1}, {"\\x00;", 2}, {"e\\e", 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tasten);
        const ZyklorErgebnis e = ZyklorLaufen(f.tasten);
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.zeilen, vorher.zeilen);
        EXPECT_EQ(e.tonlog, "");
        // One frame for each code read, plus the last wait when the script has run out: "e\\e"
        // gives 2 + 1 = 3 frames.
        ASSERT_EQ(e.bilder.size(), f.durchlaeufe + 1);
        // Compares every frame and not just the final screen, so a change that a later key undoes
        // would show up too.
        for (const auto& bild : e.bilder) EXPECT_EQ(bild, vorher.zeilen);
    }
}

// Changes the map and the tone first, then leaves with E, to see that the farewell is written onto
// the menu with its new settings still showing.
TEST(MenueEingabe, AbschiedNachAenderungen) {
    const ZyklorErgebnis e = ZyklorLaufen("m2\\rtE");
    EXPECT_EQ(e.status, 0);
    ASSERT_EQ(e.zeilen.size(), 25u);
    // Index 16 is row 17. Map 2 hides the row of b, so the tone stands one row higher than in the
    // "t twice" case, which finds it on row 18 with map 1.
    EXPECT_EQ(e.zeilen[16], "                        t  -  Tonausgabe     :  ja");
    EXPECT_EQ(e.zeilen[21],
              "Eingabe:     \u2500\u2500\u2500>       E     --->     Thank you for using Zyklor.");
    // Rows 23 to 25 stay empty: the farewell follows the echoed E on the input line and adds no
    // row below it.
    for (int i = 22; i < 25; ++i) EXPECT_EQ(e.zeilen[i], "");
}

}  // namespace
