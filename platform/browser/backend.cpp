// The browser backend: keys from the page's queue, waits that hand control
// back to the browser, the speaker passed on to WebAudio.
#include <emscripten.h>

#include <cstdlib>

#include "browser/browser.h"
#include "browser_intern.h"
#include "grafik/grafik_schriften.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"
#include "maschine/arbeiter.h"
#include "tasten/tastenskript.h"

namespace {

// Typed characters come as their code point plus this (tasten.js).
constexpr int zeichen_basis = 256;
// Polling (kbhit) is the hot path of fast mode: the browser gets a turn at
// most this often, so that the page stays responsive and the run fast.
constexpr double nachgabe_takt_ms = 15;

double letzte_nachgabe;
unsigned ton_hz;  // 0: silent

// The next getch code from the queue, -1 when it is empty. Characters the
// code page lacks are dropped; 0 would read as the first half of a key pair.
int naechster_code() {
    for (;;) {
        const int eintrag = web_taste_holen();
        if (eintrag < 0) return -1;
        int code = eintrag;
        if (eintrag >= zeichen_basis) {
            code = cp437_von_unicode(static_cast<char32_t>(eintrag - zeichen_basis));
            if (code <= 0) continue;
        }
        // A German student writes 3,83: the number entry would stop at the
        // comma (3). Typed on the page into a real number, it is the point;
        // the console's own reading, and a link's keys, stay as they are.
        if (code == ',' && kon_liest_real()) {
            code = '.';
            web_komma_als_punkt();
        }
        return code;
    }
}

void nachgeben() {
    anzeige_zeigen();
    anzeige_text_melden(false);
    web_nachgeben();
    letzte_nachgabe = emscripten_get_now();
    sicht_bei_wunsch();
}

int abfragen() {
    const int code = naechster_code();
    if (code >= 0 || emscripten_get_now() - letzte_nachgabe < nachgabe_takt_ms) return code;
    nachgeben();
    return naechster_code();
}

// While a key waits unread the page still gets its turns: a long f^k graph
// polls the keyboard between its rounds and must not freeze the tab.
void pflegen() {
    if (emscripten_get_now() - letzte_nachgabe >= nachgabe_takt_ms) nachgeben();
}

int taste(bool warten) {
    if (!warten) return abfragen();
    for (;;) {
        const int code = naechster_code();
        if (code >= 0) {
            anzeige_cursor_zeigen();
            return code;
        }
        anzeige_zeigen();
        anzeige_text_melden(true);
        web_taste_warten(anzeige_frist_ms());
        letzte_nachgabe = emscripten_get_now();
        sicht_bei_wunsch();
    }
}

// A link's script types its next key at once: the pictures between come
// with the browser's turns (at most every nachgabe_takt_ms), not at each of
// its keys, so that a long run from a link opens in a moment.
bool skript_taste_bereit() {
    return skript_rest() > 0 && skript_rest_schritt(0).art == TastenSchritt::taste;
}

void wartepunkt() {
    link_einstellungen_melden();
    anzeige_text_melden(false);
    if (!skript_taste_bereit()) anzeige_zeigen();
    web_wartepunkt();
}

void ton_an(unsigned hz) {
    if (hz == ton_hz) return;
    ton_hz = hz;
    web_ton_an(hz);
}

void ton_aus() {
    if (ton_hz == 0) return;
    ton_hz = 0;
    web_ton_aus();
}

// The tone sounds meanwhile; the browser paints what was drawn before.
void warte_ms(unsigned ms) {
    if (ms == 0) return;
    anzeige_zeigen();
    emscripten_sleep(ms);
    letzte_nachgabe = emscripten_get_now();
}

void ende() {
    ton_aus();
    anzeige_zeigen();
    anzeige_text_melden(true);
    web_ende();
}

// The graphics' fonts come with the first graphics, not before the menu.
void grafik_vorbereiten() {
    if (gr_schriften_da()) return;
    size_t laenge = 0;
    uint8_t* daten = web_schriften_laden(&laenge);
    gr_schriften_setzen(daten, laenge);
    std::free(daten);
    letzte_nachgabe = emscripten_get_now();
}

constexpr Backend web_backend{"web",    taste, wartepunkt, ton_an,  ton_aus,
                              warte_ms, ende,  true,       nullptr, pflegen,
                              grafik_vorbereiten};

bool rechner_rechnen(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                     int32_t anzahl) {
    const bool gerechnet = web_rechner_rechnen(map_nr, a, b, schritte, werte, anzahl) != 0;
    letzte_nachgabe = emscripten_get_now();
    return gerechnet;
}

constexpr Nebenrechner rechner{web_rechner_zahl, rechner_rechnen};

}  // namespace

const Backend* web_backend_oeffnen() {
    anzeige_oeffnen();
    bild_oeffnen();
    link_tasten_laden();
    link_tasten_verfolgen();
    letzte_nachgabe = emscripten_get_now();
    ton_hz = 0;
    nebenrechner_setzen(&rechner);
    return &web_backend;
}
