// The screen as palette indices: the graphics framebuffer, or the text
// console drawn with the 8 x 16 font.
#include "bildschirm/bildschirm.h"

#include <cstring>

#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "schriften/schriften.h"

// The position is the colour index stored in each rendered pixel, so the order must not change:
// text uses 7 on 0.
const Farbe bild_palette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Same index order as bild_palette, so one rendered picture suits either palette. Black and white
// trade places at 0 and 15, and text in 7 turns dark grey.
const Farbe bild_palette_hell[16] = {
    {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0xAA}, {0x00, 0x80, 0x00}, {0x00, 0x80, 0x80},
    {0xAA, 0x00, 0x00}, {0x90, 0x00, 0x90}, {0x8A, 0x45, 0x00}, {0x40, 0x40, 0x40},
    {0xA0, 0xA0, 0xA0}, {0x30, 0x30, 0xE0}, {0x20, 0x9A, 0x20}, {0x00, 0x9A, 0xB0},
    {0xE0, 0x30, 0x30}, {0xC0, 0x30, 0xC0}, {0xA8, 0x78, 0x00}, {0x00, 0x00, 0x00},
};

namespace {

constexpr int zelle_breite = 8, zelle_hoehe = 16;
constexpr int text_breite = kon_spalten * zelle_breite, text_hoehe = kon_zeilen * zelle_hoehe;
constexpr uint8_t text_vorder = 7, text_hinter = 0;
constexpr int cursor_von = 14, cursor_bis = 15;  // rows of the underline in its cell

// Writes all 128 pixels of the cell, background included, so nothing of an earlier picture shows
// through. The caller keeps spalte and zeile inside the grid.
void ZelleZeichnen(uint8_t* ziel, int spalte, int zeile, unsigned char code) {
    const uint8_t* glyph = schrift_8x16[code];
    for (int r = 0; r < zelle_hoehe; ++r) {
        // With rows of 640 pixels, column 2, row 1, r = 3 starts at (16 + 3) * 640 + 16 = 12176.
        uint8_t* punkt = ziel + (zeile * zelle_hoehe + r) * text_breite + spalte * zelle_breite;
        // The top bit is the leftmost pixel: a glyph row of 0xC0 lights c = 0 and 1.
        for (int c = 0; c < zelle_breite; ++c)
            punkt[c] = glyph[r] & (0x80 >> c) ? text_vorder : text_hinter;
    }
}

void CursorZeichnen(uint8_t* ziel) {
    int spalte = kon_cursor_spalte(), zeile = kon_cursor_zeile();
    // A cursor outside the grid is not drawn; a column too far right would otherwise land at the
    // left of the next pixel row.
    if (spalte < 0 || spalte >= kon_spalten || zeile < 0 || zeile >= kon_zeilen) return;
    for (int r = cursor_von; r <= cursor_bis; ++r)
        std::memset(ziel + (zeile * zelle_hoehe + r) * text_breite + spalte * zelle_breite,
                    text_vorder, zelle_breite);
}

}  // namespace

// Rows are packed at the returned width, without padding up to bild_max_breite.
void bild_rendern(uint8_t* ziel, int* breite, int* hoehe, bool cursor_sichtbar) {
    if (gr_grafikmodus()) {
        // The framebuffer already holds one index per byte, so it is copied whole; cursor_sichtbar
        // has no effect here.
        std::memcpy(ziel, gr_bildpuffer(), size_t(gr_breite) * gr_hoehe);
        *breite = gr_breite;
        *hoehe = gr_hoehe;
        return;
    }
    const unsigned char* zellen = kon_zellen();
    for (int zeile = 0; zeile < kon_zeilen; ++zeile)
        for (int spalte = 0; spalte < kon_spalten; ++spalte)
            ZelleZeichnen(ziel, spalte, zeile, zellen[zeile * kon_spalten + spalte]);
    // Must follow the cells, which would paint over the underline.
    if (cursor_sichtbar) CursorZeichnen(ziel);
    *breite = text_breite;
    *hoehe = text_hoehe;
}

// Both counters only grow: their sum changes whenever either screen does.
uint64_t bild_version() { return gr_version() + kon_version(); }
