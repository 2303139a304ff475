// The window's keyboard: SDL key presses and typed text as getch codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tasten.h"

namespace {

// Checks the two halves of the keyboard translation without opening a window. A table of key
// presses goes through tasten_von_taste and a table of UTF-8 strings through tasten_von_text, and
// both results are compared as lists of int. The halves complement each other: a key that types a
// character must give no codes as a press, or it would arrive twice, once as a key and once as
// text.
struct Druck {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode taste;
    Uint16 mod;
    std::vector<int> codes;  // empty: the key comes as text or not at all
};

// Takes only the first anzahl entries, so a comparison covers the length as well as the values; a
// count of 0 gives the empty list.
std::vector<int> als_liste(const TastenCodes& t) {
    return std::vector<int>(t.code, t.code + t.anzahl);
}

// A key without a character gives two codes, 0 and then its number, as 0, 72 for the up arrow.
// Ctrl with a letter gives its place in the alphabet, A 1 and Z 26, and follows the layout's
// letter: scancode Y with keycode z is 26. Alt follows the layout too, but falls back on the key's
// position where the layout has no Latin letter, so Cyrillic 0x439 on the Q key gives 0, 16. Right
// Alt counts as AltGr, even with Ctrl reported beside it, and leaves the key to the text event.
const Druck druecke[] = {
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, {13}},
    {"Enter des Ziffernblocks", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, {13}},
    {"Strg+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, {10}},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, {8}},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, {9}},
    {"Umschalt+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, {0, 15}},
    {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, {27}},
    {"hoch", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, {0, 72}},
    {"links", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, {0, 75}},
    {"rechts", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, {0, 77}},
    {"runter", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, {0, 80}},
    {"Pos1", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, {0, 71}},
    {"Ende", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, {0, 79}},
    {"Bild hoch", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, {0, 73}},
    {"Bild runter", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
    {"Einfg", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, {0, 82}},
    {"Entf", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, {0, 83}},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, {0, 59}},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, {0, 68}},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, {0, 133}},
    {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, {0, 134}},
    {"Umschalt+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, {0, 84}},
    {"Strg+F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL, {0, 95}},
    {"Alt+F4", SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT, {0, 107}},
    {"Strg+links", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_RCTRL, {0, 115}},
    {"Strg+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, {1}},
    {"Strg+Z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, {26}},
    // German layout: the key labelled Z sits where the US keyboard has Y.
    {"Strg+Z deutsch", SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL, {26}},
    {"Alt+Q", SDL_SCANCODE_Q, SDLK_q, KMOD_LALT, {0, 16}},
    {"Alt+M", SDL_SCANCODE_M, SDLK_m, KMOD_LALT, {0, 50}},
    {"Alt+L", SDL_SCANCODE_L, SDLK_l, KMOD_LALT, {0, 38}},
    {"Alt+Z deutsch", SDL_SCANCODE_Y, SDLK_z, KMOD_LALT, {0, 44}},
    {"Alt+Buchstabe kyrillisch", SDL_SCANCODE_Q, 0x439, KMOD_LALT, {0, 16}},
    {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, {0, 120}},
    {"Alt+0", SDL_SCANCODE_0, SDLK_0, KMOD_LALT, {0, 129}},
    {"Ziffernblock 8 ohne NumLock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, {0, 72}},
    {"Ziffernblock Komma ohne NumLock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
    // Keys that type characters give them as text.
    {"Ziffernblock 8 mit NumLock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, {}},
    {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, {}},
    {"Umschalt+E", SDL_SCANCODE_E, SDLK_e, KMOD_LSHIFT, {}},
    {"Leertaste", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, {}},
    {"AltGr+Q (@)", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, {}},
    {"AltGr als Mode-Taste", SDL_SCANCODE_Q, SDLK_q, KMOD_MODE, {}},
    {"AltGr als Strg+Alt rechts", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, {}},
    {"Umschalttaste allein", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, {}},
};

TEST(SdlTasten, TastendruckWirdZuGetchCodes) {
    for (const Druck& d : druecke) {
        EXPECT_EQ(als_liste(tasten_von_taste(d.scancode, d.taste, d.mod)), d.codes) << d.name;
    }
}

struct Text {
    const char* utf8;
    std::vector<int> codes;
};

// Several bytes can make one code, as C3 A4 makes 0x84. What cannot be converted is left out and
// its neighbours stay. The literal with the euro sign is split because the b would otherwise be
// read as another digit of the hex escape.
TEST(SdlTasten, TextWirdZuCp437) {
    const Text texte[] = {
        {"l", {'l'}},
        {"E", {'E'}},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", {0x84, 0x94, 0x81, 0xE1}},  // äöüß
        {"\xC2\xB5", {0xE6}},                                            // µ
        {"\xC2\xB1", {0xF1}},                                            // ±
        {"@", {'@'}},
        {"a\xE2\x82\xAC"
         "b",
         {'a', 'b'}},  // the euro sign has no code
        {"\xFF"
         "x\xC3",
         {'x'}},  // broken UTF-8 is dropped
        {"", {}},
    };
    for (const Text& t : texte) {
        // Unsigned, so that codes from 0x80 up stay positive when widened to int: 0x84 must
        // compare as 132.
        unsigned char codes[32];
        int n = tasten_von_text(t.utf8, codes, 32);
        EXPECT_EQ(std::vector<int>(codes, codes + n), t.codes) << t.utf8;
    }
}

TEST(SdlTasten, TextHoertAmPlatzende) {
    // Zeroed beforehand, so a 'b' in the second place can only come from the call. With room for
    // two, "abc" gives a and b, and the result counts the codes written, not those the text would
    // need.
    unsigned char codes[2] = {0, 0};
    EXPECT_EQ(tasten_von_text("abc", codes, 2), 2);
    EXPECT_EQ(codes[1], 'b');
}

}  // namespace
