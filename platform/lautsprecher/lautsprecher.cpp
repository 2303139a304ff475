// The PC speaker and the clock, passed on to the backend.
#include "lautsprecher/lautsprecher.h"

#include "maschine/backend.h"

namespace {
// The timer divides 1193180 Hz by a 16-bit count: 18 Hz and less do not fit.
constexpr unsigned tiefste_frequenz = 19;
uint64_t uhr_ms = 0;  // every wait so far: the program's clock
}  // namespace

void ls_sound(unsigned hz) {
    if (hz < tiefste_frequenz) return;
    backend().ton_an(hz);
}

void ls_nosound() {
    backend().ton_aus();
}

void ls_delay(unsigned ms) {
    uhr_ms += ms;
    backend().warte_ms(ms);
}

uint64_t ls_uhr_ms() {
    return uhr_ms;
}

void ls_zuruecksetzen() {
    uhr_ms = 0;
}
