#pragma once
// What the plot service's tests share: a machine with scripted keys, the
// arguments of one call with a run's defaults, and reading the framebuffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "maschine/backend.h"

// The 21 arguments of kurv_plot_3; by default the framed line of a run in
// the window -1..1 x -1..1, with the colours of the program's settings.
struct Ruf {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t aktion = 15, farbe = 14, breite = 1;
    double minx = -1, maxx = 1, miny = -1, maxy = 1;
    int16_t rahmenfarbe = 2, textfarbe = 2, xytextfarbe = 15;
    int16_t stellenzahl = 14, titelfont = 0, titelgroesse = 1;
    const char* titel = "";
    const char* xachsentext = "";
    const char* yachsentext = "";
    const char* xytext = "";
};
int16_t Plot(const Ruf& ruf);
int16_t Schliessen();

// The framed plot area of the 640 x 480 screen, and a window in which one
// world unit is one pixel: qx = x, qy = y exactly.
constexpr int rand_x = 12, rand_y = 25, flaeche_maxpx = 627, flaeche_maxpy = 441;
Ruf PixelFenster(int16_t aktion, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0);

struct Pixel {
    int x, y;
    bool operator==(const Pixel&) const = default;
    bool operator<(const Pixel& p) const { return y != p.y ? y < p.y : x < p.x; }
};
void PrintTo(const Pixel& p, std::ostream* os);

// Screen pixels of one colour, row by row.
std::vector<Pixel> PixelDerFarbe(int farbe);
// The same, in plot-area coordinates of the framed layout.
std::vector<Pixel> FlaechenPixel(int farbe);

struct Kasten {
    int x0, y0, x1, y1;  // inclusive; empty when x0 > x1
    bool operator==(const Kasten&) const = default;
};
void PrintTo(const Kasten& k, std::ostream* os);
// Bounding box of the pixels of a colour inside the screen rectangle k.
Kasten Umriss(int farbe, const Kasten& k);
// The screen as it is now.
std::vector<uint8_t> Bildschirm();
// Where two screens differ, for a failure message (at most a few places).
::testing::AssertionResult GleicheBilder(const std::vector<uint8_t>& ist,
                                         const std::vector<uint8_t>& soll);

// The machine at program start: text screen empty, graphics closed, the
// service closed, keys from the script, graphics adapter present or not.
class Plotdienst : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Tasten(const std::string& tasten);
    void GrafikVorhanden(bool vorhanden);
    int GeleseneTasten() const;
};

// The 25 rows of the text screen, trailing blanks removed.
std::vector<std::string> TextZeilen();
