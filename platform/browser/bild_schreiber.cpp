// The page's picture writer: a small WebAssembly module of its own, loaded
// only when a picture is saved, that writes the program's SVG from the
// screen the program hands over (bild.cpp), with the writer the native
// --svg uses, so that the file is the same.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ausgaben/svg.h"
#include "bildschirm/bildschirm.h"

namespace {

std::string text;

}  // namespace

// The SVG of the packed picture in the screen's colours or, hell, the light
// ones of --light; its length into laenge (0: the bytes were no picture).
// Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bild_svg(const uint8_t* daten, uint32_t laenge,
                                                     int hell, uint32_t* text_laenge) {
    SvgBild bild;
    text.clear();
    if (svg_bild_entpacken(daten, laenge, &bild))
        text = svg_text(bild, hell ? bild_palette_hell : bild_palette);
    *text_laenge = static_cast<uint32_t>(text.size());
    return text.data();
}
