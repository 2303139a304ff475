#pragma once
#include <cstddef>

#include "grund/datentyp.h"

// A finite real, all of the laenge characters at text (a NUL after them):
// strtold as the menu reads it, rounded to datentyp; false, *ziel
// unchanged, for anything else. The items' reader reads its numbers so (in
// the page its module asks the program, which reads them so).
bool VorgabeReellLesen(const char* text, size_t laenge, datentyp* ziel);
