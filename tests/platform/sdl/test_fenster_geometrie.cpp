// Where the picture goes in the window, and how big the window starts.
#include <gtest/gtest.h>

#include "fenster_intern.h"

namespace {

struct Flaeche {
    int breite, hoehe;
    SDL_Rect bild;
};

TEST(SdlGeometrie, BildInGanzenVielfachenMittigMitSchwarzemRand) {
    const Flaeche faelle[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1380, 1000, {50, 20, 1280, 960}},
        {1279, 960, {319, 240, 640, 480}},     // one pixel short of 2x
        {2560, 1440, {320, 0, 1920, 1440}},    // 16:9, 3x
        {3840, 2160, {640, 120, 2560, 1920}},  // 4K (or HiDPI output pixels), 4x
        // Smaller than the picture: shrunk, 4:3 kept.
        {320, 240, {0, 0, 320, 240}},
        {500, 480, {0, 52, 500, 375}},
        {1000, 300, {300, 0, 400, 300}},
    };
    for (const Flaeche& f : faelle) {
        const SDL_Rect r = anzeige_bildrechteck(f.breite, f.hoehe);
        EXPECT_TRUE(r.x == f.bild.x && r.y == f.bild.y && r.w == f.bild.w && r.h == f.bild.h)
            << f.breite << "x" << f.hoehe << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(SdlGeometrie, StartgroessePasstAufDenDesktop) {
    struct {
        int breite, hoehe, skalierung;
    } const faelle[] = {
        {1920, 1080, 2}, {1920, 1200, 2}, {1366, 768, 1}, {2560, 1440, 2},
        {3840, 2160, 4}, {1400, 1100, 2}, {800, 600, 1},  {640, 480, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(anzeige_passende_skalierung(f.breite, f.hoehe), f.skalierung)
            << f.breite << "x" << f.hoehe;
}

}  // namespace
