// Opening and closing of the plot: the two layouts, frame, labels, title,
// captions, scales, the failing adapter.
#include <cmath>
#include <string>

#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "kurv_intern.h"
#include "plot/kurv.h"
#include "plot_hilfe.h"

namespace {

// Every pixel of the rectangle's border in colour 2, the frame colour.
::testing::AssertionResult RahmenIst(const Kasten& k) {
    for (int x = k.x0; x <= k.x1; ++x) {
        for (int y : {k.y0, k.y1}) {
            if (gr_getpixel_absolut(x, y) != 2) {
                return ::testing::AssertionFailure() << "(" << x << ", " << y << ") not frame";
            }
        }
    }
    for (int y = k.y0; y <= k.y1; ++y) {
        for (int x : {k.x0, k.x1}) {
            if (gr_getpixel_absolut(x, y) != 2) {
                return ::testing::AssertionFailure() << "(" << x << ", " << y << ") not frame";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct Eroeffnung {
    int16_t aktion;
    int16_t ergebnis;
    bool gerahmt;
};

class Eroeffnungen : public Plotdienst, public ::testing::WithParamInterface<Eroeffnung> {};

TEST_P(Eroeffnungen, WaehltDieAufteilungNachDemCodeDesEroeffnungsaufrufs) {
    const Eroeffnung& e = GetParam();
    EXPECT_EQ(Plot(Ruf{.aktion = e.aktion}), e.ergebnis);
    const KurvZustand& z = kurv_zustand();
    EXPECT_EQ(z.grafik_initialisiert, 1);
    EXPECT_TRUE(gr_grafikmodus());
    EXPECT_EQ(z.minpx, 0);
    EXPECT_EQ(z.minpy, 0);
    if (e.gerahmt) {
        EXPECT_TRUE(RahmenIst({12, 25, 639, 466}));
        EXPECT_EQ(z.maxpx, 627);
        EXPECT_EQ(z.maxpy, 441);
        EXPECT_DOUBLE_EQ(z.dpx, 2.0 / 627);
        EXPECT_DOUBLE_EQ(z.dpy, 2.0 / 441);
        // Above and left of the frame: title and y labels; the screen's
        // border rows and columns there carry no frame.
        EXPECT_NE(gr_getpixel_absolut(0, 0), 2);
        EXPECT_NE(gr_getpixel_absolut(11, 24), 2);
    } else {
        EXPECT_TRUE(RahmenIst({0, 0, 639, 479}));
        EXPECT_EQ(z.maxpx, 639);
        EXPECT_EQ(z.maxpy, 479);
        EXPECT_DOUBLE_EQ(z.dpx, 2.0 / 639);
        EXPECT_DOUBLE_EQ(z.dpy, 2.0 / 479);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, Eroeffnungen,
                         ::testing::Values(Eroeffnung{0, 3, false}, Eroeffnung{3, 3, false},
                                           Eroeffnung{5, 0, false}, Eroeffnung{-7, 3, false},
                                           Eroeffnung{10, 3, true}, Eroeffnung{15, 0, true},
                                           Eroeffnung{21, 3, true}));

TEST_F(Plotdienst, GerahmtePlotflaecheIstNachDerEroeffnungLeer) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10, .titel = "T", .xachsentext = "x", .yachsentext = "y"}), 3);
    EXPECT_EQ(Umriss(2, {13, 26, 638, 465}), (Kasten{639, 466, 12, 25}));
    EXPECT_TRUE(PixelDerFarbe(14).empty());
}

TEST_F(Plotdienst, AufteilungUndMassstabBleibenBisZurNaechstenEroeffnung) {
    ASSERT_EQ(Plot(PixelFenster(15, 1, 1, 1, 1)), 0);
    // Code 5 draws into the open framed plot; maxx and maxy of later calls
    // do not change the scale, their minx and miny do move the points.
    Ruf ruf = PixelFenster(1, 100, 100);
    ruf.maxx = 5000;
    ruf.maxy = 7;
    ruf.titel = "anders";
    EXPECT_EQ(Plot(ruf), 0);
    ruf.aktion = 11;
    ruf.minx = -10;
    EXPECT_EQ(Plot(ruf), 0);
    EXPECT_EQ(FlaechenPixel(14), (std::vector<Pixel>{{100, 341}, {110, 341}, {1, 440}}));
}

TEST_F(Plotdienst, EroeffnungImVollbildBehaeltEsFuerGerahmteCodes) {
    Ruf ruf = PixelFenster(5, 1, 1, 1, 1);
    ruf.maxx = 639;
    ruf.maxy = 479;
    ASSERT_EQ(Plot(ruf), 0);
    ruf.aktion = 11;
    ruf.x1 = 100;
    ruf.y1 = 100;
    EXPECT_EQ(Plot(ruf), 0);
    // Full-screen plot area: screen and plot coordinates are the same.
    EXPECT_EQ(gr_getpixel_absolut(100, 379), 14);
    EXPECT_EQ(gr_getpixel_absolut(1, 478), 14);
}

TEST_F(Plotdienst, ZweimalSchliessenGibtZweimalNullUndBehaeltDieGrenzen) {
    ASSERT_EQ(Plot(Ruf{.aktion = 10}), 3);
    EXPECT_EQ(Schliessen(), 0);
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_EQ(kurv_zustand().grafik_initialisiert, 0);
    EXPECT_EQ(Schliessen(), 0);
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_EQ(kurv_zustand().maxpx, 627);
    EXPECT_EQ(kurv_zustand().maxpy, 441);
    EXPECT_DOUBLE_EQ(kurv_zustand().dpx, 2.0 / 627);
}

TEST_F(Plotdienst, SchliessenWennGeschlossenLaesstDenTextschirmInRuhe) {
    kon_printf("Menue");
    EXPECT_EQ(Schliessen(), 0);
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_EQ(TextZeilen()[0], "Menue");
    EXPECT_EQ(GeleseneTasten(), 0);
}

struct Fenster {
    double minx, maxx, miny, maxy;
};

class NichtPositiv : public Plotdienst, public ::testing::WithParamInterface<Fenster> {};

// The service counts itself closed while the screen stays in graphics,
// cleared; the run's close call still switches it off, so the menu comes back.
TEST_P(NichtPositiv, MassstabNichtPositivGibtEinsAufGeloeschtemGrafikschirm) {
    const Fenster& f = GetParam();
    Ruf ruf{.aktion = 15, .minx = f.minx, .maxx = f.maxx, .miny = f.miny, .maxy = f.maxy,
            .titel = "Titel"};
    EXPECT_EQ(Plot(ruf), 1);
    EXPECT_EQ(kurv_zustand().grafik_initialisiert, 0);
    EXPECT_TRUE(gr_grafikmodus());
    EXPECT_TRUE(PixelDerFarbe(2).empty());
    EXPECT_TRUE(PixelDerFarbe(14).empty());
    // Every further call tries the opening again; the close call ends graphics.
    EXPECT_EQ(Plot(ruf), 1);
    EXPECT_EQ(Schliessen(), 0);
    EXPECT_FALSE(gr_grafikmodus());
    // A sound window opens afterwards.
    EXPECT_EQ(Plot(Ruf{.aktion = 10}), 3);
    EXPECT_TRUE(gr_grafikmodus());
    EXPECT_TRUE(RahmenIst({12, 25, 639, 466}));
}

INSTANTIATE_TEST_SUITE_P(Fenster, NichtPositiv,
                         ::testing::Values(Fenster{1, 1, -1, 1}, Fenster{-1, 1, 1, 1},
                                           Fenster{1, -1, -1, 1}, Fenster{-1, 1, 2, 1},
                                           Fenster{NAN, 1, -1, 1}, Fenster{-1, 1, -1, NAN},
                                           Fenster{INFINITY, INFINITY, -1, 1}));

TEST_F(Plotdienst, AdapterFehlerSchreibtDieMeldungLiestEineTasteUndBleibtZu) {
    GrafikVorhanden(false);
    Tasten("qw");
    EXPECT_EQ(Plot(Ruf{.aktion = 15}), -1);
    EXPECT_EQ(GeleseneTasten(), 1);
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_EQ(kurv_zustand().grafik_initialisiert, 0);
    std::vector<std::string> zeilen = TextZeilen();
    EXPECT_EQ(zeilen[0], "");
    EXPECT_EQ(zeilen[1], std::string("Grafikfehler in 'kurv_plot_3()': ") +
                             gr_grapherrormsg(gr_keine_grafik));
    EXPECT_EQ(zeilen[2], "---  Gib Taste!  ---");
    EXPECT_EQ(kon_cursor_zeile(), 2);
    EXPECT_EQ(kon_cursor_spalte(), 20);
    // The next call tries again: with the adapter back it opens.
    GrafikVorhanden(true);
    EXPECT_EQ(Plot(Ruf{.aktion = 10}), 3);
    EXPECT_EQ(GeleseneTasten(), 1);
    EXPECT_TRUE(gr_grafikmodus());
    EXPECT_EQ(kurv_zustand().grafik_initialisiert, 1);
    EXPECT_TRUE(RahmenIst({12, 25, 639, 466}));
}

TEST_F(Plotdienst, AdapterFehlerVersuchtEsBeiJedemAufrufNeu) {
    GrafikVorhanden(false);
    EXPECT_EQ(Plot(Ruf{.aktion = 16, .xytext = "n = 1"}), -1);
    EXPECT_EQ(Plot(Ruf{.aktion = 15}), -1);
    EXPECT_EQ(GeleseneTasten(), 2);
    std::vector<std::string> zeilen = TextZeilen();
    EXPECT_EQ(zeilen[2], "---  Gib Taste!  ---");
    EXPECT_EQ(zeilen[3], std::string("Grafikfehler in 'kurv_plot_3()': ") +
                             gr_grapherrormsg(gr_keine_grafik));
    EXPECT_EQ(zeilen[4], "---  Gib Taste!  ---");
    EXPECT_EQ(Schliessen(), 0);
    EXPECT_EQ(GeleseneTasten(), 2);
}

}  // namespace
