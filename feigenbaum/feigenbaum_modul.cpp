// The page's diagram code, a module of its own (feigenbaum.wasm) that the
// page fetches when the view is first opened: the drawing of
// feigenbaum_bild.cpp, the columns, the cascade, the marked parameter's
// orbit and the reading and writing of the diagram's items, from
// the same sources as everywhere (the same pixels and numbers), for the
// program's stand-ins (feigenbaum_seite.cpp). The map's values it asks of
// the program, which computes them with its own maps: they are not here a
// second time.
#include <emscripten.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "feigenbaum/vorgabe.h"
#include "maps/abbildungen.h"
#include "bahn.h"
#include "modul.h"
#include "vorgabe_zahl.h"
#include "texte/texte.h"

// What the page gives the module of the program (feigenbaum_seite.cpp).
extern "C" {
__attribute__((import_module("zyklor"), import_name("fkt"))) datentyp ProgrammFkt(int32_t map_nr,
                                                                                 datentyp a,
                                                                                 datentyp b,
                                                                                 datentyp x);
__attribute__((import_module("zyklor"), import_name("iteriert"))) datentyp ProgrammIteriert(
    int32_t map_nr, datentyp a, datentyp b, int32_t k, datentyp x);
__attribute__((import_module("zyklor"), import_name("bahn"))) void ProgrammBahn(
    int32_t map_nr, datentyp a, datentyp b, datentyp x, int32_t n, datentyp* werte);
// A long double as its four words, the lowest first (the page passes words
// only).
__attribute__((import_module("zyklor"), import_name("auf"))) datentyp ProgrammAuf(uint32_t w0,
                                                                                 uint32_t w1,
                                                                                 uint32_t w2,
                                                                                 uint32_t w3);
// The items' number in text (laenge characters of the module's memory) as
// the program reads it (vorgabe_zahl.h); not finite where it reads none.
__attribute__((import_module("zyklor"), import_name("reell"))) datentyp ProgrammReell(const char* text,
                                                                                     uint32_t laenge);
}

bool VorgabeReellLesen(const char* text, size_t laenge, datentyp* ziel) {
    if (laenge > UINT32_MAX) return false;
    const datentyp wert = ProgrammReell(text, static_cast<uint32_t>(laenge));
    if (!std::isfinite(wert)) return false;
    *ziel = wert;
    return true;
}

datentyp AufDatentyp(long double x) {
    static_assert(sizeof x == 4 * sizeof(uint32_t));
    uint32_t w[4];
    std::memcpy(w, &x, sizeof x);
    return ProgrammAuf(w[0], w[1], w[2], w[3]);
}

datentyp Fkt(int16_t map_nr, datentyp a, datentyp b, datentyp x) {
    return ProgrammFkt(map_nr, a, b, x);
}

datentyp IterierteFkt(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp x) {
    return ProgrammIteriert(map_nr, a, b, k, x);
}

void BahnRechnen(int16_t map_nr, datentyp a, datentyp b, datentyp x, int32_t n, datentyp* werte) {
    ProgrammBahn(map_nr, a, b, x, std::clamp(n, 0, bahn_stueck), werte);
}

// Point by point: the field's values are each IterierteFkt's.
void IterierteFktFeld(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp* werte,
                      int32_t anzahl) {
    for (int32_t i = 0; i < anzahl; ++i) werte[i] = ProgrammIteriert(map_nr, a, b, k, werte[i]);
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

// The record T that piece 0 is, into *t; false when it is none.
template <typename T>
bool Kopf(const Eingang& ein, T* t) {
    uint32_t laenge = 0;
    const uint8_t* kopf = ein.Stueck(0, &laenge);
    if (!kopf || laenge != sizeof *t) return false;
    std::memcpy(t, kopf, sizeof *t);
    return true;
}

int32_t Kaskade(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    FeigenbaumVorgabe v;
    if (!Kopf(ein, &v)) return -1;
    const std::vector<Bifurkation> zeilen = BifurkationenFinden(v);
    const size_t anzahl = std::min<size_t>(zeilen.size(), aus_laenge / sizeof(Bifurkation));
    if (anzahl > 0) std::memcpy(aus, zeilen.data(), anzahl * sizeof(Bifurkation));
    return static_cast<int32_t>(anzahl);
}

int32_t Punkt(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    PunktKopf k;
    if (!Kopf(ein, &k) || aus_laenge != sizeof(PunktAus)) return -1;
    const FeigenbaumPunkt punkt = FeigenbaumPunktRechnen(k.v, k.parameter, k.bahn_laenge);
    PunktAus a{};
    a.periode = punkt.periode;
    a.lyapunov = punkt.lyapunov;
    a.bahn_laenge = static_cast<int32_t>(std::min<size_t>(punkt.bahn.size(), punkt_bahn_hoechstens));
    std::copy_n(punkt.bahn.begin(), a.bahn_laenge, a.bahn);
    std::memcpy(aus, &a, sizeof a);
    return 0;
}

int32_t Spalten(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    SpaltenKopf k;
    if (!Kopf(ein, &k)) return -1;
    const FeigenbaumVorgabe& v = k.v;
    if (k.von < 0 || k.bis <= k.von || k.bis > v.breite || v.hoehe <= 0 || v.punkte <= 0) return -1;
    const int32_t anzahl = k.bis - k.von;
    const bool mit_werten = k.mit_werten != 0;
    if (SpaltenPlatz(v, anzahl, mit_werten) != int64_t{aus_laenge}) return -1;
    std::vector<datentyp> lyapunov(static_cast<size_t>(anzahl));
    std::vector<datentyp> werte(mit_werten ? static_cast<size_t>(anzahl) * v.punkte : 0);
    std::vector<uint32_t> zellen(static_cast<size_t>(anzahl) * v.hoehe, 0);
    for (int32_t c = 0; c < anzahl; ++c)
        FeigenbaumSpalteRechnen(v, k.von + c, mit_werten ? werte.data() + static_cast<size_t>(c) * v.punkte : nullptr,
                                zellen.data() + static_cast<size_t>(c) * v.hoehe, &lyapunov[static_cast<size_t>(c)]);
    for (const auto& [daten, laenge] :
         {std::pair<const void*, size_t>{lyapunov.data(), lyapunov.size() * sizeof(datentyp)},
          {werte.data(), werte.size() * sizeof(datentyp)}, {zellen.data(), zellen.size() * sizeof(uint32_t)}}) {
        if (laenge > 0) std::memcpy(aus, daten, laenge);
        aus += laenge;
    }
    return 0;
}

int32_t Lesen(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    LesenKopf k;
    if (!Kopf(ein, &k) || aus_laenge < sizeof(LesenAus)) return -1;
    uint32_t laenge = 0;
    const uint8_t* zeichen = ein.Stueck(1, &laenge);
    const std::string text(reinterpret_cast<const char*>(zeichen), zeichen ? laenge : 0);
    LesenAus a{};
    std::string fehler;
    a.gelesen = FeigenbaumVorgabeLesen(text, k.breite, k.hoehe, &a.v, &fehler) ? 1 : 0;
    a.fehler_laenge = static_cast<uint32_t>(std::min<size_t>(fehler.size(), aus_laenge - sizeof a));
    std::memcpy(aus, &a, sizeof a);
    if (a.fehler_laenge > 0) std::memcpy(aus + sizeof a, fehler.data(), a.fehler_laenge);
    return 0;
}

int32_t Text(const Eingang& ein, uint8_t* aus, uint32_t aus_laenge) {
    FeigenbaumVorgabe v;
    if (!Kopf(ein, &v)) return -1;
    const std::string text = FeigenbaumVorgabeText(v);
    if (text.size() > aus_laenge) return -1;
    if (!text.empty()) std::memcpy(aus, text.data(), text.size());
    return static_cast<int32_t>(text.size());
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
        case auftrag_malen:
            return Malen(eingang, aus, aus_laenge);
        case auftrag_kaskade:
            return Kaskade(eingang, aus, aus_laenge);
        case auftrag_punkt:
            return Punkt(eingang, aus, aus_laenge);
        case auftrag_spalten:
            return Spalten(eingang, aus, aus_laenge);
        case auftrag_lesen:
            return Lesen(eingang, aus, aus_laenge);
        case auftrag_text:
            return Text(eingang, aus, aus_laenge);
        default:
            return -1;
    }
}
