#pragma once
#include <cstring>

// The program's real type: map values, window bounds and start values.
using datentyp = double;

// Whether a and b are the same bits: unlike ==, +0 and -0 differ and a NaN
// equals a NaN of the same bits.
inline bool GleicheBits(datentyp a, datentyp b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
