// The SDL2 window backend: the screen in a window, the keyboard, the speaker
// as a synthesized sound, and a clock that runs in real time.
#include "sdl/fenster.h"

#include <chrono>
#include <cstdio>

#include "ausgaben/fortschritt.h"
#include "fenster_intern.h"

namespace {

bool offen;

// Polling (kbhit) is the hot path of fast mode: the buffer first, SDL at
// most once a millisecond.
int taste_abfragen() {
    int code = ereignisse_taste();
    if (code >= 0 || !ereignisse_abholen_gedrosselt()) return code;
    anzeige_pflegen();
    klang_nachfuellen();
    return ereignisse_taste();
}

int taste(bool warten) {
    if (!warten) return taste_abfragen();
    for (;;) {
        ereignisse_abholen();
        const int code = ereignisse_taste();
        if (code >= 0) return code;
        anzeige_pflegen();
        klang_nachfuellen();
        int frist = anzeige_frist_ms();
        if (klang_klingt() && frist > 5) frist = 5;
        SDL_WaitEventTimeout(nullptr, frist);
    }
}

// Like a poll that finds no key: events at most once a millisecond.
void pflegen() {
    if (!ereignisse_abholen_gedrosselt()) return;
    anzeige_pflegen();
    klang_nachfuellen();
}

void wartepunkt() {
    ereignisse_abholen();
    anzeige_cursor_zeigen();
    anzeige_pflegen();
}

void ton_an(unsigned hz) {
    klang_ton(hz);
}
void ton_aus() {
    klang_aus();
}
void warte_ms(unsigned ms) {
    klang_warten(ms);
}

void ende() {
    if (!offen) return;
    offen = false;
    klang_schliessen();
    anzeige_schliessen();
    // No SDL_Quit: the process ends next, and unloading SDL's libraries now
    // would only turn what they keep until exit into leaks.
}

// After "E" the farewell stays up for a moment instead of vanishing with the
// window; a key ends it at once, and so does closing the window.
void abschied() {
    using Uhr = std::chrono::steady_clock;
    const Uhr::time_point schluss = Uhr::now() + std::chrono::milliseconds(1500);
    for (;;) {
        ereignisse_abholen();
        if (ereignisse_taste() >= 0) return;
        anzeige_pflegen();
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(schluss - Uhr::now());
        if (rest.count() <= 0) return;
        const int frist = anzeige_frist_ms();
        SDL_WaitEventTimeout(nullptr,
                             rest.count() < frist ? static_cast<int>(rest.count()) : frist);
    }
}

constexpr Backend fenster_backend{"sdl", taste, wartepunkt, ton_an, ton_aus, warte_ms,
                                  ende,  true,  abschied,   pflegen};

}  // namespace

const Backend* sdl_backend_oeffnen(const FensterOptionen& optionen) {
    titel_sprache_setzen(optionen.englisch);
    if (!anzeige_oeffnen(optionen)) {
        std::fprintf(stderr,
                     "zyklor: cannot open a window (%s); without a display, use --headless\n",
                     SDL_GetError());
        return nullptr;
    }
    SDL_StartTextInput();
    klang_oeffnen(optionen.stumm);
    ereignisse_zuruecksetzen();
    sicht_anmelden(optionen);
    fortschritt_anzeige_setzen(titel_fortschritt);
    offen = true;
    return &fenster_backend;
}
