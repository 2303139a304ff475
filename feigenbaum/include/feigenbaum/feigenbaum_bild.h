#pragma once
#include "feigenbaum/feigenbaum.h"
#include "grund/farben.h"

// The diagram on the graphics screen (640 x 480, the program's palette), so
// that every picture output shows it: the hits as a ramp of palette colours
// over the area below, axes with the ranges, the Lyapunov exponent as a
// strip under it with its zero line, the settings in a caption.

// The diagram's area on the screen in pixels; the cells of a diagram of
// another size are summed into its pixels or spread over them.
constexpr int feigenbaum_bildbreite = 544;
constexpr int feigenbaum_bildhoehe = 304;
constexpr int feigenbaum_bild_links = 88;  // its top left pixel
constexpr int feigenbaum_bild_oben = 24;
// The strip of the exponent under it, as wide.
constexpr int feigenbaum_streifen_oben = 358;
constexpr int feigenbaum_streifen_hoehe = 80;
// The ramp of the hits, from rare to frequent: the palette's dark grey,
// cyan, light grey and white (on paper, --light, from light to dark alike).
constexpr int feigenbaum_stufen = 4;
constexpr int feigenbaum_rampe[feigenbaum_stufen] = {farbe_dunkelgrau, farbe_tuerkis, farbe_hellgrau,
                                                     farbe_weiss};
// The exponent's bars: below zero (order), above zero (chaos); the zero line.
constexpr int feigenbaum_farbe_ordnung = farbe_hellblau;
constexpr int feigenbaum_farbe_chaos = farbe_hellrot;
constexpr int feigenbaum_farbe_null = farbe_hellgrau;
// The foot of a bar that the strip cuts off; the grid's dots (drawn under
// the hits and bars, never over them).
constexpr int feigenbaum_farbe_gekappt = farbe_gelb;
constexpr int feigenbaum_farbe_gitter = farbe_blau;
// The axes' ticks: a line this long outside the frame, in the frame's colour.
constexpr int feigenbaum_strich = 3;
constexpr int feigenbaum_farbe_strich = farbe_gruen;
// At most this many ticks on the parameter and the x axis, on the strip's.
constexpr int feigenbaum_striche_hoechstens = 8;
constexpr int feigenbaum_striche_streifen = 5;

// A tick: its value and its text; the ticks of a range.
struct FeigenbaumStrich {
    double wert;
    char text[32];
};
struct FeigenbaumStriche {
    int anzahl = 0;
    FeigenbaumStrich strich[feigenbaum_striche_hoechstens];
};
// The ticks of the range between von and bis (either order) at round
// numbers: the smallest step of 1, 2 or 5 times a power of ten that puts at
// most hoechstens ticks (up to feigenbaum_striche_hoechstens) into the range, ascending, each value the double
// nearest its decimal and its text by %g with the digits the step needs.
// None for an empty range, one that is not finite or one too narrow for
// the doubles to tell the ticks apart.
FeigenbaumStriche FeigenbaumTeilen(double von, double bis, int hoechstens);

// Opens graphics and draws; for a map without a parameter, one line that
// says so. False when graphics could not be opened.
bool FeigenbaumZeichnen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d);
