#pragma once
// Runs the zyklor binary on the headless machine and reads what it wrote.
#include <cstdint>
#include <string>
#include <vector>

// A PNG of the headless machine: one palette index per pixel.
struct Bild {
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> punkte;
    // Palette index at (x, y), -1 outside.
    int an(int x, int y) const;
};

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

// Reads an 8-bit or packed palette PNG; empty Bild when it is none.
Bild PngLesen(const std::string& datei);
