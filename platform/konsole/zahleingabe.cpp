// The number entry of the menu: lines typed with echo and correction, read
// the way scanf reads "%Lf", "%ld" and "%d" - except that whatever the number
// leaves over is dropped with its line, so no prompt can feed the next one.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "konsole/konsole.h"
#include "konsole_intern.h"
#include "maschine/backend.h"

namespace {

constexpr int zeilen_platz = 255;  // characters of a line; more are not taken
constexpr int taste_enter = 13, taste_zeilenvorschub = 10, taste_rueck = 8;

// One typed line, without its end.
void ZeileLesen(char* zeile) {
    backend().wartepunkt();
    int laenge = 0;
    for (;;) {
        const int taste = kon_naechste_taste();
        if (taste == taste_enter || taste == taste_zeilenvorschub) break;
        if (taste == 0) {
            kon_naechste_taste();  // a key without a character: its scan code goes too
        } else if (taste == taste_rueck) {
            if (laenge > 0) {
                --laenge;
                kon_zeichen_loeschen();
            }
        } else if (taste >= ' ' && laenge < zeilen_platz) {
            zeile[laenge++] = static_cast<char>(taste);
            kon_putch(static_cast<unsigned char>(taste));
        }
    }
    zeile[laenge] = '\0';
    kon_putch('\n');
}

// Like scanf, lines of blanks do not end the entry: reads on to the first
// line with something else and returns where that begins.
const char* ZahlAnfang(char* zeile) {
    for (;;) {
        ZeileLesen(zeile);
        const char* anfang = zeile;
        while (std::isspace(static_cast<unsigned char>(*anfang))) ++anfang;
        if (*anfang != '\0') return anfang;
    }
}

// strtol in base 10, as "%d" and "%ld" read; false when no number begins the line.
bool GanzzahlLesen(long* wert) {
    char zeile[zeilen_platz + 1];
    const char* anfang = ZahlAnfang(zeile);
    char* ende = nullptr;
    const long gelesen = std::strtol(anfang, &ende, 10);
    if (ende == anfang) return false;
    *wert = gelesen;
    return true;
}

// A real's line is being read (kon_liest_real).
bool liest_real = false;

}  // namespace

bool kon_liest_real() {
    return liest_real;
}

int kon_lies_real(long double* ziel) {
    char zeile[zeilen_platz + 1];
    liest_real = true;
    const char* anfang = ZahlAnfang(zeile);
    liest_real = false;
    char* ende = nullptr;
    // What glibc's scanf takes for "%Lf": inf, nan, hex floats, exponents;
    // beyond the range of long double strtold gives inf or 0 (ERANGE).
    const long double gelesen = std::strtold(anfang, &ende);
    if (ende == anfang) return 0;
    *ziel = gelesen;
    return 1;
}

// scanf leaves integers beyond the type undefined; here they are clamped to
// the limits of the type (strtol already clamps to those of long).
int kon_lies_long(int32_t* ziel) {
    long wert = 0;
    if (!GanzzahlLesen(&wert)) return 0;
    *ziel = static_cast<int32_t>(std::clamp<long>(wert, INT32_MIN, INT32_MAX));
    return 1;
}

int kon_lies_int(int16_t* ziel) {
    long wert = 0;
    if (!GanzzahlLesen(&wert)) return 0;
    *ziel = static_cast<int16_t>(std::clamp<long>(wert, INT16_MIN, INT16_MAX));
    return 1;
}
