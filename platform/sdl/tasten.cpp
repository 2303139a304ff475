// SDL key events as the codes a DOS program reads with getch.
#include "tasten.h"

#include "konsole/cp437.h"

namespace {

// Second code of a key without a character, alone and with Shift, Ctrl, Alt
// (the PC BIOS's extended codes).
struct Sondertaste {
    SDL_Scancode scancode;
    unsigned char normal, umschalt, strg, alt;
};

constexpr Sondertaste sondertasten[] = {
    {SDL_SCANCODE_F1, 59, 84, 94, 104},      {SDL_SCANCODE_F2, 60, 85, 95, 105},
    {SDL_SCANCODE_F3, 61, 86, 96, 106},      {SDL_SCANCODE_F4, 62, 87, 97, 107},
    {SDL_SCANCODE_F5, 63, 88, 98, 108},      {SDL_SCANCODE_F6, 64, 89, 99, 109},
    {SDL_SCANCODE_F7, 65, 90, 100, 110},     {SDL_SCANCODE_F8, 66, 91, 101, 111},
    {SDL_SCANCODE_F9, 67, 92, 102, 112},     {SDL_SCANCODE_F10, 68, 93, 103, 113},
    {SDL_SCANCODE_F11, 133, 135, 137, 139},  {SDL_SCANCODE_F12, 134, 136, 138, 140},
    {SDL_SCANCODE_HOME, 71, 71, 119, 151},   {SDL_SCANCODE_UP, 72, 72, 141, 152},
    {SDL_SCANCODE_PAGEUP, 73, 73, 132, 153}, {SDL_SCANCODE_LEFT, 75, 75, 115, 155},
    {SDL_SCANCODE_RIGHT, 77, 77, 116, 157},  {SDL_SCANCODE_END, 79, 79, 117, 159},
    {SDL_SCANCODE_DOWN, 80, 80, 145, 154},   {SDL_SCANCODE_PAGEDOWN, 81, 81, 118, 161},
    {SDL_SCANCODE_INSERT, 82, 82, 146, 162}, {SDL_SCANCODE_DELETE, 83, 83, 147, 163},
};

// The keypad without NumLock is the cursor block.
struct Ziffernblock {
    SDL_Scancode scancode;
    SDL_Scancode als;
};

constexpr Ziffernblock ziffernblock[] = {
    {SDL_SCANCODE_KP_7, SDL_SCANCODE_HOME},   {SDL_SCANCODE_KP_8, SDL_SCANCODE_UP},
    {SDL_SCANCODE_KP_9, SDL_SCANCODE_PAGEUP}, {SDL_SCANCODE_KP_4, SDL_SCANCODE_LEFT},
    {SDL_SCANCODE_KP_6, SDL_SCANCODE_RIGHT},  {SDL_SCANCODE_KP_1, SDL_SCANCODE_END},
    {SDL_SCANCODE_KP_2, SDL_SCANCODE_DOWN},   {SDL_SCANCODE_KP_3, SDL_SCANCODE_PAGEDOWN},
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_INSERT}, {SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_DELETE},
};

// PC scan codes of the letters a to z.
constexpr unsigned char buchstaben_scan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

constexpr TastenCodes keine{0, {0, 0}};

TastenCodes zeichen(unsigned char code) {
    return TastenCodes{1, {code, 0}};
}
TastenCodes erweitert(unsigned char scan) {
    return TastenCodes{2, {0, scan}};
}

// The letter a key stands for: by the layout's key code, so that Ctrl+Z is
// the key labelled Z; by its position where the layout has no Latin letters.
int buchstabe(SDL_Scancode scancode, SDL_Keycode taste) {
    if (taste >= SDLK_a && taste <= SDLK_z) return taste - SDLK_a;
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return scancode - SDL_SCANCODE_A;
    return -1;
}

TastenCodes sondertaste(SDL_Scancode scancode, Uint16 mod) {
    for (const Sondertaste& s : sondertasten) {
        if (s.scancode != scancode) continue;
        if (mod & KMOD_LALT) return erweitert(s.alt);
        if (mod & KMOD_CTRL) return erweitert(s.strg);
        if (mod & KMOD_SHIFT) return erweitert(s.umschalt);
        return erweitert(s.normal);
    }
    return keine;
}

TastenCodes steuertaste(SDL_Scancode scancode, Uint16 mod) {
    const bool strg = mod & KMOD_CTRL;
    switch (scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return zeichen(strg ? 10 : 13);
        case SDL_SCANCODE_BACKSPACE:
            if (mod & KMOD_LALT) return erweitert(14);
            return zeichen(strg ? 127 : 8);
        case SDL_SCANCODE_TAB:
            return (mod & KMOD_SHIFT) ? erweitert(15) : zeichen(9);
        case SDL_SCANCODE_ESCAPE:
            return zeichen(27);
        default:
            return keine;
    }
}

// Left Alt with a letter, a digit, "-" or "=" of the main block.
TastenCodes alt_taste(SDL_Scancode scancode, SDL_Keycode taste) {
    int b = buchstabe(scancode, taste);
    if (b >= 0) return erweitert(buchstaben_scan[b]);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return erweitert(static_cast<unsigned char>(120 + (scancode - SDL_SCANCODE_1)));
    if (scancode == SDL_SCANCODE_MINUS) return erweitert(130);
    if (scancode == SDL_SCANCODE_EQUALS) return erweitert(131);
    return keine;
}

TastenCodes strg_taste(SDL_Scancode scancode, SDL_Keycode taste) {
    int b = buchstabe(scancode, taste);
    if (b >= 0) return zeichen(static_cast<unsigned char>(b + 1));
    if (taste == SDLK_LEFTBRACKET) return zeichen(27);
    if (taste == SDLK_BACKSLASH) return zeichen(28);
    if (taste == SDLK_RIGHTBRACKET) return zeichen(29);
    return keine;
}

// Decodes one UTF-8 sequence at *p and moves past it; -1 for a broken one.
long naechster_codepunkt(const unsigned char** p) {
    const unsigned char* s = *p;
    int laenge = s[0] < 0x80         ? 1
                 : (s[0] >> 5) == 6  ? 2
                 : (s[0] >> 4) == 14 ? 3
                 : (s[0] >> 3) == 30 ? 4
                                     : 0;
    if (laenge == 0) {
        *p = s + 1;
        return -1;
    }
    long wert = laenge == 1 ? s[0] : s[0] & (0x7F >> laenge);
    for (int i = 1; i < laenge; ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            *p = s + i;
            return -1;
        }
        wert = (wert << 6) | (s[i] & 0x3F);
    }
    *p = s + laenge;
    return wert;
}

}  // namespace

TastenCodes tasten_von_taste(SDL_Scancode scancode, SDL_Keycode taste, Uint16 mod) {
    for (const Ziffernblock& z : ziffernblock)
        if (z.scancode == scancode) return (mod & KMOD_NUM) ? keine : sondertaste(z.als, mod);
    TastenCodes codes = steuertaste(scancode, mod);
    if (codes.anzahl) return codes;
    codes = sondertaste(scancode, mod);
    if (codes.anzahl) return codes;
    // Only the left Alt: AltGr (right Alt, or Ctrl+Alt elsewhere) types characters.
    if (mod & KMOD_LALT) return alt_taste(scancode, taste);
    if ((mod & KMOD_CTRL) && !(mod & KMOD_RALT)) return strg_taste(scancode, taste);
    return keine;
}

int tasten_von_text(const char* utf8, unsigned char* ziel, int platz) {
    int anzahl = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p && anzahl < platz) {
        long codepunkt = naechster_codepunkt(&p);
        if (codepunkt <= 0) continue;
        int code = cp437_von_unicode(static_cast<char32_t>(codepunkt));
        // 0 would read as the first half of a key without a character.
        if (code > 0) ziel[anzahl++] = static_cast<unsigned char>(code);
    }
    return anzahl;
}
