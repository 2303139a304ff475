#pragma once
// The whole program in the test's own process (the fuzzer's machine), and
// what the tests read afterwards.
#include <string>

#include "programmlauf.h"

// A text buffer of the program as it must be whatever the values: ended by
// a NUL within its size, nothing but printable characters (CP437 above 127
// included).
bool TextSauber(const char* text, size_t groesse);
// Every speaker change so far: a frequency the speaker can make or off, in
// time order; *text says what is wrong.
bool TonlogSauber(std::string* text);
