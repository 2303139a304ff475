#pragma once
// The parts of the main menu, shared among its files.
#include "einstellungen/einstellungen.h"

// Writes the menu screen from the current settings.
void MenueZeigen();
// Writes the prompt and reads a real into eingabe, then into *ziel.
void RealLesen(const char* aufforderung, datentyp* ziel);
// Writes the prompt and reads a long directly into *ziel.
void LongLesen(const char* aufforderung, long_t* ziel);
// The selections of "m" and "d": repeated until the number is in range.
void MapAuswaehlen();
void DarstellungAuswaehlen();
