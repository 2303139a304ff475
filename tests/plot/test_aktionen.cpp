// The drawing actions: conversion and inside test of each, unknown codes,
// lines leaving the plot, far and non-finite points, the text action.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "grafik/grafik.h"
#include "kurv_intern.h"
#include "plot/kurv.h"
#include "plot_hilfe.h"

namespace {

// An 8 x 8 cell of font 0 whose bottom left pixel is (px, py).
std::vector<Pixel> Zelle(int px, int py) {
    std::vector<Pixel> pixel;
    for (int y = py - 7; y <= py; ++y) {
        for (int x = px; x < px + 8; ++x) pixel.push_back({x, y});
    }
    return pixel;
}

// The result is 0 when the position passes the action's own inside test and 2 when it does not;
// pixel can be filled even with 2, as for a line point on the frame.
struct Fall {
    const char* name;
    int16_t aktion;
    double x, y;
    int16_t ergebnis;
    std::vector<Pixel> pixel;  // plot-area pixels lit in colour 14
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Umrechnung : public Plotdienst, public ::testing::WithParamInterface<Fall> {};

// In the window 0..627 x 0..441 the quotients are the world values; row
// maxpy - T(y + 0.5) for rounding, maxpy - T(y) for truncation.
TEST_P(Umrechnung, JedeAktionRechnetUndPrueftWieIhreEigene) {
    const Fall& f = GetParam();
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    // Both ends get the same point, so a line shrinks to one pixel and compares with the point
    // actions.
    Ruf ruf = PixelFenster(f.aktion, f.x, f.y, f.x, f.y);
    // A full block lights its whole cell, which makes the text action's position readable from the
    // pixels.
    ruf.xytext = "\xDB";
    ruf.xytextfarbe = 14;
    EXPECT_EQ(Plot(ruf), f.ergebnis);
    std::vector<Pixel> soll = f.pixel;
    std::sort(soll.begin(), soll.end());
    EXPECT_EQ(FlaechenPixel(14), soll);
}

// The pairs around one half tell rounding from truncation: x = 2.5 gives column T(3.0) = 3 for the
// point but T(2.5) = 2 for the double point. At x = -0.7 both reach column 0, which the point's
// test rejects as frame and the double's accepts. The dot truncates y as well: 441 - T(10.9) =
// 431, with its second row below at 432.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Umrechnung,
    ::testing::Values(
        Fall{"point rounds half up", 11, 2.5, 10, 0, {{3, 431}}},
        Fall{"point rounds below half down", 11, 2.49, 10, 0, {{2, 431}}},
        Fall{"point at minx miny is on the frame", 11, 0, 0, 2, {}},
        Fall{"point just inside the corner", 11, 0.5, 0.5, 0, {{1, 440}}},
        Fall{"point just left of minx", 11, -0.7, 10, 2, {}},
        Fall{"point on the right frame", 11, 626.5, 10, 2, {}},
        Fall{"point on the top frame", 11, 10, 440.5, 2, {}},
        Fall{"point beside the top right corner", 11, 626.4, 440.4, 0, {{626, 1}}},
        Fall{"double truncates x", 12, 2.5, 10, 0, {{2, 431}, {3, 431}}},
        Fall{"double below half", 12, 2.49, 10, 0, {{2, 431}, {3, 431}}},
        Fall{"double just left of minx counts", 12, -0.7, 10, 0, {{0, 431}, {1, 431}}},
        Fall{"double one pixel left of minx", 12, -1, 10, 2, {}},
        Fall{"double reaches the right frame", 12, 626.9, 10, 0, {{626, 431}, {627, 431}}},
        Fall{"double on the right frame", 12, 627, 10, 2, {}},
        Fall{"double rounds y", 12, 5, 0.5, 0, {{5, 440}, {6, 440}}},
        Fall{"double on the bottom frame", 12, 5, 0.49, 2, {}},
        Fall{"dot at minx miny", 14, 0, 0, 2, {}},
        Fall{"dot partly on the frame", 14, 0, 1.5, 0, {{0, 440}, {1, 440}, {0, 441}, {1, 441}}},
        Fall{"dot truncates", 14, 2.5, 10.9, 0, {{2, 431}, {3, 431}, {2, 432}, {3, 432}}},
        Fall{"dot below half", 14, 2.49, 10, 0, {{2, 431}, {3, 431}, {2, 432}, {3, 432}}},
        Fall{"dot on the top frame row", 14, 3, 441.9, 0, {{3, 0}, {4, 0}, {3, 1}, {4, 1}}},
        Fall{"dot above the frame", 14, 3, 442, 2, {}},
        Fall{"dot just left of minx", 14, -0.7, 10, 0, {{0, 431}, {1, 431}, {0, 432}, {1, 432}}},
        Fall{"line rounds half up", 15, 2.5, 10, 0, {{3, 431}}},
        Fall{"line below half", 15, 2.49, 10, 0, {{2, 431}}},
        Fall{"line on the frame is drawn", 15, 0, 10, 2, {{0, 431}}},
        Fall{"text rounds half up", 16, 2.5, 10, 0, Zelle(3, 431)},
        Fall{"text below half", 16, 2.49, 10, 0, Zelle(2, 431)}));

TEST_F(Plotdienst, CodesOhneAktionZeichnenNichts) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    std::vector<uint8_t> vorher = Bildschirm();
    // Even 10, which opened the plot, changes nothing once it is open, and the extremes of int16_t
    // must fall through too.
    for (int16_t code : {0, 3, 7, 8, 9, 10, 13, 17, 20, 21, 26, -2, -11, 32767, -32768}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Plot(PixelFenster(code, 100, 100, 200, 200)), 3);
    }
    EXPECT_TRUE(GleicheBilder(Bildschirm(), vorher));
}

// A result of 0 needs both ends inside; a line that is cut or touches the frame gives 2 though its
// visible part is drawn.
struct Strecke {
    const char* name;
    double x1, y1, x2, y2;
    int16_t ergebnis;
    std::vector<Pixel> pixel;
};

void PrintTo(const Strecke& s, std::ostream* os) { *os << s.name; }

std::vector<Pixel> Waagrecht(int x0, int x1, int y) {
    std::vector<Pixel> pixel;
    for (int x = x0; x <= x1; ++x) pixel.push_back({x, y});
    return pixel;
}

std::vector<Pixel> Senkrecht(int x, int y0, int y1) {
    std::vector<Pixel> pixel;
    for (int y = y0; y <= y1; ++y) pixel.push_back({x, y});
    return pixel;
}

// From (x, y) up and to the right to the top frame row.
std::vector<Pixel> Schraeg(int x, int y) {
    std::vector<Pixel> pixel;
    // From (100, 341) the last step is k = 341, giving (441, 0), so the line leaves through the
    // top before column 627.
    for (int k = 0; k <= y; ++k) pixel.push_back({x + k, y - k});
    return pixel;
}

class Linien : public Plotdienst, public ::testing::WithParamInterface<Strecke> {};

// Row 341 is world y 100, column 100 world x 100; the viewport's clipping
// keeps the frame's own lines.
TEST_P(Linien, NurDerSichtbareTeilWirdGezeichnet) {
    const Strecke& s = GetParam();
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    EXPECT_EQ(Plot(PixelFenster(15, s.x1, s.y1, s.x2, s.y2)), s.ergebnis);
    std::vector<Pixel> soll = s.pixel;
    std::sort(soll.begin(), soll.end());
    // The whole screen is searched, so a pixel drawn beyond the plot area would show up as an
    // extra one.
    EXPECT_EQ(FlaechenPixel(14), soll);
}

// 2^1000: far ends whose differences are exact, so the cut is too.
constexpr double gross = 0x1p1000, unend = INFINITY;
constexpr double keine = std::numeric_limits<double>::quiet_NaN();

// One infinite end still gives a direction from the finite end, so the visible part is expected;
// two infinite ends or a NaN leave nothing to draw. The upright line from (100, 2^1000) to (101,
// -2^1000) crosses the window at its midpoint, where x is 100.5, and rounding puts every row in
// column 101.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Linien,
    ::testing::Values(
        Strecke{"inside", 100, 100, 200, 100, 0, Waagrecht(100, 200, 341)},
        Strecke{"ending on the left frame", 0, 100, 100, 100, 2, Waagrecht(0, 100, 341)},
        Strecke{"leaving to the right", 100, 100, 700, 100, 2, Waagrecht(100, 627, 341)},
        Strecke{"leaving downwards", 100, 100, 100, -50, 2, Senkrecht(100, 341, 441)},
        Strecke{"to a far 16-bit end", 100, 100, 30000, 100, 2, Waagrecht(100, 627, 341)},
        Strecke{"to a huge end", 100, 100, gross, 100, 2, Waagrecht(100, 627, 341)},
        Strecke{"from a huge end", -gross, 100, 100, 100, 2, Waagrecht(0, 100, 341)},
        Strecke{"to an infinite end", 100, 100, unend, 100, 2, Waagrecht(100, 627, 341)},
        Strecke{"down to minus infinity", 100, 100, 100, -unend, 2, Senkrecht(100, 341, 441)},
        Strecke{"from infinity", -unend, 100, 100, 100, 2, Waagrecht(0, 100, 341)},
        Strecke{"diagonal to infinity", 100, 100, unend, unend, 2, Schraeg(100, 341)},
        Strecke{"diagonal to a huge end", 100, 100, gross, gross, 2, Schraeg(100, 341)},
        Strecke{"across between huge ends", -1e308, 200, 1e308, 200, 2, Waagrecht(0, 627, 241)},
        // An orbit jumping from far above to far below: nearly upright,
        // through the whole height.
        Strecke{"upright between huge ends", 100, gross, 101, -gross, 2, Senkrecht(101, 0, 441)},
        Strecke{"far away entirely", gross, gross, 2 * gross, gross, 2, {}},
        Strecke{"NaN end", 100, 100, keine, 100, 2, {}},
        Strecke{"NaN start", 100, keine, 200, 100, 2, {}},
        Strecke{"both ends infinite", -unend, 100, unend, 100, 2, {}}));

// Quotients that overflow a double: the far end is taken in long double,
// the near end keeps its pixel.
TEST_F(Plotdienst, LinieMitUeberlaufendemQuotientenZeigtIhrenSichtbarenTeil) {
    Ruf ruf = PixelFenster(10);
    // One column is now 1e-300 world units: 100e-300 lands on column 100, while 1e10 / 1e-300 =
    // 1e310 exceeds the largest double, about 1.8e308.
    ruf.maxx = 627e-300;
    ASSERT_EQ(Plot(ruf), 3);
    ruf.aktion = 15;
    ruf.x1 = 100e-300;
    ruf.y1 = 100;
    ruf.x2 = 1e10;
    ruf.y2 = 100;
    EXPECT_EQ(Plot(ruf), 2);
    EXPECT_EQ(FlaechenPixel(14), Waagrecht(100, 627, 341));
}

// Whatever the values, no action may crash, convert out of range or hang.
TEST_F(Plotdienst, KeinWertBrichtEineAktion) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    // 32767.6 rounds to 32768, one past int16_t; 5e-324 is the smallest positive double; 1.7e308
    // lies close to the largest, so its difference from -1e308 overflows.
    const double werte[] = {0.5,   300,     -0.0,    32767.6, -32768.6, 1e5,
                            -3e4,  1e300,   -1e308,  1.7e308, 5e-324,   unend,
                            -unend, keine};
    for (int16_t aktion : {11, 12, 14, 15, 16}) {
        for (double x1 : werte) {
            for (double y1 : werte) {
                for (double x2 : {300.0, -1e300, unend, keine}) {
                    // With -x2 as y2 the far end also takes (-1e300, 1e300) and opposite
                    // infinities; 5 actions, 14 by 14 starts and 4 ends make 3920 calls.
                    Ruf ruf = PixelFenster(aktion, x1, y1, x2, -x2);
                    ruf.xytext = "n = 1";
                    int16_t ergebnis = Plot(ruf);
                    EXPECT_TRUE(ergebnis == 0 || ergebnis == 2) << aktion << " " << x1 << " " << y1;
                }
            }
        }
    }
    // Also the window of later calls.
    for (double minx : {unend, -unend, keine, 1e308, -1e308}) {
        Ruf ruf = PixelFenster(15, 1e308, -1e308, 5, 5);
        // maxx stays 627, so 1e308 gives a reversed window, and the infinities and NaN a width
        // that is not finite; the line then counts as outside, while the text still returns 0.
        ruf.minx = minx;
        ruf.miny = -minx;
        EXPECT_EQ(Plot(ruf), 2);
        ruf.aktion = 16;
        EXPECT_EQ(Plot(ruf), 0);
    }
}

// A text's cells at plot pixel (1, 141), bottom left: world (0.5, 300).
Ruf TextRuf(const std::string& text, int16_t farbe) {
    // The Ruf carries a bare pointer, so the text is kept in static storage. The four slots are
    // reused in turn: a Ruf's text holds through three further calls, and the fourth overwrites
    // it.
    static std::string halter[4];
    static int naechster = 0;
    std::string& t = halter[naechster++ % 4];
    t = text;
    Ruf ruf = PixelFenster(16, 0.5, 300);
    ruf.xytext = t.c_str();
    ruf.xytextfarbe = farbe;
    return ruf;
}

std::string Bloecke(int n) { return std::string(n, '\xDB'); }

TEST_F(Plotdienst, TextLoeschtHoechstensSiebzigZellen) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    ASSERT_EQ(Plot(TextRuf(Bloecke(77), 14)), 0);
    // The left edge is screen column 12 + 1 = 13, and 77 cells of 8 end at 13 + 616 - 1 = 628; the
    // bottom row is 25 + 141 = 166.
    ASSERT_EQ(Umriss(14, {0, 0, 639, 479}), (Kasten{13, 159, 628, 166}));
    EXPECT_EQ(Plot(TextRuf(std::string(80, ' '), 15)), 0);
    // Cells 0 to 69 (columns 1 to 560) black, 70 to 76 left as they were.
    EXPECT_EQ(Umriss(14, {0, 0, 639, 479}), (Kasten{rand_x + 561, 159, rand_x + 616, 166}));
    EXPECT_EQ(static_cast<int>(PixelDerFarbe(14).size()), 7 * 64);
}

// Clearing covers just the new text's own cells: one block replaces columns 13 to 20, and four of
// the five old cells stay from 21 to 52.
TEST_F(Plotdienst, KuerzererTextLaesstDasEndeDesLaengerenStehen) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    ASSERT_EQ(Plot(TextRuf(Bloecke(5), 14)), 0);
    EXPECT_EQ(Plot(TextRuf("\xDB", 9)), 0);
    EXPECT_EQ(Umriss(9, {0, 0, 639, 479}), (Kasten{13, 159, 20, 166}));
    EXPECT_EQ(Umriss(14, {0, 0, 639, 479}), (Kasten{21, 159, 52, 166}));
    EXPECT_EQ(static_cast<int>(PixelDerFarbe(14).size()), 4 * 64);
}

TEST_F(Plotdienst, TextMitSchlussleerzeichenLeertWeitereZellen) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    ASSERT_EQ(Plot(TextRuf(Bloecke(5), 14)), 0);
    EXPECT_EQ(Plot(TextRuf("\xDB  ", 9)), 0);
    // Three characters clear 3 * 8 = 24 columns, so the old blocks start again at 13 + 24 = 37.
    EXPECT_EQ(Umriss(14, {0, 0, 639, 479}), (Kasten{37, 159, 52, 166}));
}

TEST_F(Plotdienst, LeererTextLoeschtUndZeichnetNichts) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    ASSERT_EQ(Plot(TextRuf(Bloecke(5), 14)), 0);
    std::vector<uint8_t> vorher = Bildschirm();
    EXPECT_EQ(Plot(TextRuf("", 15)), 0);
    EXPECT_TRUE(GleicheBilder(Bildschirm(), vorher));
}

// Unlike the point and line actions, the text action reports 0 even when its position is off the
// plot or not a number.
TEST_F(Plotdienst, TextAusserhalbOderOhnePunktZeichnetNichtsUndGibtNull) {
    ASSERT_EQ(Plot(PixelFenster(10)), 3);
    std::vector<uint8_t> vorher = Bildschirm();
    for (double y : {-100.0, 1e6, 1e300, unend, -unend, keine}) {
        SCOPED_TRACE(y);
        // Ten blocks are 80 columns wide, so from column -100 they still end left of the plot and
        // cannot reach into it.
        Ruf ruf = TextRuf(Bloecke(10), 14);
        ruf.y1 = y;
        EXPECT_EQ(Plot(ruf), 0);
        ruf.y1 = 300;
        ruf.x1 = y;
        EXPECT_EQ(Plot(ruf), 0);
    }
    EXPECT_TRUE(GleicheBilder(Bildschirm(), vorher));
}

}  // namespace
