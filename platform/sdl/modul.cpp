// The module's one entry point, looked up by name with dlsym.
#include "sdl/fenster.h"

extern "C" __attribute__((visibility("default"))) const Backend* zyklor_fenster_oeffnen(
    const FensterOptionen* optionen) {
    return sdl_backend_oeffnen(*optionen);
}
