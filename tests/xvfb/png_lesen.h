#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads the indexed PNGs that zyklor --headless --png writes.
struct IndexBild {
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> punkte;  // palette indices, row by row
};

// False (with the reason in *fehler) for anything but 8-bit indexed PNG.
bool png_lesen(const std::string& pfad, IndexBild* bild, std::string* fehler);
