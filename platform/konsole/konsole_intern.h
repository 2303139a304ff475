#pragma once

// What the line input shares with the console's screen and keys.

// The next key: one that kon_kbhit kept back, else one from the backend
// (blocking). No wait point.
int kon_naechste_taste();
// Erases the glyph before the cursor and moves there, back across a line
// wrap as well (the echo of a long line wraps at column 79).
void kon_zeichen_loeschen();
