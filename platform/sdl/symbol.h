#pragma once

// The window's icon, drawn by tools/icon_zeichnen for its size: one row of
// palette indices per string ("0" to "F"), "." transparent.
extern const int symbol_groesse;
extern const char* const symbol_zeilen[];
