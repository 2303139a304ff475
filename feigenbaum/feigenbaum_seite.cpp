// The page's stand-ins for the diagram's columns, its picture, its cascade,
// a marked parameter's orbit and the reading and writing of its items: in
// the page their code is a module of its own
// (feigenbaum.wasm, feigenbaum_modul.cpp), which the page fetches when the
// view is first opened, so that what comes before the menu stays small.
// Each hands its work to it and takes the answer back; the view opens only
// once the module is there (without it the answers are empty). What the
// module asks of the program in turn, the map's values, is computed here.
// The items are read before the view opens too (a link's, at the start):
// their stand-ins fetch the module first and wait for it.
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/vorgabe.h"
#include "maps/abbildungen.h"
#include "bahn.h"
#include "modul.h"
#include "vorgabe_zahl.h"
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

namespace {

// Steps of the columns per piece of work for the module: a few
// milliseconds, between which the page gets its turn.
constexpr int64_t schritte_je_auftrag = int64_t{1} << 17;
// Values held for an abnehmer at a time, as natively: some megabytes.
constexpr int64_t werte_je_auftrag = int64_t{1} << 20;

// A look at the stop between two pieces; zwischendurch sets it from its answer.
bool Abgebrochen(FeigenbaumSteuerung* steuerung) {
    if (!steuerung) return false;
    if (!steuerung->abbrechen && steuerung->zwischendurch && steuerung->zwischendurch())
        steuerung->abbrechen = true;
    return steuerung->abbrechen;
}

}  // namespace

// The columns: a block of them per piece of work for the module, the
// stop looked at before each block. The page's progress is the view's own
// (steuerung->fertig): the program's progress takes nobody here.
void FeigenbaumRechnen(const FeigenbaumVorgabe& v, FeigenbaumDiagramm* d,
                       SpaltenAbnehmer abnehmer, void* kontext, FeigenbaumSteuerung* steuerung) {
    d->breite = v.breite;
    d->hoehe = v.hoehe;
    d->treffer.assign(static_cast<size_t>(std::max(v.breite, 0)) * std::max(v.hoehe, 0), 0);
    d->lyapunov.assign(static_cast<size_t>(std::max(v.breite, 0)), 0.0);
    if (!FeigenbaumMoeglich(v.map_nr) || v.breite <= 0 || v.punkte <= 0 || v.hoehe <= 0) return;
    const bool mit_werten = abnehmer != nullptr;
    const int64_t je_spalte = int64_t{std::max(v.vorlauf, 0)} + v.punkte;
    int64_t je_block = std::max<int64_t>(schritte_je_auftrag / je_spalte, 1);
    if (mit_werten) je_block = std::min(je_block, std::max<int64_t>(werte_je_auftrag / v.punkte, 1));
    std::vector<uint8_t> aus;
    for (int32_t von = 0; von < v.breite;) {
        if (Abgebrochen(steuerung)) return;
        const int32_t bis = static_cast<int32_t>(std::min<int64_t>(v.breite, von + je_block));
        const int32_t anzahl = bis - von;
        const int64_t platz = SpaltenPlatz(v, anzahl, mit_werten);
        if (platz < 0) return;
        aus.resize(static_cast<size_t>(platz));
        const SpaltenKopf kopf{v, von, bis, mit_werten ? 1 : 0};
        const std::initializer_list<WebStueck> stuecke = {Stueck(kopf)};
        if (web_feigenbaum(auftrag_spalten, stuecke.begin(), static_cast<int32_t>(stuecke.size()),
                           aus.data(), static_cast<uint32_t>(aus.size())) != 0)
            return;
        const uint8_t* p = aus.data();
        std::memcpy(d->lyapunov.data() + von, p, static_cast<size_t>(anzahl) * sizeof(datentyp));
        p += static_cast<size_t>(anzahl) * sizeof(datentyp);
        std::vector<datentyp> werte;
        if (mit_werten) {
            werte.resize(static_cast<size_t>(anzahl) * v.punkte);
            std::memcpy(werte.data(), p, werte.size() * sizeof(datentyp));
            p += werte.size() * sizeof(datentyp);
        }
        std::memcpy(d->treffer.data() + static_cast<size_t>(von) * v.hoehe, p,
                    static_cast<size_t>(anzahl) * v.hoehe * sizeof(uint32_t));
        if (steuerung) steuerung->fertig += anzahl;
        // An abnehmer that cannot take more (its file failed) sets the stop.
        for (int32_t c = von; c < bis && mit_werten; ++c) {
            if (steuerung && steuerung->abbrechen) return;
            abnehmer(kontext, c, SpaltenParameter(v, c),
                     werte.data() + static_cast<size_t>(c - von) * v.punkte, v.punkte);
        }
        von = bis;
    }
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

bool FeigenbaumVorgabeLesen(const std::string& text, FeigenbaumVorgabe* ziel, std::string* fehler) {
    return FeigenbaumVorgabeLesen(text, feigenbaum_bildbreite, feigenbaum_bildhoehe, ziel, fehler);
}

bool FeigenbaumVorgabeLesen(const std::string& text, int32_t breite, int32_t hoehe,
                            FeigenbaumVorgabe* ziel, std::string* fehler) {
    if (!web_feigenbaum_laden()) {
        *fehler = "the diagram's code could not be loaded";
        return false;
    }
    const LesenKopf kopf{breite, hoehe};
    const std::initializer_list<WebStueck> stuecke = {
        Stueck(kopf), WebStueck{text.data(), static_cast<uint32_t>(text.size())}};
    std::vector<uint8_t> aus(sizeof(LesenAus) + text.size() + lesen_grund_platz);
    if (web_feigenbaum(auftrag_lesen, stuecke.begin(), static_cast<int32_t>(stuecke.size()),
                       aus.data(), static_cast<uint32_t>(aus.size())) != 0) {
        *fehler = "the diagram's code could not read the items";
        return false;
    }
    LesenAus a;
    std::memcpy(&a, aus.data(), sizeof a);
    if (a.gelesen) {
        *ziel = a.v;
        return true;
    }
    const char* grund = reinterpret_cast<const char*>(aus.data() + sizeof a);
    fehler->assign(grund, std::min<size_t>(a.fehler_laenge, aus.size() - sizeof a));
    return false;
}

// Empty when the module cannot be had: the defaults' items.
std::string FeigenbaumVorgabeText(const FeigenbaumVorgabe& v) {
    if (!web_feigenbaum_laden()) return {};
    std::string text(vorgabe_text_hoechstens, '\0');
    const std::initializer_list<WebStueck> stuecke = {Stueck(v)};
    const int32_t laenge = web_feigenbaum(auftrag_text, stuecke.begin(), static_cast<int32_t>(stuecke.size()),
                                          text.data(), static_cast<uint32_t>(text.size()));
    text.resize(static_cast<size_t>(std::clamp<int32_t>(laenge, 0, static_cast<int32_t>(text.size()))));
    return text;
}

// For the module: f at x, its k-th iterate, a piece of an orbit, and a long double (as its four
// words, the lowest first) rounded to datentyp.
extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_fkt(int32_t map_nr, datentyp a, datentyp b,
                                                        datentyp x) {
    return Fkt(static_cast<int16_t>(map_nr), a, b, x);
}

extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_iteriert(int32_t map_nr, datentyp a, datentyp b,
                                                             int32_t k, datentyp x) {
    return IterierteFkt(static_cast<int16_t>(map_nr), a, b, k, x);
}

// A piece of an orbit for the module: its values in a field of the
// program's that the page copies over.
extern "C" EMSCRIPTEN_KEEPALIVE const datentyp* feigenbaum_bahn(int32_t map_nr, datentyp a, datentyp b,
                                                                 datentyp x, int32_t n) {
    static datentyp werte[bahn_stueck];
    BahnRechnen(static_cast<int16_t>(map_nr), a, b, x, std::clamp(n, 0, bahn_stueck), werte);
    return werte;
}

extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_auf(uint32_t w0, uint32_t w1, uint32_t w2,
                                                        uint32_t w3) {
    const uint32_t w[4] = {w0, w1, w2, w3};
    long double x;
    static_assert(sizeof x == sizeof w);
    std::memcpy(&x, w, sizeof x);
    return AufDatentyp(x);
}

// An item's number for the module, laenge characters and a NUL that the
// page copied over: NaN where it is none.
extern "C" EMSCRIPTEN_KEEPALIVE datentyp feigenbaum_reell(const char* text, uint32_t laenge) {
    datentyp wert = 0;
    return VorgabeReellLesen(text, laenge, &wert) ? wert : std::numeric_limits<datentyp>::quiet_NaN();
}
