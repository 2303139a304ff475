#pragma once
#include <cstdint>

// The program's clock: not the wall's, but the sum of the program's own
// waits, so that a run times its keys and tones alike on every machine.

// Waits ms milliseconds on the backend (on the headless machine: advances
// its clock) and counts them.
void uhr_warten(unsigned ms);
// The milliseconds of every wait so far.
uint64_t uhr_ms();
// The clock back to 0, as at program start.
void uhr_zuruecksetzen();
