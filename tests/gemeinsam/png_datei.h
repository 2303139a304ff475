#pragma once
// PNG files for the tests, on libpng: the program's indexed pictures and the
// RGB ones of other tools read back, and an RGB picture written.
#include <cstdint>
#include <string>
#include <vector>

// An 8-bit indexed PNG: one palette index per pixel. breite 0 when the file
// is no such PNG.
struct Bild {
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> punkte;
    // Palette index at (x, y), -1 outside.
    int an(int x, int y) const {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe) return -1;
        return punkte[static_cast<size_t>(y) * breite + x];
    }
};
Bild PngLesen(const std::string& pfad);
// The same from the file's bytes, with r, g, b of each palette entry in
// *palette when asked.
Bild PngAusBytes(const std::string& datei, std::vector<uint8_t>* palette = nullptr);

// An 8-bit RGB picture (the alpha of an RGBA file is dropped).
struct RgbBild {
    int breite = 0, hoehe = 0;
    std::vector<uint32_t> punkte;  // 0xRRGGBB, row by row
};
// breite 0 when the file is no 8-bit RGB or RGBA PNG.
RgbBild RgbPngLesen(const std::string& pfad);
// False when the file cannot be written.
bool RgbPngSchreiben(const std::string& pfad, const RgbBild& bild);
