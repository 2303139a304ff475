#pragma once
// Runs the zyklor binary on the headless machine and reads what it wrote.
#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

struct Ausgabe {
    int status = -1;
    std::string text;              // --text
    Bild bild;                     // --png
    std::vector<std::string> ton;  // --sound-log, one change a line
};

struct Aufruf {
    std::string tasten;  // raw key bytes, escaped for --keys here
    bool ohne_grafik = false;
};

// Runs the program until it waits with no key left; its outputs are the
// screen and the speaker at that moment.
Ausgabe Starten(const Aufruf& aufruf);
inline Ausgabe Starten(const std::string& tasten) {
    return Starten(Aufruf{tasten, false});
}
