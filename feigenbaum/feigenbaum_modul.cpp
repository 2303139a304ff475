// The page's picture of the diagram, a module of its own (feigenbaum.wasm)
// that the page fetches when the view is first opened: the drawing of
// feigenbaum_bild.cpp, from the same source as everywhere (the same pixels),
// for the program's stand-in (feigenbaum_seite.cpp). The map's values and
// the marked parameter's orbit it asks of the program, which computes them
// with its own maps: they are not here a second time.
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "maps/abbildungen.h"
#include "modul.h"
#include "texte/texte.h"

// What the page gives the module of the program (feigenbaum_seite.cpp).
extern "C" {
__attribute__((import_module("zyklor"), import_name("fkt"))) datentyp ProgrammFkt(int32_t map_nr,
                                                                                 datentyp a,
                                                                                 datentyp b,
                                                                                 datentyp x);
__attribute__((import_module("zyklor"), import_name("punkt"))) void ProgrammPunkt(
    const FeigenbaumVorgabe* v, uint32_t v_laenge, datentyp parameter, int32_t bahn_laenge,
    PunktAus* aus, uint32_t aus_laenge);
}

datentyp Fkt(int16_t map_nr, datentyp a, datentyp b, datentyp x) {
    return ProgrammFkt(map_nr, a, b, x);
}

FeigenbaumPunkt FeigenbaumPunktRechnen(const FeigenbaumVorgabe& v, datentyp parameter,
                                       int32_t bahn_laenge) {
    PunktAus aus{};
    ProgrammPunkt(&v, sizeof v, parameter, bahn_laenge, &aus, sizeof aus);
    FeigenbaumPunkt punkt;
    punkt.periode = aus.periode;
    punkt.lyapunov = aus.lyapunov;
    punkt.bahn.assign(aus.bahn, aus.bahn + std::clamp(aus.bahn_laenge, 0, punkt_bahn_hoechstens));
    return punkt;
}

namespace {

// The work's input as the page laid it out: its pieces one after another.
struct Eingang {
    const uint8_t* daten;
    const uint32_t* laengen;
    int32_t anzahl;

    // Piece i, or nullptr with laenge 0 where there is none.
    const uint8_t* Stueck(int32_t i, uint32_t* laenge) const {
        *laenge = 0;
        if (i < 0 || i >= anzahl) return nullptr;
        const uint8_t* p = daten;
        for (int32_t j = 0; j < i; ++j) p += StueckPlatz(laengen[j]);
        *laenge = laengen[i];
        return p;
    }
    // Piece i as a field of T.
    template <typename T>
    std::vector<T> Feld(int32_t i) const {
        uint32_t laenge = 0;
        const uint8_t* p = Stueck(i, &laenge);
        std::vector<T> feld(laenge / sizeof(T));
        if (!feld.empty()) std::memcpy(feld.data(), p, feld.size() * sizeof(T));
        return feld;
    }
};

int32_t Malen(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    uint32_t laenge = 0;
    const uint8_t* kopf = ein.Stueck(0, &laenge);
    MalenKopf k;
    if (!kopf || laenge != sizeof k) return -1;
    std::memcpy(&k, kopf, sizeof k);
    SpracheWaehlen(k.sprache == sprache_englisch ? "en" : "de");
    FeigenbaumDiagramm d;
    d.breite = k.breite;
    d.hoehe = k.hoehe;
    d.treffer = ein.Feld<uint32_t>(1);
    d.lyapunov = ein.Feld<datentyp>(2);
    FeigenbaumZusatz zusatz;
    zusatz.markiert = k.markiert != 0;
    zusatz.marke = k.marke;
    zusatz.spalte_hell = k.spalte_hell;
    zusatz.bifurkationen = ein.Feld<Bifurkation>(3);
    FeigenbaumRaster raster;
    FeigenbaumMalen(k.v, d, zusatz, k.lage, &raster);
    std::memcpy(aus, raster.pixel.data(), std::min<size_t>(aus_laenge, raster.pixel.size()));
    return 0;
}

}  // namespace

// One piece of work (modul.h): its input, anzahl pieces at multiples of
// stueck_ausrichtung from ein, their lengths in laengen; its output into
// aus. The answer; -1 for work that is none.
extern "C" EMSCRIPTEN_KEEPALIVE int32_t feigenbaum_auftrag(int32_t auftrag, const uint8_t* ein,
                                                           const uint32_t* laengen, int32_t anzahl,
                                                           uint8_t* aus, uint32_t aus_laenge) {
    const Eingang eingang{ein, laengen, anzahl};
    if (auftrag == auftrag_malen) return Malen(eingang, aus, aus_laenge);
    return -1;
}
