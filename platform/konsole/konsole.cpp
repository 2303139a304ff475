// The text console: 80 x 25 cells of CP437 with a cursor, written the way the
// DOS console writes, and the keyboard.
#include "konsole/konsole.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "konsole_intern.h"
#include "maschine/backend.h"
#include "tasten/tastenskript.h"

namespace {

unsigned char zellen[kon_zeilen][kon_spalten];
int spalte = 0;
int zeile = 0;
int zurueckgehalten = -1;  // a key that kbhit found, for the next read
uint64_t aenderungen = 0;  // kon_version

void leeren() {
    std::memset(zellen, ' ', sizeof zellen);
    spalte = 0;
    zeile = 0;
}

const bool vorbereitet = (leeren(), true);

void hochrollen() {
    std::memmove(zellen[0], zellen[1], sizeof zellen - kon_spalten);
    std::memset(zellen[kon_zeilen - 1], ' ', kon_spalten);
}

void zeilenende() {
    spalte = 0;
    if (zeile + 1 < kon_zeilen) {
        ++zeile;
    } else {
        hochrollen();
    }
}

// One byte as the console writes it; control codes move the cursor.
void ausgeben(unsigned char zeichen) {
    switch (zeichen) {
        case '\n':
            zeilenende();
            break;
        case '\r':
            spalte = 0;
            break;
        case '\b':
            if (spalte > 0) --spalte;
            break;
        case '\t':
            spalte = (spalte / 8 + 1) * 8;
            if (spalte >= kon_spalten) zeilenende();
            break;
        case '\a':
            break;
        default:
            zellen[zeile][spalte] = zeichen;
            // Past column 79 the cursor wraps at once, scrolling at the bottom.
            if (++spalte == kon_spalten) zeilenende();
            break;
    }
}

// The control codes that ausgeben acts on: 7, 8, 9, 10 and 13.
struct Steuerzeichen {
    bool ist[256];
    constexpr Steuerzeichen() : ist() {
        for (unsigned char c : {'\a', '\b', '\t', '\n', '\r'}) ist[c] = true;
    }
};
constexpr Steuerzeichen steuerzeichen;

// Whether one of the eight bytes of w is below 14, as every control code is.
bool KleinesByte(uint64_t w) {
    return ((w - 0x0E0E0E0E0E0E0E0Eu) & ~w & 0x8080808080808080u) != 0;
}

// The glyphs before the next control code among text[0 .. n-1], eight bytes
// at a time where none is small: the C library's strcspn, under the
// fuzzer's AddressSanitizer, measured the whole rest of the text first, and
// a byte at a time costs a check of every byte.
int Glyphen(const char* text, int n) {
    int i = 0;
    for (;;) {
        for (uint64_t w; i + 8 <= n; i += 8) {
            std::memcpy(&w, text + i, sizeof w);
            if (KleinesByte(w)) break;
        }
        const int bis = i + 8 < n ? i + 8 : n;
        for (; i < bis; ++i)
            if (steuerzeichen.ist[static_cast<unsigned char>(text[i])]) return i;
        if (i >= n) return n;
    }
}

// A text as ausgeben writes it byte by byte, but the
// glyphs between two control codes go in a row's piece at a time: the menu is
// written anew at every key, and byte by byte it cost the fuzzer much of its
// time.
void Schreiben(const char* text, int laenge) {
    int i = 0;
    while (i < laenge) {
        int n = Glyphen(text + i, laenge - i);
        if (n == 0) {
            ausgeben(static_cast<unsigned char>(text[i++]));
            continue;
        }
        while (n > 0) {
            const int stueck = n < kon_spalten - spalte ? n : kon_spalten - spalte;
            std::memcpy(&zellen[zeile][spalte], text + i, static_cast<size_t>(stueck));
            i += stueck;
            n -= stueck;
            spalte += stueck;
            if (spalte == kon_spalten) zeilenende();
        }
    }
}

}  // namespace

void kon_clrscr() {
    leeren();
    ++aenderungen;
}

int kon_printf(const char* format, ...) {
    // Without a conversion the text is the format itself.
    const size_t bis_prozent = std::strcspn(format, "%");
    if (format[bis_prozent] == '\0') {
        const int laenge = static_cast<int>(bis_prozent);
        Schreiben(format, laenge);
        ++aenderungen;
        return laenge;
    }
    char puffer[512];
    va_list argumente;
    va_start(argumente, format);
    va_list kopie;
    va_copy(kopie, argumente);
    int laenge = std::vsnprintf(puffer, sizeof puffer, format, argumente);
    va_end(argumente);
    std::vector<char> gross;
    const char* text = puffer;
    if (laenge >= static_cast<int>(sizeof puffer)) {
        gross.resize(static_cast<size_t>(laenge) + 1);
        std::vsnprintf(gross.data(), gross.size(), format, kopie);
        text = gross.data();
    }
    va_end(kopie);
    if (laenge < 0) return laenge;
    // By length, not up to a NUL: "%c" of key 0 writes a NUL, an empty glyph.
    Schreiben(text, laenge);
    ++aenderungen;
    return laenge;
}

void kon_putch(unsigned char zeichen) {
    ausgeben(zeichen);
    ++aenderungen;
}

void kon_zeichen_loeschen() {
    if (spalte > 0) {
        --spalte;
    } else if (zeile > 0) {
        --zeile;
        spalte = kon_spalten - 1;
    } else {
        return;
    }
    zellen[zeile][spalte] = ' ';
    ++aenderungen;
}

int kon_naechste_taste() {
    if (zurueckgehalten >= 0) {
        int taste = zurueckgehalten;
        zurueckgehalten = -1;
        return taste;
    }
    return skript_taste(true);
}

int kon_getch() {
    backend().wartepunkt();
    return kon_naechste_taste();
}

int kon_kbhit() {
    if (zurueckgehalten < 0) {
        zurueckgehalten = skript_taste(false);
    } else if (backend().pflegen) {
        backend().pflegen();  // the key waits, the window's events must not
    }
    return zurueckgehalten >= 0 ? 1 : 0;
}

const unsigned char* kon_zellen() {
    return zellen[0];
}
int kon_cursor_spalte() {
    return spalte;
}
int kon_cursor_zeile() {
    return zeile;
}

uint64_t kon_version() {
    return aenderungen;
}

void kon_zuruecksetzen() {
    leeren();
    zurueckgehalten = -1;
    ++aenderungen;
}
