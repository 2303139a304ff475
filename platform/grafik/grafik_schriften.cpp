// The glyphs the graphics draw with: the tables compiled in, or in the page
// the bytes fetched with the first graphics.
#include "grafik/grafik_schriften.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "grafik_intern.h"
#include "schriften/schriften.h"

#ifdef __EMSCRIPTEN__

namespace {

constexpr size_t acht_bytes = 256 * 8;
constexpr size_t kopf_bytes = 7;  // a code of the stroked font: see the generator

uint8_t acht[256][8];
StrichZeichen strich[256];
std::vector<int8_t> punkte(2, 0);  // pairs; one blank pair until fetched
bool da = false;

}  // namespace

bool gr_schriften_setzen(const uint8_t* daten, size_t laenge) {
    if (!daten || laenge < acht_bytes + 256 * kopf_bytes) return false;
    const uint8_t* k = daten + acht_bytes;
    StrichZeichen neu[256];
    size_t paare = 0;
    for (int code = 0; code < 256; ++code, k += kopf_bytes) {
        neu[code].vorhanden = k[0] != 0;
        neu[code].links = static_cast<int8_t>(k[1]);
        neu[code].rechts = static_cast<int8_t>(k[2]);
        neu[code].anfang = static_cast<uint16_t>(k[3] | (k[4] << 8));
        neu[code].paare = static_cast<uint16_t>(k[5] | (k[6] << 8));
        paare = std::max<size_t>(paare, size_t{neu[code].anfang} + neu[code].paare);
    }
    // Every glyph's pairs within what came: else none of it is taken.
    if (laenge != acht_bytes + 256 * kopf_bytes + 2 * paare) return false;
    std::memcpy(acht, daten, acht_bytes);
    std::memcpy(strich, neu, sizeof neu);
    punkte.assign(k, k + 2 * paare);
    if (punkte.empty()) punkte.assign(2, 0);
    da = true;
    return true;
}

bool gr_schriften_da() {
    return da;
}

const uint8_t (*gr_acht())[8] {
    return acht;
}

const uint8_t* gr_schriften_acht() {
    return &acht[0][0];
}

const StrichZeichen* gr_strich() {
    return strich;
}

const int8_t (*gr_strich_punkte())[2] {
    return reinterpret_cast<const int8_t(*)[2]>(punkte.data());
}

#else

bool gr_schriften_setzen(const uint8_t*, size_t) {
    return true;
}

bool gr_schriften_da() {
    return true;
}

const uint8_t (*gr_acht())[8] {
    return schrift_8x8;
}

const uint8_t* gr_schriften_acht() {
    return &schrift_8x8[0][0];
}

const StrichZeichen* gr_strich() {
    return schrift_strich;
}

const int8_t (*gr_strich_punkte())[2] {
    return schrift_strich_punkte;
}

#endif
