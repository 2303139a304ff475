// --light: the print palette in the picture files; the pixels keep their
// palette indices, only the colours change.
#include <gtest/gtest.h>

#include <string>

#include "bildschirm/bildschirm.h"
#include "gemeinsam/lauf.h"

namespace {

std::string Palette(const std::string& png) {
    const size_t plte = png.find("PLTE");
    return plte == std::string::npos ? "" : png.substr(plte + 4, 48);
}

std::string Erwartet(const Farbe* palette) {
    std::string p;
    for (int i = 0; i < 16; ++i) p += {char(palette[i].r), char(palette[i].g), char(palette[i].b)};
    return p;
}

TEST(Hell, PngMitDerDruckpalette) {
    Ordner ordner;
    ASSERT_EQ(Zyklor({"--headless", "--keys", "lc\\w", "--png", ordner / "n.png"}).status, 0);
    ASSERT_EQ(
        Zyklor({"--headless", "--keys", "lc\\w", "--png", ordner / "h.png", "--light"}).status, 0);
    EXPECT_TRUE(PngLesen(ordner / "n.png").punkte == PngLesen(ordner / "h.png").punkte);
    EXPECT_EQ(Palette(DateiLesen(ordner / "n.png")), Erwartet(bild_palette));
    EXPECT_EQ(Palette(DateiLesen(ordner / "h.png")), Erwartet(bild_palette_hell));
}

// White paper, black ink, and still sixteen colours to tell apart.
TEST(Hell, SechzehnVerschiedeneFarben) {
    EXPECT_EQ(Erwartet(bild_palette_hell).substr(0, 3), "\xFF\xFF\xFF");
    EXPECT_EQ(Erwartet(bild_palette_hell).substr(45, 3), std::string(3, '\0'));
    for (int i = 0; i < 16; ++i)
        for (int j = i + 1; j < 16; ++j) {
            const Farbe& a = bild_palette_hell[i];
            const Farbe& b = bild_palette_hell[j];
            EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << i << " " << j;
        }
}

}  // namespace
