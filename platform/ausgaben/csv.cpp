// The CSV flavours' separators and numbers, for every table.
#include "ausgaben/csv.h"

#include "grund/ziffern.h"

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
