#pragma once
#include <cstdint>
#include <vector>

#include "feigenbaum/feigenbaum.h"

// The period-doubling cascade of the logistic map, measured: its
// superstable parameters R_n, where the 2^n-cycle passes through the
// critical point x = 1/2 (f_R^(2^n)(1/2) = 1/2, R_0 = 2, R_1 = 1 + sqrt 5,
// ...), each found by bisection on the program's own map (IterierteFkt,
// the bits of the runs) down to two adjacent doubles, and the estimates
// delta_n = (R_(n-1) - R_(n-2)) / (R_n - R_(n-1)) of Feigenbaum's constant.
// Superstable parameters rather than the doubling points themselves: there
// the cycle is a simple root, while at a doubling point the two cycles
// touch and the root is double, found only to the square root of the
// precision.
//
// The Lorenz map has no such cascade to measure here: its one candidate,
// the jump at x = 0, is a fixed point of the map (f(0) = 0), so no cycle
// runs through it.

struct Bifurkation {
    int32_t n;           // the cycle's period is 2^n
    datentyp parameter;  // R_n
    bool mit_delta;      // delta_n exists (n >= 2)
    datentyp delta;
};

// Whether the map's cascade can be measured (the logistic map only).
bool BifurkationenMoeglich(int16_t map_nr);

// The most rows the cascade can give (2^n steps stay an int32_t).
constexpr int32_t bifurkation_n_hoechstens = 30;

// The R_n in v's parameter range (von..bis), by n. A row ends the table
// where the rounding errors of the 2^n steps (bounded to first order) could
// move delta_n by more than bifurkation_delta_fehler relative, or where the
// bisection finds no root in its bracket: what doubles can tell. Empty for
// a map without a cascade.
constexpr datentyp bifurkation_delta_fehler = 1e-3;
std::vector<Bifurkation> BifurkationenFinden(const FeigenbaumVorgabe& v);
