#pragma once
// The whole screen as palette indices, and what a drawing leaves with the
// operation list kept (for --svg), which takes every line and glyph the
// general way, and without it, which takes the short ways where it can.
#include <array>
#include <cstdint>
#include <vector>

#include "grafik/grafik.h"
#include "grafik/grafik_ops.h"

inline std::vector<uint8_t> GrafikBild() {
    std::vector<uint8_t> b;
    for (int y = 0; y < gr_hoehe; ++y)
        for (int x = 0; x < gr_breite; ++x) b.push_back(uint8_t(gr_getpixel_absolut(x, y)));
    return b;
}

// The pictures of zeichnen() on a cleared screen: [0] without the
// operation list, [1] with it.
template <class Zeichnen>
std::array<std::vector<uint8_t>, 2> OhneUndMitOps(Zeichnen zeichnen) {
    std::array<std::vector<uint8_t>, 2> bilder;
    for (bool ops : {false, true}) {
        gr_ops_aufzeichnen(ops);
        gr_setviewport(0, 0, gr_breite - 1, gr_hoehe - 1, 1);
        gr_cleardevice();
        zeichnen();
        bilder[ops] = GrafikBild();
    }
    gr_ops_aufzeichnen(false);
    return bilder;
}
