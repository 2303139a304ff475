#pragma once
#include <SDL.h>

// The PC keyboard as SDL reports it: what getch would read for a key press
// (SDL_KEYDOWN) or for typed text (SDL_TEXTINPUT). Pure functions.

struct TastenCodes {
    int anzahl;             // 0: nothing for the program
    unsigned char code[2];  // one character, or 0 and a scan code
};

// A key press. Gives codes for what does not arrive as text: Enter,
// Backspace, Tab, Escape, Ctrl+letter, left Alt+letter, and keys without a
// character (cursor block, function keys, keypad without NumLock) as 0 and
// their scan code. Keys that type a character give nothing here.
TastenCodes tasten_von_taste(SDL_Scancode scancode, SDL_Keycode taste, Uint16 mod);

// Typed text (UTF-8) as CP437 codes into ziel, at most platz; characters the
// code page lacks are dropped. Returns the number of codes.
int tasten_von_text(const char* utf8, unsigned char* ziel, int platz);
