#pragma once
#include <cstdint>
#include <string>

#include "bildschirm/bildschirm.h"

// The GIF file itself, through giflib: an animation of 640 x 480 frames (or
// magnified whole times) in 16 colours, each frame drawn over the one before.

struct GifDatei;
// nullptr (said on stderr) when the file cannot be made. mal: how often a
// viewer plays it (0: again and again); skalierung: each pixel of the frames
// given is a block of skalierung x skalierung in the file.
GifDatei* gif_datei_anlegen(const std::string& pfad, const Farbe* palette, unsigned mal,
                            int skalierung = 1);
// A frame: breite x hoehe palette indices (row by row) placed at links,
// oben, shown for hundertstel hundredths of a second; where it holds the
// index durchsichtig (-1: none), the frame before shows through.
void gif_datei_bild(GifDatei* datei, const uint8_t* punkte, int links, int oben, int breite,
                    int hoehe, unsigned hundertstel, int durchsichtig);
// Completes the file and frees datei; false (said on stderr) when writing failed.
bool gif_datei_abschliessen(GifDatei* datei);
// Drops the file unfinished and frees datei.
void gif_datei_verwerfen(GifDatei* datei);
// Whether its file system has bytes more free (see entwurf_passt).
bool gif_datei_passt(GifDatei* datei, uint64_t bytes, uint64_t* frei);
const std::string& gif_datei_pfad(const GifDatei* datei);
// The errno of the first write that failed, else 0.
int gif_datei_fehler(const GifDatei* datei);
