#pragma once
// What the runs must put on the screen, worked out independently: the
// world-to-pixel conversion of the framed plot and the readout texts drawn
// as the text action draws them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maschine.h"

// The framed plot area on the 640 x 480 screen.
constexpr int flaeche_x = 12, flaeche_y = 25;
constexpr int flaeche_maxpx = 627, flaeche_maxpy = 441;

// World window of a plot and its conversions to plot-area pixels.
struct Skala {
    double minx, maxx, miny, maxy;
    double dpx() const { return (maxx - minx) / flaeche_maxpx; }
    double dpy() const { return (maxy - miny) / flaeche_maxpy; }
    int px_gerundet(double x) const { return int((x - minx) / dpx() + 0.5); }
    int py_gerundet(double y) const { return flaeche_maxpy - int((y - miny) / dpy() + 0.5); }
    int px_gestutzt(double x) const { return int((x - minx) / dpx()); }
    int py_gestutzt(double y) const { return flaeche_maxpy - int((y - miny) / dpy()); }
};

// A readout text at its world position.
struct Zeile {
    double x, y;
    std::string text;
};

// Colour 1 (blue) marks the cells the text action erases: black there.
constexpr int erase_marke = 1;

// The readout texts of one step on a black screen, as the plot service's
// text action draws them at their rounded pixels: the erased cells in
// erase_marke, the text in white.
Bild AnzeigeBild(const Skala& skala, const std::vector<Zeile>& zeilen);

// Pixel for pixel as expected in the readout cells of soll that lie in the
// rectangle of plot-area pixels [x0, x1) x [y0, y1).
::testing::AssertionResult GleichIm(const Bild& ist, const Bild& soll, int x0, int y0, int x1,
                                    int y1);

// The frame's title (stroked font, size 2, centred on x = 325 above the
// frame) and its two captions, in green on black, as the opening draws them.
Bild RahmenBild(const std::string& titel, const std::string& xachse, const std::string& yachse);

// Every pixel the same in the screen rectangle [x0, x1) x [y0, y1).
::testing::AssertionResult GanzGleich(const Bild& ist, const Bild& soll, int x0, int y0, int x1,
                                      int y1);

// The cells of the readout lines show exactly their texts; what a longer
// earlier text left beyond them does not count.
::testing::AssertionResult AnzeigeIst(const Bild& bild, const Skala& skala,
                                      const std::vector<Zeile>& zeilen);

// Palette index at a plot-area pixel.
inline int FlaechenPunkt(const Bild& bild, int px, int py) {
    return bild.an(flaeche_x + px, flaeche_y + py);
}

// Pixels of colour farbe in the plot-area rectangle [x0, x1) x [y0, y1).
int Zaehlen(const Bild& bild, int farbe, int x0, int y0, int x1, int y1);

// The "Fertig!" box stands in the top right corner of the plot.
bool FertigSichtbar(const Bild& bild);

// The main menu freshly drawn, waiting for its key (no key echoed yet).
bool MenueFrisch(const std::string& text);

// "%.*g" of a value, as the readout writes it.
std::string Zahl(double wert, int stellen = 5);
