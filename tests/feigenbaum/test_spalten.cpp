// The columns of the diagram: known orbits of the logistic map, the
// exponent against its exact values, the Lorenz map at its jump, the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/vorgabe.h"

namespace {

struct Gesammelt {
    std::vector<std::vector<double>> spalten;
    std::vector<double> parameter;
};

void Sammeln(void* kontext, int32_t spalte, datentyp parameter, const datentyp* werte,
             int32_t anzahl) {
    auto* g = static_cast<Gesammelt*>(kontext);
    EXPECT_EQ(spalte, int32_t(g->spalten.size()));
    g->spalten.emplace_back(werte, werte + anzahl);
    g->parameter.push_back(parameter);
}

// One column of the logistic map at mu.
FeigenbaumVorgabe Logistisch(double mu, int32_t punkte) {
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(2, 'a');
    v.von = v.bis = mu;
    v.breite = 1;
    v.vorlauf = 4000;
    v.punkte = punkte;
    return v;
}

struct Ergebnis {
    std::vector<double> werte;
    double lyapunov;
    FeigenbaumDiagramm d;
};

Ergebnis Rechnen(const FeigenbaumVorgabe& v) {
    Gesammelt g;
    Ergebnis e;
    FeigenbaumRechnen(v, &e.d, Sammeln, &g);
    EXPECT_EQ(g.spalten.size(), size_t(v.breite));
    e.werte = g.spalten.at(0);
    e.lyapunov = e.d.lyapunov.at(0);
    return e;
}

struct Periode {
    double mu;
    size_t werte;
};

// Period doubling at 3 and 1 + sqrt 6, the window of period three.
TEST(FeigenbaumSpalten, SovieleWerteWieDiePeriode) {
    for (const Periode& p : {Periode{2.8, 1}, Periode{3.2, 2}, Periode{3.5, 4}, Periode{3.83, 3}}) {
        const Ergebnis e = Rechnen(Logistisch(p.mu, 240));
        std::set<double> verschieden;
        // The cycle is reached to within rounding: values within 1e-9 are one.
        for (double x : e.werte) {
            bool neu = true;
            for (double y : verschieden) neu = neu && std::fabs(x - y) > 1e-9;
            if (neu) verschieden.insert(x);
        }
        EXPECT_EQ(verschieden.size(), p.werte) << "mu " << p.mu;
    }
    for (double x : Rechnen(Logistisch(2.8, 50)).werte) EXPECT_NEAR(x, 1 - 1 / 2.8, 1e-12);
}

TEST(FeigenbaumSpalten, LyapunovBeiVierIstLn2) {
    EXPECT_NEAR(Rechnen(Logistisch(4.0, 100000)).lyapunov, std::numbers::ln2, 0.01);
}

// On the 2-cycle the mean is that of the cycle's two derivatives.
TEST(FeigenbaumSpalten, LyapunovDesZweierzyklus) {
    const Ergebnis e = Rechnen(Logistisch(3.2, 1000));
    const double x1 = e.werte[0], x2 = e.werte[1];
    const double exakt = std::log(std::fabs(3.2 * (1 - 2 * x1) * 3.2 * (1 - 2 * x2))) / 2;
    EXPECT_NEAR(e.lyapunov, exakt, 1e-12);
    EXPECT_LT(e.lyapunov, 0);
}

TEST(FeigenbaumSpalten, LyapunovImDreierfensterNegativ) {
    EXPECT_LT(Rechnen(Logistisch(3.83, 1000)).lyapunov, 0);
}

// The superstable point: f'(1/2) = 0 at mu = 2 from x_0 = 1/2.
TEST(FeigenbaumSpalten, LyapunovSuperstabil) {
    FeigenbaumVorgabe v = Logistisch(2.0, 10);
    v.start = 0.5;
    EXPECT_EQ(Rechnen(v).lyapunov, -HUGE_VAL);
}

// The Lorenz map: |f'(x)| = |a b| |x|^(a-1); an orbit at the jump (x = 0,
// where it stays) counts with the limit from either side.
struct AmSprung {
    double a, b, lyapunov;
};

TEST(FeigenbaumSpalten, LorenzAmSprung) {
    for (const AmSprung& s : {AmSprung{0.5, 1.95, HUGE_VAL}, AmSprung{1.5, 1.95, -HUGE_VAL},
                              AmSprung{1.0, 1.5, std::log(1.5)}, AmSprung{0.0, 1.5, -HUGE_VAL}}) {
        FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(1, 'a');
        v.von = v.bis = s.a;
        v.b = s.b;
        v.breite = 1;
        v.start = 0.0;
        v.vorlauf = 3;
        v.punkte = 5;
        const Ergebnis e = Rechnen(v);
        for (double x : e.werte) EXPECT_EQ(x, 0.0);
        EXPECT_EQ(e.lyapunov, s.lyapunov) << "a " << s.a;
    }
}

// Away from the jump, the mean of ln(a b |x|^(a-1)) over the steps.
TEST(FeigenbaumSpalten, LorenzWieDieAbleitung) {
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(1, 'b');
    v.von = v.bis = 1.6;
    v.breite = 1;
    v.vorlauf = 10;
    v.punkte = 500;
    const Ergebnis e = Rechnen(v);
    double x = v.start;
    for (int i = 0; i < v.vorlauf; ++i) x = Fkt(1, v.a, 1.6, x);
    long double summe = 0;
    for (double y : e.werte) {
        summe += std::log(std::fabs(static_cast<long double>(v.a) * 1.6)) +
                 (v.a - 1.0L) * std::log(std::fabs(static_cast<long double>(x)));
        x = y;
    }
    EXPECT_NEAR(e.lyapunov, double(summe / v.punkte), 1e-12);
}

// The values are the orbit's, as Fkt gives it step by step.
TEST(FeigenbaumSpalten, WerteWieFktSchrittFuerSchritt) {
    for (int16_t map_nr : {1, 2}) {
        FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_nr, 'a');
        v.breite = 7;
        v.vorlauf = 100;
        v.punkte = 50;
        Gesammelt g;
        FeigenbaumDiagramm d;
        FeigenbaumRechnen(v, &d, Sammeln, &g);
        ASSERT_EQ(g.spalten.size(), 7u);
        for (int32_t c = 0; c < 7; ++c) {
            datentyp a = 0, b = 0;
            SpaltenAb(v, c, &a, &b);
            EXPECT_EQ(g.parameter[c], a);  // param a for both maps
            double x = v.start;
            for (int i = 0; i < v.vorlauf; ++i) x = Fkt(map_nr, a, b, x);
            for (int i = 0; i < v.punkte; ++i) {
                x = Fkt(map_nr, a, b, x);
                ASSERT_EQ(g.spalten[c][i], x) << map_nr << " " << c << " " << i;
            }
        }
    }
}

// The ends of the range exactly; the fixed parameter of map 1 stays.
TEST(FeigenbaumSpalten, ParameterDerSpalten) {
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(1, 'b');
    v.von = 0.1, v.bis = 0.7, v.breite = 4;
    EXPECT_EQ(SpaltenParameter(v, 0), 0.1);
    EXPECT_EQ(SpaltenParameter(v, 3), 0.7);
    EXPECT_DOUBLE_EQ(SpaltenParameter(v, 1), 0.3);
    datentyp a = 0, b = 0;
    SpaltenAb(v, 2, &a, &b);
    EXPECT_EQ(a, v.a);
    EXPECT_DOUBLE_EQ(b, 0.5);
    v.breite = 1;
    EXPECT_EQ(SpaltenParameter(v, 0), 0.1);
}

// Every value in the window is one hit in its column's cell, from ymax
// down; those outside are none.
TEST(FeigenbaumSpalten, TrefferInDenZellen) {
    FeigenbaumVorgabe v = Logistisch(3.2, 100);
    v.hoehe = 10;
    v.ymin = 0.6;  // the lower point of the cycle, 0.513, is outside
    const Ergebnis e = Rechnen(v);
    ASSERT_EQ(e.d.treffer.size(), 10u);
    const double oben = std::max(e.werte[0], e.werte[1]);
    const int zeile = int((v.ymax - oben) / (v.ymax - v.ymin) * 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(e.d.treffer[r], r == zeile ? 50u : 0u) << r;
}

// No diagram for the Van der Pol map: nothing computed, nothing handed on.
TEST(FeigenbaumSpalten, VanDerPolOhneSpalten) {
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(3, 'a');
    Gesammelt g;
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, Sammeln, &g);
    EXPECT_TRUE(g.spalten.empty());
    for (uint32_t t : d.treffer) EXPECT_EQ(t, 0u);
}

}  // namespace
