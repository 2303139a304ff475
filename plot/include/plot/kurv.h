#pragma once
#include <cstdint>

// The plot service: the program's one door to graphics.

constexpr int16_t aktion_schliessen = -1;
constexpr int16_t aktion_punkt = 1;
constexpr int16_t aktion_doppelpunkt = 2;
constexpr int16_t aktion_dickpunkt = 4;
constexpr int16_t aktion_linie = 5;
constexpr int16_t aktion_text = 6;
constexpr int16_t aktion_rahmen = 10;  // offset: framed layout

constexpr int16_t ergebnis_ok = 0;
constexpr int16_t ergebnis_massstab = 1;
constexpr int16_t ergebnis_ausserhalb = 2;
constexpr int16_t ergebnis_unbekannt = 3;
constexpr int16_t ergebnis_grafikfehler = -1;

// Opens graphics on the first call (layout, scale, frame, labels), performs
// one action in world coordinates, or closes graphics (aktion_schliessen).
int16_t kurv_plot_3(double x1, double y1, double x2, double y2,
                    int16_t aktion, int16_t punktundlinienfarbe, int16_t linienbreite,
                    double minx, double maxx, double miny, double maxy,
                    int16_t rahmenfarbe, int16_t textfarbe, int16_t xytextfarbe,
                    int16_t stellenzahl, int16_t titelfont, int16_t titelgroesse,
                    const char* titel, const char* xachsentext,
                    const char* yachsentext, const char* xytext);

// Writes text and "--- Gib Taste! ---" into the top right corner of the
// open plot. 1 when the graphics library reports an error, else 0.
int16_t kurv_meldung(const char* text, int16_t farbe);

// Back to the state at program start (the open flag, the scales, the
// readout's remembered cells), for running the program again in one process
// (tests, the fuzzer); touches no graphics.
void kurv_zuruecksetzen();
// Whether an opening since then asked for graphics: the one point where a
// PC with a graphics adapter and one without part ways (for the fuzzer).
bool kurv_grafik_verlangt();
