#pragma once
#include <cstdint>

// The six display modes: the line of the mode selection and the two lines
// that describe the chosen mode in the menu. Header only, so that the
// settings' defaults and the menu read the same texts.
struct DarstEintrag {
    const char* auswahl;
    const char* text1;
    const char* text2;
};

inline constexpr DarstEintrag darst_katalog[6] = {
    {"1  -  f(x_n) als Funktion von x_n", "f(x_n) als Funktion von x_n", ""},
    {"2  -  f^k(x_n) als Funktion von x_n", "f^k(x_n) als Funktion von x_n", ""},
    {"3  -  x_n als Funktion von n (ein Orbit, Punkte)", "x_n als Funktion von n",
     "(ein Orbit, Punkte)"},
    {"4  -  x_n als Funktion von n (ein Orbit, Polygonzug)", "x_n als Funktion von n",
     "(ein Orbit, Polygonzug)"},
    {"5  -  x_n als Funktion von n (zwei Orbits, Punkte)", "x_n als Funktion von n",
     "(zwei Orbits, Punkte)"},
    {"6  -  x_n als Funktion von n (zwei Orbits, Polygonzuege)", "x_n als Funktion von n",
     "(zwei Orbits, Polygonzuege)"},
};

// Entry of mode 1 to 6; nullptr for any other number.
inline const DarstEintrag* DarstKatalog(int16_t darst_nr) {
    if (darst_nr < 1 || darst_nr > 6) return nullptr;
    return &darst_katalog[darst_nr - 1];
}
