#pragma once
#include "grund/datentyp.h"

// Sounds ywert on the speaker: 440 Hz per unit, 0 Hz at -1; below -1 the
// speaker is silenced.
void Ton(datentyp ywert);
// A value far below -1: Ton(ton_stille) silences the speaker.
constexpr datentyp ton_stille = -100.0;
