#pragma once
// The table of Lorenz points that the native build and the browser build
// both evaluate (tests/maps/bits) and that tests/maps checks against MPFR: the
// map's named points, then random ones over the parameter ranges people use
// (a in [0.05, 5], b in [0.5, 3], |x| in [1e-300, 1e3], spread over the
// binades; then x in [-1, 1]; then a in [8, 64]). Made from integer arithmetic and exact scalings only, so that
// every platform makes the same table.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

struct LorenzPunkt {
    double a, b, x;
};

inline uint64_t SplitMix(uint64_t& zustand) {
    uint64_t z = (zustand += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// A double in [0, 1).
inline double Gleich01(uint64_t& zustand) {
    return static_cast<double>(SplitMix(zustand) >> 11) * 0x1p-53;
}

// |x| with its binade uniform in [2^-997, 2^10) (1e-300 to 1e3) and a
// random mantissa; the sign random.
inline double ZufallsX(uint64_t& zustand) {
    const uint64_t z = SplitMix(zustand);
    const uint64_t binade = 1023 - 997 + (z >> 54) % (997 + 10);
    uint64_t bits = (binade << 52) | (SplitMix(zustand) & 0x000fffffffffffffu);
    if (z & 1) bits |= uint64_t{1} << 63;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

inline std::vector<LorenzPunkt> LorenzPunkte(int zufaellige, uint64_t saat = 15) {
    constexpr double a0 = 0.5138205128, b0 = 1.95;
    std::vector<LorenzPunkt> p = {
        {a0, b0, 0.0},      {a0, b0, -0.0},     {a0, b0, 1.0},      {a0, b0, -1.0},
        {a0, b0, 0.1},      {a0, b0, -0.1},     {a0, b0, DBL_MIN},  {a0, b0, -DBL_MIN},
        {a0, b0, 4.9e-324}, {a0, b0, 0.5},      {a0, b0, -0.5},     {a0, b0, 0.9999999999999999},
        {2.0, 3.0, 0.5},    {2.0, 3.0, -0.5},   {1.0, 2.0, 0.5},    {1.0, 2.0, -0.5},
        {0.5, 2.0, 0.25},   {0.5, 1.0, 4.0},    {2.0, 4.0, -0.5},   {3.0, 1.0, 1e-300},
        {0.05, 0.5, 1e-300}, {5.0, 3.0, 1e3},   {5.0, 0.5, -1e3},   {0.05, 3.0, 1e3},
        {a0, b0, 0.2716},   {a0, b0, -0.2716},  {a0, b0, 0.95},     {a0, b0, -0.95},
    };
    // The fixed point of the default map lies where 1.95 x^a = 1 + x.
    for (double x = 0.26; x < 0.29; x += 0.0005) p.push_back({a0, b0, x});
    uint64_t zustand = saat;
    for (int i = 0; i < zufaellige; ++i) {
        const double a = 0.05 + 4.95 * Gleich01(zustand);
        const double b = 0.5 + 2.5 * Gleich01(zustand);
        p.push_back({a, b, ZufallsX(zustand)});
    }
    // The same with x in [-1, 1], where orbits live.
    for (int i = 0; i < zufaellige; ++i) {
        const double a = 0.05 + 4.95 * Gleich01(zustand);
        const double b = 0.5 + 2.5 * Gleich01(zustand);
        p.push_back({a, b, 2.0 * Gleich01(zustand) - 1.0});
    }
    // Large exponents (the fast path's variant for |a| > 8), x near [-1, 1].
    for (int i = 0; i < zufaellige / 5; ++i) {
        const double a = 8.0 + 56.0 * Gleich01(zustand);
        const double b = 0.5 + 2.5 * Gleich01(zustand);
        p.push_back({a, b, 2.4 * Gleich01(zustand) - 1.2});
    }
    return p;
}
