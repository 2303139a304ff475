#pragma once
#include "tasten/tastenfolge.h"

// The scripted keys, for every backend: they are typed before anything the
// user types, each when its holds let it. The console reads all its keys
// here; with no script (or a used-up one) they come from the backend.

// The longest pace between two keys (--pace): a minute.
constexpr unsigned takt_hoechstens_ms = 60000;

// Sets the script (taken over: a long one is not held twice). takt_ms: every key arrives that long after the one before
// it was taken, as a person types (0: at once; at most takt_hoechstens_ms).
void skript_setzen(Tastenfolge folge, unsigned takt_ms);
// The next key. warten: the program waits for it (a wait point; the holds
// run out on the clock, which moves on while it waits). Without warten -1
// when no key is there yet.
int skript_taste(bool warten);
// Told of every key that skript_taste hands out, the script's and the
// user's alike: what the program read, for a link to it (nullptr: nobody).
void skript_gelesen_setzen(void (*gelesen)(int taste));
// A look ahead at what the script still holds (for outputs that check
// before a run what it will take): the steps not yet taken, the next at 0.
size_t skript_rest();
TastenSchritt skript_rest_schritt(size_t i);
// The virtual ms those steps take at the least: their holds and the pace
// between their keys.
uint64_t skript_rest_ms();
