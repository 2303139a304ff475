// The page's diagram code, a module of its own (feigenbaum.wasm) that the
// page fetches when the view is first opened: the columns, the picture, the
// marked parameter and the cascade, from the same sources as everywhere (the
// same bits), for the program's stand-ins (feigenbaum_seite.cpp).
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "modul.h"
#include "texte/texte.h"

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
    // Piece i as a record, when it is one.
    template <typename T>
    bool Lesen(int32_t i, T* wert) const {
        uint32_t laenge = 0;
        const uint8_t* p = Stueck(i, &laenge);
        if (!p || laenge != sizeof(T)) return false;
        std::memcpy(wert, p, sizeof(T));
        return true;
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

// The column that the last piece of work stopped in, and its cells so far.
struct Laufend {
    bool da = false;
    FeigenbaumSpaltenStand stand;
    std::vector<uint32_t> zellen;
};
Laufend laufend;

void SpalteBeginnen(const FeigenbaumVorgabe& v, int32_t spalte) {
    laufend.da = true;
    laufend.stand = FeigenbaumSpalteBeginnen(v, spalte);
    laufend.zellen.assign(static_cast<size_t>(v.hoehe), 0);
}

int32_t Spalten(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    SpaltenKopf k;
    if (!ein.Lesen(0, &k) || k.v.hoehe <= 0 || k.v.punkte <= 0 || k.von < 0 || k.bis < k.von ||
        k.bis > k.v.breite)
        return -1;
    const size_t n = static_cast<size_t>(k.bis - k.von), hoehe = static_cast<size_t>(k.v.hoehe);
    if (aus_laenge < n * (sizeof(datentyp) + hoehe * sizeof(uint32_t))) return -1;
    if (k.neu || !laufend.da || laufend.stand.spalte != k.von ||
        laufend.zellen.size() != hoehe)
        SpalteBeginnen(k.v, k.von);
    int32_t rest = k.schritte, fertig = 0;
    for (int32_t c = k.von; c < k.bis && rest > 0;) {
        rest -= FeigenbaumSpalteWeiter(k.v, &laufend.stand, rest, laufend.zellen.data());
        if (laufend.stand.punkt < k.v.punkte) break;
        const datentyp l = FeigenbaumSpaltenExponent(k.v, laufend.stand);
        std::memcpy(aus + static_cast<size_t>(fertig) * sizeof(datentyp), &l, sizeof l);
        std::memcpy(aus + n * sizeof(datentyp) + static_cast<size_t>(fertig) * hoehe * sizeof(uint32_t),
                    laufend.zellen.data(), hoehe * sizeof(uint32_t));
        ++fertig;
        SpalteBeginnen(k.v, ++c);
    }
    return fertig;
}

int32_t Malen(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    MalenKopf k;
    if (!ein.Lesen(0, &k)) return -1;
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

int32_t Punkt(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    PunktKopf k;
    if (!ein.Lesen(0, &k) || aus_laenge < sizeof(PunktAus)) return -1;
    const FeigenbaumPunkt punkt = FeigenbaumPunktRechnen(k.v, k.parameter, k.bahn_laenge);
    PunktAus a{};
    a.periode = punkt.periode;
    a.lyapunov = punkt.lyapunov;
    a.bahn_laenge = static_cast<int32_t>(std::min<size_t>(punkt.bahn.size(), punkt_bahn_hoechstens));
    std::copy_n(punkt.bahn.begin(), a.bahn_laenge, a.bahn);
    std::memcpy(aus, &a, sizeof a);
    return 0;
}

int32_t Kaskade(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    FeigenbaumVorgabe v;
    if (!ein.Lesen(0, &v)) return -1;
    const std::vector<Bifurkation> zeilen = BifurkationenFinden(v);
    const size_t n = std::min<size_t>(zeilen.size(), aus_laenge / sizeof(Bifurkation));
    std::memcpy(aus, zeilen.data(), n * sizeof(Bifurkation));
    return static_cast<int32_t>(n);
}

}  // namespace

// One piece of work (modul.h): its input, anzahl pieces at multiples of
// stueck_ausrichtung from ein, their lengths in laengen; its output into
// aus. The answer; -1 for work that is none.
extern "C" EMSCRIPTEN_KEEPALIVE int32_t feigenbaum_auftrag(int32_t auftrag, const uint8_t* ein,
                                                           const uint32_t* laengen, int32_t anzahl,
                                                           uint8_t* aus, uint32_t aus_laenge) {
    const Eingang eingang{ein, laengen, anzahl};
    switch (auftrag) {
        case auftrag_spalten:
            return Spalten(eingang, aus, aus_laenge);
        case auftrag_malen:
            return Malen(eingang, aus, aus_laenge);
        case auftrag_punkt:
            return Punkt(eingang, aus, aus_laenge);
        case auftrag_kaskade:
            return Kaskade(eingang, aus, aus_laenge);
        default:
            return -1;
    }
}
