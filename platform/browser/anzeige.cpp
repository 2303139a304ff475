// The browser's picture: the screen of the program (text or graphics) in the
// palette's colours on the page's canvas, presented only when it changed.
#include <emscripten.h>

#include <string>

#include "bildschirm/bildschirm.h"
#include "browser_intern.h"
#include "grafik/grafik.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"

namespace {

constexpr double blinktakt_ms = 270;

uint8_t indizes[bild_max_hoehe * bild_max_breite];

// The page colours the indices itself, in either palette: dark as on the
// screen, light for paper (print, saved pictures).
static_assert(sizeof(Farbe) == 3, "the page reads the palettes as 48 bytes each");

uint64_t gezeigt_version;
bool gezeigt_cursor, gezeigt = false;
bool cursor_an = true;
double naechstes_blinken;
std::string gemeldeter_text;

void Utf8Anhaengen(std::string* ziel, char32_t punkt) {
    if (punkt < 0x80) {
        ziel->push_back(static_cast<char>(punkt));
    } else if (punkt < 0x800) {
        ziel->push_back(static_cast<char>(0xC0 | punkt >> 6));
        ziel->push_back(static_cast<char>(0x80 | (punkt & 0x3F)));
    } else {
        ziel->push_back(static_cast<char>(0xE0 | punkt >> 12));
        ziel->push_back(static_cast<char>(0x80 | (punkt >> 6 & 0x3F)));
        ziel->push_back(static_cast<char>(0x80 | (punkt & 0x3F)));
    }
}

bool cursor_sichtbar() {
    return cursor_an && !gr_grafikmodus();
}

void blinken() {
    const double jetzt = emscripten_get_now();
    if (jetzt < naechstes_blinken) return;
    // Under reduced motion the cursor stays on: a blink is motion too.
    cursor_an = !cursor_an || web_ruhig();
    naechstes_blinken = jetzt + blinktakt_ms;
}

}  // namespace

void anzeige_oeffnen() {
    web_paletten(&bild_palette[0].r, &bild_palette_hell[0].r);
    gezeigt = false;
    gemeldeter_text.clear();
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
    web_bild_zeigen(indizes, breite, hoehe);
}

void anzeige_erneuern() {
    gezeigt = false;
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

void anzeige_text_melden() {
    std::string text;
    if (!gr_grafikmodus()) {
        const unsigned char* zellen = kon_zellen();
        for (int zeile = 0; zeile < kon_zeilen; ++zeile) {
            const unsigned char* anfang = zellen + zeile * kon_spalten;
            int laenge = kon_spalten;
            while (laenge > 0 && (anfang[laenge - 1] == ' ' || anfang[laenge - 1] == 0)) --laenge;
            for (int spalte = 0; spalte < laenge; ++spalte)
                Utf8Anhaengen(&text, anfang[spalte] == 0 ? U' ' : cp437_nach_unicode(anfang[spalte]));
            if (zeile + 1 < kon_zeilen) text.push_back('\n');
        }
    }
    if (text == gemeldeter_text) return;
    gemeldeter_text = text;
    web_text(text.c_str());
}
