#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tasten/tastenfolge.h"

// The page's address fragment "#keys=...": the key notation of --keys,
// URL-encoded, after an optional language, "#lang=en&keys=..." (or
// "#lang=en" alone). It comes from outside (any link), so it can only ever type
// keys into the program, and only a bounded number of them.

// More keys than this, as written, make the fragment bad: the page's queue
// of typed keys is no store for a whole lesson. A key with its repetition
// (\{N}) is one, a hold is one.
constexpr size_t fragment_tasten_platz = 4096;
// The repetitions may spell out no more keys than this in all: a long run in
// steps stays linkable, a link that would type for hours does not.
constexpr size_t fragment_tasten_wiederholt_platz = size_t{1} << 20;
// The holds of a link (\[MS]) last at most a minute together; longer ones
// make it bad. (--keys and --keys-file hold as long as they are asked.)
constexpr uint32_t fragment_halten_grenze_ms = 60000;
// A longer fragment is refused before it is decoded.
constexpr size_t fragment_laenge_grenze = size_t{1} << 20;

// Appends the keys of the fragment (with or without its '#') to ziel. An
// empty fragment has no keys. False on a bad fragment, with fehler saying
// why and nothing appended: not "keys=", a bad %-escape, a byte outside
// ASCII (such keys are written \xNN), a bad escape of the notation, too many
// keys (counted decoded, as written, holds too; or too many spelt out by the
// repetitions), holds that last longer than a minute together.
// A language other than de or en makes the fragment bad too.
bool fragment_tastenfolge(std::string_view fragment, Tastenfolge* ziel, std::string* fehler);
// The fragment's language, "de" or "en", in *sprache; empty when it names
// none. False (and empty) for another language.
bool fragment_sprache(std::string_view fragment, std::string* sprache);
// The same as plain key bytes (the timing escapes checked, then left out).
bool fragment_tasten(std::string_view fragment, std::string* ziel, std::string* fehler);
