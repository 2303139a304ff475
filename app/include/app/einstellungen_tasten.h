#pragma once
#include <string>

// The settings of the menu as keys in the notation of --keys: typed into a
// freshly started program they give it the same map, mode, parameters, start
// values, k, steps, window and tone default, to the last bit. Only what
// differs from the defaults is written, so a link to them stays short.
// False, with nothing written, while a selection holds a number out of range
// (it is being typed).
bool EinstellungenAlsTasten(std::string* tasten);
