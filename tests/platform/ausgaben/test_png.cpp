// The PNG writer: an indexed image whose pixel values are palette indices.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <new>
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

void Anhaengen(png_structp png, png_bytep daten, size_t laenge) {
    auto* ziel = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool voll = false;
    try {
        ziel->insert(ziel->end(), daten, daten + laenge);
    } catch (const std::bad_alloc&) {
        voll = true;
    }
    if (voll) png_error(png, "out of memory");
}

void Leeren(png_structp) {}

// libpng's own file for these rows with the writer's settings: unfiltered,
// at zlib's fastest level. Only plain values in this frame (setjmp).
bool Kodieren(png_structp png, png_infop info, png_bytepp zeilen, std::vector<uint8_t>* ziel) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, ziel, Anhaengen, Leeren);
    png_set_IHDR(png, info, breite, hoehe, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color farben[16];
    for (int i = 0; i < 16; ++i)
        farben[i] = {bild_palette[i].r, bild_palette[i].g, bild_palette[i].b};
    png_set_PLTE(png, info, farben, 16);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_write_image(png, zeilen);
    png_write_end(png, nullptr);
    return true;
}

std::vector<uint8_t> Ungefiltert() {
    std::vector<uint8_t> roh = punkte, datei;
    std::vector<png_bytep> zeilen;
    for (int y = 0; y < hoehe; ++y) zeilen.push_back(roh.data() + y * breite);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    EXPECT_TRUE(info && Kodieren(png, info, zeilen.data(), &datei));
    png_destroy_write_struct(&png, &info);
    return datei;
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

// The README's pictures are compared row by row with their filter bytes:
// the rows stay unfiltered, and nothing but IHDR, PLTE, IDAT and IEND.
TEST(Png, ZeilenUngefiltertUndNichtsDazu) {
    EXPECT_EQ(png_kodieren(punkte.data(), breite, hoehe), Ungefiltert());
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
