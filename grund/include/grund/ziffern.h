#pragma once
// A double in the fewest significant digits that give it back.
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// The fewest digits of wert that read back as wert, into ziel (platz bytes,
// 32 are enough), and their length. zurueck, when not nullptr, is the
// reading that must give wert back (the menu's, which rounds twice); without
// it the C library's strtod. First the shortest that give the same double
// (to_chars, where the C++ library has it: not the page's), then %g with
// 1 to 17 digits, the first that reads back; 17 always do for strtod.
inline size_t KuerzesteZiffern(double wert, char* ziel, size_t platz,
                               bool (*zurueck)(const char* text, double wert) = nullptr) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const std::to_chars_result kurz = std::to_chars(ziel, ziel + platz - 1, wert);
    if (kurz.ec == std::errc()) {
        *kurz.ptr = '\0';
        if (!zurueck || zurueck(ziel, wert)) return static_cast<size_t>(kurz.ptr - ziel);
    }
#endif
    int n = 0;
    for (int stellen = 1; stellen <= 17; ++stellen) {
        n = std::snprintf(ziel, platz, "%.*g", stellen, wert);
        if (zurueck ? zurueck(ziel, wert) : std::strtod(ziel, nullptr) == wert) break;
    }
    return n > 0 ? static_cast<size_t>(n) : 0;
}
