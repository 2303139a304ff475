#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bildschirm/bildschirm.h"
#include "grafik/grafik_ops.h"

// --svg: the screen at the end as a vector picture. The graphics screen is
// drawn from the operations that made it (lines, pixels, the 8 x 8 text as
// cells, the title font as strokes), in their order, so that it matches the
// PNG at 1:1 and stays sharp at any size; a text screen as its cells.
// Beneath the drawing its texts lie as text in the paper's colour, so that
// they can be searched and copied and a PDF made of it carries them.

// What the picture is drawn from: the graphics screen's size and the
// operations that still show on it, or the text screen's cells.
struct SvgBild {
    bool grafik = false;
    int breite = 0, hoehe = 0;
    std::vector<GrOp> ops;
    std::vector<unsigned char> zellen;  // kon_zeilen x kon_spalten CP437 codes
};

// The screen as it is now.
SvgBild svg_bild();
// The SVG text of a picture in the 16 colours of palette.
std::string svg_text(const SvgBild& bild, const Farbe* palette);
// False (said on stderr) when the file cannot be written.
bool svg_schreiben(const std::string& pfad, const Farbe* palette);

// The picture as bytes for a writer in another WebAssembly module of the
// same build (the page's), and back: false for bytes that are no picture.
std::vector<uint8_t> svg_bild_packen(const SvgBild& bild);
bool svg_bild_entpacken(const uint8_t* daten, size_t laenge, SvgBild* bild);
