#pragma once
#include <cstdint>

// The PC speaker and the clock.

// Starts a tone of hz hertz, or retunes the sounding one. The speaker's
// timer cannot make 18 Hz or less: such a call leaves the speaker as it was.
void ls_sound(unsigned hz);
// Silences the speaker.
void ls_nosound();
// Waits ms milliseconds (on the headless machine: advances its clock).
void ls_delay(unsigned ms);
// The program's clock: the milliseconds of every ls_delay so far.
uint64_t ls_uhr_ms();
// The clock back to 0, as at program start.
void ls_zuruecksetzen();
