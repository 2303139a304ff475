// Prints the bits of the Lorenz map at the points of tests/maps/bits/punkte.h
// and of its far corners (tests/maps/bits/ferne_ecken.h),
// of f^100 at the graph's samples and of the orbit from the defaults for
// 10000 steps, then the same for the logistic and Van der Pol maps, then
// small Feigenbaum diagrams with the orbits of their columns - once
// built natively, once with emscripten for node; the two outputs must be the
// same text. "portabel" turns the vector path off.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/vorgabe.h"
#include "maps/abbildungen.h"
#include "maps/bits/ferne_ecken.h"
#include "maps/bits/punkte.h"
#include "maps/lorenz.h"

namespace {

void Zeile(const char* was, int n, double wert) {
    uint64_t u;
    std::memcpy(&u, &wert, sizeof u);
    // A NaN's payload is no part of the map's value.
    if (std::isnan(wert)) u = 0x7ff8000000000000u;
    std::printf("%s %d %016" PRIx64 "\n", was, n, u);
}

double AusBitsMuster(uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// The logistic and Van der Pol maps: points of every kind, orbits of 20000
// steps over the chaotic range of µ, f^1000 and f^100 side by side at the
// graph's samples - where the browser's long double is not the x87's.
void LogistikUndVanDerPol() {
    uint64_t z = 21;
    for (int i = 0; i < 20000; ++i) {
        const bool roh = i % 4 == 3;
        const double a = roh ? AusBitsMuster(SplitMix(z)) : 4.0 * Gleich01(z);
        const double x = roh ? AusBitsMuster(SplitMix(z)) : Gleich01(z);
        Zeile("logistisch", i, LogistischeParabel(a, x));
        Zeile("vanderpol", i, VanDerPolAbbildung(roh ? x : 1.2 * x - 0.1));
    }
    for (int bahn = 0; bahn < 12; ++bahn) {
        const double a = bahn == 0 ? 4.0 : 3.57 + 0.43 * Gleich01(z);
        double x = Gleich01(z);
        for (int n = 1; n <= 20000; ++n) {
            x = LogistischeParabel(a, x);
            Zeile("logistisch_orbit", n, x);
        }
    }
    for (int bahn = 0; bahn < 4; ++bahn) {
        double x = Gleich01(z);
        for (int n = 1; n <= 20000; ++n) {
            x = VanDerPolAbbildung(x);
            Zeile("vanderpol_orbit", n, x);
        }
    }
    for (double a : {4.0, 3.83, 3.7}) {
        std::vector<double> y(601);
        for (int i = 0; i < 601; ++i) y[i] = i / 600.0;
        IterierteFktFeld(2, a, 0.0, 1000, y.data(), 601);
        for (int i = 0; i < 601; ++i) Zeile("logistisch_graph", i, y[i]);
    }
    std::vector<double> y(601);
    for (int i = 0; i < 601; ++i) y[i] = i / 600.0;
    IterierteFktFeld(3, 0.0, 0.0, 100, y.data(), 601);
    for (int i = 0; i < 601; ++i) Zeile("vanderpol_graph", i, y[i]);
}

// The plotted values of the columns, in order.
std::vector<double> spalten_werte;

void SpalteMerken(void*, int32_t spalte, datentyp parameter, const datentyp* werte, int32_t anzahl) {
    Zeile("feigenbaum_parameter", spalte, parameter);
    spalten_werte.insert(spalten_werte.end(), werte, werte + anzahl);
}

// Small Feigenbaum diagrams: each column's values are the orbit at its
// parameter from the same start after the transient, bit for bit (false
// when not), and they are printed for the comparison with the browser.
bool Feigenbaum() {
    bool gleich = true;
    for (int16_t map_nr : {map_logistisch, map_lorenz}) {
        FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_nr, 'a');
        v.breite = 24;
        v.vorlauf = 300;
        v.punkte = 200;
        FeigenbaumDiagramm d;
        spalten_werte.clear();
        FeigenbaumRechnen(v, &d, SpalteMerken, nullptr);
        // Not the exponents: they are summed in the platform's long double,
        // whose logarithm differs in the browser in the last bit.
        for (int32_t spalte = 0; spalte < v.breite; ++spalte) {
            datentyp a = 0, b = 0;
            SpaltenAb(v, spalte, &a, &b);
            double x = v.start;
            for (int32_t n = 1; n <= v.vorlauf + v.punkte; ++n) {
                x = Fkt(map_nr, a, b, x);
                if (n <= v.vorlauf) continue;
                const int32_t i = spalte * v.punkte + n - v.vorlauf - 1;
                const double wert = spalten_werte[static_cast<size_t>(i)];
                if (std::memcmp(&wert, &x, sizeof x) != 0) {
                    std::fprintf(stderr, "map %d column %d step %d: the diagram has %a, the orbit %a\n",
                                 map_nr, spalte, n, wert, x);
                    gleich = false;
                }
                Zeile("feigenbaum", i, wert);
            }
        }
    }
    return gleich;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "portabel") == 0) VektorwegErlauben(false);
    const std::vector<LorenzPunkt> punkte = LorenzPunkte(2500);
    for (size_t i = 0; i < punkte.size(); ++i)
        Zeile("punkt", static_cast<int>(i), LorenzAbbildung(punkte[i].a, punkte[i].b, punkte[i].x));
    // The far corners (a huge a near +-1 and at the zero, b = 1 with a tiny
    // a), one by one and side by side.
    for (int ecke = 0; ecke < anzahl_ecken; ++ecke) {
        const std::vector<LorenzPunkt> ecken = FerneEcken(ecke, 1000, 11);
        for (size_t i = 0; i < ecken.size(); ++i) {
            const LorenzPunkt& p = ecken[i];
            double feld[3] = {p.x, p.x, p.x};
            IterierteFktFeld(1, p.a, p.b, 1, feld, 3);
            Zeile(EckenName(ecke), static_cast<int>(i), LorenzAbbildung(p.a, p.b, p.x));
            Zeile(EckenName(ecke), static_cast<int>(i), feld[2]);
        }
    }
    // f^100 side by side at the 601 samples of the default graph.
    constexpr double a = 0.5138205128, b = 1.95;
    std::vector<double> y(601);
    for (int i = 0; i < 601; ++i) y[i] = -1.0 + i * (2.0 / 600.0);
    IterierteFktFeld(1, a, b, 100, y.data(), static_cast<int32_t>(y.size()));
    for (int i = 0; i < 601; ++i) Zeile("graph", i, y[i]);
    double x = 0.1;
    for (int n = 1; n <= 10000; ++n) {
        x = LorenzAbbildung(a, b, x);
        Zeile("orbit", n, x);
    }
    LogistikUndVanDerPol();
    return Feigenbaum() ? 0 : 1;
}
