// The cobweb run through the real binary on the headless machine.
#include <gtest/gtest.h>

#include <cmath>

#include "erwartung.h"
#include "maps/abbildungen.h"
#include "maschine.h"

namespace {

const Skala standard{-1, 1, -1, 1};
const double lorenz_a = 0.5138205128, lorenz_b = 1.95;

// Readout lines at x = -0.97 and y = 0.93, 0.88, 0.83 of the default window.
std::vector<Zeile> Anzeige(const std::string& z1, const std::string& z2, const std::string& z3) {
    return {{-0.97, 0.93, z1}, {-0.97, 0.88, z2}, {-0.97, 0.83, z3}};
}

::testing::AssertionResult AnzeigeIst(const Bild& bild, const std::vector<Zeile>& zeilen) {
    return AnzeigeIst(bild, standard, zeilen);
}

TEST(Treppe, SchrittNullUndEinsZeigenIhreAnzeige) {
    Ausgabe null = Starten("l");
    EXPECT_TRUE(
        AnzeigeIst(null.bild, Anzeige("n     =0", "x_n   =0.1     ", "f(x_n)=-0.40267     ")));
    EXPECT_FALSE(FertigSichtbar(null.bild));
    Ausgabe eins = Starten("lx");
    EXPECT_TRUE(
        AnzeigeIst(eins.bild, Anzeige("n     =1", "x_n   =-0.40267     ", "f(x_n)=-0.22194     ")));
}

// Plot-area pixels of the default window's staircase.
const int spalte_x0 = standard.px_gerundet(0.1);      // first vertical segment
const int zeile_y0 = standard.py_gerundet(-0.40267);  // first horizontal step
const int zeile_unten = standard.py_gerundet(-0.7);   // on the first segment only

TEST(Treppe, TreppeLaeuftVomStartwertZurDiagonale) {
    Ausgabe eins = Starten("lx");
    ASSERT_EQ(eins.bild.breite, 640);
    EXPECT_EQ(FlaechenPunkt(eins.bild, spalte_x0, zeile_unten), 14);
    // Horizontal step from (0.1, f(0.1)) to the diagonal at x = f(0.1).
    int bis = standard.px_gerundet(-0.40267);
    EXPECT_EQ(Zaehlen(eins.bild, 14, bis + 2, zeile_y0, spalte_x0 - 1, zeile_y0 + 1),
              spalte_x0 - 3 - bis);
}

TEST(Treppe, WischenLeertDieTreppeUndDerLaufGehtWeiter) {
    // Space as the first key: frame, diagonal and graph anew, then step 1.
    Ausgabe gewischt = Starten("l ");
    ASSERT_EQ(gewischt.bild.breite, 640);
    EXPECT_EQ(FlaechenPunkt(gewischt.bild, spalte_x0, zeile_unten), 0);
    EXPECT_TRUE(AnzeigeIst(gewischt.bild,
                           Anzeige("n     =1", "x_n   =-0.40267     ", "f(x_n)=-0.22194     ")));
    // The step after the wipe continues from x_0: both its segments stand.
    int spalte = standard.px_gerundet(-0.40267);
    int von = standard.py_gerundet(-0.40267), bis = standard.py_gerundet(-0.22194);
    EXPECT_EQ(Zaehlen(gewischt.bild, 14, spalte, bis + 1, spalte + 1, von), von - bis - 1);
    EXPECT_EQ(Zaehlen(gewischt.bild, 14, spalte + 2, von, spalte_x0 - 1, von + 1),
              spalte_x0 - 3 - spalte);
    // A wipe during the stepping: the staircase so far is gone.
    Ausgabe spaeter = Starten("lxx ");
    EXPECT_EQ(FlaechenPunkt(spaeter.bild, spalte_x0, zeile_unten), 0);
    EXPECT_EQ(Zaehlen(spaeter.bild, 14, spalte + 2, von, spalte_x0 - 1, von + 1), 0);
}

TEST(Treppe, SchnelllaufBisZumEndeUndFertigWartetAufEineTaste) {
    Ausgabe ende = Starten("lc");
    EXPECT_EQ(ende.status, 0);
    EXPECT_TRUE(FertigSichtbar(ende.bild));
    datentyp x = 0.1;
    for (int n = 1; n <= 200; ++n) x = Fkt(1, lorenz_a, lorenz_b, x);
    datentyp y = Fkt(1, lorenz_a, lorenz_b, x);
    EXPECT_TRUE(AnzeigeIst(ende.bild, Anzeige("n     =200", "x_n   =" + Zahl(x) + "     ",
                                              "f(x_n)=" + Zahl(y) + "     ")));
    // A key typed after "c" would be read by the fast run: the key after
    // "Fertig!" is tried in step mode.
    Ausgabe menue = Starten("i2\rlxxxx");
    EXPECT_TRUE(MenueFrisch(menue.text)) << menue.text;
}

TEST(Treppe, TastenBeendenDenLaufWieIhreTabelleSagt) {
    struct Fall {
        const char* tasten;
        bool fertig;  // waiting in the end message, else back in the menu
    };
    const Fall faelle[] = {
        {"le", false},    // "e" at the first key: straight back, no message
        {"lxe", true},    // "e" during the stepping: the end message
        {"lxE", false},   // "E" is an other key: one more step, still stepping
        {"lcc", false},   // "c" twice: back to step mode, waiting after step 2
        {"lxex", false},  // the key after "Fertig!" closes and returns
    };
    for (const Fall& f : faelle) {
        Ausgabe aus = Starten(f.tasten);
        EXPECT_EQ(FertigSichtbar(aus.bild), f.fertig) << f.tasten;
    }
    EXPECT_TRUE(MenueFrisch(Starten("le").text));
    EXPECT_TRUE(MenueFrisch(Starten("lxex").text));
    datentyp x2 = Fkt(1, lorenz_a, lorenz_b, Fkt(1, lorenz_a, lorenz_b, 0.1));
    std::string f2 = "f(x_n)=" + Zahl(Fkt(1, lorenz_a, lorenz_b, x2)) + "     ";
    // "E" is no command; a function key comes as two codes, two other keys.
    const std::string funktionstaste("l\0;", 3);
    for (const std::string& tasten : {std::string("lxE"), std::string("lcc"), funktionstaste})
        EXPECT_TRUE(AnzeigeIst(Starten(tasten).bild,
                               Anzeige("n     =2", "x_n   =" + Zahl(x2) + "     ", f2)))
            << tasten;
}

// An empty window leaves the plot service closed; the run still takes its
// keys and comes back to the menu.
TEST(Treppe, LeeresFensterLaeuftDurchSeineTasten) {
    EXPECT_TRUE(MenueFrisch(Starten("x1\rle").text));
    EXPECT_TRUE(MenueFrisch(Starten("i2\rY-1\rlxxxx").text));
    EXPECT_FALSE(MenueFrisch(Starten("i2\rY-1\rlxxx").text));
}

TEST(Treppe, KeineSchritteWennIterNullOderNegativ) {
    for (const char* iter : {"i0\r", "i-3\r"}) {
        std::string i = iter;
        Ausgabe null = Starten(i + "l");
        EXPECT_TRUE(
            AnzeigeIst(null.bild, Anzeige("n     =0", "x_n   =0.1     ", "f(x_n)=-0.40267     ")))
            << iter;
        EXPECT_TRUE(FertigSichtbar(Starten(i + "lx").bild)) << iter;
        EXPECT_TRUE(MenueFrisch(Starten(i + "le").text)) << iter;
        EXPECT_TRUE(MenueFrisch(Starten(i + "lxx").text)) << iter;
    }
}

// The labels of mode 2 grow with the digits of k so that the equals signs
// stand one below the other.
TEST(Treppe, IteriertenBeschriftungFolgtDenZiffernVonK) {
    struct Fall {
        const char* k;
        int32_t wert;
        const char *n, *x;
    };
    const Fall faelle[] = {
        {"0", 0, "n       =", "x_n     ="},         {"-4", -4, "n       =", "x_n     ="},
        {"9", 9, "n       =", "x_n     ="},         {"10", 10, "n        =", "x_n      ="},
        {"12", 12, "n        =", "x_n      ="},     {"99", 99, "n        =", "x_n      ="},
        {"100", 100, "n         =", "x_n       ="},
    };
    for (const Fall& f : faelle) {
        Ausgabe aus = Starten(std::string("d2\rk") + f.k + "\rl");
        datentyp y = 0.1;
        for (int32_t i = 1; i <= f.wert; ++i) y = Fkt(1, lorenz_a, lorenz_b, y);
        std::string f3 = std::string("f^") + f.k + "(x_n)=" + Zahl(y) + "     ";
        EXPECT_TRUE(AnzeigeIst(aus.bild,
                               Anzeige(std::string(f.n) + "0", std::string(f.x) + "0.1     ", f3)))
            << "k = " << f.k;
    }
}

// a = 5: the logistic orbit leaves [0, 1] and runs off to -inf; the run goes
// on to its end and the readout shows what %g writes.
TEST(Treppe, DivergierenderOrbitLaeuftBisZuSeinemEnde) {
    Ausgabe ende = Starten("m2\ra5\rlc");
    EXPECT_EQ(ende.status, 0);
    EXPECT_TRUE(FertigSichtbar(ende.bild));
    datentyp x = 0.1;
    for (int n = 1; n <= 200; ++n) x = Fkt(2, 5, lorenz_b, x);
    EXPECT_EQ(Zahl(x), "-inf");
    EXPECT_TRUE(AnzeigeIst(ende.bild, Anzeige("n     =200", "x_n   =" + Zahl(x) + "     ",
                                              "f(x_n)=" + Zahl(Fkt(2, 5, lorenz_b, x)) + "     ")));
}

// With 2^31 - 1 steps the fast run still polls the keyboard at every step.
TEST(Treppe, LaengsterLaufEndetMitE) {
    Ausgabe aus = Starten("i2147483647\rlce");
    EXPECT_TRUE(FertigSichtbar(aus.bild));
    EXPECT_TRUE(MenueFrisch(Starten("i2147483647\rlcex").text));
}

TEST(Treppe, AdapterFehlerZeigtDieMeldungUndKehrtNachEinerTasteZurueck) {
    Ausgabe fehler = Starten(Aufruf{"l", true});
    EXPECT_NE(fehler.text.find("Grafikfehler in 'kurv_plot_3()': "), std::string::npos)
        << fehler.text;
    EXPECT_NE(fehler.text.find("---  Gib Taste!  ---"), std::string::npos);
    Ausgabe menue = Starten(Aufruf{"lx", true});
    EXPECT_TRUE(MenueFrisch(menue.text)) << menue.text;
    // Tone on: nothing sounds, the failure comes before the first step.
    EXPECT_TRUE(Starten(Aufruf{"tlx", true}).ton.empty());
}

}  // namespace
