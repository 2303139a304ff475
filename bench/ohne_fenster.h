#pragma once
#include <chrono>
#include <cstdio>
#include <vector>

#include "maschine/backend.h"

// What the in-process benchmarks of the view share: a machine with graphics
// and no keys, no sound, no clock to wait on; wall milliseconds; a list of
// times as a field of the JSON line bench/messen.py reads.

inline int KeineTaste(bool) {
    return -1;
}
inline void Nichts() {}
inline void NichtsHz(unsigned) {}
inline const Backend mit_grafik{"bench", KeineTaste, Nichts, NichtsHz, Nichts, NichtsHz, Nichts, true};

using Uhr = std::chrono::steady_clock;

inline double Ms(Uhr::time_point seit) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

inline void Liste(const char* name, const std::vector<double>& zeiten, bool letzte) {
    std::printf("\"%s\": [", name);
    for (size_t i = 0; i < zeiten.size(); ++i) std::printf("%s%.4f", i ? ", " : "", zeiten[i]);
    std::printf("]%s", letzte ? "" : ", ");
}
