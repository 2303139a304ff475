#pragma once
#include <cstdint>

// A line's pixels from (x1, y1) to (x2, y2), both ends included, in order,
// each given to punkt(x, y): along the main direction one pixel a step,
// across it the nearer pixel, halves rounded the way the line travels
// (q(t) by its remainder from t = 0). The one rule of the graphics screen's
// lines, for every picture that draws as the screen does; a line's pixels
// depend only on the difference of its ends.
template <class Zahl, class Punkt>
inline void LinienSchritte(Zahl x1, Zahl y1, Zahl x2, Zahl y2, Punkt&& punkt) {
    const Zahl dx = x2 - x1, dy = y2 - y1;
    const Zahl adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool x_haupt = adx >= ady;
    const Zahl n = x_haupt ? adx : ady, d = x_haupt ? ady : adx;
    const Zahl zwei_n = 2 * (n ? n : 1), zwei_d = 2 * d;
    const Zahl sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    Zahl x = x1, y = y1, rest = n ? n : 1;
    for (Zahl t = 0;; ++t) {
        punkt(x, y);
        if (t == n) break;
        if (x_haupt) x += sx;
        else y += sy;
        rest += zwei_d;
        if (rest >= zwei_n) {
            rest -= zwei_n;
            if (x_haupt) y += sy;
            else x += sx;
        }
    }
}
