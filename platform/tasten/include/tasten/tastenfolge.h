#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The key notation of --keys, --keys-file and the browser page: bytes as
// typed, with the escapes \r \n \t \e \b \\ and \xNN (two hex digits; a
// function key is \x00 followed by its scan code), and two that time the
// keys after them:
//   \w        hold them until the program next waits for a key or a line;
//   \[MS]     hold them MS virtual milliseconds (from where the escape is
//             reached: when the key before it was taken).

struct TastenSchritt {
    enum Art : uint8_t { taste, bis_wartepunkt, halten_ms };
    Art art;
    uint32_t wert;  // the key code, or the milliseconds of halten_ms
};
using Tastenfolge = std::vector<TastenSchritt>;

// Appends the keys and holds of text to ziel. zeilenumbrueche_weglassen: the
// text's own line breaks (LF, CR) are no keys (a script file). False on a
// bad escape, with fehler saying which.
bool tastenfolge_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, Tastenfolge* ziel,
                           std::string* fehler);
// A key file holds at most this many bytes.
constexpr size_t tasten_datei_grenze = size_t{4} << 20;
// Reads a script file and appends its keys; false when it cannot be read, is
// longer than tasten_datei_grenze or holds a bad escape (fehler says why).
bool tastenfolge_datei_lesen(const char* pfad, Tastenfolge* ziel, std::string* fehler);

