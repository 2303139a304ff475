#pragma once
#include <cstdint>

// The text console: an 80 x 25 screen of CP437 cells with a cursor, the
// keyboard and the line input of the menu's number entries.

constexpr int kon_spalten = 80;
constexpr int kon_zeilen = 25;

// Clears the screen; the cursor goes to the top left corner.
void kon_clrscr();
// Formatted output (printf formats) of CP437 text. Honours line end,
// carriage return, backspace and tab; scrolls at the bottom line.
int kon_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void kon_putch(unsigned char zeichen);

// Waits for one key, no echo. 0 to 255; a key without a character comes as
// two codes, 0 and then its scan code.
int kon_getch();
// Non-zero when a key is waiting.
int kon_kbhit();

// Number entry of the menu, as scanf's "%Lf", "%ld" and "%d" read it from
// lines the user types (echo, Backspace corrects, Enter ends the line).
// Lines of blanks are skipped; whatever the number did not use is dropped
// with the rest of its line. Result 1 when a number was read into *ziel,
// 0 when the line did not begin with one (*ziel unchanged). Integers beyond
// their type are clamped to its limits; reals follow strtold (1e5000 is inf).
int kon_lies_real(long double* ziel);
int kon_lies_long(int32_t* ziel);
int kon_lies_int(int16_t* ziel);
// Whether kon_lies_real reads its line now (a backend that knows its
// keyboard's decimal comma may type the point instead).
bool kon_liest_real();

// Read access for the backends and the tests.
const unsigned char* kon_zellen(); // kon_zeilen * kon_spalten bytes, row by row
int kon_cursor_spalte();
int kon_cursor_zeile();
// Counts every change of the cells or the cursor; never goes back.
uint64_t kon_version();
// Back to the state at program start (empty screen, cursor home).
void kon_zuruecksetzen();
