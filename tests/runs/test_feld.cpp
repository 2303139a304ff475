// The graph of f^k computed side by side and on all cores: every sample is
// the very value that applying f k times one by one gives, and the picture
// is that of the one-by-one graph to the pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "einstellungen/einstellungen.h"
#include "grafik/grafik.h"
#include "lauf_intern.h"
#include "maschine/backend.h"
#include "plot/kurv.h"
#include "runs/laeufe.h"

namespace {

constexpr double nan_d = std::numeric_limits<double>::quiet_NaN();

struct Abbildung {
    int16_t map_nr;
    double a, b;
};

// The three maps with their usual parameters and with some that make the
// orbits diverge or turn into NaN; map 0 is no map.
const Abbildung abbildungen[] = {
    {1, 0.5138205128, 1.95},
    {1, -0.5, 1.95},
    {1, 2.5, 3.0},
    {1, nan_d, 1.0},
    {2, 3.7, 0},
    {2, 4.5, 0},
    {3, 0, 0},
    {0, 0, 0},
};

std::vector<double> Punkte(int32_t anzahl) {
    std::vector<double> x(anzahl);
    for (int32_t i = 0; i < anzahl; ++i) x[i] = -1.2 + 2.4 * i / anzahl;
    // Values that no orbit reaches by itself.
    const double besondere[] = {0.0, -0.0, 4.9e-324, HUGE_VAL, -HUGE_VAL, nan_d, 0.5, 1e300};
    for (int32_t i = 0; i < anzahl && i < 8; ++i) x[(i * 37) % anzahl] = besondere[i];
    return x;
}

void Einstellen(const Abbildung& m, int32_t k) {
    EinstellungenVorgeben();
    einstellungen.darst_nr = 2;
    einstellungen.map_nr = m.map_nr;
    einstellungen.a = m.a;
    einstellungen.b = m.b;
    einstellungen.k = k;
}

// Counts that leave a partial group of eight, and one that splits across
// every core: 602 samples is the graph's own count.
TEST(Feld, JederPunktWieEinzelnIteriert) {
    for (const Abbildung& m : abbildungen) {
        for (int32_t k : {0, 1, 2, 7, 300}) {
            for (int32_t anzahl : {1, 7, 8, 9, 602}) {
                Einstellen(m, k);
                std::vector<double> x = Punkte(anzahl), y = x;
                DargestellteFktFeld(y.data(), anzahl);
                for (int32_t i = 0; i < anzahl; ++i) {
                    const double soll = IterierteFkt(m.map_nr, m.a, m.b, k, x[i]);
                    ASSERT_EQ(std::memcmp(&y[i], &soll, sizeof soll), 0)
                        << "map " << m.map_nr << " a " << m.a << " k " << k << " x " << x[i] << ": "
                        << y[i] << " != " << soll;
                }
            }
        }
    }
}

// Enough work for all cores and for several rounds.
TEST(Feld, VieleRundenAufAllenKernen) {
    for (const Abbildung& m : {Abbildung{2, 3.7, 0}, Abbildung{1, 0.5138205128, 1.95}}) {
        const int32_t k = m.map_nr == 2 ? 20000 : 3000;
        Einstellen(m, k);
        std::vector<double> x = Punkte(602), y = x;
        DargestellteFktFeld(y.data(), 602);
        for (int32_t i = 0; i < 602; ++i) {
            const double soll = IterierteFkt(m.map_nr, m.a, m.b, k, x[i]);
            ASSERT_EQ(std::memcmp(&y[i], &soll, sizeof soll), 0) << x[i];
        }
    }
}

// The start's f^k, computed beside the graph, is the one-by-one value, and
// only for the settings it was computed with: another x, a, b, k or map
// gives its own value.
TEST(Feld, StartWertNebenDemGraphen) {
    for (const Abbildung& m : abbildungen) {
        Einstellen(m, 300);
        einstellungen.xstart = 0.3;
        std::vector<double> y = Punkte(602);
        DargestellteFktFeld(y.data(), 602);
        auto pruefen = [&](double x) {
            const Einstellungen& e = einstellungen;
            const double ist = DargestellteFkt(x);
            const double soll = IterierteFkt(e.map_nr, e.a, e.b, e.k, x);
            EXPECT_EQ(std::memcmp(&ist, &soll, sizeof ist), 0)
                << "map " << e.map_nr << " a " << e.a << " b " << e.b << " k " << e.k << " x " << x;
            EXPECT_EQ(e.k_zaehl, e.k);
        };
        pruefen(0.3);
        pruefen(0.30000000000000004);
        einstellungen.a = m.a + 0.01;
        pruefen(0.3);
        einstellungen.a = m.a;
        einstellungen.b = m.b + 0.01;
        pruefen(0.3);
        einstellungen.b = m.b;
        einstellungen.k = 301;
        pruefen(0.3);
        einstellungen.k = 300;
        einstellungen.map_nr = static_cast<int16_t>(m.map_nr % 3 + 1);
        pruefen(0.3);
    }
}

// The graph as its steps describe it, one sample after the other.
void GraphEinzeln() {
    const Einstellungen& e = einstellungen;
    auto linie = [&](double x1, double y1, double x2, double y2, int16_t farbe) {
        kurv_plot_3(x1, y1, x2, y2, aktion_rahmen + aktion_linie, farbe, 1, e.xmin, e.xmax, e.ymin,
                    e.ymax, e.rahmenfarbe, e.textfarbe, e.xytextfarbe, e.stellenzahl - 1,
                    e.titelfont, e.titelgroesse, e.titel, e.xachsentext, e.yachsentext, e.xytext);
    };
    auto f = [&](double x) { return IterierteFkt(e.map_nr, e.a, e.b, e.k, x); };
    const double lo = e.xmin < e.ymin ? e.xmin : e.ymin, hi = e.xmax > e.ymax ? e.xmax : e.ymax;
    linie(lo, lo, hi, hi, e.winkelhalbfarbe);
    const double dx = (e.xmax - e.xmin) / e.N;
    double x1 = e.xmin, y1 = f(x1);
    for (int32_t i = 1; i <= e.N; ++i) {
        const double x0 = x1, y0 = y1;
        x1 = (i == e.N / 2 ? i - 1e-6 : i) * dx + e.xmin;
        y1 = f(x1);
        linie(x0, y0, x1, y1, e.funktionsfarbe);
        if (i == e.N / 2 && (e.map_nr == 1 || e.map_nr == 3)) {
            x1 = (i + 1e-6) * dx + e.xmin;
            y1 = f(x1);
        }
    }
}

std::vector<uint8_t> Zeichnen(void (*graph)()) {
    gr_zuruecksetzen();
    kurv_zuruecksetzen();
    graph();
    return {gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe};
}

TEST(Feld, BildWieEinzelnGezeichnet) {
    struct Fenster {
        double xmin, xmax, ymin, ymax;
    };
    const Fenster fenster[] = {
        {-1, 1, -1, 1}, {0, 1, -0.5, 1.5}, {2, -2, -1, 1}, {-1e300, 1e300, -1, 1}};
    backend_setzen(nullptr);
    for (const Abbildung& m : abbildungen) {
        for (int32_t k : {1, 5, 1000}) {
            for (const Fenster& w : fenster) {
                Einstellen(m, k);
                einstellungen.xmin = w.xmin, einstellungen.xmax = w.xmax;
                einstellungen.ymin = w.ymin, einstellungen.ymax = w.ymax;
                const auto feld = Zeichnen([] { WinkelhalbierendeUndFunktionZeic(); });
                const auto einzeln = Zeichnen(GraphEinzeln);
                EXPECT_TRUE(feld == einzeln) << "map " << m.map_nr << " a " << m.a << " k " << k
                                             << " window " << w.xmin << " " << w.xmax;
            }
        }
    }
    gr_zuruecksetzen();
    kurv_zuruecksetzen();
}

}  // namespace
