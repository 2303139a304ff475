#pragma once
#include <cstdint>
#include <string>

#include "bildschirm/bildschirm.h"

// The GIF file itself, through giflib: an animation of 640 x 480 frames in
// 16 colours, each frame drawn over the one before.

struct GifDatei;
// nullptr (said on stderr) when the file cannot be made. mal: how often a
// viewer plays it (0: again and again).
GifDatei* gif_datei_anlegen(const std::string& pfad, const Farbe* palette, unsigned mal);
// A frame: breite x hoehe palette indices (row by row) placed at links,
// oben, shown for hundertstel hundredths of a second; where it holds the
// index durchsichtig (-1: none), the frame before shows through.
void gif_datei_bild(GifDatei* datei, const uint8_t* punkte, int links, int oben, int breite,
                    int hoehe, unsigned hundertstel, int durchsichtig);
// Completes the file and frees datei; false (said on stderr) when writing failed.
bool gif_datei_abschliessen(GifDatei* datei);
// Drops the file unfinished and frees datei.
void gif_datei_verwerfen(GifDatei* datei);
// The errno of the first write that failed, else 0.
int gif_datei_fehler(const GifDatei* datei);
