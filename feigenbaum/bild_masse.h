#pragma once
// The diagram's picture at mass 1 (the screen's 640 x 480), in pixels: what
// its layout (feigenbaum_lage.cpp) and its drawing (feigenbaum_bild.cpp)
// both go by.
#include <cstdint>

#include "feigenbaum/feigenbaum_bild.h"
#include "grafik/grafik.h"

// The screen's layout at mass 1, in pixels: the area's left margin and
// the right one, the rows above the area, the gaps under it.
inline constexpr int32_t rand_links = feigenbaum_bild_links;
inline constexpr int32_t rand_rechts = gr_breite - feigenbaum_bild_links - feigenbaum_bildbreite;
inline constexpr int32_t titel_zeile = 6;
inline constexpr int32_t achse_abstand = 5;       // the area's bottom to its numbers
inline constexpr int32_t streifen_abstand = 30;   // the area's bottom to the strip
inline constexpr int32_t streifen_text_abstand = 12;
inline constexpr int32_t legende_abstand = 10;    // the strip's bottom to the legend
inline constexpr int32_t unterschrift_abstand = 14;
// Of the height left for the area and the strip, the strip's share.
inline constexpr int32_t streifen_anteil = feigenbaum_streifen_hoehe;
inline constexpr int32_t rest_anteil = feigenbaum_bildhoehe + feigenbaum_streifen_hoehe;
static_assert(feigenbaum_streifen_oben ==
              feigenbaum_bild_oben + feigenbaum_bildhoehe + streifen_abstand);
// The readout's and the cascade table's lines, and the boxes' inner margin.
inline constexpr int32_t zeilen_abstand = 10;  // a text line's step at mass 1
inline constexpr int32_t kasten_rand = 4;      // inside a box, at mass 1
inline constexpr int32_t einsatz_zeichen = 21; // the readout's widest line, in characters
inline constexpr int32_t einsatz_zeilen = 3;
