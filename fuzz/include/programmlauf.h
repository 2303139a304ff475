#pragma once
// The whole program from main on, on a fresh headless machine, inside this
// process: for the fuzzer and for tests that run it very many times.
#include <cstdint>
#include <string_view>

struct MaschinenGrenzen {
    // Key reads and waits after which the machine stops (0: none).
    uint64_t schritte = 0;
    // Map evaluations of the shown function after which it stops (0: none).
    uint64_t auswertungen = 0;
    // A PC without a graphics adapter (--no-graphics).
    bool ohne_grafik = false;
};

// Runs "zyklor --headless" with these keys (raw key codes, not the notation
// of --keys) until the machine stops; the exit status. Settings, plot
// service, console, graphics and machine all start as at program start.
int ZyklorImProzess(std::string_view tasten, const MaschinenGrenzen& grenzen);
// Whether the last run asked for graphics. Until it does, a PC without a
// graphics adapter runs the very same way as one with it.
bool GrafikVerlangt();
