#pragma once
#include <cstdint>
#include <string>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"

// The diagram as a view in the window's graphics screen: the diagram it was
// opened with and a stack of zooms over it, each computed anew at full
// resolution on another thread while the last picture stays up. The
// program's screen is put aside while the view is open and comes back
// unchanged when it closes. The view draws its own picture at the size of
// what shows it (640 x 480 until told otherwise, and then also onto the
// graphics screen, so that every picture output shows it); positions are
// that picture's pixels.

// Opens the view (puts the screen aside when not open yet) on v. Opened
// again on the same v, it keeps its zooms, transient and points.
void FeigenbaumSichtOeffnen(const FeigenbaumVorgabe& v);
// Draws a computation that has finished, or starts anew one that gave way
// and was not replaced; true while one still runs.
bool FeigenbaumSichtPflegen();
// The computation in progress to its end, drawn (for the tests).
void FeigenbaumSichtAbwarten();
// The rectangle between two picture points, cut to the diagram's area (a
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
// The parameter cursor: a parameter of the view, on its nearest column,
// shown as a line over the area and the strip once a key moved it (the
// picture alone before; at first in the middle). It keeps its parameter
// through zooms that hold it, else goes to the middle again.
// schritte columns to the right (negative: left), within the columns; the
// first step shows it where it is.
void FeigenbaumSichtMarkeSchieben(int32_t schritte);
// The big step: a tenth of the columns, at least one.
int32_t FeigenbaumSichtSprung();
// The next zoom around the cursor's parameter, which stays on its column:
// half (hinein) or twice the parameter range, the value range kept. Out no
// further than the range the view opened with and the map's usual one
// together; in no further than the doubles tell the columns apart. False
// when it changes nothing.
bool FeigenbaumSichtMarkeZoomen(bool hinein);
// The cursor's column of the diagram shown and its exponent, while the
// cursor is shown over it.
bool FeigenbaumSichtMarkeSpalte(int32_t* spalte, datentyp* lyapunov);
// What the view shows (or computes, before its first picture).
const FeigenbaumVorgabe& FeigenbaumSichtVorgabe();
// The last zoom, shown or still computed, with the grid as it is now.
FeigenbaumVorgabe FeigenbaumSichtZoomVorgabe();
// The column of the diagram shown under the screen point, in the area or
// its strip: false elsewhere or while nothing is shown yet.
bool FeigenbaumSichtSpalte(int x, int y, int32_t* spalte, datentyp* lyapunov);
// The window's title for the pointer at (x, y): the progress of a
// computation; else "done" and the parameter and the exponent under the
// pointer (over the area also the period its cobweb shows), or the
// cursor's where the pointer is not over the diagram; with the cascade on,
// a word where the range has none.
void FeigenbaumSichtTitel(int x, int y, std::string* titel);
// Stops a computation and puts the program's screen back.
void FeigenbaumSichtSchliessen();

// The picture's size in pixels (each within feigenbaum_bild_kleinst ..
// feigenbaum_bild_groesst of feigenbaum_raster.h): laid out anew, and a
// diagram of the usual columns and cells (544 x 304) computed anew at the
// area's pixels, one column a pixel; until then the last picture is shown
// at the new size. False when nothing changed.
bool FeigenbaumSichtGroesse(int32_t breite, int32_t hoehe);
// The picture as the view shows it now (palette indices, row after row),
// drawn first if a move of the pointer left it due; version changes with
// every new picture.
const FeigenbaumRaster& FeigenbaumSichtBild(uint64_t* version);
// The pointer over the picture at (x, y) (da), or gone from it. Over the
// diagram's area the picture shows the cobweb at the column's parameter,
// the column lit, and the readout with the period; drawn at the next
// FeigenbaumSichtPflegen or FeigenbaumSichtBild, so that of many moves only
// the last is drawn.
void FeigenbaumSichtZeiger(bool da, int x, int y);
// The cascade's marks on the parameter axis and its table beside, on or
// off (computed once for each range shown).
void FeigenbaumSichtBifurkationen();
