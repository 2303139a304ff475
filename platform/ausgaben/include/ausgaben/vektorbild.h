#pragma once
#include <cstdint>
#include <string>
#include <vector>


// A picture of any size as a list of what it is drawn from, in drawing
// order: blocks of pixels, lines, texts in the 8 x 8 font. Its painter turns
// it into pixels, the SVG writer into vector elements with each block as
// one embedded image. Positions are pixels (edges included, y downwards),
// colours the 16 of the palette.

struct Farbe;  // bildschirm/bildschirm.h

// A rectangle of pixels, edges included.
struct VektorKante {
    int32_t links = 0, oben = 0, rechts = -1, unten = -1;
};

struct VektorElement {
    enum Art : uint8_t {
        block,      // breite x hoehe indices at (x1, y1), row by row; 0 shows what lies beneath
        flaeche,    // a filled rectangle from (x1, y1) to (x2, y2)
        linie,      // from (x1, y1) to (x2, y2), one pixel wide
        polylinie,  // through punkte, one pixel wide
        text        // inhalt (code page 437) in the 8 x 8 font, each pixel mass x mass, top left at (x1, y1)
    };
    Art art = linie;
    uint8_t farbe = 0;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t breite = 0, hoehe = 0;    // block
    int32_t mass = 1;                 // text
    std::vector<uint8_t> punkte_idx;  // block
    std::vector<int32_t> punkte;      // polylinie: x, y, x, y, ...
    std::string inhalt;               // text
    VektorKante clip;                 // drawn only inside; empty: the whole picture
};

struct VektorBild {
    int32_t breite = 0, hoehe = 0;  // on colour 0
    std::vector<VektorElement> elemente;
};

// The picture as SVG, whole or not at all: every block one indexed PNG in a
// data: URI drawn pixelated, index 0 transparent; lines and polylines on
// the pixels' centres; texts as <text> in a monospace font over their
// cells. False (said on stderr) when it cannot be written.
bool vektorbild_svg_schreiben(const std::string& pfad, const VektorBild& bild,
                              const Farbe* palette);
