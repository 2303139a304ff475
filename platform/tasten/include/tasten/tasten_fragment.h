#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "tasten/tastenfolge.h"

// The page's address fragment "#keys=...": the key notation of --keys,
// URL-encoded. It comes from outside (any link), so it can only ever type
// keys into the program, and only a bounded number of them.

// More keys than this make the fragment bad: the page's queue of typed keys
// is no store for a whole lesson.
constexpr size_t fragment_tasten_platz = 4096;
// No key needs more than twelve characters ("%5C%78%34%31"): a longer
// fragment (after "keys=") has too many keys.
constexpr size_t fragment_laenge_hoechstens = 12 * fragment_tasten_platz;

// Appends the keys of the fragment (with or without its '#') to ziel. An
// empty fragment has no keys. False on a bad fragment, with fehler saying
// why and nothing appended: not "keys=", a bad %-escape, a byte outside
// ASCII (such keys are written \xNN), a bad escape of the notation, too many
// keys.
bool fragment_tastenfolge(std::string_view fragment, Tastenfolge* ziel, std::string* fehler);
// The same as plain key bytes (the timing escapes checked, then left out).
bool fragment_tasten(std::string_view fragment, std::string* ziel, std::string* fehler);
