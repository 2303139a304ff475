// The diagram's layout for a picture of any size, and its picture on the
// graphics screen: what the program needs of the picture without drawing
// one itself.
#include <algorithm>

#include "bild_masse.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "grafik/grafik.h"

FeigenbaumLage FeigenbaumLageFuer(int32_t breite, int32_t hoehe) {
    FeigenbaumLage l;
    l.breite = std::max<int32_t>(breite, 1);
    l.hoehe = std::max<int32_t>(hoehe, 1);
    const int32_t k = std::max<int32_t>(1, std::min(l.breite / gr_breite, l.hoehe / gr_hoehe));
    l.mass = k;
    l.zeichen = 8 * k;
    l.strich = feigenbaum_strich * k;
    l.bild_links = rand_links * k;
    l.bild_oben = feigenbaum_bild_oben * k;
    l.bild_breite = std::max<int32_t>(1, l.breite - (rand_links + rand_rechts) * k);
    // Below the area and above the strip, and under the strip, the rows of
    // the texts; the rest is the area's and the strip's.
    const int32_t fest = gr_hoehe - rest_anteil;
    const int32_t rest = std::max<int32_t>(2, l.hoehe - fest * k);
    l.streifen_hoehe = std::max<int32_t>(1, static_cast<int32_t>(int64_t{rest} * streifen_anteil /
                                                                 rest_anteil));
    l.bild_hoehe = std::max<int32_t>(1, rest - l.streifen_hoehe);
    l.titel_y = titel_zeile * k;
    l.achse_y = l.bild_oben + l.bild_hoehe + achse_abstand * k;
    l.streifen_oben = l.bild_oben + l.bild_hoehe + streifen_abstand * k;
    l.streifen_text_y = l.streifen_oben - streifen_text_abstand * k;
    l.legende_y = l.streifen_oben + l.streifen_hoehe + legende_abstand * k;
    l.unterschrift_y = l.legende_y + unterschrift_abstand * k;
    const int32_t rand = kasten_rand * k;
    const int32_t feld = std::max(12 * l.zeichen, std::min(l.bild_breite, l.bild_hoehe) * 2 / 5);
    l.einsatz_breite = std::max(feld, einsatz_zeichen * l.zeichen) + 2 * rand;
    l.einsatz_hoehe = feld + 3 * rand + einsatz_zeilen * zeilen_abstand * k;
    return l;
}

bool FeigenbaumZeichnen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    if (gr_graphresult() != gr_ok) return false;
    gr_cleardevice();
    FeigenbaumRaster raster;
    FeigenbaumMalen(v, d, FeigenbaumZusatz{}, FeigenbaumLageFuer(gr_breite, gr_hoehe), &raster);
    for (int32_t y = 0; y < raster.hoehe; ++y)
        for (int32_t x = 0; x < raster.breite; ++x)
            if (const uint8_t farbe = raster.pixel[static_cast<size_t>(y) * raster.breite + x])
                gr_putpixel(x, y, farbe);
    return true;
}
