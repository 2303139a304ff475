// The screen as palette indices: text mode with its cursor, graphics mode.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bildschirm/bildschirm.h"
#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "schriften/schriften.h"

namespace {

// Console and graphics keep their state outside the fixture, so both are reset before and after
// each test; otherwise text, cursor or an open graphics mode would carry over into the next one.
class Bildschirm : public ::testing::Test {
protected:
    void SetUp() override {
        kon_zuruecksetzen();
        gr_zuruecksetzen();
    }
    void TearDown() override {
        kon_zuruecksetzen();
        gr_zuruecksetzen();
    }
    // The buffer holds the largest picture, and its fill value 99 is no palette index, so a pixel
    // that rendering leaves out cannot pass for a colour.
    std::vector<uint8_t> bild = std::vector<uint8_t>(bild_max_breite * bild_max_hoehe, 99);
    int breite = 0, hoehe = 0;
    // Rows are packed at the width of the last rendering, so Rendern must run first; before that
    // breite is 0 and every y would read row 0.
    int An(int x, int y) const { return bild[y * breite + x]; }
    void Rendern(bool cursor) { bild_rendern(bild.data(), &breite, &hoehe, cursor); }
};

TEST_F(Bildschirm, TextmodusMitDerSchrift8x16) {
    kon_printf("\n A\xDB");  // row 1: blank, "A", full block; cursor after them
    Rendern(false);
    ASSERT_EQ(breite, 640);
    ASSERT_EQ(hoehe, 400);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            // The highest bit of a font byte is the leftmost pixel: a byte 0x18 would light x 3
            // and 4. Set bits appear in colour 7, the others in 0.
            int erwartet = schrift_8x16[int('A')][y] & (0x80 >> x) ? 7 : 0;
            EXPECT_EQ(An(8 + x, 16 + y), erwartet) << x << "," << y;
            EXPECT_EQ(An(16 + x, 16 + y), 7);  // █
        }
    int hell = 0;
    for (int i = 0; i < breite * hoehe; ++i) hell += bild[i] != 0;
    int a_punkte = 0;
    for (int y = 0; y < 16; ++y) a_punkte += __builtin_popcount(schrift_8x16[int('A')][y]);
    // The full block adds 8 x 16 = 128 pixels to those of the A. An equal total over the whole
    // screen shows that nothing else is lit, and no cursor either.
    EXPECT_EQ(hell, a_punkte + 128);
}

TEST_F(Bildschirm, CursorAlsUnterstrich) {
    kon_printf("\n\nabc");
    Rendern(true);
    // Cursor in column 3, row 2: the cell's rows 14 and 15, all 8 columns.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(An(24 + x, 32 + y), y >= 14 ? 7 : 0) << x << "," << y;
    std::vector<uint8_t> mit = bild;
    Rendern(false);
    int unterschiede = 0;
    for (int i = 0; i < breite * hoehe; ++i) unterschiede += mit[i] != bild[i];
    // Two rows of 8 pixels are the only difference, so drawing the cursor changes nothing else and
    // leaves no trace in the next rendering.
    EXPECT_EQ(unterschiede, 16);
}

TEST_F(Bildschirm, GrafikmodusZeigtDenBildpuffer) {
    kon_printf("Text");
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    gr_putpixel(639, 479, 12);
    gr_putpixel(0, 0, 3);
    // The cursor is asked for here, yet the comparison below demands an exact copy of the graphics
    // buffer, so in graphics mode none may be drawn.
    Rendern(true);
    ASSERT_EQ(breite, 640);
    ASSERT_EQ(hoehe, 480);
    EXPECT_EQ(std::memcmp(bild.data(), gr_bildpuffer(), 640 * 480), 0);
    EXPECT_EQ(An(639, 479), 12);
    // Closing graphics shows the text screen as it was.
    gr_closegraph();
    Rendern(false);
    EXPECT_EQ(hoehe, 400);
    // This pixel was set to 3 in graphics mode, so a 0 here shows that the graphics picture is
    // gone.
    EXPECT_EQ(An(0, 0), 0);
    int hell = 0;
    // The lit pixels come from "Text", printed before graphics mode was opened and not printed
    // again.
    for (int i = 0; i < breite * hoehe; ++i) hell += bild[i] == 7;
    EXPECT_GT(hell, 0);
}

TEST(BildPalette, DieSechzehnVgaFarben) {
    const uint32_t vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    // Each colour is packed as red, green, blue from the high byte down. Index 6 breaks the
    // regular pattern: it is brown, 0xAA5500, with half the green of a dark yellow 0xAAAA00.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(uint32_t(bild_palette[i].r << 16 | bild_palette[i].g << 8 | bild_palette[i].b),
                  vga[i])
            << i;
}

}  // namespace
