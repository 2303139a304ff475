// The CSV flavours' separators and numbers, for every table.
#include "ausgaben/csv.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The shortest digits that read back as the same double. Where the C++
// library has no shortest to_chars (the page's), %g with 15, 16 and 17
// digits, the first that reads back: 17 always do.
size_t KuerzesteZiffern(double wert, char* ziel, size_t platz) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const std::to_chars_result r = std::to_chars(ziel, ziel + platz - 1, wert);
    if (r.ec == std::errc()) {
        *r.ptr = '\0';
        return static_cast<size_t>(r.ptr - ziel);
    }
#endif
    int n = 0;
    for (int stellen = 15; stellen <= 17; ++stellen) {
        n = std::snprintf(ziel, platz, "%.*g", stellen, wert);
        if (std::strtod(ziel, nullptr) == wert) break;
    }
    return n > 0 ? static_cast<size_t>(n) : 0;
}

}  // namespace

char csv_trenner(CsvArt art) {
    return art == CsvArt::deutsch ? ';' : ',';
}

void csv_zahl(double wert, CsvArt art, char* ziel) {
    if (art != CsvArt::deutsch) {
        KuerzesteZiffern(wert, ziel, csv_zahl_platz);
        return;
    }
    // In quotes: a field in quotes is never split at its decimal comma by
    // an import that takes ',' as a separator too, and is still a number.
    ziel[0] = '"';
    const size_t n = KuerzesteZiffern(wert, ziel + 1, csv_zahl_platz - 2);
    // The digits use the C locale's '.', the only one this program uses.
    for (char* p = ziel + 1; *p; ++p)
        if (*p == '.') *p = ',';
    ziel[n + 1] = '"';
    ziel[n + 2] = '\0';
}
