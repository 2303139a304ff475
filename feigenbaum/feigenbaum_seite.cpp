// The page's stand-ins for the diagram's picture, its cascade and a marked
// parameter's orbit: in the page their code is a module of its own
// (feigenbaum.wasm, feigenbaum_modul.cpp), which the page fetches when the
// view is first opened, so that what comes before the menu stays small.
// Each hands its work to it and takes the answer back; the view opens only
// once the module is there (without it the answers are empty). What the
// module asks of the program in turn, the map's values, is computed here.
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "browser/browser.h"
#include "feigenbaum/bifurkation.h"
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

// The cascade and a marked parameter's orbit are the module's as well.
bool BifurkationenMoeglich(int16_t map_nr) {
    return map_nr == map_logistisch;
}

std::vector<Bifurkation> BifurkationenFinden(const FeigenbaumVorgabe& v) {
    std::vector<Bifurkation> zeilen(kaskade_zeilen_hoechstens);
    if (!BifurkationenMoeglich(v.map_nr)) return {};
    const std::initializer_list<WebStueck> stuecke = {Stueck(v)};
    const int32_t anzahl =
        web_feigenbaum(auftrag_kaskade, stuecke.begin(), static_cast<int32_t>(stuecke.size()),
                       zeilen.data(), static_cast<uint32_t>(zeilen.size() * sizeof(Bifurkation)));
    zeilen.resize(static_cast<size_t>(std::clamp(anzahl, 0, kaskade_zeilen_hoechstens)));
    return zeilen;
}

FeigenbaumPunkt FeigenbaumPunktRechnen(const FeigenbaumVorgabe& v, datentyp parameter,
                                       int32_t bahn_laenge) {
    const PunktKopf kopf{v, parameter, bahn_laenge};
    PunktAus aus{};
    const std::initializer_list<WebStueck> stuecke = {Stueck(kopf)};
    FeigenbaumPunkt punkt;
    if (web_feigenbaum(auftrag_punkt, stuecke.begin(), static_cast<int32_t>(stuecke.size()), &aus,
                       sizeof aus) != 0)
        return punkt;
    punkt.periode = aus.periode;
    punkt.lyapunov = aus.lyapunov;
    punkt.bahn.assign(aus.bahn, aus.bahn + std::clamp(aus.bahn_laenge, 0, punkt_bahn_hoechstens));
    return punkt;
}

int32_t FeigenbaumPeriode(const FeigenbaumVorgabe& v, datentyp parameter, datentyp* lyapunov) {
    const FeigenbaumPunkt punkt = FeigenbaumPunktRechnen(v, parameter, 0);
    if (lyapunov) *lyapunov = punkt.lyapunov;
    return punkt.periode;
}

// For the module: f at x, its k-th iterate, and a long double (as its four
// words, the lowest first) rounded to datentyp.
extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_fkt(int32_t map_nr, datentyp a, datentyp b,
                                                        datentyp x) {
    return Fkt(static_cast<int16_t>(map_nr), a, b, x);
}

extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_iteriert(int32_t map_nr, datentyp a, datentyp b,
                                                             int32_t k, datentyp x) {
    return IterierteFkt(static_cast<int16_t>(map_nr), a, b, k, x);
}

extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_auf(uint32_t w0, uint32_t w1, uint32_t w2,
                                                        uint32_t w3) {
    const uint32_t w[4] = {w0, w1, w2, w3};
    long double x;
    static_assert(sizeof x == sizeof w);
    std::memcpy(&x, w, sizeof x);
    return AufDatentyp(x);
}
