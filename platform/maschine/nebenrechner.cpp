// The helpers of the backend that has them, for the runs above.
#include "maschine/nebenrechner.h"

namespace {

const Nebenrechner* helfer = nullptr;

}  // namespace

void nebenrechner_setzen(const Nebenrechner* nebenrechner) {
    helfer = nebenrechner;
}

int nebenrechner_zahl() {
    return helfer ? helfer->zahl() : 0;
}

bool nebenher_rechnen(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                      int32_t anzahl) {
    return helfer && helfer->rechnen(map_nr, a, b, schritte, werte, anzahl);
}
