// The readout written cell by cell where it changed gives the very pixels
// of writing it whole: texts at the same and at neighbouring points, in
// changing colours and lengths, over and under lines and dots, under text,
// rectangles and clearing straight from the graphics library, across a
// close and reopening, partly clipped, in windows of every size - compared
// after every call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "grafik/grafik.h"
#include "kurv_intern.h"
#include "maschine/backend.h"
#include "plot/kurv.h"

namespace {

uint64_t zustand = 1;
uint64_t Zufall() {
    zustand = zustand * 6364136223846793005u + 1442695040888963407u;
    return zustand >> 33;
}
double Zwischen(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Zufall() % 100000) / 100000.0;
}

struct Aufruf {
    double x1, y1, x2, y2;
    int16_t aktion, farbe, xytextfarbe;
    std::string text;
    int16_t breite = 1;
};

// Drawing straight through the graphics library, past the plot service:
// every way of changing pixels must reach the readout's cache.
constexpr int16_t direkt_punkt = 100, direkt_text = 101, direkt_strichtext = 102,
                  direkt_rechteck = 103, direkt_loeschen = 104, schliessen = 105;

void Direkt(const Aufruf& a) {
    const int x = static_cast<int>(a.x2), y = static_cast<int>(a.y2);
    gr_setcolor(a.farbe);
    switch (a.aktion) {
        case direkt_punkt: gr_putpixel(x, y, a.farbe); break;
        case direkt_text:
        case direkt_strichtext:
            gr_settextstyle(a.aktion == direkt_text ? 0 : 1, 0, a.aktion == direkt_text ? 2 : 1);
            gr_outtextxy(x, y, "8%");
            gr_settextstyle(0, 0, 1);
            break;
        case direkt_rechteck: gr_rectangle(x, y, x + 9, y + 3); break;
        case direkt_loeschen: gr_cleardevice(); break;
    }
}

// The screen, hashed eight pixels at a time.
uint64_t Bild() {
    uint64_t h = 1469598103934665603u;
    const uint8_t* p = gr_bildpuffer();
    for (int i = 0; i < gr_breite * gr_hoehe; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        h = (h ^ w) * 0x9e3779b97f4a7c15u;
        h ^= h >> 29;
    }
    return h;
}

// Plays the calls and returns the screen after each.
std::vector<uint64_t> Spielen(const std::vector<Aufruf>& aufrufe, double w,
                                          bool merken) {
    gr_zuruecksetzen();
    kurv_zuruecksetzen();
    kurv_text_merken(merken);
    std::vector<uint64_t> bilder;
    for (const Aufruf& a : aufrufe) {
        if (a.aktion >= direkt_punkt && a.aktion < schliessen) {
            Direkt(a);
        } else {
            kurv_plot_3(a.x1, a.y1, a.x2, a.y2, a.aktion == schliessen ? aktion_schliessen : a.aktion,
                        a.farbe, a.breite, 0.0, w, -1.0, 1.0, 15, 7, a.xytextfarbe, 4, 0, 1,
                        "Titel", "n", "x_n", a.text.c_str());
        }
        bilder.push_back(Bild());
    }
    kurv_text_merken(true);
    return bilder;
}

// Mostly as a readout changes: only the last digits of the previous
// number, so that most cells stay and are not written again.
std::string Zahlentext(int stellen) {
    static std::string ziffern;
    if (Zufall() % 4 == 0 || ziffern.empty()) {
        ziffern.clear();
        for (int i = 0; i < stellen; ++i) ziffern += static_cast<char>('0' + Zufall() % 10);
    } else if (!ziffern.empty()) {
        ziffern.back() = static_cast<char>('0' + Zufall() % 10);
        if (Zufall() % 3 == 0 && ziffern.size() > 1)
            ziffern[ziffern.size() - 2] = static_cast<char>('0' + Zufall() % 10);
    }
    return "x_n=" + ziffern + (Zufall() % 3 == 0 ? "     " : "");
}

TEST(Anzeige, ZellenweiseWieGanzGeschrieben) {
    backend_setzen(nullptr);
    for (int runde = 0; runde < 40; ++runde) {
        const double w = runde % 4 == 0 ? 3.0 : 200.0;  // a narrow world: the text spills over
        // A few fixed points of the readout, some close together, some by the edge.
        const double stellen[][2] = {{3, 0.93}, {3, 0.88}, {3, 0.83}, {3, 0.90},
                                     {w * 0.97, 0.5}, {-w * 0.01, 0.1}, {3, -0.99}, {w * 0.5, 1.0}};
        std::vector<Aufruf> aufrufe;
        aufrufe.push_back({0, 0, 0, 0, aktion_rahmen + aktion_text, 14, 15, ""});
        for (int i = 0; i < 200; ++i) {
            const int art = Zufall() % 10;
            const auto& p = stellen[Zufall() % (runde % 2 ? 8 : 3)];
            Aufruf a{p[0], p[1], 0, 0, aktion_rahmen + aktion_text, 14,
                     static_cast<int16_t>(Zufall() % 5 == 0 ? Zufall() % 16 : 15),
                     Zahlentext(static_cast<int>(Zufall() % 14))};
            if (art < 2) {
                // A line through the readout (thin or thick), or a dot on it.
                const int16_t punkte[] = {aktion_dickpunkt, aktion_punkt, aktion_doppelpunkt};
                a.aktion = aktion_rahmen + (art == 0 ? aktion_linie : punkte[Zufall() % 3]);
                a.x1 = Zwischen(0, w * 0.4);
                a.y1 = Zwischen(0.7, 1.0);
                a.x2 = Zwischen(0, w * 0.4);
                a.y2 = Zwischen(0.6, 1.0);
                a.farbe = static_cast<int16_t>(Zufall() % 16);
                a.breite = Zufall() % 3 == 0 ? 3 : 1;
            } else if (art == 9 && Zufall() % 3 == 0) {
                // Straight into the graphics library, over the readout's rows.
                a.aktion = static_cast<int16_t>(direkt_punkt + Zufall() % 6);
                if (a.aktion == schliessen && Zufall() % 4 != 0) a.aktion = direkt_punkt;
                a.x2 = static_cast<double>(Zufall() % 300);
                a.y2 = static_cast<double>(Zufall() % 60);
                a.farbe = static_cast<int16_t>(Zufall() % 16);
            } else if (art == 2) {
                a.text = "n  =" + std::to_string(Zufall() % 1000000);
            }
            aufrufe.push_back(a);
        }
        const auto ganz = Spielen(aufrufe, w, false);
        const auto zellenweise = Spielen(aufrufe, w, true);
        for (size_t i = 0; i < ganz.size(); ++i)
            ASSERT_TRUE(ganz[i] == zellenweise[i]) << "round " << runde << ", call " << i;
    }
}

}  // namespace
