#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The key notation of --keys and --keys-file: bytes as typed, with the
// escapes \r \n \t \e \b \\ and \xNN (two hex digits; a function key is
// \x00 followed by its scan code).

// Appends the keys of text to ziel. zeilenumbrueche_weglassen: the text's own
// line breaks (LF, CR) are no keys (a script file). False on a bad escape,
// with fehler saying which.
bool tasten_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, std::string* ziel,
                      std::string* fehler);
// A key file holds at most this many bytes.
constexpr size_t tasten_datei_grenze = size_t{4} << 20;
// Reads a script file and appends its keys; false when it cannot be read, is
// longer than tasten_datei_grenze or holds a bad escape (fehler says why).
bool tasten_datei_lesen(const char* pfad, std::string* ziel, std::string* fehler);
