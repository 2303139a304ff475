// The graphics library: mode and errors, pixels, lines, rectangles, viewport.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bildschirm/bildschirm.h"
#include "grafik/grafik.h"
#include "grafik_bild.h"
#include "maschine/backend.h"

namespace {

using Punkte = std::set<std::pair<int, int>>;

// Every pixel of the screen that is not black.
Punkte Gesetzt() {
    Punkte p;
    for (int y = 0; y < gr_hoehe; ++y)
        for (int x = 0; x < gr_breite; ++x)
            if (gr_getpixel_absolut(x, y) != 0) p.insert({x, y});
    return p;
}

class Grafik : public ::testing::Test {
protected:
    void SetUp() override {
        gr_zuruecksetzen();
        int treiber = 0, modus = 0;
        gr_initgraph(&treiber, &modus, "c:.\\");
        ASSERT_EQ(gr_graphresult(), gr_ok);
    }
    void TearDown() override { gr_zuruecksetzen(); }
};

TEST_F(Grafik, InitgraphLoeschtUndSetztAllesZurueck) {
    gr_setcolor(4);
    gr_setlinestyle(0, 0, 3);
    gr_settextstyle(0, gr_vertikal, 3);
    gr_settextjustify(gr_rechts, gr_unten);
    gr_setviewport(100, 100, 200, 200, 1);
    gr_line(0, 0, 50, 50);
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "c:.\\");
    EXPECT_EQ(gr_graphresult(), gr_ok);
    EXPECT_GT(treiber, 0);
    EXPECT_TRUE(gr_grafikmodus());
    EXPECT_TRUE(Gesetzt().empty());
    // Colour 15, thin, whole screen: a line along the top row covers exactly it.
    gr_line(0, 0, gr_getmaxx(), 0);
    Punkte p = Gesetzt();
    EXPECT_EQ(p.size(), size_t(gr_breite));
    EXPECT_EQ(gr_getpixel_absolut(639, 0), 15);
    EXPECT_EQ(gr_getpixel_absolut(0, 1), 0);
    // Font 0, horizontal, size 1, left/top.
    gr_cleardevice();
    gr_outtextxy(0, 0, "\xDB");
    p = Gesetzt();
    EXPECT_EQ(p.size(), 64u);
    EXPECT_EQ(*p.rbegin(), std::make_pair(7, 7));
}

TEST_F(Grafik, MasseUndSchliessen) {
    EXPECT_EQ(gr_getmaxx(), 639);
    EXPECT_EQ(gr_getmaxy(), 479);
    gr_closegraph();
    EXPECT_FALSE(gr_grafikmodus());
}

TEST_F(Grafik, GraphresultWirdBeimLesenGeloescht) {
    gr_settextstyle(7, 0, 1);
    EXPECT_EQ(gr_graphresult(), gr_schrift_fehlt);
    EXPECT_EQ(gr_graphresult(), gr_ok);
}

TEST(GrafikMeldungen, EigeneTexte) {
    EXPECT_STREQ(gr_grapherrormsg(0), "Kein Fehler");
    EXPECT_STREQ(gr_grapherrormsg(gr_keine_grafik), "Keine Grafikkarte gefunden");
    EXPECT_STREQ(gr_grapherrormsg(gr_schrift_fehlt), "Zeichensatzdatei nicht gefunden");
    EXPECT_STREQ(gr_grapherrormsg(-5), "Grafikfehler (-5)");
    EXPECT_STREQ(gr_grapherrormsg(INT_MIN), "Grafikfehler (-2147483648)");
}

void Keine() {}
int KeineTaste(bool) { return -1; }
void KeinTon(unsigned) {}
const Backend ohne_grafik = {"ohne Grafik", KeineTaste, Keine, KeinTon,
                             Keine,         KeinTon,    Keine, false};

TEST(GrafikOhneAdapter, InitgraphScheitert) {
    gr_zuruecksetzen();
    const Backend* vorher = &backend();
    backend_setzen(&ohne_grafik);
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "c:.\\");
    backend_setzen(vorher);
    EXPECT_LT(treiber, 0);
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_EQ(gr_graphresult(), gr_keine_grafik);
    EXPECT_EQ(gr_graphresult(), gr_ok);
    gr_zuruecksetzen();
}

TEST_F(Grafik, JedeAenderungZaehltAlsNeuesBild) {
    uint64_t v = bild_version();
    gr_putpixel(1, 1, 3);
    EXPECT_GT(bild_version(), v);
    v = bild_version();
    gr_closegraph();
    EXPECT_GT(bild_version(), v);
}

TEST_F(Grafik, PutpixelRelativZumViewportUndGeschnitten) {
    gr_setviewport(100, 50, 199, 149, 1);
    gr_putpixel(0, 0, 9);
    gr_putpixel(99, 99, 10);
    gr_putpixel(100, 0, 11);    // right of the viewport
    gr_putpixel(-1, 0, 11);
    gr_putpixel(INT_MAX, INT_MIN, 11);
    EXPECT_EQ(Gesetzt(), (Punkte{{100, 50}, {199, 149}}));
    EXPECT_EQ(gr_getpixel_absolut(100, 50), 9);
    EXPECT_EQ(gr_getpixel_absolut(199, 149), 10);
    // Without clipping only the screen's edge cuts.
    gr_setviewport(630, 470, 639, 479, 0);
    gr_putpixel(-630, -470, 12);
    gr_putpixel(10, 0, 12);
    gr_putpixel(0, 10, 12);
    EXPECT_EQ(gr_getpixel_absolut(0, 0), 12);
    EXPECT_EQ(Gesetzt().size(), 3u);
}

TEST_F(Grafik, CleardeviceLoeschtDenGanzenSchirm) {
    gr_line(0, 0, 639, 479);
    gr_setviewport(10, 10, 20, 20, 1);
    gr_cleardevice();
    EXPECT_TRUE(Gesetzt().empty());
}

TEST_F(Grafik, RechteckAufDemRand) {
    gr_setcolor(14);
    gr_rectangle(12, 25, 639, 466);
    Punkte p = Gesetzt();
    EXPECT_EQ(p.size(), size_t(2 * (639 - 12 + 1) + 2 * (466 - 25 - 1)));
    for (auto [x, y] : p) EXPECT_TRUE(x == 12 || x == 639 || y == 25 || y == 466) << x << "," << y;
    EXPECT_EQ(gr_getpixel_absolut(12, 466), 14);
    EXPECT_EQ(gr_getpixel_absolut(639, 25), 14);
}

TEST_F(Grafik, RechteckImViewportGeschnitten) {
    gr_setviewport(100, 100, 199, 199, 1);
    // Left and right edge outside the viewport, the bottom edge on its last row.
    gr_rectangle(-10, 50, 150, 99);
    Punkte erwartet;
    for (int x = 100; x <= 199; ++x) erwartet.insert({x, 150}), erwartet.insert({x, 199});
    EXPECT_EQ(Gesetzt(), erwartet);
}

struct Strecke {
    int x1, y1, x2, y2;
};

// Lines crossing, touching and running along the edges of the viewport
// (100, 80)-(300, 200), in both directions; slopes of exactly 1/2 and 2 put
// a step right on an edge.
const Strecke strecken[] = {
    {0, 0, 639, 479},   {639, 0, 0, 479},   {50, 80, 400, 80},  {400, 200, 50, 200},
    {100, 0, 100, 479}, {300, 479, 300, 0}, {0, 150, 639, 163}, {90, 60, 320, 230},
    {99, 79, 301, 201}, {200, 0, 213, 479}, {301, 10, 301, 300}, {60, 210, 350, 215},
    {150, 120, 250, 170}, {40, 190, 360, 75}, {299, 81, 101, 199}, {0, 79, 639, 81},
    {150, 60, 250, 110}, {250, 230, 50, 130}, {90, 100, 110, 140}, {310, 190, 290, 150},
};

TEST_F(Grafik, GeschnitteneLinieHatDieselbenPunkte) {
    for (bool dick : {false, true}) {
        for (const Strecke& s : strecken) {
            SCOPED_TRACE(std::to_string(s.x1) + "," + std::to_string(s.y1) + " - " +
                         std::to_string(s.x2) + "," + std::to_string(s.y2) + (dick ? " dick" : ""));
            gr_setlinestyle(0, 0, dick ? 3 : 1);
            gr_setviewport(0, 0, 639, 479, 1);
            gr_cleardevice();
            gr_line(s.x1, s.y1, s.x2, s.y2);
            Punkte erwartet;
            for (auto [x, y] : Gesetzt())
                if (x >= 100 && x <= 300 && y >= 80 && y <= 200) erwartet.insert({x, y});
            gr_cleardevice();
            gr_setviewport(100, 80, 300, 200, 1);
            gr_line(s.x1 - 100, s.y1 - 80, s.x2 - 100, s.y2 - 80);
            EXPECT_EQ(Gesetzt(), erwartet);
        }
    }
}

TEST_F(Grafik, LinieEndpunkteUndSchritte) {
    gr_line(10, 10, 20, 13);
    Punkte p = Gesetzt();
    EXPECT_EQ(p.size(), 11u);  // one pixel a column
    EXPECT_TRUE(p.count({10, 10}) && p.count({20, 13}));
    gr_cleardevice();
    gr_line(5, 5, 5, 5);
    EXPECT_EQ(Gesetzt(), (Punkte{{5, 5}}));
}

TEST_F(Grafik, DickeLinieDreiPunkteQuer) {
    gr_setlinestyle(0, 0, 3);
    gr_line(10, 10, 20, 10);
    gr_line(50, 10, 50, 20);
    Punkte p = Gesetzt();
    EXPECT_EQ(p.size(), 33u + 33u);
    for (int x = 10; x <= 20; ++x)
        EXPECT_TRUE(p.count({x, 9}) && p.count({x, 10}) && p.count({x, 11}));
    for (int y = 10; y <= 20; ++y)
        EXPECT_TRUE(p.count({49, y}) && p.count({50, y}) && p.count({51, y}));
}

// Lines wholly inside the window take a shorter way than clipped ones; the
// operation list (for --svg) keeps every line on the clipping way. Both
// must light the same pixels, in every octant, thin and thick, on and next
// to the window's edges.
TEST_F(Grafik, LinieInnenWieGeschnitten) {
    std::mt19937 zufall(7);
    auto zahl = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(zufall); };
    for (int runde = 0; runde < 60; ++runde) {
        const int links = zahl(0, 300), oben = zahl(0, 200);
        const int rechts = zahl(links, 639), unten = zahl(oben, 479);
        const bool clip = runde % 5 != 0, kurz = runde % 2 == 0;
        std::vector<std::vector<int>> linien;
        // Half of the ends on an edge of the window or a pixel beside it.
        auto ende = [&](int breite, int um, int w) {
            if (zahl(0, 1)) return (zahl(0, 1) ? -1 : breite - 1) + zahl(-1, 1);
            return um + zahl(-w, w);
        };
        for (int i = 0; i < 40; ++i) {
            const int w = kurz ? 6 : 700;
            const int x1 = ende(rechts - links + 1, zahl(0, rechts - links), 3);
            const int y1 = ende(unten - oben + 1, zahl(0, unten - oben), 3);
            const int x2 = ende(rechts - links + 1, x1, w), y2 = ende(unten - oben + 1, y1, w);
            linien.push_back({x1, y1, x2, y2, zahl(1, 15), zahl(0, 1)});
        }
        const auto bilder = OhneUndMitOps([&] {
            gr_setviewport(links, oben, rechts, unten, clip);
            for (const auto& l : linien) {
                gr_setcolor(l[4]);
                gr_setlinestyle(0, 0, l[5] ? 3 : 1);
                gr_line(l[0], l[1], l[2], l[3]);
            }
        });
        SCOPED_TRACE("runde " + std::to_string(runde));
        EXPECT_TRUE(bilder[0] == bilder[1]);
        EXPECT_NE(std::count(bilder[0].begin(), bilder[0].end(), 0), gr_hoehe * gr_breite);
    }
}

TEST_F(Grafik, RiesigeKoordinatenSicher) {
    gr_line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // exactly the diagonal x = y
    Punkte erwartet;
    for (int k = 0; k < gr_hoehe; ++k) erwartet.insert({k, k});
    EXPECT_EQ(Gesetzt(), erwartet);

    // Slope 2 / 2^32: the screen's part lies in the middle half, on row 6.
    gr_cleardevice();
    gr_line(INT_MIN, 5, INT_MAX, 7);
    erwartet.clear();
    for (int x = 0; x < gr_breite; ++x) erwartet.insert({x, 6});
    EXPECT_EQ(Gesetzt(), erwartet);

    // Far outside in every direction, thick, in a viewport whose offset would
    // overflow an int: nothing visible, nothing breaks.
    gr_cleardevice();
    gr_setlinestyle(0, 0, 3);
    gr_setviewport(600, 400, 639, 479, 1);
    gr_line(INT_MAX, INT_MAX, INT_MAX, INT_MIN);
    gr_line(INT_MIN, INT_MAX, INT_MAX, INT_MAX - 1);
    gr_line(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    gr_rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(Gesetzt().empty());
    gr_line(INT_MIN, 0, INT_MAX, 0);  // thick across the viewport's top row: rows 0 and 1 of it
    EXPECT_EQ(Gesetzt().size(), size_t(2 * 40));
}

TEST_F(Grafik, UngueltigerViewportBleibtBeimAlten) {
    gr_setviewport(100, 100, 199, 199, 1);
    gr_setviewport(300, 10, 200, 20, 1);
    EXPECT_NE(gr_graphresult(), gr_ok);
    gr_putpixel(0, 0, 5);
    EXPECT_EQ(gr_getpixel_absolut(100, 100), 5);
}

}  // namespace
