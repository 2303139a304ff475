// The message box in the top right corner of the open framed plot.
#include <string>
#include <vector>

#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "plot/kurv.h"
#include "plot_hilfe.h"

namespace {

// The framed opening, then both lines drawn straight where they belong: at
// plot-area x, bottoms on plot rows 5 and 15, in the viewport of the plot.
std::vector<uint8_t> SollBild(const std::string& text, int x) {
    Plot(Ruf{.aktion = 10});
    gr_setcolor(15);
    gr_outtextxy(x, 5, text.c_str());
    gr_outtextxy(x, 15, "--- Gib Taste! ---");
    std::vector<uint8_t> bild = Bildschirm();
    Schliessen();
    gr_zuruecksetzen();
    return bild;
}

struct Meldung {
    std::string text;
    int x;  // plot-area column where both lines start
};

class Meldungen : public Plotdienst, public ::testing::WithParamInterface<Meldung> {};

TEST_P(Meldungen, BeideZeilenBeginnenWoDieBreitereElfSpaltenVorWEndet) {
    const Meldung& m = GetParam();
    std::vector<uint8_t> soll = SollBild(m.text, m.x);
    ASSERT_EQ(Plot(Ruf{.aktion = 10}), 3);
    EXPECT_EQ(kurv_meldung(m.text.c_str(), 15), 0);
    EXPECT_TRUE(GleicheBilder(Bildschirm(), soll));
    // Nothing outside the plot area's top right corner, between the
    // viewport's top and the prompt's bottom row.
    Kasten umriss = Umriss(15, {0, 0, 639, 479});
    EXPECT_GE(umriss.x0, rand_x + m.x);
    EXPECT_GE(umriss.y0, rand_y);
    EXPECT_LE(umriss.x1, 639);
    EXPECT_LE(umriss.y1, rand_y + 15);
}

INSTANTIATE_TEST_SUITE_P(Texte, Meldungen,
                         ::testing::Values(Meldung{"Fertig!", 485},
                                           Meldung{"Dreissig Zeichen lange Meldung", 389},
                                           Meldung{"Achtzehn  Zeichen!", 485},
                                           Meldung{"", 485}));

// Full blocks show the cells: bottom on screen row 30, cut at the viewport's
// top row 25 and its right column 639.
TEST_F(Plotdienst, MeldungAusDreissigBloeckenFuelltIhreZellenInDerPlotflaeche) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10}), 3);
    EXPECT_EQ(kurv_meldung(std::string(30, '\xDB').c_str(), 12), 0);
    EXPECT_EQ(Umriss(12, {0, 0, 639, 31}), (Kasten{401, 25, 639, 30}));
    EXPECT_GE(static_cast<int>(PixelDerFarbe(12).size()), 239 * 6);
}

TEST_F(Plotdienst, AnstehenderTitelfontFehlerGibtEinmalEins) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10, .titelfont = 7, .titelgroesse = 2, .titel = "Titel"}), 3);
    EXPECT_EQ(kurv_meldung("Fertig!", 15), 1);
    EXPECT_EQ(kurv_meldung("Fertig!", 15), 0);
}

TEST_F(Plotdienst, LadbarerTitelfontLaesstKeinenFehler) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10, .titelfont = 1, .titelgroesse = 2, .titel = "Titel"}), 3);
    EXPECT_EQ(kurv_meldung("Fertig!", 15), 0);
}

// Without graphics the message goes to the text screen, so the key the run
// then waits for is asked for.
TEST_F(Plotdienst, MeldungOhneGrafikGehtAufDenTextschirm) {
    kon_printf("Menue");
    EXPECT_EQ(kurv_meldung("Fertig!", 15), 0);
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_TRUE(PixelDerFarbe(15).empty());
    std::vector<std::string> zeilen = TextZeilen();
    EXPECT_EQ(zeilen[0], "Menue");
    EXPECT_EQ(zeilen[1], "Fertig!");
    EXPECT_EQ(zeilen[2], "--- Gib Taste! ---");
}

// An empty window leaves a cleared graphics screen: the box stands on it.
TEST_F(Plotdienst, MeldungNachEinemLeerenFensterWirdGezeichnet) {
    ASSERT_EQ(Plot(Ruf{.aktion = 15, .minx = 1, .maxx = 1}), 1);
    EXPECT_EQ(kurv_meldung("Fertig!", 15), 0);
    EXPECT_FALSE(PixelDerFarbe(15).empty());
    ASSERT_EQ(Schliessen(), 0);
    EXPECT_FALSE(gr_grafikmodus());
}

}  // namespace
