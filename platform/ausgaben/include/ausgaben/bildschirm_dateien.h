#pragma once
#include <string>

#include "bildschirm/bildschirm.h"

// The screen as files: its text and its picture.

// The 25 lines of the text screen in UTF-8, trailing blanks removed, each
// ending with "\n".
std::string bildschirm_text();
// Each says on stderr why it failed and returns false.
bool bildschirm_text_schreiben(const std::string& pfad);
// An indexed PNG of the screen in these 16 colours, without the cursor;
// skalierung: each pixel a block of skalierung x skalierung.
bool bildschirm_png_schreiben(const std::string& pfad, const Farbe* palette, int skalierung = 1);
