#pragma once
#include <cstdint>
#include <string>

#include "feigenbaum/feigenbaum.h"

// The diagram as a view in the window's graphics screen: the diagram it was
// opened with and a stack of zooms over it, each computed anew at full
// resolution on another thread while the last picture stays up. The
// program's screen is put aside while the view is open and comes back
// unchanged when it closes. Positions are screen pixels (0..639, 0..479).

// Opens the view (puts the screen aside when not open yet) on v. Opened
// again on the same v, it keeps its zooms, transient and points.
void FeigenbaumSichtOeffnen(const FeigenbaumVorgabe& v);
// Draws a computation that has finished, or starts anew one that gave way
// and was not replaced; true while one still runs.
bool FeigenbaumSichtPflegen();
// The computation in progress to its end, drawn (for the tests).
void FeigenbaumSichtAbwarten();
// The rectangle between two screen points, cut to the diagram's area (a
// rectangle in the exponent's strip keeps the value range), as the next
// zoom; false when it holds less than two columns or rows.
bool FeigenbaumSichtZoomen(int x1, int y1, int x2, int y2);
// Back one zoom (false when there is none); the range it was opened with.
bool FeigenbaumSichtZurueck();
void FeigenbaumSichtAnfang();
// Twice or half the transient, twice or half the points, within the limits.
void FeigenbaumSichtVorlauf(bool mehr);
void FeigenbaumSichtPunkte(bool mehr);
// Stops the computation in progress (false when none runs): the picture on
// the screen stays and is the view from now on, its zooms with it (before
// the first picture: the empty axes, computed on the next command).
bool FeigenbaumSichtAnhalten();
// The grid at the ticks on or off, the picture drawn again (the columns
// stay as computed).
void FeigenbaumSichtGitter();
// What the view shows (or computes, before its first picture).
const FeigenbaumVorgabe& FeigenbaumSichtVorgabe();
// The column of the diagram shown under the screen point, in the area or
// its strip: false elsewhere or while nothing is shown yet.
bool FeigenbaumSichtSpalte(int x, int y, int32_t* spalte, datentyp* lyapunov);
// The window's title for the pointer at (x, y): the parameter and the
// exponent under it, or the progress of a computation.
void FeigenbaumSichtTitel(int x, int y, std::string* titel);
// Stops a computation and puts the program's screen back.
void FeigenbaumSichtSchliessen();
