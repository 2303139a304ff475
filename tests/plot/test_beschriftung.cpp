// Range labels, title and captions of both layouts on the 640 x 480 screen:
// the service's screen against one drawn straight from the layout tables.
#include <cmath>
#include <string>

#include "grafik/grafik.h"
#include "kurv_intern.h"
#include "plot/kurv.h"
#include "plot_hilfe.h"

namespace {

struct Marken {
    std::string x_unten, x_oben, y_unten, y_oben;
};

struct Texte {
    const char* titel = "";
    int16_t titelfont = 0, titelgroesse = 1;
    const char* xachse = "";
    const char* yachse = "";
};

// The opening's screen from the tables' pixel positions (W = 639, H = 479).
std::vector<uint8_t> SollBild(bool gerahmt, const Marken& m, const Texte& t) {
    gr_zuruecksetzen();
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    gr_cleardevice();
    gr_setcolor(2);
    if (gerahmt) gr_rectangle(12, 25, 639, 466);
    else gr_rectangle(0, 0, 639, 479);
    const char* xo = m.x_oben.c_str();
    gr_outtextxy(gerahmt ? 12 : 10, gerahmt ? 471 : 470, m.x_unten.c_str());
    gr_outtextxy(gerahmt ? 639 - gr_textwidth(xo) : 630 - gr_textwidth(xo), gerahmt ? 471 : 469,
                 xo);
    gr_settextstyle(0, gr_vertikal, 1);
    int tw = gr_textwidth(m.y_unten.c_str());
    gr_outtextxy(gerahmt ? 8 : 12, gerahmt ? 466 - tw : 471 - tw, m.y_unten.c_str());
    gr_outtextxy(gerahmt ? 8 : 12, gerahmt ? 25 : 8, m.y_oben.c_str());
    gr_settextjustify(gr_mitte, gr_unten);
    gr_settextstyle(t.titelfont, gr_horizontal, t.titelgroesse);
    gr_outtextxy(gerahmt ? 325 : 319, gerahmt ? 15 : 22, t.titel);
    gr_settextstyle(0, gr_horizontal, 1);
    gr_outtextxy(gerahmt ? 325 : 319, gerahmt ? 479 : 477, t.xachse);
    gr_settextjustify(gr_links, gr_mitte);
    gr_settextstyle(0, gr_vertikal, 1);
    gr_outtextxy(gerahmt ? 8 : 12, gerahmt ? 245 : 239, t.yachse);
    std::vector<uint8_t> bild = Bildschirm();
    gr_closegraph();
    gr_zuruecksetzen();
    return bild;
}

struct Beschriftung {
    bool gerahmt;
    double minx, maxx, miny, maxy;
    int16_t stellenzahl;
    Marken marken;
};

class Beschriftungen : public Plotdienst, public ::testing::WithParamInterface<Beschriftung> {};

TEST_P(Beschriftungen, ZeigenDieGrenzenMitPfeilenAnIhrenTabellenplaetzen) {
    const Beschriftung& b = GetParam();
    std::vector<uint8_t> soll = SollBild(b.gerahmt, b.marken, Texte{});
    Ruf ruf{.aktion = static_cast<int16_t>(b.gerahmt ? 10 : 0), .minx = b.minx, .maxx = b.maxx,
            .miny = b.miny, .maxy = b.maxy, .stellenzahl = b.stellenzahl};
    ASSERT_EQ(Plot(ruf), 3);
    EXPECT_TRUE(GleicheBilder(Bildschirm(), soll));
}

const std::string lang_01 = "0.1000000000000000055511151231257827021182";
const std::string lang_03 = "0.2999999999999999888977697537484345957637";

INSTANTIATE_TEST_SUITE_P(
    Fenster, Beschriftungen,
    ::testing::Values(
        Beschriftung{true, -1, 1, -1, 1, 14, {"<-- -1", "1 -->", "<-- -1", "1 -->"}},
        Beschriftung{false, -1, 1, -1, 1, 14, {"<-- -1", "1 -->", "<-- -1", "1 -->"}},
        Beschriftung{true, 0.5138205128, 2, -3.5, 1e-5, 3,
                     {"<-- 0.514", "2 -->", "<-- -3.5", "1e-05 -->"}},
        Beschriftung{false, -123456.789, 1e300, 0, INFINITY, 3,
                     {"<-- -1.23e+05", "1e+300 -->", "<-- 0", "inf -->"}},
        Beschriftung{true, 1.0 / 3, 0.5, -0.5, 1.5, 14,
                     {"<-- 0.33333333333333", "0.5 -->", "<-- -0.5", "1.5 -->"}},
        // Digit counts beyond any sense are held to 1 and 40.
        Beschriftung{true, 0.5, 1.5, 0.5, 1.5, 0, {"<-- 0.5", "2 -->", "<-- 0.5", "2 -->"}},
        Beschriftung{true, 0.5, 1.5, 0.5, 1.5, -300, {"<-- 0.5", "2 -->", "<-- 0.5", "2 -->"}},
        Beschriftung{true, 0.1, 0.3, 0.1, 0.3, 32767,
                     {"<-- " + lang_01, lang_03 + " -->", "<-- " + lang_01, lang_03 + " -->"}}));

// Cells of font 0 by the library's placement: horizontal left/top puts the
// text's top left corner at the point, vertical left/top (reading upwards)
// puts its top end at the point's row and its column block left of it.
Kasten Waagrecht(int x, int y, int zeichen) { return {x, y, x + 8 * zeichen - 1, y + 7}; }
Kasten Senkrecht(int x, int y, int zeichen) { return {x - 8, y, x - 1, y + 8 * zeichen - 1}; }

Kasten Weiter(const Kasten& k, int rand) {
    return {k.x0 - rand, k.y0 - rand, k.x1 + rand, k.y1 + rand};
}

bool Innerhalb(const Kasten& innen, const Kasten& aussen) {
    return innen.x0 <= innen.x1 && innen.x0 >= aussen.x0 && innen.y0 >= aussen.y0 &&
           innen.x1 <= aussen.x1 && innen.y1 <= aussen.y1;
}

struct Marke {
    const char* name;
    Kasten zellen;
    Kasten suche;  // the cells and their surroundings, frame excluded
};

TEST_F(Plotdienst, GerahmteBeschriftungenStehenUnterUndLinksVomRahmenAnSeinenEnden) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10}), 3);
    const Marke marken[] = {
        {"x lower", Waagrecht(12, 471, 6), {8, 467, 70, 479}},
        {"x upper", Waagrecht(599, 471, 5), {590, 467, 639, 479}},
        {"y lower", Senkrecht(8, 418, 6), {0, 410, 11, 465}},
        {"y upper", Senkrecht(8, 25, 5), {0, 20, 11, 70}},
    };
    for (const Marke& m : marken) {
        SCOPED_TRACE(m.name);
        Kasten umriss = Umriss(2, m.suche);
        EXPECT_TRUE(Innerhalb(umriss, m.zellen)) << ::testing::PrintToString(umriss);
        // The arrows' ends reach close to the cells' ends.
        EXPECT_TRUE(Innerhalb(m.zellen, Weiter(umriss, 3))) << ::testing::PrintToString(umriss);
    }
}

TEST_F(Plotdienst, VollbildBeschriftungenStehenImRahmen) {
    ASSERT_EQ(Plot(Ruf{.aktion = 0}), 3);
    const Marke marken[] = {
        // The two lower labels touch in row 470, columns 10 and 11.
        {"x lower", Waagrecht(10, 470, 6), {12, 471, 70, 478}},
        {"x upper", Waagrecht(590, 469, 5), {580, 465, 638, 478}},
        {"y lower", Senkrecht(12, 423, 6), {1, 415, 11, 469}},
        {"y upper", Senkrecht(12, 8, 5), {1, 1, 16, 60}},
    };
    for (const Marke& m : marken) {
        SCOPED_TRACE(m.name);
        Kasten umriss = Umriss(2, m.suche);
        EXPECT_TRUE(Innerhalb(umriss, m.zellen)) << ::testing::PrintToString(umriss);
        EXPECT_TRUE(Innerhalb(m.zellen, Weiter(umriss, 3))) << ::testing::PrintToString(umriss);
    }
}

#define BLOCK2 "\xDB\xDB"

struct Lage {
    bool gerahmt;
    Texte texte;
};

class Ueberschriften : public Plotdienst, public ::testing::WithParamInterface<Lage> {};

TEST_P(Ueberschriften, TitelUndAchsentexteStehenAnIhrenTabellenplaetzen) {
    const Lage& l = GetParam();
    Marken marken = {"<-- -1", "1 -->", "<-- -1", "1 -->"};
    std::vector<uint8_t> soll = SollBild(l.gerahmt, marken, l.texte);
    Ruf ruf{.aktion = static_cast<int16_t>(l.gerahmt ? 10 : 3), .titelfont = l.texte.titelfont,
            .titelgroesse = l.texte.titelgroesse, .titel = l.texte.titel,
            .xachsentext = l.texte.xachse, .yachsentext = l.texte.yachse};
    ASSERT_EQ(Plot(ruf), 3);
    EXPECT_TRUE(GleicheBilder(Bildschirm(), soll));
}

INSTANTIATE_TEST_SUITE_P(
    Texte, Ueberschriften,
    ::testing::Values(
        Lage{true, {"Logistische Abbildung", 1, 2, "x(n)", "x(n+1)"}},
        Lage{false, {"Logistische Abbildung", 1, 2, "x(n)", "x(n+1)"}},
        Lage{true, {"Titel in Schrift 0", 0, 1, "n", "x(n)"}},
        Lage{true, {"Gross", 0, 3, "", "Achse"}},
        // A font that cannot be loaded: the title in font 0 at size 1.
        Lage{true, {"Ohne Schriftdatei", 7, 2, "n", "x"}}));

// With full blocks the cells of font 0 show whole: centred on the plot area's
// middle column (325) with the bottom on row 15 and 479, the y caption
// centred on row 245 in the column block left of x = 8.
TEST_F(Plotdienst, GerahmterTitelUndAchsentexteMittigUeberDerPlotflaeche) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10, .titel = BLOCK2, .xachsentext = BLOCK2 BLOCK2,
                       .yachsentext = BLOCK2 "\xDB"}),
              3);
    EXPECT_EQ(Umriss(2, {0, 0, 639, 24}), (Kasten{317, 8, 332, 15}));
    EXPECT_EQ(Umriss(2, {200, 467, 450, 479}), (Kasten{309, 472, 340, 479}));
    EXPECT_EQ(Umriss(2, {0, 100, 11, 400}), (Kasten{0, 233, 7, 256}));
}

}  // namespace
