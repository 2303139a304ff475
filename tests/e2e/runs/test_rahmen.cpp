// Title and captions that the runs hand to the plot service.
#include <gtest/gtest.h>

#include "erwartung.h"
#include "maschine.h"

namespace {

struct Fall {
    const char* tasten;
    // For b=123456789.0123456789, nine digits before the point leave six after it:
    // 123456789.012346.
    const char* titel;
    const char* xachse;
    const char* yachse;
};

// The parameters stand in the title with 15 significant digits.
const Fall faelle[] = {
    {"l", "Lorenz-Abbildung (a=0.5138205128, b=1.95)", "x_n", "x_n+1 = f(x_n)"},
    {"a-1.5e-300\rb123456789.0123456789\rl", "Lorenz-Abbildung (a=-1.5e-300, b=123456789.012346)",
     "x_n", "x_n+1 = f(x_n)"},
    {"m2\rl", "logistische Abbildung (\xE6=0.5138205128)", "x_n", "x_n+1 = f(x_n)"},
    {"m3\rl", "Van der Pol-Abbildung", "x_n", "x_n+1 = f(x_n)"},
    {"d2\rk12\rl", "Lorenz-Abbildung (a=0.5138205128, b=1.95)", "x_n", "x_n+1 = f^12(x_n)"},
    {"d2\rk-7\rl", "Lorenz-Abbildung (a=0.5138205128, b=1.95)", "x_n", "x_n+1 = f^-7(x_n)"},
    {"d3\rl", "Lorenz-Abbildung (a=0.5138205128, b=1.95)", "n", "x_n = f^n(x_0)"},
    {"m2\rd6\rl", "logistische Abbildung (\xE6=0.5138205128)", "n", "x_n = f^n(x_0)"},
};

TEST(Rahmen, TitelUndAchsentexteNennenAbbildungParameterUndAchsen) {
    for (const Fall& f : faelle) {
        Ausgabe aus = Starten(f.tasten);
        Bild soll = RahmenBild(f.titel, f.xachse, f.yachse);
        // Three strips around the plot area are compared: the 25 rows above it, the bottom nine
        // rows from 75 columns left of the centre 325 to 75 right of it, and the 12 columns to its
        // left. Black pixels count too, so a longer text than expected fails where it runs on
        // within a strip.
        EXPECT_TRUE(GanzGleich(aus.bild, soll, 0, 0, 640, 25)) << f.tasten << ": title";
        EXPECT_TRUE(GanzGleich(aus.bild, soll, 250, 471, 400, 480)) << f.tasten << ": x caption";
        EXPECT_TRUE(GanzGleich(aus.bild, soll, 0, 100, 12, 390)) << f.tasten << ": y caption";
    }
}

}  // namespace
