// The CSV flavours' separators and numbers, for every table.
#include "ausgaben/csv.h"

#include <cstdio>

const char* csv_anfang(CsvArt art) {
    return art == CsvArt::deutsch ? "\xEF\xBB\xBF" : "";
}

char csv_trenner(CsvArt art) {
    return art == CsvArt::deutsch ? ';' : ',';
}

void csv_zahl(double wert, CsvArt art, char* ziel) {
    std::snprintf(ziel, csv_zahl_platz, "%.17g", wert);
    if (art != CsvArt::deutsch) return;
    // %.17g writes the C locale's '.', the only one this program uses.
    for (char* p = ziel; *p; ++p)
        if (*p == '.') *p = ',';
}
