#pragma once
#include <string>
#include <string_view>

// The key notation (tasten/tastenfolge.h) as plain key bytes, for callers
// that take no timing: the timing escapes are checked and then left out.
bool tasten_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, std::string* ziel,
                      std::string* fehler);
bool tasten_datei_lesen(const char* pfad, std::string* ziel, std::string* fehler);
