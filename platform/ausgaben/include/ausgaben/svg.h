#pragma once
#include <string>

#include "bildschirm/bildschirm.h"

// --svg: the screen at the end as a vector picture. The graphics screen is
// drawn from the operations that made it (lines, pixels, the 8 x 8 text as
// cells, the title font as strokes), in their order, so that it matches the
// PNG at 1:1 and stays sharp at any size; a text screen as its cells.
// Beneath the drawing its texts lie as text in the paper's colour, so that
// they can be searched and copied and a PDF made of it carries them.
// False (said on stderr) when the file cannot be written.
bool svg_schreiben(const std::string& pfad, const Farbe* palette);
