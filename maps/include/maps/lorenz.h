#pragma once
// Inside the maps: the Lorenz map in double-double, the points side by side
// and the choice of the fastest route to the same bits.
#include <cstdint>

// The parameters of one Lorenz map, prepared once for many evaluations.
struct LorenzParameter {
    double a, b;
    double a256;   // 256 a
    double mb;     // b = mb 2^eb, |mb| in [1, 2), or mb = eb = 0 for b = 0
    int32_t eb;
    bool schnell;  // a and b let the fast path work (else every value goes slow)
    bool gross;    // |a| > 8: the fast path's variant for large exponents
    double eps;    // relative error bound of the fast path: (1 + |a|) 2^-74
};
LorenzParameter LorenzVorbereiten(double a, double b);

// The slow path: every input, the special ones included, about 100 bits
// before the one rounding to double, with a rounding test; where that fails
// (near the map's zero, near midpoints) the exact last resort decides.
double LorenzLangsam(double a, double b, double x);
// One value: fast path, else the slow one. Portable C++.
double LorenzPortabel(const LorenzParameter& p, double x);
// The same with FMA (AVX2 machines): the very same bits.
double LorenzFma(const LorenzParameter& p, double x);
// k steps of one point (a chain: each value waits for the one before).
double LorenzKettePortabel(const LorenzParameter& p, int32_t k, double x);
// k steps of each point, eight side by side, portable.
void LorenzFeldPortabel(const LorenzParameter& p, int32_t k, double* werte, int32_t anzahl);
double LorenzKetteFma(const LorenzParameter& p, int32_t k, double x);
// k steps of each point side by side, four points to a vector.
void LorenzFeldAvx2(const LorenzParameter& p, int32_t k, double* werte, int32_t anzahl);
// The logistic and Van der Pol maps side by side: the bits of the long
// double evaluation (LogistischWert, VanDerPolWert), which every point the
// vector path cannot vouch for goes to.
void LogistischFeldAvx2(double a, int32_t k, double* werte, int32_t anzahl);
void VanDerPolFeldAvx2(int32_t k, double* werte, int32_t anzahl);
// n values of the logistic map at once in long double (LogistischWert), out
// of the vector files: a vector none of whose lanes they can vouch for (the
// orbits that tend to 0 for a < 1, once tiny) takes them from here, one call
// and no branch a lane.
void LogistischEinzeln(double a, const double* x, double* y, int32_t n);

// The same with AVX-512, eight points to a vector.
void LorenzFeldAvx512(const LorenzParameter& p, int32_t k, double* werte, int32_t anzahl);
void LogistischFeldAvx512(double a, int32_t k, double* werte, int32_t anzahl);
void VanDerPolFeldAvx512(int32_t k, double* werte, int32_t anzahl);

// Whether the processor has AVX2 and FMA (checked once) and the vector
// paths are allowed; tests turn them off to compare.
bool Avx2Fma();
void VektorwegErlauben(bool erlaubt);
// Whether the processor has AVX-512 F and DQ besides, the vector paths are
// allowed and the environment variable ZYKLOR_OHNE_AVX512 is unset (checked
// once; the benchmarks compare with the AVX2 path so).
bool Avx512();
