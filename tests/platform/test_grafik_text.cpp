// Texts of the graphics library: placement, widths, fonts, clipping.
#include <gtest/gtest.h>

#include <string>

#include "platform/grafik.h"

namespace {

// Bounding box of the pixels of one colour; leer when there are none.
struct Kasten {
    int links = gr_breite, oben = gr_hoehe, rechts = -1, unten = -1;
    bool leer() const { return rechts < 0; }
    int breite() const { return rechts - links + 1; }
    int hoehe() const { return unten - oben + 1; }
    bool operator==(const Kasten&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Kasten& k) {
    return o << "(" << k.links << "," << k.oben << ")-(" << k.rechts << "," << k.unten << ")";
}

Kasten KastenVon(int farbe = 15) {
    Kasten k;
    for (int y = 0; y < gr_hoehe; ++y)
        for (int x = 0; x < gr_breite; ++x)
            if (gr_getpixel_absolut(x, y) == farbe) {
                k.links = std::min(k.links, x), k.rechts = std::max(k.rechts, x);
                k.oben = std::min(k.oben, y), k.unten = std::max(k.unten, y);
            }
    return k;
}

int Anzahl(int farbe) {
    int n = 0;
    for (int y = 0; y < gr_hoehe; ++y)
        for (int x = 0; x < gr_breite; ++x) n += gr_getpixel_absolut(x, y) == farbe;
    return n;
}

class GrafikText : public ::testing::Test {
protected:
    void SetUp() override {
        gr_zuruecksetzen();
        int treiber = 0, modus = 0;
        gr_initgraph(&treiber, &modus, "c:.\\");
        gr_graphresult();
    }
    void TearDown() override { gr_zuruecksetzen(); }
};

constexpr const char* zwei_bloecke = "\xDB\xDB";  // full blocks: the box is the cells

struct Platz {
    int richtung, groesse, h, v;
    Kasten kasten;  // of "██" at (300, 200)
};

const Platz plaetze[] = {
    // horizontal, w = 16 (32 at size 2), cell 8 (16) high
    {gr_horizontal, 1, gr_links, gr_oben, {300, 200, 315, 207}},
    {gr_horizontal, 1, gr_links, gr_unten, {300, 193, 315, 200}},
    {gr_horizontal, 1, gr_links, 1, {300, 196, 315, 203}},
    {gr_horizontal, 1, gr_mitte, gr_oben, {292, 200, 307, 207}},
    {gr_horizontal, 1, gr_mitte, gr_unten, {292, 193, 307, 200}},
    {gr_horizontal, 1, gr_rechts, gr_oben, {284, 200, 299, 207}},
    {gr_horizontal, 1, gr_rechts, 1, {284, 196, 299, 203}},
    {gr_horizontal, 2, gr_mitte, gr_unten, {284, 185, 315, 200}},
    // vertical: length along y, the 8-wide cells left of, around or right of x
    {gr_vertikal, 1, gr_links, gr_oben, {292, 200, 299, 215}},
    {gr_vertikal, 1, gr_links, gr_unten, {292, 185, 299, 200}},
    {gr_vertikal, 1, gr_links, 1, {292, 192, 299, 207}},
    {gr_vertikal, 1, gr_mitte, gr_oben, {296, 200, 303, 215}},
    {gr_vertikal, 1, gr_rechts, gr_oben, {300, 200, 307, 215}},
    {gr_vertikal, 1, gr_rechts, gr_unten, {300, 185, 307, 200}},
    {gr_vertikal, 2, gr_links, gr_oben, {284, 200, 299, 231}},
};

TEST_F(GrafikText, PlatzierungJeAusrichtung) {
    for (const Platz& p : plaetze) {
        SCOPED_TRACE("richtung " + std::to_string(p.richtung) + " groesse " +
                     std::to_string(p.groesse) + " h " + std::to_string(p.h) + " v " +
                     std::to_string(p.v));
        gr_cleardevice();
        gr_settextstyle(0, p.richtung, p.groesse);
        gr_settextjustify(p.h, p.v);
        gr_outtextxy(300, 200, zwei_bloecke);
        EXPECT_EQ(KastenVon(), p.kasten);
        EXPECT_EQ(Anzahl(15), 2 * 64 * p.groesse * p.groesse);
    }
}

TEST_F(GrafikText, SenkrechtLiestNachOben) {
    gr_settextstyle(0, gr_vertikal, 1);
    gr_settextjustify(gr_links, gr_oben);
    // The first character stands at the bottom.
    gr_outtextxy(100, 100, "\xDB ");
    EXPECT_EQ(KastenVon(), (Kasten{92, 108, 99, 115}));
    // Turned to the left: the top half of a glyph lies left, its left half at the bottom.
    gr_cleardevice();
    gr_outtextxy(100, 100, "\xDF");  // ▀
    EXPECT_EQ(KastenVon(), (Kasten{92, 100, 95, 107}));
    gr_cleardevice();
    gr_outtextxy(100, 100, "\xDD");  // ▌
    EXPECT_EQ(KastenVon(), (Kasten{92, 104, 99, 107}));
}

TEST_F(GrafikText, NurGesetztePunkteInDerAktuellenFarbe) {
    gr_setcolor(4);
    gr_outtextxy(50, 50, "\xDB");
    gr_setcolor(2);
    gr_outtextxy(50, 50, "-");
    int gruen = Anzahl(2);
    EXPECT_GT(gruen, 0);
    EXPECT_EQ(Anzahl(4) + gruen, 64);
}

TEST_F(GrafikText, TextImViewportGeschnittenRaenderEingeschlossen) {
    gr_setviewport(100, 100, 199, 199, 1);
    gr_outtextxy(-10, 95, "\xDB\xDB\xDB");  // absolute 90..113, rows 195..202
    EXPECT_EQ(KastenVon(), (Kasten{100, 195, 113, 199}));
    gr_cleardevice();
    gr_settextjustify(gr_links, gr_unten);
    gr_outtextxy(0, 5, "\xDB");  // rows -2..5 of the viewport
    EXPECT_EQ(KastenVon(), (Kasten{100, 100, 107, 105}));
}

TEST_F(GrafikText, TextbreiteFont0) {
    EXPECT_EQ(gr_textwidth(""), 0);
    EXPECT_EQ(gr_textwidth("--- Gib Taste! ---"), 144);
    gr_settextstyle(0, gr_vertikal, 3);
    EXPECT_EQ(gr_textwidth("abc"), 72);
}

TEST_F(GrafikText, UnbekannterFontWirdFont0Groesse1) {
    gr_settextstyle(4, gr_horizontal, 5);
    EXPECT_EQ(gr_graphresult(), gr_schrift_fehlt);
    EXPECT_EQ(gr_graphresult(), gr_ok);
    EXPECT_EQ(gr_textwidth("abcd"), 32);
    gr_outtextxy(10, 10, "\xDB");
    EXPECT_EQ(KastenVon(), (Kasten{10, 10, 17, 17}));
}

// The stroked font draws within the width it reports, on both sides.
TEST_F(GrafikText, StrichschriftBreiteUndLage) {
    gr_settextstyle(1, gr_horizontal, 2);
    const char* text = "Logistische Abbildung (\xE6=3.7)";
    int w = gr_textwidth(text);
    EXPECT_EQ(w, gr_textwidth("Logistische ") + gr_textwidth("Abbildung (\xE6=3.7)"));
    EXPECT_EQ(gr_textwidth("\xE6") * 2, gr_textwidth("\xE6\xE6"));
    gr_outtextxy(100, 100, text);
    Kasten links = KastenVon();
    EXPECT_GE(links.links, 100);
    EXPECT_LE(links.links, 104);
    EXPECT_LE(links.rechts, 100 + w - 1);
    EXPECT_GE(links.rechts, 100 + w - 6);
    gr_cleardevice();
    gr_settextjustify(gr_rechts, gr_oben);
    gr_outtextxy(600, 100, text);
    Kasten rechts = KastenVon();
    EXPECT_EQ(rechts.links - links.links, 600 - w - 100);
    // Twice the size, about twice the width.
    gr_settextstyle(1, gr_horizontal, 4);
    EXPECT_NEAR(gr_textwidth(text), 2 * w, 30);
}

// Capitals at the title's size: 12 to 14 pixels, and the title centred on its
// bottom at y = 15 stays between the screen's top and a frame on row 25.
TEST_F(GrafikText, StrichschriftTitelPasstUeberDenRahmen) {
    gr_settextstyle(1, gr_horizontal, 2);
    gr_settextjustify(gr_mitte, gr_unten);
    gr_outtextxy(100, 100, "HEB");
    Kasten versal = KastenVon();
    EXPECT_GE(versal.hoehe(), 12);
    EXPECT_LE(versal.hoehe(), 14);
    EXPECT_EQ(versal.unten, 100);  // bottom: the baseline on y

    gr_cleardevice();
    const char* titel = "Logistische Abbildung (\xE6=3.7, [gpqy]) \xB1";
    gr_outtextxy(325, 115, titel);  // once lower, to see what it would cut at the top
    Kasten tief = KastenVon();
    EXPECT_GE(tief.oben, 100);
    EXPECT_LE(tief.unten, 124);
    EXPECT_NEAR((tief.links + tief.rechts) / 2, 325, 3);
    gr_cleardevice();
    gr_outtextxy(325, 15, titel);
    Kasten titelkasten = KastenVon();
    EXPECT_EQ(titelkasten.oben, tief.oben - 100);
    EXPECT_EQ(titelkasten.unten, tief.unten - 100);
}

TEST_F(GrafikText, StrichschriftSenkrecht) {
    gr_settextstyle(1, gr_horizontal, 2);
    gr_outtextxy(100, 100, "Hx");
    Kasten waag = KastenVon();
    gr_cleardevice();
    gr_settextstyle(1, gr_vertikal, 2);
    gr_settextjustify(gr_rechts, gr_unten);
    gr_outtextxy(100, 300, "Hx");
    Kasten senk = KastenVon();
    EXPECT_EQ(senk.breite(), waag.hoehe());
    EXPECT_EQ(senk.hoehe(), waag.breite());
    EXPECT_LE(senk.unten, 300);
    EXPECT_GE(senk.links, 100);
}

}  // namespace
