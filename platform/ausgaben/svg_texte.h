#pragma once
#include <string>
#include <vector>

#include "grafik/grafik_ops.h"

// The SVG's texts as text, so that a viewer can search and copy them and a
// PDF made of the SVG carries them: each label, readout and title as one
// <text> in a monospace font over the cells it covers. The layer lies
// beneath the drawing in the paper's colour, so the picture stays as the
// cells and strokes draw it.

// The layer for the graphics screen (from its operation list), and for the
// text screen (from its cells); farbe is the paper's colour ("#rrggbb").
std::string svg_texte_grafik(const std::vector<GrOp>& ops, const char* farbe);
std::string svg_texte_textbildschirm(const unsigned char* zellen, const char* farbe);
// A character of code page 437 as XML text (UTF-8); the control codes XML
// has no place for become blanks.
void svg_cp437_xml(unsigned char code, std::string* ziel);
