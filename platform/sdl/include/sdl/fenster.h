#pragma once

#include "maschine/backend.h"
#include "maschine/sicht_haken.h"

// The SDL2 window backend.

// --scale takes 1 to this.
constexpr int fenster_skalierung_hoechstens = 16;

struct FensterOptionen {
    int skalierung = 0;     // --scale N; 0 fits the desktop
    bool vollbild = false;  // --fullscreen
    bool stumm = false;     // --mute
    bool englisch = false;  // --lang en: the window's title and notes
    // The view beside the program on the window's key (nullptr: none), and
    // whether it comes up at once (--feigenbaum), from sicht_vorgabe (its
    // ITEMS; copied) or, nullptr, from the program's settings.
    const FensterSicht* sicht = nullptr;
    bool sicht_zuerst = false;
    const char* sicht_vorgabe = nullptr;
};

// Opens the window; nullptr when there is no display (the reason is on stderr).
const Backend* sdl_backend_oeffnen(const FensterOptionen& optionen);
