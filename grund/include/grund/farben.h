#pragma once
#include <cstdint>

// The 16 colours of the program's palette, as the graphics library and the
// console number them.
constexpr int16_t farbe_schwarz = 0;
constexpr int16_t farbe_blau = 1;
constexpr int16_t farbe_gruen = 2;
constexpr int16_t farbe_tuerkis = 3;
constexpr int16_t farbe_rot = 4;
constexpr int16_t farbe_magenta = 5;
constexpr int16_t farbe_braun = 6;
constexpr int16_t farbe_hellgrau = 7;
constexpr int16_t farbe_dunkelgrau = 8;
constexpr int16_t farbe_hellblau = 9;
constexpr int16_t farbe_hellgruen = 10;
constexpr int16_t farbe_helltuerkis = 11;
constexpr int16_t farbe_hellrot = 12;
constexpr int16_t farbe_hellmagenta = 13;
constexpr int16_t farbe_gelb = 14;
constexpr int16_t farbe_weiss = 15;
