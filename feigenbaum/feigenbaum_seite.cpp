// The page's stand-in for drawing the diagram: in the page the picture's
// code is a module of its own (feigenbaum.wasm, feigenbaum_modul.cpp), which
// the page fetches when the view is first opened, so that what comes before
// the menu stays small. FeigenbaumMalen hands its work to it and takes the
// pixels back; the view opens only once the module is there (without it the
// picture stays empty). What the module asks of the program in turn, the
// map's values and the marked parameter's orbit, is computed here.
#include <emscripten.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "browser/browser.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "maps/abbildungen.h"
#include "modul.h"
#include "texte/texte.h"

namespace {

template <typename T>
WebStueck Stueck(const T& wert) {
    return WebStueck{&wert, sizeof wert};
}

template <typename T>
WebStueck Stueck(const std::vector<T>& feld) {
    return WebStueck{feld.data(), static_cast<uint32_t>(feld.size() * sizeof(T))};
}

}  // namespace

void FeigenbaumMalen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d,
                     const FeigenbaumZusatz& zusatz, const FeigenbaumLage& lage,
                     FeigenbaumRaster* raster) {
    raster->breite = std::max<int32_t>(lage.breite, 0);
    raster->hoehe = std::max<int32_t>(lage.hoehe, 0);
    raster->pixel.assign(static_cast<size_t>(raster->breite) * raster->hoehe, 0);
    const MalenKopf kopf{v, lage, d.breite, d.hoehe, zusatz.markiert, zusatz.marke, zusatz.spalte_hell,
                         Sprache()};
    const std::initializer_list<WebStueck> stuecke = {Stueck(kopf), Stueck(d.treffer), Stueck(d.lyapunov),
                                                      Stueck(zusatz.bifurkationen)};
    web_feigenbaum(auftrag_malen, stuecke.begin(), static_cast<int32_t>(stuecke.size()),
                   raster->pixel.data(), static_cast<uint32_t>(raster->pixel.size()));
}

// For the module: f at x, and the marked parameter's orbit (as
// FeigenbaumPunktRechnen has it) into aus.
extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_fkt(int32_t map_nr, datentyp a, datentyp b,
                                                        datentyp x) {
    return Fkt(static_cast<int16_t>(map_nr), a, b, x);
}

extern "C" EMSCRIPTEN_KEEPALIVE void feigenbaum_punkt(const FeigenbaumVorgabe* v, uint32_t v_laenge,
                                                      datentyp parameter, int32_t bahn_laenge,
                                                      PunktAus* aus, uint32_t aus_laenge) {
    // Records of another build than this one's are none.
    if (v_laenge != sizeof *v || aus_laenge != sizeof *aus) return;
    const FeigenbaumPunkt punkt = FeigenbaumPunktRechnen(*v, parameter, bahn_laenge);
    *aus = PunktAus{};
    aus->periode = punkt.periode;
    aus->lyapunov = punkt.lyapunov;
    aus->bahn_laenge = static_cast<int32_t>(std::min<size_t>(punkt.bahn.size(), punkt_bahn_hoechstens));
    std::copy_n(punkt.bahn.begin(), aus->bahn_laenge, aus->bahn);
}
