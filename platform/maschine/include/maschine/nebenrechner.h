#pragma once
#include <cstdint>

// Helpers beside the program's thread for the graph of f^k, where the
// program has no threads of its own (the page: its workers, each holding the
// program once more). The runs hand them rounds of points; the backend that
// has them sets them up. The points come back as the program's own thread
// would have computed them, bit for bit.
struct Nebenrechner {
    // How many helpers are ready now (0: none yet, or none to be had).
    int (*zahl)();
    // schritte applications of the map to werte[0..anzahl), shared among the
    // helpers while the program waits; false when they could not, and then
    // werte are as they were.
    bool (*rechnen)(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                    int32_t anzahl);
};

void nebenrechner_setzen(const Nebenrechner* nebenrechner);
// 0 without helpers.
int nebenrechner_zahl();
// False without helpers or when they could not.
bool nebenher_rechnen(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                      int32_t anzahl);
