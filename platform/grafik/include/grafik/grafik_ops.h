#pragma once
#include <cstdint>
#include <vector>

// What is on the graphics screen as the operations that drew it, since it
// was last cleared, in drawing order (for a vector picture, --svg). Only
// what still shows is kept: an operation whose every pixel was painted over
// by later ones drops out, so the list stays bounded however long a run is.

struct GrOp {
    enum Art : uint8_t { punkt, linie, glyphe, strich };
    Art art;
    uint8_t farbe;
    bool dick;      // linie: three pixels across its main direction
    bool vertikal;  // glyphe, strich: (of a text) turned a quarter to the left
    uint8_t code;   // glyphe, strich: the CP437 code of the character drawn
    uint8_t k;      // glyphe: pixels per glyph pixel
    int32_t clip_links, clip_oben, clip_rechts, clip_unten;  // screen pixels, edges included
    // Screen pixels: punkt at x1, y1; linie and strich (a stroke of the
    // title font, one pixel wide) from x1, y1 to x2, y2; glyphe with the
    // pixel of its top left glyph pixel (as it stands) at x1, y1.
    int64_t x1, y1, x2, y2;
    // A character of a text call (outtextxy): the call, counted from 1 (0:
    // no text), and the character's place in its text, so that the text can
    // be read back from what still shows (a place without operations was a
    // blank).
    uint32_t text_nr;
    uint16_t zeichen_nr;
};

// Keeps the list from now on (and clears it), or stops keeping it.
void gr_ops_aufzeichnen(bool an);
// The operations that still show, in drawing order.
std::vector<GrOp> gr_ops();
