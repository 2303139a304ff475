#pragma once
#include <cstdint>

// The texts on the graphics screen as a reader takes them in, for a screen
// reader beside the picture: each text call's characters where it put them,
// a later text over the same cells in their place (the readout rewrites only
// its changed digits), all gone when the screen is cleared. Drawing other
// than text does not wipe a text from it. Kept only while switched on.

constexpr int gr_texte_anzahl = 64;   // the oldest text beyond these drops out
constexpr int gr_text_zeichen = 128;  // a text's characters beyond these are not kept

void gr_texte_aufzeichnen(bool an);
// Changes whenever the texts may have changed; never goes back.
uint64_t gr_texte_version();
// The texts in reading order (top to bottom, then left to right), one a
// line, in CP437, joined by '\n' into ziel (platz bytes, NUL-terminated,
// cut where it is full): a full block reads as a blank (blocks in the
// background colour blank the readout's cells), blanks at either end are
// dropped, texts that read as nothing are left out. Returns the length.
int gr_texte_schreiben(char* ziel, int platz);
