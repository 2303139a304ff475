#pragma once
#include <string>

#include "feigenbaum/feigenbaum.h"

// The diagram's settings as text (--feigenbaum ITEMS): name=value items
// separated by commas, each name at most once, every one optional:
//   map        1 (Lorenz) or 2 (logistic); 3 (Van der Pol) has no diagram  2
//   param      map 1: a or b, the parameter over the columns               a
//   from, to   the parameter's range, from <= to   map 2: 2.8, 4; map 1 over a: 0.25, 1;
//                                                   map 1 over b: 1, 2
//   ymin, ymax the value window, ymin < ymax        map 2: 0, 1; map 1: -1, 1
//   start      x_0                                                         0.1
//   transient  steps not plotted, 0 to 1000000000                          1000
//   points     plotted values per column, 1 to 100000                      1000
//   a, b       map 1: the fixed parameter (b over a, a over b)   b 1.95, a 0.5138205128
//   width      columns, 1 to 4096                                          544
//   height     cells of a column, 1 to 4096                                304
//   grid       1: grid lines at the axes' ticks, 0: none                   0
//   mark       a parameter in from..to: its line, its cobweb and readout   none
// Numbers are read as the menu reads them (strtold, then rounded to
// datentyp), so that a text gives the bits it gives there.

// The limits of transient and points.
constexpr int32_t feigenbaum_vorlauf_hoechstens = 1000000000;
constexpr int32_t feigenbaum_punkte_hoechstens = 100000;

// The defaults for this map (and for map 1 the parameter 'a' or 'b').
FeigenbaumVorgabe FeigenbaumVorgabeStandard(int16_t map_nr, char parameter);
// False with fehler naming the bad item (*v then unchanged).
bool FeigenbaumVorgabeLesen(const std::string& text, FeigenbaumVorgabe* v, std::string* fehler);
// The same for a picture whose area is breite x hoehe pixels: without
// width= and height= the diagram has as many columns and cells (each at
// most 4096, the items' limit).
bool FeigenbaumVorgabeLesen(const std::string& text, int32_t breite, int32_t hoehe,
                            FeigenbaumVorgabe* v, std::string* fehler);
// v as ITEMS that FeigenbaumVorgabeLesen reads back to the same bits: the
// items that differ from the map's defaults, in the order above, numbers in
// the fewest digits that give them back (empty for the defaults).
std::string FeigenbaumVorgabeText(const FeigenbaumVorgabe& v);
