#pragma once
#include <cstdint>
#include <string>

#include "platform/bildschirm.h"

// The GIF file itself, through giflib: a looping animation of 640 x 480
// frames in 16 colours, each frame drawn over the one before.

struct GifDatei;
// nullptr (said on stderr) when the file cannot be made.
GifDatei* gif_datei_anlegen(const std::string& pfad, const Farbe* palette);
// The rectangle (links, oben, breite x hoehe) of bild, a gr_breite wide
// picture, shown for hundertstel hundredths of a second.
void gif_datei_bild(GifDatei* datei, const uint8_t* bild, int links, int oben, int breite, int hoehe,
                    unsigned hundertstel);
// Completes the file and frees datei; false (said on stderr) when writing failed.
bool gif_datei_abschliessen(GifDatei* datei);
