// The PNG writer: an indexed image whose pixel values are palette indices.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ausgaben/png.h"
#include "bildschirm/bildschirm.h"
#include "gemeinsam/png_datei.h"

namespace {

const int breite = 5, hoehe = 3;
const std::vector<uint8_t> punkte = {0, 1, 2, 3, 4, 15, 14, 13, 12, 11, 7, 7, 0, 9, 8};

Bild Gelesen(const std::vector<uint8_t>& png, std::vector<uint8_t>* palette) {
    return PngAusBytes(std::string(png.begin(), png.end()), palette);
}

TEST(Png, IndiziertMitDerPaletteDerMaschine) {
    const std::vector<uint8_t> png = png_kodieren(punkte.data(), breite, hoehe);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    // Read back only as 8-bit indexed.
    std::vector<uint8_t> palette;
    const Bild bild = Gelesen(png, &palette);
    ASSERT_EQ(bild.breite, breite);
    ASSERT_EQ(bild.hoehe, hoehe);
    EXPECT_EQ(bild.punkte, punkte);
    ASSERT_EQ(palette.size(), 48u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(palette[3 * i], bild_palette[i].r);
        EXPECT_EQ(palette[3 * i + 1], bild_palette[i].g);
        EXPECT_EQ(palette[3 * i + 2], bild_palette[i].b);
    }
}

// The chunk types of a PNG file in their order.
std::vector<std::string> Chunks(const std::vector<uint8_t>& png) {
    std::vector<std::string> arten;
    for (size_t pos = 8; pos + 8 <= png.size();) {
        const size_t laenge = size_t(png[pos]) << 24 | size_t(png[pos + 1]) << 16 |
                              size_t(png[pos + 2]) << 8 | png[pos + 3];
        arten.emplace_back(png.begin() + long(pos) + 4, png.begin() + long(pos) + 8);
        pos += 12 + laenge;
    }
    return arten;
}

// Nothing but the picture: no time, gamma or text chunk that would make the
// README's pictures differ from one making to the next (their rows are
// compared with the committed ones, filter bytes included, by doku_bilder).
TEST(Png, NichtsAusserIhdrPlteIdatIend) {
    const std::vector<std::string> arten = Chunks(png_kodieren(punkte.data(), breite, hoehe));
    EXPECT_EQ(arten, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
}

TEST(Png, EineAnderePaletteUndNurVierBitsJePunkt) {
    Farbe grau[16];
    for (int i = 0; i < 16; ++i) grau[i] = {uint8_t(i * 17), uint8_t(i * 17), uint8_t(i * 17)};
    const std::vector<uint8_t> gross = {0x10, 0x2F, 0xFF, 3};
    std::vector<uint8_t> palette;
    const Bild bild = Gelesen(png_kodieren(gross.data(), 2, 2, grau), &palette);
    EXPECT_EQ(bild.punkte, (std::vector<uint8_t>{0, 15, 15, 3}));
    ASSERT_EQ(palette.size(), 48u);
    EXPECT_EQ(palette[3 * 15], 255);
    EXPECT_EQ(palette[3 * 1 + 2], 17);
}

}  // namespace
