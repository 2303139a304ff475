// The Lorenz map f(x) = +-(1 - b |x|^a) in double-double, portable C++: the
// fast path of maps/lorenz_kern.h for one point (the slow path of
// maps/lorenz_langsam.cpp for every value the fast one cannot round with
// certainty and for the special inputs), and the choice of the vector path.
#include "maps/lorenz.h"

#include "abbildungen_intern.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

#include "lorenz_bits.h"
#include "lorenz_tafeln.h"
#include "lorenz_portabel.h"
#include "lorenz_kern.h"
#include "lorenz_skalar.h"

}  // namespace

LorenzParameter LorenzVorbereiten(double a, double b) {
    LorenzParameter p{};
    p.a = a;
    p.b = b;
    const double betrag_a = std::fabs(a);
    p.schnell = std::isfinite(b) && (a == 0 || (betrag_a >= 0x1p-500 && betrag_a <= 0x1p100));
    // Beyond |a| = 8 the early estimate of 256 t and its unnormalised low
    // part are too coarse (maps/lorenz_kern.h): a variant normalises first.
    p.gross = betrag_a > 8.0;
    p.a256 = a * 256.0;
    if (p.schnell && b != 0) Normieren(b, &p.mb, &p.eb);
    p.eps = (1.0 + betrag_a) * 0x1p-74;
    return p;
}

double LorenzPortabel(const LorenzParameter& par, double x) {
    return LorenzSkalar(par, x);
}

double LorenzKettePortabel(const LorenzParameter& par, int32_t k, double x) {
    for (int32_t s = 0; s < k; ++s) x = LorenzSkalar(par, x);
    return x;
}

void LorenzFeldPortabel(const LorenzParameter& par, int32_t k, double* werte, int32_t anzahl) {
    constexpr int32_t spuren = 8;
    for (int32_t anfang = 0; anfang < anzahl; anfang += spuren) {
        const int32_t n = anzahl - anfang < spuren ? anzahl - anfang : spuren;
        double y[spuren];
        for (int32_t i = 0; i < n; ++i) y[i] = werte[anfang + i];
        for (int32_t s = 0; s < k; ++s)
            for (int32_t i = 0; i < n; ++i) y[i] = LorenzSkalar(par, y[i]);
        for (int32_t i = 0; i < n; ++i) werte[anfang + i] = y[i];
    }
}

namespace {

bool vektorweg_erlaubt = true;

bool Avx2FmaDa() {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__EMSCRIPTEN__) && \
    defined(ZYKLOR_AVX2)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

bool Avx512Da() {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__EMSCRIPTEN__) && \
    defined(ZYKLOR_AVX512)
    __builtin_cpu_init();
    return Avx2FmaDa() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
           std::getenv("ZYKLOR_OHNE_AVX512") == nullptr;
#else
    return false;
#endif
}

}  // namespace

bool Avx2Fma() {
    static const bool da = Avx2FmaDa();
    return da && vektorweg_erlaubt;
}

bool Avx512() {
    static const bool da = Avx512Da();
    return da && vektorweg_erlaubt;
}

void VektorwegErlauben(bool erlaubt) {
    vektorweg_erlaubt = erlaubt;
}

void LogistischEinzeln(double a, const double* x, double* y, int32_t n) {
    for (int32_t i = 0; i < n; ++i) y[i] = LogistischWert(a, x[i]);
}

#ifndef ZYKLOR_AVX2
// Without the vector file (not x86-64): never called, as Avx2Fma() is false.
double LorenzFma(const LorenzParameter& p, double x) {
    return LorenzPortabel(p, x);
}
double LorenzKetteFma(const LorenzParameter& p, int32_t k, double x) {
    return LorenzKettePortabel(p, k, x);
}
void LorenzFeldAvx2(const LorenzParameter&, int32_t, double*, int32_t) {}
void LogistischFeldAvx2(double, int32_t, double*, int32_t) {}
void VanDerPolFeldAvx2(int32_t, double*, int32_t) {}
#endif
#ifndef ZYKLOR_AVX512
// Without the AVX-512 file: never called, as Avx512() is false.
void LorenzFeldAvx512(const LorenzParameter&, int32_t, double*, int32_t) {}
void LogistischFeldAvx512(double, int32_t, double*, int32_t) {}
void VanDerPolFeldAvx512(int32_t, double*, int32_t) {}
#endif
