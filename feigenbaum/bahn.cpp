// A piece of an orbit, for the diagram's columns.
#include "bahn.h"

void BahnRechnen(int16_t map_nr, datentyp a, datentyp b, datentyp x, int32_t n, datentyp* werte) {
    for (int32_t i = 0; i < n; ++i) werte[i] = x = Fkt(map_nr, a, b, x);
}
