// The orbit run through the real binary on the headless machine.
#include <gtest/gtest.h>

#include <algorithm>

#include "erwartung.h"
#include "maps/abbildungen.h"
#include "maschine.h"

namespace {

const double lorenz_a = 0.5138205128, lorenz_b = 1.95;
const char* const ymin_zeile = "y  -  y_min          =  -1.00000000000000\n";

datentyp F(datentyp x) {
    return Fkt(1, lorenz_a, lorenz_b, x);
}

std::string Modus(int darst_nr) {
    return "d" + std::to_string(darst_nr) + "\r";
}

bool ZweiOrbits(int darst_nr) {
    return darst_nr >= 5;
}

// x from 0 to iter; in modes 5 and 6 the window is lowered by half its
// height for the second orbit.
Skala Fenster(int darst_nr, double iter = 200) {
    return {0, iter, ZweiOrbits(darst_nr) ? -2.0 : -1.0, 1};
}

// The readout stands at x = 1.5 % of iter (3 for the default 200).
std::vector<Zeile> Anzeige(int darst_nr, int n, datentyp x, datentyp x2, double iter = 200) {
    const double links = iter * 0.015;
    if (ZweiOrbits(darst_nr))
        return {{links, 0.895, "n  =" + std::to_string(n)},
                {links, 0.82, "x_n=" + Zahl(x) + "     "},
                {links, 0.745, "x_n=" + Zahl(x2) + "-1     "}};
    return {{links, 0.93, "n  =" + std::to_string(n)}, {links, 0.88, "x_n=" + Zahl(x) + "     "}};
}

// All four pixels of the 2 x 2 dot of (n, y) in colour farbe.
bool DickpunktIn(const Bild& bild, const Skala& s, int n, double y, int farbe) {
    int px = s.px_gestutzt(n), py = s.py_gestutzt(y);
    return FlaechenPunkt(bild, px, py) == farbe && FlaechenPunkt(bild, px + 1, py) == farbe &&
           FlaechenPunkt(bild, px, py + 1) == farbe && FlaechenPunkt(bild, px + 1, py + 1) == farbe;
}

// Lit pixels of colour farbe strictly between the rows of (0, y0) and
// (1, y1), in the columns the segment between them crosses.
int ZwischenPunkte(const Bild& bild, const Skala& s, double y0, double y1, int farbe) {
    int oben = std::min(s.py_gerundet(y0), s.py_gerundet(y1));
    int unten = std::max(s.py_gerundet(y0), s.py_gerundet(y1));
    return Zaehlen(bild, farbe, 0, oben + 3, s.px_gerundet(1) + 1, unten - 2);
}

class Orbitmodus : public ::testing::TestWithParam<int> {};

// Three steps in step mode: the orbits' points or polygons and the readout
// of step 2.
TEST_P(Orbitmodus, ErsteSchritteStehenWoDieUmrechnungSieHinsetzt) {
    const int m = GetParam();
    const bool polygon = m == 4 || m == 6;
    Ausgabe aus = Starten(Modus(m) + "lxx");
    ASSERT_EQ(aus.bild.breite, 640);
    const Skala s = Fenster(m);
    const datentyp x[3] = {0.1, F(0.1), F(F(0.1))};
    const datentyp z[3] = {0.10001, F(0.10001), F(F(0.10001))};
    EXPECT_TRUE(AnzeigeIst(aus.bild, s, Anzeige(m, 2, x[2], z[2])));
    EXPECT_TRUE(DickpunktIn(aus.bild, s, 0, x[0], 14));
    if (ZweiOrbits(m)) {
        EXPECT_TRUE(DickpunktIn(aus.bild, s, 0, z[0] - 1, 12));
    }
    for (int n = 1; n <= 2; ++n) {
        if (polygon) {
            EXPECT_EQ(FlaechenPunkt(aus.bild, s.px_gerundet(n), s.py_gerundet(x[n])), 14) << n;
        } else {
            EXPECT_TRUE(DickpunktIn(aus.bild, s, n, x[n], 14)) << n;
        }
        if (ZweiOrbits(m) && polygon) {
            EXPECT_EQ(FlaechenPunkt(aus.bild, s.px_gerundet(n), s.py_gerundet(z[n] - 1)), 12) << n;
        } else if (ZweiOrbits(m)) {
            EXPECT_TRUE(DickpunktIn(aus.bild, s, n, z[n] - 1, 12)) << n;
        }
    }
    // Points stand alone; a polygon joins them.
    EXPECT_EQ(ZwischenPunkte(aus.bild, s, x[0], x[1], 14) > 50, polygon);
    EXPECT_EQ(ZwischenPunkte(aus.bild, s, x[0], x[1], 14) == 0, !polygon);
    if (ZweiOrbits(m)) {
        EXPECT_EQ(ZwischenPunkte(aus.bild, s, z[0] - 1, z[1] - 1, 12) > 50, polygon);
    }
}

TEST_P(Orbitmodus, LaeuftBisFertigUndZurueckInsMenueMitYminWieVorher) {
    const int m = GetParam();
    Ausgabe ende = Starten(Modus(m) + "lc");
    EXPECT_TRUE(FertigSichtbar(ende.bild));
    datentyp x = 0.1, z = 0.10001;
    for (int n = 1; n <= 200; ++n) x = F(x), z = F(z);
    EXPECT_TRUE(AnzeigeIst(ende.bild, Fenster(m), Anzeige(m, 200, x, z)));
    // The key after "Fertig!" returns (in step mode: a key typed after "c"
    // would be read by the fast run).
    Ausgabe menue = Starten(Modus(m) + "i2\rlxxxx");
    EXPECT_TRUE(MenueFrisch(menue.text)) << menue.text;
    EXPECT_NE(menue.text.find(ymin_zeile), std::string::npos) << menue.text;
}

INSTANTIATE_TEST_SUITE_P(Modi, Orbitmodus, ::testing::Values(3, 4, 5, 6));

// Every way out of a run with the lowered window gives ymin back.
TEST(Orbits, YminKommtZurueckWieAuchDerLaufEndet) {
    struct Fall {
        const char* tasten;
        bool ohne_grafik;
    };
    const Fall faelle[] = {
        {"lex", false},       // "e" at the first key, then the end message
        {"lx xex", false},    // a wipe, one more step, "e"
        {"i1\rlx x", false},  // a wipe at the last step
        {"i-1\rlx", false},   // no step at all
        {"i0\rlxx", false},   // one step in an empty window
        {"lx", true},         // graphics cannot be opened
    };
    for (int m : {5, 6}) {
        for (const Fall& f : faelle) {
            Ausgabe aus = Starten(Aufruf{Modus(m) + f.tasten, f.ohne_grafik});
            EXPECT_TRUE(MenueFrisch(aus.text)) << m << " " << f.tasten << "\n" << aus.text;
            EXPECT_NE(aus.text.find(ymin_zeile), std::string::npos) << m << " " << f.tasten;
        }
    }
}

TEST(Orbits, WischenLaesstNurWasDanachKommt) {
    const Skala s = Fenster(3);
    const datentyp x1 = F(0.1), x2 = F(x1);
    Ausgabe aus = Starten(Modus(3) + "lx ");
    ASSERT_EQ(aus.bild.breite, 640);
    EXPECT_EQ(Zaehlen(aus.bild, 14, 0, 0, flaeche_maxpx + 1, flaeche_maxpy + 1), 4);
    EXPECT_TRUE(DickpunktIn(aus.bild, s, 2, x2, 14));
    EXPECT_TRUE(AnzeigeIst(aus.bild, s, Anzeige(3, 2, x2, 0)));
    // The polygon's line after a wipe still starts at the previous point.
    Ausgabe linie = Starten(Modus(4) + "lx ");
    EXPECT_EQ(FlaechenPunkt(linie.bild, s.px_gerundet(1), s.py_gerundet(x1)), 14);
    EXPECT_EQ(FlaechenPunkt(linie.bild, s.px_gerundet(2), s.py_gerundet(x2)), 14);
    EXPECT_FALSE(DickpunktIn(linie.bild, s, 0, 0.1, 14));
}

// A wipe at the last step leaves no picture: the end message opens an empty
// frame for itself.
TEST(Orbits, WischenImLetztenSchrittEndetImLeerenRahmen) {
    Ausgabe aus = Starten(Modus(3) + "i1\rlx ");
    EXPECT_TRUE(FertigSichtbar(aus.bild));
    EXPECT_EQ(Zaehlen(aus.bild, 14, 0, 0, flaeche_maxpx + 1, flaeche_maxpy + 1), 0);
    EXPECT_EQ(Zaehlen(aus.bild, 2, 1, 1, flaeche_maxpx, flaeche_maxpy), 0);
    EXPECT_EQ(Zaehlen(aus.bild, 2, 0, flaeche_maxpy, flaeche_maxpx + 1, flaeche_maxpy + 1),
              flaeche_maxpx + 1);
}

TEST(Orbits, LeeresOderNegativesIterEndetNachEinerTaste) {
    for (const char* iter : {"i0\r", "i-5\r"}) {
        std::string vor = Modus(3) + iter;
        // iter 0: one step, waits; iter < 0: no step, straight to the end.
        std::string bis_ende = vor + (iter[1] == '0' ? "lx" : "l");
        Ausgabe wartet = Starten(bis_ende);
        EXPECT_EQ(wartet.status, 0);
        EXPECT_FALSE(MenueFrisch(wartet.text)) << iter;
        Ausgabe zurueck = Starten(bis_ende + "x");
        EXPECT_TRUE(MenueFrisch(zurueck.text)) << iter << "\n" << zurueck.text;
    }
}

TEST(Orbits, DivergierenderOrbitLaeuftBisZuSeinemEnde) {
    for (int m : {3, 4}) {
        Ausgabe ende = Starten("m2\ra5\r" + Modus(m) + "lc");
        EXPECT_EQ(ende.status, 0);
        EXPECT_TRUE(FertigSichtbar(ende.bild)) << m;
        datentyp x = 0.1;
        for (int n = 1; n <= 200; ++n) x = Fkt(2, 5, lorenz_b, x);
        EXPECT_TRUE(AnzeigeIst(ende.bild, Fenster(m), Anzeige(m, 200, x, 0))) << m;
    }
}

TEST(Orbits, LaengsterLaufEndetMitE) {
    Ausgabe aus = Starten(Modus(3) + "i2147483647\rlce");
    EXPECT_TRUE(FertigSichtbar(aus.bild));
    EXPECT_TRUE(
        AnzeigeIst(aus.bild, Fenster(3, 2147483647.0), Anzeige(3, 1, F(0.1), 0, 2147483647.0)));
    EXPECT_TRUE(MenueFrisch(Starten(Modus(3) + "i2147483647\rlcex").text));
}

TEST(Orbits, AdapterFehlerKehrtMitStummemLautsprecherInsMenueZurueck) {
    Ausgabe fehler = Starten(Aufruf{Modus(3) + "tl", true});
    EXPECT_NE(fehler.text.find("Grafikfehler in 'kurv_plot_3()': "), std::string::npos);
    Ausgabe aus = Starten(Aufruf{Modus(3) + "tlx", true});
    EXPECT_TRUE(MenueFrisch(aus.text)) << aus.text;
    ASSERT_FALSE(aus.ton.empty());
    EXPECT_NE(aus.ton.back().find("off"), std::string::npos) << aus.ton.back();
}

}  // namespace
