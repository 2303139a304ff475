#pragma once
#include <cstdint>

// What is on the screen: the text console or the graphics framebuffer,
// as palette indices, for presenting it (window, PNG).

struct Farbe { uint8_t r, g, b; };
extern const Farbe bild_palette[16];
// For print (--light): white paper, dark ink, the bright colours darkened so
// that they read on paper; sixteen distinct colours still.
extern const Farbe bild_palette_hell[16];

constexpr int bild_max_breite = 640;
constexpr int bild_max_hoehe = 480;

// Renders the current screen into ziel (bild_max_hoehe * bild_max_breite
// bytes): graphics mode 640 x 480, text mode 640 x 400 (8 x 16 cells, light
// grey on black). cursor_sichtbar draws the text cursor. Returns the size.
void bild_rendern(uint8_t* ziel, int* breite, int* hoehe, bool cursor_sichtbar);

// Counts every change of the screen (text or graphics), so that a backend
// presents only when something changed.
uint64_t bild_version();
