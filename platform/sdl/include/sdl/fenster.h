#pragma once

#include "maschine/backend.h"

// The SDL2 window backend.
struct FensterOptionen {
    int skalierung = 0;     // --scale N; 0 fits the desktop
    bool vollbild = false;  // --fullscreen
    bool stumm = false;     // --mute
};

// Opens the window; nullptr when there is no display (the reason is on stderr).
const Backend* sdl_backend_oeffnen(const FensterOptionen& optionen);
