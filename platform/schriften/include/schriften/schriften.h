#pragma once
#include <cstdint>

// Font data compiled in at build time (zyklor_schriftgen, from Debian's
// console-setup-linux and hershey-fonts-data). Every table is indexed by
// CP437 code.

// Bitmap fonts: one byte a row, the high bit the leftmost pixel.
extern const uint8_t schrift_8x8[256][8];
extern const uint8_t schrift_8x16[256][16];

// The stroked triplex font in the units of its source: x to the right, y
// downwards, the baseline at strich_grundlinie. A glyph is a run of points in
// schrift_strich_punkte (x, y pairs); a pair (strich_absetzen, 0) lifts the
// pen. The pen advances by rechts - links; the glyph's x origin lies -links
// units right of the pen.
struct StrichZeichen {
    bool vorhanden;  // false: the font has no such glyph
    int8_t links, rechts;
    uint16_t anfang;  // first pair in schrift_strich_punkte
    uint16_t paare;
};

constexpr int strich_grundlinie = 9;   // y of the baseline
constexpr int strich_oberlinie = -16;  // y of the highest strokes (brackets)
constexpr int8_t strich_absetzen = -128;

extern const StrichZeichen schrift_strich[256];
extern const int8_t schrift_strich_punkte[][2];
