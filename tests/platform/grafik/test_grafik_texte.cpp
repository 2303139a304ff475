// The texts on the graphics screen for a screen reader: where each text call
// put its characters, a later text over the same cells in their place, in
// reading order, gone with the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "grafik/grafik.h"
#include "grafik/grafik_sichern.h"
#include "grafik/grafik_texte.h"

namespace {

using Zeilen = std::vector<std::string>;

Zeilen Gelesen() {
    char text[gr_texte_anzahl * (gr_text_zeichen + 1)];
    const int laenge = gr_texte_schreiben(text, sizeof text);
    EXPECT_EQ(laenge, int(std::strlen(text)));
    Zeilen zeilen;
    for (size_t von = 0; laenge > 0;) {
        const size_t bis = std::string(text).find('\n', von);
        zeilen.push_back(std::string(text).substr(von, bis - von));
        if (bis == std::string::npos) break;
        von = bis + 1;
    }
    return zeilen;
}

class Texte : public ::testing::Test {
   protected:
    void SetUp() override {
        gr_zuruecksetzen();
        gr_texte_aufzeichnen(true);
        int treiber = 0, modus = 0;
        gr_initgraph(&treiber, &modus, "c:.\\");
        ASSERT_EQ(gr_graphresult(), gr_ok);
        gr_settextjustify(gr_links, gr_unten);
    }
    void TearDown() override {
        gr_texte_aufzeichnen(false);
        gr_zuruecksetzen();
    }
};

void Text(int x, int y, const char* text) {
    gr_outtextxy(x, y, text);
}
void Zellen(int x, int y, const char* text) {
    gr_outtextxy_zellen(x, y, text, 0);
}

struct Fall {
    const char* name;
    std::function<void()> zeichnen;
    Zeilen soll;
};

TEST_F(Texte, WieSieDaStehen) {
    const Fall faelle[] = {
        {"eine Zeile", [] { Text(20, 40, "n  =0"); }, {"n  =0"}},
        // The readout rewrites only the cells that change.
        {"Ziffern ueberschrieben",
         [] {
             Zellen(20, 40, "x_n=0.25     ");
             Zellen(20 + 8 * 6, 40, "125");
         },
         {"x_n=0.125"}},
        // Blocks in the background colour blank cells, the text follows.
        {"Bloecke, dann kuerzer",
         [] {
             gr_setcolor(0);
             Text(20, 40, "\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB");
             gr_setcolor(15);
             Text(20, 40, "f=1.5");
         },
         {"f=1.5"}},
        {"davor und dahinter",
         [] {
             Zellen(100, 40, "34");
             Zellen(100 - 16, 40, "12");
             Zellen(100 + 16, 40, "56");
         },
         {"123456"}},
        // Not on the cells' grid, or in another row: a text of its own.
        {"daneben",
         [] {
             Text(20, 40, "abc");
             Text(21, 40, "x");
             Text(20, 50, "unten");
         },
         {"abc", "x", "unten"}},
        {"Lesereihenfolge",
         [] {
             Text(300, 60, "rechts");
             Text(20, 60, "links");
             Text(500, 10, "oben");
         },
         {"oben", "links", "rechts"}},
        // The stroked font and turned texts: only a text at their place
        // replaces them.
        {"Titel und Achse",
         [] {
             gr_settextstyle(1, gr_horizontal, 1);
             Text(200, 30, "Titel eins");
             Text(200, 30, "Titel zwei");
             gr_settextstyle(0, gr_vertikal, 1);
             Text(10, 300, "y-Achse");
         },
         {"Titel zwei", "y-Achse"}},
        {"nur Leeres", [] { Text(20, 40, "   "); }, {}},
        {"geloescht",
         [] {
             Text(20, 40, "weg");
             gr_cleardevice();
             Text(20, 60, "neu");
         },
         {"neu"}},
    };
    for (const Fall& f : faelle) {
        gr_cleardevice();
        gr_settextstyle(0, gr_horizontal, 1);
        f.zeichnen();
        EXPECT_EQ(Gelesen(), f.soll) << f.name;
    }
}

TEST_F(Texte, VersionNurBeiAenderung) {
    Zellen(20, 40, "x=0.5");
    const uint64_t v = gr_texte_version();
    Zellen(20 + 16, 40, "0.5");
    gr_line(0, 0, 639, 479);
    EXPECT_EQ(gr_texte_version(), v) << "the same characters again, and a line";
    Zellen(20 + 16, 40, "0.6");
    EXPECT_NE(gr_texte_version(), v);
}

// A view in the program's place draws its own texts; the program's return.
TEST_F(Texte, SichernUndZuruecklegen) {
    Text(20, 40, "n  =3");
    GrSicherung* s = gr_sichern();
    gr_cleardevice();
    Text(20, 40, "Sicht");
    const uint64_t v = gr_texte_version();
    gr_zuruecklegen(s);
    EXPECT_EQ(Gelesen(), Zeilen{"n  =3"});
    EXPECT_NE(gr_texte_version(), v);
}

// A full screen of texts: the oldest drop out, the lines and the buffer
// stay within their bounds.
TEST_F(Texte, GrenzenHalten) {
    const std::string lang(300, 'a');
    for (int i = 0; i < gr_texte_anzahl + 10; ++i) Text(0, 8 + 7 * i, lang.c_str());
    const Zeilen zeilen = Gelesen();
    ASSERT_EQ(int(zeilen.size()), gr_texte_anzahl);
    EXPECT_EQ(zeilen[0].size(), size_t(gr_text_zeichen));
    char klein[10];
    EXPECT_EQ(gr_texte_schreiben(klein, sizeof klein), 9);
    EXPECT_EQ(std::string(klein), std::string(9, 'a'));
    EXPECT_EQ(gr_texte_schreiben(klein, 0), 0);
}

TEST_F(Texte, AusGeschaltetNichts) {
    gr_texte_aufzeichnen(false);
    Text(20, 40, "n  =3");
    EXPECT_EQ(Gelesen(), Zeilen{});
}

}  // namespace
