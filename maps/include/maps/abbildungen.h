#pragma once
#include <cstdint>

#include "grund/datentyp.h"

// The three maps. Each value is computed in long double and rounded to
// datentyp when stored.
datentyp LorenzAbbildung(datentyp a, datentyp b, datentyp x);
datentyp LogistischeParabel(datentyp a, datentyp x);
datentyp VanDerPolAbbildung(datentyp x);

// The map numbers, as the user types them in the map selection.
constexpr int16_t map_lorenz = 1;
constexpr int16_t map_logistisch = 2;
constexpr int16_t map_van_der_pol = 3;
constexpr int16_t map_anzahl = 3;
constexpr bool MapGueltig(int map_nr) { return map_nr >= 1 && map_nr <= map_anzahl; }
// Only the Lorenz map has a second parameter b.
constexpr bool MitParameterB(int map_nr) { return map_nr == map_lorenz; }
// The Lorenz map's parameters at program start, in the menu and the diagram.
constexpr datentyp lorenz_a_vorgabe = 0.5138205128;
constexpr datentyp lorenz_b_vorgabe = 1.95;
// The logistic map's parameter a is called mu on the screen.
constexpr bool ParameterMy(int map_nr) { return map_nr == map_logistisch; }
// The Lorenz and the Van der Pol map jump at x = 0, the middle of the
// default window.
constexpr bool SprungInDerMitte(int map_nr) {
    return map_nr == map_lorenz || map_nr == map_van_der_pol;
}

// Dispatch on the map number; any other number gives 17.0.
datentyp Fkt(int16_t map_nr, datentyp a, datentyp b, datentyp x);

// The k-fold iterate f^k(x), stored as datentyp after every application;
// x itself for k <= 0.
datentyp IterierteFkt(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp x);
// The same for each of the anzahl values in werte, in place, to the last bit
// as IterierteFkt gives them; the points are iterated side by side.
void IterierteFktFeld(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp* werte,
                      int32_t anzahl);

// A long double rounded to the nearest datentyp; beyond the range of
// datentyp it becomes +-infinity (a plain conversion would be undefined).
datentyp AufDatentyp(long double wert);
