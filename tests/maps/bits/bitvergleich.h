#pragma once
// Doubles compared bit for bit (GleicheBits, from the ground), and their
// distance in ulps, for the maps' tests and the accuracy benchmark.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "grund/datentyp.h"

// The same, any NaN equal to any other (a NaN's payload is no part of a
// map's value).
inline bool GleicheBitsOderNan(double p, double q) {
    return GleicheBits(p, q) || (std::isnan(p) && std::isnan(q));
}

// Position of a double on the line of all doubles, for ulp distances.
inline int64_t Ordnung(double d) {
    int64_t i;
    std::memcpy(&i, &d, sizeof i);
    return i < 0 ? std::numeric_limits<int64_t>::min() - i : i;
}
