// The page's stand-ins for the diagram's computing and drawing: in the page
// that code is a module of its own (feigenbaum.wasm, feigenbaum_modul.cpp),
// which the page fetches when the view is first opened, so that what comes
// before the menu stays small. These take the places of the functions of
// the same names and hand their work to it, and take the result back; the
// view opens only once the module is there. Without it they give what an
// empty diagram gives.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "browser/browser.h"
#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "modul.h"
#include "texte/texte.h"

namespace {

// Steps of the columns a piece of work takes: the page's turn comes
// between two, and a piece is some milliseconds at most.
constexpr int32_t schritte_je_auftrag = 1 << 16;
// The columns a piece of work hands back at most.
constexpr int32_t spalten_je_auftrag = 64;

int32_t Auftrag(FeigenbaumAuftrag auftrag, std::initializer_list<WebStueck> stuecke, void* aus,
                size_t aus_laenge) {
    return web_feigenbaum(auftrag, stuecke.begin(), static_cast<int32_t>(stuecke.size()), aus,
                          static_cast<uint32_t>(aus_laenge));
}

template <typename T>
WebStueck Stueck(const T& wert) {
    return WebStueck{&wert, sizeof wert};
}

template <typename T>
WebStueck Stueck(const std::vector<T>& feld) {
    return WebStueck{feld.data(), static_cast<uint32_t>(feld.size() * sizeof(T))};
}

// A look at the stop, asking zwischendurch too, as the columns do.
bool Abgebrochen(FeigenbaumSteuerung* steuerung) {
    if (!steuerung) return false;
    if (!steuerung->abbrechen && steuerung->zwischendurch && steuerung->zwischendurch())
        steuerung->abbrechen = true;
    return steuerung->abbrechen;
}

}  // namespace

// The page writes no tables: nobody there asks for the values, and an
// abnehmer is not called.
void FeigenbaumRechnen(const FeigenbaumVorgabe& v, FeigenbaumDiagramm* d, SpaltenAbnehmer,
                       void*, FeigenbaumSteuerung* steuerung) {
    d->breite = v.breite;
    d->hoehe = v.hoehe;
    d->treffer.assign(static_cast<size_t>(std::max(v.breite, 0)) * std::max(v.hoehe, 0), 0);
    d->lyapunov.assign(static_cast<size_t>(std::max(v.breite, 0)), 0.0);
    if (!FeigenbaumMoeglich(v.map_nr) || v.breite <= 0 || v.hoehe <= 0 || v.punkte <= 0) return;
    const int64_t je_spalte = int64_t{std::max(v.vorlauf, 0)} + v.punkte;
    const int32_t je_auftrag = static_cast<int32_t>(
        std::clamp<int64_t>(schritte_je_auftrag / je_spalte + 1, 1, spalten_je_auftrag));
    const size_t hoehe = static_cast<size_t>(v.hoehe);
    std::vector<uint8_t> aus;
    for (int32_t von = 0, neu = 1; von < v.breite; neu = 0) {
        if (Abgebrochen(steuerung)) return;
        const int32_t n = std::min(v.breite - von, je_auftrag);
        const SpaltenKopf kopf{v, von, von + n, schritte_je_auftrag, neu};
        const size_t exponenten = static_cast<size_t>(n) * sizeof(datentyp);
        aus.resize(exponenten + static_cast<size_t>(n) * hoehe * sizeof(uint32_t));
        const int32_t fertig = Auftrag(auftrag_spalten, {Stueck(kopf)}, aus.data(), aus.size());
        if (fertig < 0 || fertig > n) return;
        std::memcpy(d->lyapunov.data() + von, aus.data(), static_cast<size_t>(fertig) * sizeof(datentyp));
        std::memcpy(d->treffer.data() + static_cast<size_t>(von) * hoehe, aus.data() + exponenten,
                    static_cast<size_t>(fertig) * hoehe * sizeof(uint32_t));
        von += fertig;
        if (steuerung) steuerung->fertig += fertig;
    }
}

void FeigenbaumMalen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d,
                     const FeigenbaumZusatz& zusatz, const FeigenbaumLage& lage,
                     FeigenbaumRaster* raster) {
    raster->breite = std::max<int32_t>(lage.breite, 0);
    raster->hoehe = std::max<int32_t>(lage.hoehe, 0);
    raster->pixel.assign(static_cast<size_t>(raster->breite) * raster->hoehe, 0);
    const MalenKopf kopf{v,
                         lage,
                         d.breite,
                         d.hoehe,
                         zusatz.markiert,
                         zusatz.marke,
                         zusatz.spalte_hell,
                         Sprache()};
    Auftrag(auftrag_malen,
            {Stueck(kopf), Stueck(d.treffer), Stueck(d.lyapunov), Stueck(zusatz.bifurkationen)},
            raster->pixel.data(), raster->pixel.size());
}

FeigenbaumPunkt FeigenbaumPunktRechnen(const FeigenbaumVorgabe& v, datentyp parameter,
                                       int32_t bahn_laenge) {
    FeigenbaumPunkt punkt;
    const PunktKopf kopf{v, parameter, bahn_laenge};
    PunktAus aus{};
    if (Auftrag(auftrag_punkt, {Stueck(kopf)}, &aus, sizeof aus) < 0) {
        punkt.lyapunov = NAN;
        return punkt;
    }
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

std::vector<Bifurkation> BifurkationenFinden(const FeigenbaumVorgabe& v) {
    Bifurkation zeilen[bifurkation_n_hoechstens + 1];
    const int32_t n = Auftrag(auftrag_kaskade, {Stueck(v)}, zeilen, sizeof zeilen);
    return std::vector<Bifurkation>(zeilen, zeilen + std::clamp(n, 0, bifurkation_n_hoechstens + 1));
}
