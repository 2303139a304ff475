// The browser's picture: the screen of the program (text or graphics) in the
// palette's colours on the page's canvas, presented only when it changed.
#include <emscripten.h>

#include "bildschirm/bildschirm.h"
#include "grafik/grafik.h"
#include "web_intern.h"

namespace {

constexpr double blinktakt_ms = 270;

uint8_t indizes[bild_max_hoehe * bild_max_breite];
uint32_t pixel[bild_max_hoehe * bild_max_breite];  // RGBA in byte order
uint32_t farben[16];

uint64_t gezeigt_version;
bool gezeigt_cursor, gezeigt = false;
bool cursor_an = true;
double naechstes_blinken;

bool cursor_sichtbar() {
    return cursor_an && !gr_grafikmodus();
}

void blinken() {
    const double jetzt = emscripten_get_now();
    if (jetzt < naechstes_blinken) return;
    cursor_an = !cursor_an;
    naechstes_blinken = jetzt + blinktakt_ms;
}

}  // namespace

void anzeige_oeffnen() {
    // WebAssembly is little-endian: red is the first byte in memory.
    for (int i = 0; i < 16; ++i)
        farben[i] = 0xFF000000u | uint32_t(bild_palette[i].b) << 16 |
                    uint32_t(bild_palette[i].g) << 8 | bild_palette[i].r;
    gezeigt = false;
    cursor_an = true;
    naechstes_blinken = emscripten_get_now() + blinktakt_ms;
}

void anzeige_zeigen() {
    blinken();
    const bool cursor = cursor_sichtbar();
    if (gezeigt && bild_version() == gezeigt_version && cursor == gezeigt_cursor) return;
    gezeigt_version = bild_version();
    gezeigt_cursor = cursor;
    gezeigt = true;
    int breite = 0, hoehe = 0;
    bild_rendern(indizes, &breite, &hoehe, cursor);
    const int anzahl = breite * hoehe;
    for (int i = 0; i < anzahl; ++i) pixel[i] = farben[indizes[i] & 15];
    web_bild_zeigen(reinterpret_cast<const uint8_t*>(pixel), breite, hoehe);
}

int anzeige_frist_ms() {
    // In graphics there is no cursor: wake now and then all the same.
    if (gr_grafikmodus()) return 250;
    const double rest = naechstes_blinken - emscripten_get_now();
    if (rest > blinktakt_ms) return static_cast<int>(blinktakt_ms);
    return rest < 1 ? 1 : static_cast<int>(rest) + 1;
}

void anzeige_cursor_zeigen() {
    cursor_an = true;
    naechstes_blinken = emscripten_get_now() + blinktakt_ms;
}
