#pragma once
// Reads back the GIF recordings with giflib: every frame as the viewer
// sees it, drawn over the ones before.
#include <cstdint>
#include <string>
#include <vector>

struct GifFilm {
    int breite = 0, hoehe = 0;
    std::vector<uint32_t> farben;              // the global colour table, 0xRRGGBB
    std::vector<std::vector<uint8_t>> bilder;  // each frame composed, palette indices
    std::vector<int> hundertstel;              // the delay of each frame
    bool schleife = false;                     // the NETSCAPE loop block is there
    int wiederholungen = -1;                   // its count (0: without end), -1 without it
};

// False (with the reason in *fehler) when the file cannot be read as a GIF.
bool GifLesen(const std::string& pfad, GifFilm* film, std::string* fehler);
