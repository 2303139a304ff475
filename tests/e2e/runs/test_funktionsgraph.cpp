// The background of the cobweb picture: the diagonal and the graph.
#include <gtest/gtest.h>

#include "erwartung.h"
#include "maschine.h"

namespace {

// The maps that jump (Lorenz at 0, Van der Pol at 0.5) leave a gap around
// the middle sample, so no piece of the graph bridges the jump. Both windows
// put the jump on the middle of the x range, column 314.
TEST(Funktionsgraph, SprungInDerMitteBleibtOffen) {
    struct Fall {
        const char* tasten;
        Skala skala;
        double links, rechts;  // f just left and right of the jump
    };
    const Fall faelle[] = {
        {"l", {-1, 1, -1, 1}, 1, -1},
        {"m3\rx0\rl", {0, 1, -1, 1}, 1, 0},
    };
    for (const Fall& f : faelle) {
        Ausgabe aus = Starten(f.tasten);
        ASSERT_EQ(aus.bild.breite, 640) << f.tasten;
        const int mitte = f.skala.px_gerundet((f.skala.minx + f.skala.maxx) / 2);
        const int oben = f.skala.py_gerundet(f.links) + 60;
        const int unten = f.skala.py_gerundet(f.rechts) - 60;
        EXPECT_EQ(Zaehlen(aus.bild, 12, mitte - 2, oben, mitte + 3, unten), 0) << f.tasten;
        // Both branches reach up to the jump.
        EXPECT_GT(Zaehlen(aus.bild, 12, mitte - 6, 0, mitte, flaeche_maxpy + 1), 10) << f.tasten;
        EXPECT_GT(Zaehlen(aus.bild, 12, mitte + 1, 0, mitte + 6, flaeche_maxpy + 1), 10)
            << f.tasten;
    }
}

TEST(Funktionsgraph, DiagonaleLaeuftHellblauDurchDasFenster) {
    const Skala s{-1, 1, -1, 1};
    Ausgabe aus = Starten("l");
    for (double x : {-0.8, 0.5, 0.9}) {
        int px = s.px_gerundet(x), py = s.py_gerundet(x);
        EXPECT_GT(Zaehlen(aus.bild, 9, px - 2, py - 2, px + 3, py + 3), 2) << x;
    }
}

}  // namespace
