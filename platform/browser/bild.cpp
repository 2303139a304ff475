// The screen for the page's picture writers (bild_schreiber.cpp, a module of
// its own that the page loads when a picture is first saved): the program
// keeps the list of what it drew, and hands it over with the run's mode and
// step, which name the file.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ausgaben/svg.h"
#include "ausgaben/werte.h"
#include "bildschirm/bildschirm.h"
#include "browser_intern.h"
#include "grafik/grafik_ops.h"
#include "grafik/grafik_schriften.h"
#include "schriften/schriften.h"

namespace {

std::vector<uint8_t> daten;

}  // namespace

void bild_oeffnen() {
    gr_ops_aufzeichnen(true);
}

// Four words, the mode of the last run (0: none), its step, the screen's
// width and height; its palette indices without the cursor, as the native
// PNG has them; the picture as svg_bild_packen has it. The length into
// laenge; valid until the next call.
// The glyphs for the picture writer (web/speichern.js hands them to it): the
// 8 x 8 font as the graphics have it, the 8 x 16 one of the text screen.
extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* web_schrift_8x8() {
    return gr_schriften_acht();
}

extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* web_schrift_8x16() {
    return &schrift_8x16[0][0];
}

extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* web_bild_daten(uint32_t* laenge) {
    const WerteStand stand = werte_stand();
    int32_t kopf[4] = {stand.darstellung, stand.n, 0, 0};
    static uint8_t punkte[bild_max_hoehe * bild_max_breite];
    bild_rendern(punkte, &kopf[2], &kopf[3], false);
    const size_t flaeche = static_cast<size_t>(kopf[2]) * static_cast<size_t>(kopf[3]);
    const std::vector<uint8_t> bild = svg_bild_packen(svg_bild());
    daten.resize(sizeof kopf + flaeche + bild.size());
    std::memcpy(daten.data(), kopf, sizeof kopf);
    std::memcpy(daten.data() + sizeof kopf, punkte, flaeche);
    std::memcpy(daten.data() + sizeof kopf + flaeche, bild.data(), bild.size());
    *laenge = static_cast<uint32_t>(daten.size());
    return daten.data();
}
