#pragma once
#include <cstdint>

#include "bildschirm/bildschirm.h"

// Inside the headless machine.

// The colours of the pictures: the screen's, or with --light those for print.
const Farbe* headless_palette();
// The virtual clock in milliseconds.
uint64_t headless_uhr_ms();
