#pragma once
#include <cstdint>

// Inside the plot service: its private state and the steps of one call,
// shared by the service's files and read by its tests.

// Kept between calls for the life of the program; all zero at the start.
// After an opening the bounds are those of the plot area itself: minpx and
// minpy 0, the frame on columns 0 and maxpx and rows 0 and maxpy.
struct KurvZustand {
    int16_t grafik_initialisiert;
    int16_t minpx, maxpx, minpy, maxpy;
    double dpx, dpy;  // world units per pixel
    // Screen position of the plot area's top left corner (the viewport).
    int16_t vp_links, vp_oben;
    // Whether an opening asked for graphics: the one point where a PC with
    // a graphics adapter and one without part ways (for the fuzzer).
    bool grafik_verlangt;
};

// The state, beside the opening that lays it out (kurv_oeffnen.cpp), which
// calls no other step of the service.
KurvZustand& kurv_zustand();

// The 21 arguments of one kurv_plot_3 call, texts never null.
struct KurvAufruf {
    double x1, y1, x2, y2;
    int16_t aktion, punktundlinienfarbe, linienbreite;
    double minx, maxx, miny, maxy;
    int16_t rahmenfarbe, textfarbe, xytextfarbe;
    int16_t stellenzahl, titelfont, titelgroesse;
    const char* titel;
    const char* xachsentext;
    const char* yachsentext;
    const char* xytext;
};

// Switches to graphics and lays out the plot: ergebnis_ok when open,
// ergebnis_grafikfehler or ergebnis_massstab (then still closed).
int16_t kurv_oeffnen(const KurvAufruf& a);
// One drawing action in the open plot: ergebnis_ok, _ausserhalb or _unbekannt.
int16_t kurv_aktion(const KurvAufruf& a);

// Truncation toward zero of v when the result fits in 16 bits (false for
// NaN, infinities and anything beyond).
bool kurv_abschneiden(double v, int* ziel);

// The line from pixel-space point (u1, v1) to (u2, v2), where a column is
// the truncation of u and a row is maxpy minus the truncation of v: cut to a
// wide box around the plot area, so that only finite 16-bit ends reach the
// library. Infinite coordinates count as a direction from the other end;
// NaN, or both ends infinite, draws nothing.
void kurv_linie_gekappt(long double u1, long double v1, long double u2, long double v2);

// The text action writes again only the cells of a text that do not already
// show what writing them would leave (on by default; the tests compare).
void kurv_text_merken(bool an);
// The text action's cells forgotten and remembering on, as at program start.
void kurv_texte_zuruecksetzen();
