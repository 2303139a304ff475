// A zoom in the window's Feigenbaum view, in the process: the view opened on
// the logistic map's default diagram as F12 opens it, then a rectangle
// dragged over the period doublings and one deep in the chaotic band, each
// timed from the zoom until FeigenbaumSichtAbwarten has drawn the new
// picture into the screen the window shows; besides, the computation and
// the drawing alone. Times in milliseconds as one line of JSON for
// bench/messen.py.
//   zyklor_zoom [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/feigenbaum_sicht.h"
#include "feigenbaum/vorgabe.h"
#include "grafik/grafik.h"
#include "maschine/backend.h"
#include "ohne_fenster.h"
#include "zoom_rechtecke.h"

namespace {



}  // namespace

int main(int argc, char** argv) {
    const int mal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    backend_setzen(&mit_grafik);
    gr_zuruecksetzen();
    const FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_logistisch, 'a');
    const auto& zooms = zoom_rechtecke;
    // Opened on another start value in between: opened again on the same
    // diagram, the view would only show what it has.
    FeigenbaumVorgabe anders = v;
    anders.start = 0.2;
    std::vector<double> oeffnen;
    for (int i = 0; i <= mal; ++i) {
        FeigenbaumSichtOeffnen(anders);
        FeigenbaumSichtAbwarten();
        FeigenbaumSichtSchliessen();
        gr_zuruecksetzen();
        const Uhr::time_point anfang = Uhr::now();
        FeigenbaumSichtOeffnen(v);
        FeigenbaumSichtAbwarten();
        if (i > 0) oeffnen.push_back(Ms(anfang));  // the first warms the caches
        FeigenbaumSichtSchliessen();
    }
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    std::printf("{");
    Liste("oeffnen", oeffnen, false);
    for (const Zoom& z : zooms) {
        std::vector<double> gesamt, rechnen, zeichnen;
        for (int i = 0; i <= mal; ++i) {
            FeigenbaumSichtAnfang();
            FeigenbaumSichtAbwarten();
            const Uhr::time_point anfang = Uhr::now();
            if (!FeigenbaumSichtZoomen(z.x1, z.y1, z.x2, z.y2)) {
                std::fprintf(stderr, "the zoom %s was refused\n", z.name);
                return 1;
            }
            FeigenbaumSichtAbwarten();
            if (i > 0) gesamt.push_back(Ms(anfang));
        }
        // Its two halves apart, on the zoom's own settings.
        const FeigenbaumVorgabe zv = FeigenbaumSichtVorgabe();
        FeigenbaumDiagramm d;
        for (int i = 0; i <= mal; ++i) {
            const Uhr::time_point anfang = Uhr::now();
            FeigenbaumRechnen(zv, &d, nullptr, nullptr);
            if (i > 0) rechnen.push_back(Ms(anfang));
        }
        for (int i = 0; i <= mal; ++i) {
            const Uhr::time_point anfang = Uhr::now();
            FeigenbaumZeichnen(zv, d);
            if (i > 0) zeichnen.push_back(Ms(anfang));
        }
        const std::string n = z.name;
        Liste((n + "_gesamt").c_str(), gesamt, false);
        Liste((n + "_rechnen").c_str(), rechnen, false);
        Liste((n + "_zeichnen").c_str(), zeichnen, &z == &zooms[1]);
    }
    std::printf("}\n");
    FeigenbaumSichtSchliessen();
    return 0;
}
