#pragma once
#include <cstddef>
#include <cstdint>

// The graphics' fonts (the 8 x 8 font and the stroked one). Natively they
// are the tables compiled in; the page keeps them out of what loads before
// its menu and fetches them with its first graphics (the backend's
// grafik_vorbereiten): their bytes as the font generator writes them for
// the page (schriften.bin) are taken here. Until then, or when they could
// not be had, every glyph is blank.
bool gr_schriften_setzen(const uint8_t* daten, size_t laenge);
bool gr_schriften_da();
// The 8 x 8 font's 2048 bytes as the graphics draw them now.
const uint8_t* gr_schriften_acht();
