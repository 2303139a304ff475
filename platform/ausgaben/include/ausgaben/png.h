#pragma once
#include <cstdint>
#include <vector>

#include "bildschirm/bildschirm.h"

// Indexed PNG (8 bits per pixel, colour type 3) with 16 colours (bild_palette
// unless another is given): the pixel values in the file are the palette indices.

// The file's bytes for hoehe rows of breite palette indices.
std::vector<uint8_t> png_kodieren(const uint8_t* punkte, int breite, int hoehe,
                                  const Farbe* palette = bild_palette);
// The same with index 0 transparent (a picture laid over another).
std::vector<uint8_t> png_kodieren_durchsichtig(const uint8_t* punkte, int breite, int hoehe,
                                               const Farbe* palette = bild_palette);
// Writes the image to pfad whole; false (after one line on stderr) when it
// cannot be written.
bool png_schreiben(const char* pfad, const uint8_t* punkte, int breite, int hoehe,
                   const Farbe* palette = bild_palette);
// The picture magnified mal times, nearest neighbour: each pixel a block
// of mal x mal; (breite * mal) x (hoehe * mal) indices, row by row.
std::vector<uint8_t> punkte_vergroessern(const uint8_t* punkte, int breite, int hoehe, int mal);
