#pragma once

#include "maschine/backend.h"
#include "sdl/fenster.h"

// The window backend lives in its own shared module, so that a headless run
// never loads SDL and the libraries behind it. Opens the module and the
// window; nullptr when either fails (the reason is on stderr).
const Backend* fenster_laden(const FensterOptionen& optionen);
