// Texts of the graphics library: placement, widths, fonts, clipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafik/grafik.h"
#include "grafik_bild.h"
#include "schriften/schriften.h"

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

// A stroked glyph wholly inside the clip window is drawn from a list of its
// pixels, kept per size and direction; with the operation list on (--svg) it
// is drawn stroke by stroke. Both must give the same pixels for every glyph,
// at every size, in both directions, and where the window cuts it.
TEST_F(GrafikText, StrichglyphenAusDerListeWieStrichweise) {
    std::string alle;
    for (int c = 1; c < 256; ++c) alle.push_back(char(c));
    for (int richtung : {gr_horizontal, gr_vertikal}) {
        for (int groesse = 1; groesse <= 10; ++groesse) {
            SCOPED_TRACE("size " + std::to_string(groesse) + (richtung ? " vertical" : ""));
            const auto bilder = OhneUndMitOps([&] {
                gr_settextstyle(1, richtung, groesse);
                // Glyph by glyph along a grid, so that each one stands inside;
                // then the window cuts some of them at its edges.
                for (size_t i = 0; i < alle.size(); ++i) {
                    gr_setcolor(int(i % 15) + 1);
                    const int x = int(i % 16) * 40, y = int(i / 16) * 30;
                    gr_outtextxy(x, y, alle.substr(i, 1).c_str());
                }
                gr_setviewport(101, 57, 402, 301, 1);
                gr_setcolor(14);
                gr_outtextxy(-7, -9, "AgQ|jW@");
                gr_outtextxy(250, 200, "yMp}");
            });
            EXPECT_TRUE(bilder[0] == bilder[1]);
        }
    }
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

// gr_outtextxy_zellen against what it stands for, the blocks in the
// background colour and then the text, in one state drawn on noise.
struct ZellenFall {
    uint32_t saat;
    int font, richtung, groesse, h, v;
    int vp_links, vp_oben, vp_rechts, vp_unten, clip;
    int x, y, farbe, hintergrund;
    std::string text;
};

uint32_t Weiter(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

ZellenFall ZufallsFall(uint32_t saat) {
    ZellenFall f{};
    uint32_t s = saat;
    f.saat = saat;
    // Mostly the readout's state, so that the one-pass writing is reached.
    const bool ueblich = Weiter(s) % 3 != 0;
    f.font = ueblich ? 0 : int(Weiter(s) % 2);
    f.richtung = ueblich ? gr_horizontal : int(Weiter(s) % 2);
    f.groesse = ueblich ? 1 : 1 + int(Weiter(s) % 2);
    f.h = int(Weiter(s) % 3), f.v = int(Weiter(s) % 3);
    f.vp_links = int(Weiter(s) % 200), f.vp_oben = int(Weiter(s) % 200);
    f.vp_rechts = f.vp_links + int(Weiter(s) % 440), f.vp_unten = f.vp_oben + int(Weiter(s) % 280);
    f.clip = int(Weiter(s) % 4 != 0);
    f.x = int(Weiter(s) % 500) - 60, f.y = int(Weiter(s) % 340) - 30;
    f.farbe = int(Weiter(s) % 20), f.hintergrund = int(Weiter(s) % 20);
    const int n = 1 + int(Weiter(s) % 20);
    for (int i = 0; i < n; ++i) f.text += char(1 + Weiter(s) % 255);
    return f;
}

void Rauschen(uint32_t saat) {
    for (int i = 0; i < 20000; ++i)
        gr_putpixel(int(Weiter(saat) % gr_breite), int(Weiter(saat) % gr_hoehe),
                    int(Weiter(saat) % 16));
}

std::vector<uint8_t> ZellenSchreiben(const ZellenFall& f, bool ein_aufruf) {
    Rauschen(f.saat);
    gr_settextstyle(f.font, f.richtung, f.groesse);
    gr_settextjustify(f.h, f.v);
    gr_setviewport(f.vp_links, f.vp_oben, f.vp_rechts, f.vp_unten, f.clip);
    gr_setcolor(f.farbe);
    if (ein_aufruf) {
        gr_outtextxy_zellen(f.x, f.y, f.text.c_str(), f.hintergrund);
    } else {
        const std::string bloecke(f.text.size(), '\xDB');
        gr_setcolor(f.hintergrund);
        gr_outtextxy(f.x, f.y, bloecke.c_str());
        gr_setcolor(f.farbe);
        gr_outtextxy(f.x, f.y, f.text.c_str());
    }
    // A line shows the colour left set.
    gr_setviewport(0, 0, gr_getmaxx(), gr_getmaxy(), 1);
    gr_line(0, 0, 3, 0);
    const uint8_t* b = gr_bildpuffer();
    return std::vector<uint8_t>(b, b + gr_breite * gr_hoehe);
}

TEST_F(GrafikText, ZellenInEinemZugWieBloeckeUndText) {
    for (uint32_t saat = 1; saat <= 400; ++saat) {
        const ZellenFall f = ZufallsFall(saat);
        SetUp();
        const std::vector<uint8_t> zwei = ZellenSchreiben(f, false);
        SetUp();
        const std::vector<uint8_t> eins = ZellenSchreiben(f, true);
        ASSERT_EQ(zwei, eins) << "seed " << saat;
    }
}

// The readout's case wholly inside, on noise: each cell shows its glyph in
// the current colour on the background colour, and nothing around changes.
TEST_F(GrafikText, ZellenGanzInnen) {
    Rauschen(7);
    const std::vector<uint8_t> vorher(gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe);
    gr_settextjustify(gr_links, gr_unten);
    gr_setcolor(14);
    const std::string text = "x_n=-0.25\xDB \x01";
    gr_outtextxy_zellen(100, 107, text.c_str(), 3);
    for (int y = 0; y < gr_hoehe; ++y)
        for (int x = 0; x < gr_breite; ++x) {
            int soll = vorher[y * gr_breite + x];
            const int i = (x - 100) / 8;
            if (y >= 100 && y < 108 && x >= 100 && i < int(text.size())) {
                const unsigned char code = static_cast<unsigned char>(text[i]);
                soll = schrift_8x8[code][y - 100] & (0x80 >> ((x - 100) % 8)) ? 14 : 3;
            }
            ASSERT_EQ(gr_getpixel_absolut(x, y), soll) << x << "," << y;
        }
}
