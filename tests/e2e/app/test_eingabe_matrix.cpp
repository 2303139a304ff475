// Bad input at every prompt of the menu, typed into the real binary:
// blank lines, text, a number followed by text, numbers beyond their type,
// inf, nan, hex floats, a line of 10000 characters, control characters and
// Backspace past the start of the line. The rules:
// - a line of blanks is skipped, the entry waits for the next line;
// - whatever follows the number on its line is dropped;
// - integers beyond their type are clamped to its limits;
// - reals are read as strtold reads them, beyond the range of double +-inf;
// - a line that is no number leaves an int or long setting unchanged and
//   gives a real setting the last good real (here 7, typed for "a" first);
// - a line holds 255 characters, the rest of a longer one is not taken;
// - keys below the blank (and function keys) are not typed into the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace {

const std::string lange_zeile(10000, '9');

struct Zeile {
    const char* name;
    std::string getippt;  // in the notation of --keys, Enter included
    const char* real;     // what a real setting shows afterwards (a prefix)
    const char* ganz;     // what iter or k shows; nullptr: unchanged
};

const std::vector<Zeile> zeilen = {
    {"leerzeilen", "\\r   \\r\\t\\r3.25\\r", "3.25000000000000", "3"},
    {"text", "abc\\r", "7.00000000000000", nullptr},
    {"zahl_und_text", "2.5xyz\\r", "2.50000000000000", "2"},
    {"blanks_um_die_zahl", "   -0.5   \\r", "-0.50000000000000", "0"},
    {"ueber_16_bit", "70000\\r", "70000.00000000000000", "70000"},
    {"ueber_32_bit", "99999999999\\r", "99999999999.00000000000000", "2147483647"},
    {"unter_32_bit", "-99999999999\\r", "-99999999999.00000000000000", "-2147483648"},
    {"ueber_64_bit", "99999999999999999999999\\r", "99999999999999991611392.0", "2147483647"},
    {"1e5000", "1e5000\\r", "inf", "1"},
    {"minus_1e5000", "-1e5000\\r", "-inf", "-1"},
    {"1e_minus_5000", "1e-5000\\r", "0.00000000000000", "1"},
    {"inf", "inf\\r", "inf", nullptr},
    {"minus_infinity", "-infinity\\r", "-inf", nullptr},
    {"nan", "nan\\r", "nan", nullptr},
    {"hex", "0x1p-2\\r", "0.25000000000000", "0"},
    {"zeile_10000", lange_zeile + "\\r", "999999999999999", "2147483647"},
    {"steuerzeichen", "\\t\\x01\\e4\\x00;2\\x7f3\\r", "42.00000000000000", "42"},
    {"rueckschritt_ueber_den_anfang", "\\b\\b\\b12\\b\\b\\b5\\r", "5.00000000000000", "5"},
};

struct Aufforderung {
    char taste;
    const char* vorher;  // the mode in which the menu shows the setting
    const char* zeile;   // its line in the menu, up to the value
    bool real;
    const char* vorgabe;  // an int or long setting's default
};

const Aufforderung aufforderungen[] = {
    {'a', "", "a  -  Parameter 1    =  ", true, nullptr},
    {'b', "", "b  -  Parameter 2    =  ", true, nullptr},
    {'s', "", "s  -  Startwert      =  ", true, nullptr},
    {'S', "d5\\r", "S  -  Startwert 2    =  ", true, nullptr},
    {'x', "", "x  -  x_min          =  ", true, nullptr},
    {'X', "", "x_max          =  ", true, nullptr},
    {'y', "", "y  -  y_min          =  ", true, nullptr},
    {'Y', "", "y_max          =  ", true, nullptr},
    {'i', "", "i  -  # Iterationen  =  ", false, "200"},
    {'k', "d2\\r", "k  -  k-te Iterierte :  ", false, "1"},
};

// The final screen of a run of these keys: the menu, shown again after the
// entry, and the program waiting for its next key.
std::string Bildschirm(const std::string& tasten) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", tasten, "--text", ordner / "t.txt"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    return DateiLesen(ordner / "t.txt");
}

// The value behind a menu line's label, to the end of the screen line.
std::string Wert(const std::string& bildschirm, const char* zeile) {
    const size_t anfang = bildschirm.find(zeile);
    if (anfang == std::string::npos) return "(line missing)";
    const size_t wert = anfang + std::string(zeile).size();
    return bildschirm.substr(wert, bildschirm.find('\n', wert) - wert);
}

class Eingabematrix : public testing::TestWithParam<Aufforderung> {};

TEST_P(Eingabematrix, JedeZeileNachDenRegeln) {
    const Aufforderung& a = GetParam();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(1, a.taste) + ": " + z.name);
        const std::string bildschirm =
            Bildschirm(std::string("a7\\r") + a.vorher + a.taste + z.getippt);
        // Back in the menu: the entry did not repeat its prompt.
        EXPECT_NE(bildschirm.find("Eingabe:     "), std::string::npos) << bildschirm;
        const std::string wert = Wert(bildschirm, a.zeile);
        const std::string soll = a.real ? z.real : z.ganz ? z.ganz : a.vorgabe;
        if (a.real)
            EXPECT_EQ(wert.substr(0, soll.size()), soll) << bildschirm;
        else
            EXPECT_EQ(wert, soll) << bildschirm;
    }
}

INSTANTIATE_TEST_SUITE_P(Aufforderungen, Eingabematrix, testing::ValuesIn(aufforderungen),
                         [](const testing::TestParamInfo<Aufforderung>& info) {
                             const char t = info.param.taste;
                             return std::string(std::isupper(t) ? "gross_" : "") + t;
                         });

// The map and mode selections read an int and show themselves again while
// the number is out of range: once for every line typed, never by
// themselves.
struct Auswahl {
    const char* name;
    std::string getippt;
    const char* ergebnis;  // the map or mode the menu shows afterwards
    int listen;            // how often the selection was shown
};

const Auswahl map_faelle[] = {
    {"zahl", "2\\r", "logistische Abbildung", 1},
    {"text_laesst_die_map", "abc\\r", "Lorenz-Abbildung", 1},
    {"ueber_16_bit", "65538\\r2\\r", "logistische Abbildung", 2},
    {"unter_16_bit", "-70000\\r3\\r", "Van der Pol-Abbildung", 2},
    {"zahl_und_text", "3.9x\\r", "Van der Pol-Abbildung", 1},
    {"hex_liest_die_0", "0x3\\r2\\r", "logistische Abbildung", 2},
    {"leerzeilen", "\\r\\r  \\r3\\r", "Van der Pol-Abbildung", 1},
    {"zeile_10000", lange_zeile + "\\r" + "2\\r", "logistische Abbildung", 2},
    {"ausser_bereich_dann_text", "7\\rabc\\r2\\r", "logistische Abbildung", 3},
    {"rueckschritt", "\\b\\b3\\r", "Van der Pol-Abbildung", 1},
};

TEST(Eingabematrix, MapAuswahl) {
    for (const Auswahl& f : map_faelle) {
        SCOPED_TRACE(f.name);
        const std::string bildschirm = Bildschirm("m" + f.getippt);
        EXPECT_EQ(Wert(bildschirm, "m  -  Map            :  "), f.ergebnis) << bildschirm;
        // The lists stand one below the other until the menu clears the
        // screen: counted on the frame before that.
        Ordner ordner;
        Zyklor({"--headless", "--keys", "m" + f.getippt, "--frames", ordner / "b"});
        int listen = 0;
        for (int nr = 1;; ++nr) {
            char name[32];
            std::snprintf(name, sizeof name, "b/%04d.txt", nr);
            if (!DateiDa(ordner / name)) break;
            const std::string text = DateiLesen(ordner / name);
            int hier = 0;
            for (size_t p = text.find("Auswahl der"); p != std::string::npos;
                 p = text.find("Auswahl der", p + 1))
                ++hier;
            listen = std::max(listen, hier);
        }
        EXPECT_EQ(listen, f.listen);
    }
}

TEST(Eingabematrix, DarstellungsAuswahl) {
    const Auswahl faelle[] = {
        {"zahl", "4\\r", "x_n als Funktion von n", 1},
        {"null", "0\\r2\\r", "f^k(x_n) als Funktion von x_n", 2},
        {"ueber_16_bit", "65539\\r3\\r", "x_n als Funktion von n", 2},
        {"text", "zwei\\r", "f(x_n) als Funktion von x_n", 1},
        {"nan_ist_text", "nan\\r", "f(x_n) als Funktion von x_n", 1},
    };
    for (const Auswahl& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string bildschirm = Bildschirm("d" + f.getippt);
        EXPECT_EQ(Wert(bildschirm, "d  -  Darstellung von:  "), f.ergebnis) << bildschirm;
    }
}

}  // namespace
