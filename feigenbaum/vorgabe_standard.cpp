// The diagram's defaults for a map: what the view opens with and what the
// items leave out (in the page the items' reader is in the diagram's module,
// the defaults in the program as well).
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/vorgabe.h"

FeigenbaumVorgabe FeigenbaumVorgabeStandard(int16_t map_nr, char parameter) {
    FeigenbaumVorgabe v{};
    v.map_nr = map_nr;
    v.parameter = map_nr == map_lorenz && parameter == 'b' ? 'b' : 'a';
    v.von = 2.8, v.bis = 4.0;
    v.ymin = 0.0, v.ymax = 1.0;
    v.a = lorenz_a_vorgabe, v.b = lorenz_b_vorgabe;
    if (map_nr == map_lorenz) {
        v.ymin = -1.0;
        if (v.parameter == 'a')
            v.von = 0.25, v.bis = 1.0;
        else
            v.von = 1.0, v.bis = 2.0;
    }
    v.start = 0.1;
    v.vorlauf = 1000;
    v.punkte = 1000;
    v.breite = feigenbaum_bildbreite;
    v.hoehe = feigenbaum_bildhoehe;
    return v;
}
