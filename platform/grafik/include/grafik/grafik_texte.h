#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The texts on the graphics screen as a reader takes them in, for a screen
// reader beside the picture: each text call's characters where it put them,
// a later text over the same cells in their place (the readout rewrites only
// its changed digits), all gone when the screen is cleared. Drawing other
// than text does not wipe a text from it. Kept only while switched on.

void gr_texte_aufzeichnen(bool an);
// Changes whenever the texts may have changed; never goes back.
uint64_t gr_texte_version();
// The texts in reading order (top to bottom, then left to right), one a
// line, in CP437: a full block reads as a blank (blocks in the background
// colour blank the readout's cells), blanks at either end dropped, texts
// that read as nothing left out.
std::vector<std::string> gr_texte();
