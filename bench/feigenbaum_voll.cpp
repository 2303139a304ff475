// The window's Feigenbaum view at a full-screen size, in the process: the
// view opened at 1920 x 1080 (as F12 opens it in a full-screen window) on
// the logistic map's default diagram, until its first complete picture; a
// zoom over the period doublings until the new picture; and the live
// cobweb, a pointer move over the area until the picture with it is drawn
// (process time, all threads: what the move costs the machine). Times in
// milliseconds as one line of JSON for bench/messen.py.
//   zyklor_voll [RUNS [WIDTH HEIGHT]]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "feigenbaum/feigenbaum_sicht.h"
#include "feigenbaum/vorgabe.h"
#include "grafik/grafik.h"
#include "maschine/backend.h"
#include "ohne_fenster.h"

namespace {


double ProzessMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}


}  // namespace

int main(int argc, char** argv) {
    const int mal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int32_t breite = argc > 3 ? std::atoi(argv[2]) : 1920;
    const int32_t hoehe = argc > 3 ? std::atoi(argv[3]) : 1080;
    backend_setzen(&mit_grafik);
    gr_zuruecksetzen();
    const FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_logistisch, 'a');
    // Opened on another start value in between: opened again on the same
    // diagram, the view would only show what it has.
    FeigenbaumVorgabe anders = v;
    anders.start = 0.2;
    FeigenbaumSichtGroesse(breite, hoehe);
    std::vector<double> oeffnen, zoom, zeiger;
    uint64_t version = 0;
    for (int i = 0; i <= mal; ++i) {
        FeigenbaumSichtOeffnen(anders);
        FeigenbaumSichtAbwarten();
        FeigenbaumSichtSchliessen();
        const Uhr::time_point anfang = Uhr::now();
        FeigenbaumSichtOeffnen(v);
        FeigenbaumSichtAbwarten();
        FeigenbaumSichtBild(&version);
        if (i > 0) oeffnen.push_back(Ms(anfang));  // the first warms the caches
        FeigenbaumSichtSchliessen();
    }
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    const FeigenbaumLage lage = FeigenbaumLageFuer(breite, hoehe);
    // mu 3.0 .. 3.6 over the whole height, as the window's zoom benchmark.
    const auto spalte_bei = [&](double mu) {
        return lage.bild_links + static_cast<int>((mu - 2.8) / 1.2 * lage.bild_breite);
    };
    for (int i = 0; i <= mal; ++i) {
        FeigenbaumSichtAnfang();
        FeigenbaumSichtAbwarten();
        const Uhr::time_point anfang = Uhr::now();
        if (!FeigenbaumSichtZoomen(spalte_bei(3.0), lage.bild_oben, spalte_bei(3.6),
                                   lage.bild_oben + lage.bild_hoehe - 1)) {
            std::fprintf(stderr, "the zoom was refused\n");
            return 1;
        }
        FeigenbaumSichtAbwarten();
        FeigenbaumSichtBild(&version);
        if (i > 0) zoom.push_back(Ms(anfang));
    }
    FeigenbaumSichtAnfang();
    FeigenbaumSichtAbwarten();
    // Moves across the area, one column further each, as a slow hand gives
    // them at the display's rate.
    const int y = lage.bild_oben + lage.bild_hoehe / 2;
    for (int i = 0; i <= mal * 10; ++i) {
        const double anfang = ProzessMs();
        FeigenbaumSichtZeiger(true, spalte_bei(3.2) + i, y);
        FeigenbaumSichtBild(&version);
        if (i > 0) zeiger.push_back(ProzessMs() - anfang);
    }
    std::printf("{");
    Liste("oeffnen", oeffnen, false);
    Liste("zoom", zoom, false);
    Liste("zeiger", zeiger, true);
    std::printf("}\n");
    FeigenbaumSichtSchliessen();
    return 0;
}
