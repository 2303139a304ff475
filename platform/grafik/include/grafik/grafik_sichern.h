#pragma once

// The graphics screen put aside and brought back, for a view that draws on
// the screen in the program's place: every pixel, the mode (graphics or
// text) and every drawing setting return exactly as they were. The watches
// see the view's drawing and the return as changes, so a cache behind them
// draws anew rather than trusting stale pixels; the texts for a screen
// reader return as they were. The operation list (vector
// pictures, headless only) is not kept: a view belongs to the window.
struct GrSicherung;

// Takes the screen as it is now; never nullptr.
GrSicherung* gr_sichern();
// Puts it back and frees the copy.
void gr_zuruecklegen(GrSicherung* sicherung);
