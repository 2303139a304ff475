#pragma once
#include <string>

#include "maps/abbildungen.h"

// The settings of the menu as keys in the notation of --keys: typed into a
// freshly started program they give it the same map, mode, parameters, start
// values, k, steps, window and tone default, to the last bit. Only what
// differs from the defaults is written, so a link to them stays short.
// False, with nothing written, while a selection holds a number out of range
// (it is being typed).
bool EinstellungenAlsTasten(std::string* tasten);

// One setting as the keys that set it: the menu's key, the value as the
// shortest text that the menu reads back as this very value, and Enter.
void RealAlsTasten(std::string* tasten, char taste, datentyp wert);
void GanzzahlAlsTasten(std::string* tasten, char taste, long wert);
