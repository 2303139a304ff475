#pragma once
#include "feigenbaum/feigenbaum_bild.h"

// The two zooms both zoom benchmarks drag over the logistic map's default
// diagram (mu 2.8..4, x 1..0 from the top), in screen pixels.

inline int SpalteBei(double mu) {
    return feigenbaum_bild_links + static_cast<int>((mu - 2.8) / 1.2 * feigenbaum_bildbreite);
}
inline int ZeileBei(double x) {
    return feigenbaum_bild_oben + static_cast<int>((1.0 - x) * feigenbaum_bildhoehe);
}

struct Zoom {
    const char* name;
    int x1, y1, x2, y2;
};

// mu 3.0..3.6 over the whole height: the doublings up to period 16; mu
// 3.88..3.94, x 0.4..0.6: 27 x 61 pixels of the chaotic band.
inline const Zoom zoom_rechtecke[] = {
    {"verdopplung", SpalteBei(3.0), feigenbaum_bild_oben, SpalteBei(3.6),
     feigenbaum_bild_oben + feigenbaum_bildhoehe - 1},
    {"chaos", SpalteBei(3.88), ZeileBei(0.6), SpalteBei(3.94), ZeileBei(0.4)},
};
