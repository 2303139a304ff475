// A run's first two calls, the diagonal and the readout, against the screen
// the layout tables and the conversions fix.
#include "grafik/grafik.h"
#include "plot/kurv.h"
#include "plot_hilfe.h"

namespace {

const char* const titel = "Logistische Abbildung  a = 4";

Ruf Diagonale() {
    return Ruf{.x1 = -1, .y1 = -1, .x2 = 1, .y2 = 1, .aktion = 15, .farbe = 9,
               .titelfont = 1, .titelgroesse = 2, .titel = titel, .xachsentext = "x(n)",
               .yachsentext = "x(n+1)"};
}

Ruf Anzeige() {
    Ruf ruf = Diagonale();
    ruf.x1 = -0.9;
    ruf.y1 = 0.9;
    ruf.aktion = 16;
    ruf.xytext = "n = 0  ";
    return ruf;
}

// The opening step by step at the tables' positions for W = 639, H = 479;
// the diagonal from (0, 441) to (627, 0); the readout at plot pixel
// (T(31.35 + 0.5), 441 - T(418.95 + 0.5)) = (31, 22).
std::vector<uint8_t> SollBild() {
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    gr_cleardevice();
    gr_setlinestyle(0, 0, 1);
    gr_setcolor(2);
    gr_rectangle(12, 25, 639, 466);
    gr_outtextxy(12, 471, "<-- -1");
    gr_outtextxy(639 - 40, 471, "1 -->");
    gr_settextstyle(0, gr_vertikal, 1);
    gr_outtextxy(8, 466 - 48, "<-- -1");
    gr_outtextxy(8, 25, "1 -->");
    gr_settextstyle(0, gr_horizontal, 1);
    gr_settextjustify(gr_mitte, gr_unten);
    gr_settextstyle(1, gr_horizontal, 2);
    gr_outtextxy(325, 15, titel);
    gr_settextstyle(0, gr_horizontal, 1);
    gr_outtextxy(325, 479, "x(n)");
    gr_settextjustify(gr_links, gr_mitte);
    gr_settextstyle(0, gr_vertikal, 1);
    gr_outtextxy(8, 245, "x(n+1)");
    gr_settextjustify(gr_links, gr_unten);
    gr_settextstyle(0, gr_horizontal, 1);
    gr_setviewport(12, 25, 639, 466, 1);
    gr_setcolor(9);
    gr_line(0, 441, 627, 0);
    gr_setcolor(0);
    gr_outtextxy(31, 22, "\xDB\xDB\xDB\xDB\xDB\xDB\xDB");
    gr_setcolor(15);
    gr_outtextxy(31, 22, "n = 0  ");
    std::vector<uint8_t> bild = Bildschirm();
    gr_closegraph();
    gr_zuruecksetzen();
    return bild;
}

TEST_F(Plotdienst, GerahmteEroeffnungMitDiagonaleUndAnzeigeIstDasBildDerTabellen) {
    std::vector<uint8_t> soll = SollBild();
    EXPECT_EQ(Plot(Diagonale()), 2);  // both ends on the frame's corners
    EXPECT_EQ(Plot(Anzeige()), 0);
    EXPECT_TRUE(GleicheBilder(Bildschirm(), soll));

    // What the tables fix without any glyph: the frame, the diagonal's ends
    // on its corners, the readout's seven cells and nothing white beyond.
    for (int x = 12; x <= 639; ++x) {
        if (x != 12 && x != 639) {
            EXPECT_EQ(gr_getpixel_absolut(x, 25), 2) << x;
            EXPECT_EQ(gr_getpixel_absolut(x, 466), 2) << x;
        }
    }
    for (int y = 26; y < 466; ++y) {
        EXPECT_EQ(gr_getpixel_absolut(12, y), 2) << y;
        EXPECT_EQ(gr_getpixel_absolut(639, y), 2) << y;
    }
    EXPECT_EQ(gr_getpixel_absolut(12, 466), 9);
    EXPECT_EQ(gr_getpixel_absolut(639, 25), 9);
    Kasten weiss = Umriss(15, {0, 0, 639, 479});
    EXPECT_GE(weiss.x0, 12 + 31);
    EXPECT_GE(weiss.y0, 25 + 22 - 7);
    EXPECT_LE(weiss.x1, 12 + 31 + 39);
    EXPECT_LE(weiss.y1, 25 + 22);
}

// A run's next step rewrites the readout in place: the erase blanks the old
// text's cells under the new one, so they show the new text alone.
TEST_F(Plotdienst, NeuGeschriebeneAnzeigeLaesstKeineSpurDesAltenTextes) {
    std::vector<uint8_t> soll = SollBild();
    ASSERT_EQ(Plot(Diagonale()), 2);
    Ruf alt = Anzeige();
    alt.xytext = "x = 0.12345";
    ASSERT_EQ(Plot(alt), 0);
    ASSERT_EQ(Plot(Anzeige()), 0);
    std::vector<uint8_t> ist = Bildschirm();
    for (int y = 25 + 15; y <= 25 + 22; ++y) {
        for (int x = 12 + 31; x < 12 + 31 + 56; ++x) {
            size_t i = static_cast<size_t>(y) * gr_breite + x;
            EXPECT_EQ(ist[i], soll[i]) << x << ", " << y;
        }
    }
}

}  // namespace
