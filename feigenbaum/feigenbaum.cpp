// The columns of the Feigenbaum diagram: each an orbit from the start value,
// computed with the maps' own functions (the bits of an orbit run), its
// values counted into cells and its Lyapunov exponent summed in long double.
#include "feigenbaum/feigenbaum.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "ausgaben/fortschritt.h"
#include "bahn.h"
#include "lyapunov.h"
#include "maschine/arbeiter.h"

namespace {

// Values held between two hand-overs to the abnehmer: some megabytes.
constexpr int64_t werte_je_block = int64_t{1} << 20;
// Steps between two looks at a stop: a fraction of a millisecond.
constexpr int32_t schritte_je_blick = 1 << 14;

// The cell row of value y, or -1 outside ymin..ymax (both edges inside).
int32_t Zeile(const FeigenbaumVorgabe& v, datentyp y) {
    if (!std::isfinite(y) || y > v.ymax || y < v.ymin) return -1;
    const long double t =
        (static_cast<long double>(v.ymax) - y) / (static_cast<long double>(v.ymax) - v.ymin);
    const long double zeile = t * v.hoehe;
    if (!(zeile >= 0.0L)) return -1;  // a window of infinite height
    if (zeile >= v.hoehe) return v.hoehe - 1;
    return static_cast<int32_t>(zeile);
}

// The steps of all columns done so far, counted at each look: the caller's
// thread reports them as the diagram's progress.
struct Schritte {
    std::atomic<int64_t> getan{0};
    int64_t gesamt = 0;
};

void Gezaehlt(Schritte* schritte, int64_t n, int faden) {
    if (!schritte) return;
    const int64_t getan = schritte->getan.fetch_add(n, std::memory_order_relaxed) + n;
    if (faden == 0)
        fortschritt_melden(static_cast<uint64_t>(getan), static_cast<uint64_t>(schritte->gesamt));
}

// The diagram is one piece of work for the progress, whichever way it ends.
struct FortschrittKlammer {
    FortschrittKlammer() { fortschritt_anfang(); }
    ~FortschrittKlammer() { fortschritt_ende(); }
    FortschrittKlammer(const FortschrittKlammer&) = delete;
    FortschrittKlammer& operator=(const FortschrittKlammer&) = delete;
};

// A look at the stop, every schritte_je_blick steps of a column. faden 0,
// the thread that called FeigenbaumRechnen, asks zwischendurch as well and
// sets the stop from its answer; the pool's threads look at the stop only.
bool Abgebrochen(FeigenbaumSteuerung* steuerung, int faden) {
    if (!steuerung) return false;
    if (steuerung->abbrechen.load(std::memory_order_relaxed)) return true;
    if (faden == 0 && steuerung->zwischendurch && steuerung->zwischendurch())
        steuerung->abbrechen = true;
    return steuerung->abbrechen.load(std::memory_order_relaxed);
}

// One column: vorlauf steps, then punkte values into werte (when not
// nullptr), the cells and the exponent. The steps go in pieces, so that a
// stop is seen in time; f applied piece after piece gives the bits of one
// long iteration.
void SpalteRechnen(const FeigenbaumVorgabe& v, int32_t spalte, datentyp* werte, uint32_t* zellen,
                   datentyp* lyapunov, FeigenbaumSteuerung* steuerung, Schritte* schritte,
                   int faden) {
    datentyp a = 0, b = 0;
    SpaltenAb(v, spalte, &a, &b);
    datentyp x = v.start;
    for (int32_t rest = v.vorlauf; rest > 0; rest -= schritte_je_blick) {
        if (Abgebrochen(steuerung, faden)) return;
        const int32_t n = std::min(rest, schritte_je_blick);
        IterierteFktFeld(v.map_nr, a, b, n, &x, 1);
        Gezaehlt(schritte, n, faden);
    }
    LyapunovProdukt produkt;
    // The values a piece at a time; the looks fall on the pieces' starts.
    static_assert(schritte_je_blick % bahn_stueck == 0);
    datentyp stueck[bahn_stueck];
    for (int32_t i = 0; i < v.punkte; i += bahn_stueck) {
        if (i % schritte_je_blick == 0) {
            if (i > 0) Gezaehlt(schritte, schritte_je_blick, faden);
            if (Abgebrochen(steuerung, faden)) return;
        }
        const int32_t k = std::min(bahn_stueck, v.punkte - i);
        BahnRechnen(v.map_nr, a, b, x, k, stueck);
        for (int32_t j = 0; j < k; ++j) {
            LyapunovMal(produkt, LyapunovFaktor(v.map_nr, a, x));
            x = stueck[j];
            if (werte) werte[i + j] = x;
            const int32_t zeile = Zeile(v, x);
            if (zeile >= 0) ++zellen[zeile];
        }
    }
    *lyapunov = LyapunovMittel(v.map_nr, a, b, produkt, v.punkte);
    Gezaehlt(schritte, (v.punkte - 1) % schritte_je_blick + 1, faden);
}

// Columns von.. as the pool's job, one a piece; the values of column c go to
// block + (c - von) * punkte, or nowhere without a block.
struct Block {
    const FeigenbaumVorgabe& v;
    int32_t von;
    datentyp* block;
    FeigenbaumDiagramm* d;
    FeigenbaumSteuerung* steuerung;
    Schritte* schritte;
};

void BlockSpalte(void* kontext, int32_t nr, int faden) {
    const Block& b = *static_cast<const Block*>(kontext);
    // A stop leaves the columns not begun empty: their pieces return at once.
    if (Abgebrochen(b.steuerung, faden)) return;
    datentyp* werte = b.block ? b.block + static_cast<size_t>(nr) * b.v.punkte : nullptr;
    const int32_t spalte = b.von + nr;
    SpalteRechnen(b.v, spalte, werte, b.d->treffer.data() + static_cast<size_t>(spalte) * b.v.hoehe,
                  &b.d->lyapunov[static_cast<size_t>(spalte)], b.steuerung, b.schritte, faden);
    if (b.steuerung) ++b.steuerung->fertig;
}

// The columns von..bis-1; with zwischendurch on the calling thread alone.
void BlockRechnen(Block b, int32_t bis) {
    const bool allein = b.steuerung && b.steuerung->zwischendurch;
    arbeiter_verteilen(bis - b.von, allein ? 1 : arbeiter_zahl(), BlockSpalte, &b);
}

}  // namespace

void FeigenbaumSpalteRechnen(const FeigenbaumVorgabe& v, int32_t spalte, datentyp* werte,
                             uint32_t* zellen, datentyp* lyapunov) {
    SpalteRechnen(v, spalte, werte, zellen, lyapunov, nullptr, nullptr, 0);
}

void FeigenbaumRechnen(const FeigenbaumVorgabe& v, FeigenbaumDiagramm* d,
                       SpaltenAbnehmer abnehmer, void* kontext, FeigenbaumSteuerung* steuerung) {
    const FortschrittKlammer klammer;
    Schritte schritte;
    schritte.gesamt = int64_t{v.breite} * (int64_t{v.vorlauf} + v.punkte);
    d->breite = v.breite;
    d->hoehe = v.hoehe;
    d->treffer.assign(static_cast<size_t>(v.breite) * v.hoehe, 0);
    d->lyapunov.assign(static_cast<size_t>(v.breite), 0.0);
    if (!FeigenbaumMoeglich(v.map_nr) || v.breite <= 0 || v.punkte <= 0) return;
    // Nobody wants the values: every column in one job, nothing held.
    if (!abnehmer) return BlockRechnen(Block{v, 0, nullptr, d, steuerung, &schritte}, v.breite);
    const int32_t je_block = static_cast<int32_t>(std::clamp<int64_t>(
        werte_je_block / v.punkte, std::min(arbeiter_zahl(), v.breite), v.breite));
    std::vector<datentyp> block(static_cast<size_t>(je_block) * v.punkte);
    for (int32_t von = 0; von < v.breite; von += je_block) {
        const int32_t bis = std::min(v.breite, von + je_block);
        BlockRechnen(Block{v, von, block.data(), d, steuerung, &schritte}, bis);
        if (Abgebrochen(steuerung, 0)) return;
        // An abnehmer that cannot take more (its file failed) sets the stop.
        for (int32_t c = von; c < bis && !Abgebrochen(steuerung, 0); ++c)
            abnehmer(kontext, c, SpaltenParameter(v, c),
                     block.data() + static_cast<size_t>(c - von) * v.punkte, v.punkte);
    }
}
