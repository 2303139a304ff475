#pragma once
#include <cstdint>

#include "maps/abbildungen.h"

// The orbit's next n values after x, x_1 .. x_n, into werte: Fkt step for
// step (the bits of an orbit run). The columns take their values a piece at
// a time so: in the page their module asks the program for each piece.
constexpr int32_t bahn_stueck = 256;
void BahnRechnen(int16_t map_nr, datentyp a, datentyp b, datentyp x, int32_t n, datentyp* werte);
