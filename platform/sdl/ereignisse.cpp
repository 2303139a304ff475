// SDL's events: typed keys into a buffer as getch codes, the window's own
// hotkeys, redraws, and closing the window, which ends the program at once.
#include <chrono>

#include "fenster_intern.h"
#include "maschine/backend.h"
#include "tasten.h"

namespace {

using Uhr = std::chrono::steady_clock;

// Like the PC's keyboard buffer, but roomier; keys beyond it are lost.
constexpr int puffer_groesse = 256;
unsigned char puffer[puffer_groesse];
int anfang, anzahl;
// The key press just taken gave its own codes: the text SDL sends with it
// (a letter with left Alt, say) is not a second key.
bool text_verschlucken;
Uhr::time_point letzte_abfrage;

void ablegen(const unsigned char* codes, int n) {
    if (anzahl + n > puffer_groesse) return;  // a key and its scan code stay together
    for (int i = 0; i < n; ++i) puffer[(anfang + anzahl++) % puffer_groesse] = codes[i];
    anzeige_cursor_zeigen();
}

bool ist_hotkey(const SDL_KeyboardEvent& taste) {
    constexpr Uint16 umschalter = KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI;
    if (taste.keysym.scancode == SDL_SCANCODE_F12 && !(taste.keysym.mod & umschalter) &&
        sicht_wuenschen())
        return true;
    return ereignisse_fensterkuerzel(taste);
}

void taste_gedrueckt(const SDL_KeyboardEvent& taste) {
    text_verschlucken = true;
    if (ist_hotkey(taste)) return;
    const TastenCodes codes =
        tasten_von_taste(taste.keysym.scancode, taste.keysym.sym, taste.keysym.mod);
    if (codes.anzahl) {
        ablegen(codes.code, codes.anzahl);
    } else {
        text_verschlucken = false;
    }
}

}  // namespace

bool ereignisse_fensterkuerzel(const SDL_KeyboardEvent& taste) {
    const SDL_Scancode sc = taste.keysym.scancode;
    const Uint16 mod = taste.keysym.mod;
    if ((mod & KMOD_ALT) && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER)) {
        if (!taste.repeat) anzeige_vollbild_wechseln();
        return true;
    }
    if ((mod & KMOD_CTRL) && sc == SDL_SCANCODE_F5) {
        if (!taste.repeat) anzeige_foto();
        return true;
    }
    return false;
}

namespace {

void text_getippt(const char* text) {
    if (text_verschlucken) {
        text_verschlucken = false;
        return;
    }
    unsigned char codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
    const int n = tasten_von_text(text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    for (int i = 0; i < n; ++i) ablegen(codes + i, 1);
}

void fensterereignis(const SDL_WindowEvent& ereignis) {
    switch (ereignis.event) {
        case SDL_WINDOWEVENT_CLOSE:
            ereignisse_schliessen();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            anzeige_erneuern();
            break;
        default:
            break;
    }
}

void verarbeiten(const SDL_Event& ereignis) {
    switch (ereignis.type) {
        case SDL_QUIT:
            ereignisse_schliessen();
        case SDL_KEYDOWN:
            taste_gedrueckt(ereignis.key);
            break;
        case SDL_TEXTINPUT:
            text_getippt(ereignis.text.text);
            break;
        case SDL_WINDOWEVENT:
            fensterereignis(ereignis.window);
            break;
        case SDL_MOUSEMOTION:
            zeiger_bewegt();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            anzeige_erneuern();
            break;
        default:
            break;
    }
}

}  // namespace

// The window was closed (or the process asked to end): at once, status 0.
void ereignisse_schliessen() {
    klang_abbrechen();
    plat_anhalten(0);
}

void ereignisse_abholen() {
    letzte_abfrage = Uhr::now();
    SDL_Event ereignis;
    while (SDL_PollEvent(&ereignis)) verarbeiten(ereignis);
    sicht_bei_wunsch();
}

bool ereignisse_abholen_gedrosselt() {
    if (Uhr::now() - letzte_abfrage < std::chrono::milliseconds(1)) return false;
    ereignisse_abholen();
    return true;
}

int ereignisse_taste() {
    if (anzahl == 0) return -1;
    const int code = puffer[anfang];
    anfang = (anfang + 1) % puffer_groesse;
    --anzahl;
    return code;
}

void ereignisse_ablegen(const unsigned char* codes, int n) {
    ablegen(codes, n);
}

void ereignisse_zuruecksetzen() {
    anfang = anzahl = 0;
    text_verschlucken = false;
}
