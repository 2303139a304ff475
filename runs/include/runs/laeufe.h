#pragma once
#include <cstdint>

#include "maps/abbildungen.h"

// The shown function of the cobweb picture: f, or f^k in display mode 2.
datentyp DargestellteFkt(datentyp x);
// A limit on the map evaluations of the shown function, for the fuzzer:
// once they pass it, erreicht is called (on the program's thread, between
// two rounds of work; it must not return). 0 lifts the limit. Counting
// starts anew with every call.
void RechengrenzeSetzen(uint64_t auswertungen, void (*erreicht)());
// Diagonal and graph of the shown function; -1 when graphics failed, else 0.
int16_t WinkelhalbierendeUndFunktionZeic();
// Cobweb run (display modes 1 and 2).
void TreppeZeichnen();
// Orbit run (display modes 3 to 6).
void OrbitsZeichnen();

// Where a run stands, for a view beside the program that types keys into
// it: what the next key read does. schritt_null: the cobweb's first wait,
// where "e" ends the run at once; schritte: "e" ends it at "Fertig!";
// fertig: "Fertig!" waits, any key goes back to the menu.
enum class LaufStand { keiner, schritt_null, schritte, fertig };
LaufStand LaufStandJetzt();
