// Texts of font 0 at size 1 go row by row into the framebuffer when a glyph
// lies wholly inside the clip window, pixel by pixel when it is cut. Both
// must light the same pixels: a text drawn across every edge of a viewport
// shows, inside it, just what the uncut text shows there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafik/grafik.h"

namespace {

// All 255 glyphs but NUL, over a background that they must leave where
// their bits are clear.
std::string AlleZeichen(int anfang) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += static_cast<char>(1 + (anfang + i) % 255);
    return text;
}

std::vector<uint8_t> Zeichnen(int x, int y, const std::string& text, int links, int oben,
                              int rechts, int unten) {
    gr_zuruecksetzen();
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "c:.\\");
    gr_setcolor(5);
    for (int z = 0; z < gr_hoehe; z += 2) gr_line(0, z, gr_breite - 1, z);
    gr_setviewport(links, oben, rechts, unten, 1);
    gr_setcolor(14);
    gr_outtextxy(x - links, y - oben, text.c_str());
    return {gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe};
}

TEST(TextGanz, GeschnittenWieUngeschnitten) {
    struct Fenster {
        int links, oben, rechts, unten;
    };
    // Edges that cut glyphs at every column and row offset.
    const Fenster fenster[] = {{100, 100, 400, 300},
                               {103, 97, 405, 301},
                               {0, 0, 639, 479},
                               {250, 195, 252, 210},
                               {97, 104, 98, 105}};
    for (int anfang : {0, 60, 120, 180, 240}) {
        const std::string text = AlleZeichen(anfang);
        for (const Fenster& f : fenster) {
            for (int versatz = 0; versatz < 8; ++versatz) {
                const int x = 60 + versatz, y = 96 + versatz;
                const auto ganz = Zeichnen(x, y, text, 0, 0, gr_breite - 1, gr_hoehe - 1);
                const auto geschnitten = Zeichnen(x, y, text, f.links, f.oben, f.rechts, f.unten);
                for (int py = f.oben; py <= f.unten; ++py)
                    for (int px = f.links; px <= f.rechts; ++px)
                        ASSERT_EQ(geschnitten[py * gr_breite + px], ganz[py * gr_breite + px])
                            << "pixel " << px << "," << py << " window " << f.links << "," << f.oben
                            << " offset " << versatz << " glyphs from " << anfang + 1;
            }
        }
    }
    gr_zuruecksetzen();
}

}  // namespace
