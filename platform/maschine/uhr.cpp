// The program's clock, on the backend's waits.
#include "maschine/uhr.h"

#include "maschine/backend.h"

namespace {
uint64_t uhr = 0;  // every wait so far
}  // namespace

void uhr_warten(unsigned ms) {
    uhr += ms;
    backend().warte_ms(ms);
}

uint64_t uhr_ms() {
    return uhr;
}

void uhr_zuruecksetzen() {
    uhr = 0;
}
