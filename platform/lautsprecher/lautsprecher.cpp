// The PC speaker, passed on to the backend.
#include "lautsprecher/lautsprecher.h"

#include "maschine/backend.h"
#include "maschine/uhr.h"

namespace {
// The timer divides 1193180 Hz by a 16-bit count: 18 Hz and less do not fit.
constexpr unsigned tiefste_frequenz = 19;
}  // namespace

void ls_sound(unsigned hz) {
    if (hz < tiefste_frequenz) return;
    backend().ton_an(hz);
}

void ls_nosound() {
    backend().ton_aus();
}

void ls_delay(unsigned ms) {
    uhr_warten(ms);
}
