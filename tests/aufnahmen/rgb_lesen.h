#pragma once
// Reads the 8-bit RGB or RGBA PNGs that rsvg-convert writes.
#include <cstdint>
#include <string>
#include <vector>

struct RgbBild {
    int breite = 0, hoehe = 0;
    std::vector<uint32_t> punkte;  // 0xRRGGBB, row by row
};

// breite 0 when the file is no such PNG.
RgbBild RgbPngLesen(const std::string& pfad);
