#pragma once
// Inside the maps: the Lorenz map's last resort, exact to any precision it
// needs, for the few inputs the double-double slow path cannot round with
// certainty.

// +-(b |x|^a - 1) correctly rounded, for finite a != 0, finite b != 0 and
// finite x with x != 0 and |x| != 1, where b |x|^a lies between about 2^-120
// and 2^2400 (the slow path decides the rest before it gets here). Outside
// that domain it gives naeherung back.
double LorenzGenau(double a, double b, double x, double naeherung);
