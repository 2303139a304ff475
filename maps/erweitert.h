#pragma once
// Inside the maps: the logistic and Van der Pol maps in the PC's 80-bit
// extended arithmetic, each operation's rounding to a 64-bit mantissa
// emulated in integers - for platforms whose long double is another format
// (the browser's is a 128-bit software float), so that they give the bits
// of the x87 evaluation. Native x86 builds use long double itself; the tests
// hold the two against each other.
#include <cstdint>

// (a x)(1 - x), each of the three operations rounded to 64 bits, then to
// double.
double LogistischErweitert(double a, double x);
// The Van der Pol map with its pieces (2 - x)/4, 10 x - 4, 10 x - 5 and
// (3 - x)/4 rounded as in extended precision.
double VanDerPolErweitert(double x);
