// The shown function at many points at once: f^k side by side and on all
// cores, in rounds between which the machine gets a turn.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ausgaben/fortschritt.h"
#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "konsole/konsole.h"
#include "lauf_intern.h"
#include "maschine/arbeiter.h"
#include "runs/laeufe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

// Map evaluations of one thread in one round: some tens of milliseconds of
// the slowest map (the Lorenz map, about 9 ns a value side by side), so that
// starting the threads costs nothing worth naming and the keyboard is polled
// often enough for a window to live. On the program's thread alone there is
// no start to pay for: a few milliseconds; the browser, slower (no vector
// path), then still gets its turn every few tens of milliseconds.
constexpr int64_t runde_je_faden = int64_t{1} << 21;
constexpr int64_t runde_allein = int64_t{1} << 18;
// A round lasts about this long at the most, whatever the build (a sanitizer
// build is many times slower) and the machine: the window's close and the
// page's turns wait for the end of a round.
constexpr double runde_hoechstens_ms = 40;
// Less work than this per thread and waking it does not pay.
constexpr int64_t faden_mindestens = int64_t{1} << 14;
// Points of one piece of work, taken by whichever thread is free: the
// vector paths work on groups of up to 32 side by side and take as few
// vectors as hold a shorter one, so pieces of sixteen waste nothing; 602
// samples give 38 pieces, enough for every core to stay busy to the end.
constexpr int32_t punkte_je_stueck = 16;

uint64_t grenze = 0;  // 0: no limit
uint64_t verbraucht = 0;
void (*bei_grenze)() = nullptr;

void Verbuchen(int64_t auswertungen) {
    if (grenze == 0) return;
    verbraucht += static_cast<uint64_t>(auswertungen);
    if (verbraucht > grenze && bei_grenze) bei_grenze();
}

// Threads for anzahl points with schritte steps each in one round: no more
// than there are pieces.
int Faeden(int32_t anzahl, int64_t schritte) {
    const int64_t nach_arbeit = anzahl * schritte / faden_mindestens;
    const int64_t nach_stuecken = (anzahl + punkte_je_stueck - 1) / punkte_je_stueck;
    const int64_t faeden = std::min(nach_arbeit, nach_stuecken);
    return faeden <= 1 ? 1 : static_cast<int>(std::min<int64_t>(faeden, arbeiter_zahl()));
}

#ifndef __EMSCRIPTEN__
// One round as the pool's job: its pieces are the groups of sixteen points.
struct RundenArbeit {
    int16_t map_nr;
    datentyp a, b;
    int32_t schritte;
    datentyp* werte;
    int32_t anzahl;
};

void RundenStueck(void* kontext, int32_t nr, int) {
    const RundenArbeit& r = *static_cast<const RundenArbeit*>(kontext);
    const int32_t anfang = nr * punkte_je_stueck;
    IterierteFktFeld(r.map_nr, r.a, r.b, r.schritte, r.werte + anfang,
                     std::min(punkte_je_stueck, r.anzahl - anfang));
}
#endif

// schritte applications of f to every point, in pieces of sixteen taken by
// faeden threads, the program's among them.
void Runde(int32_t schritte, datentyp* werte, int32_t anzahl, int faeden) {
    const Einstellungen& e = einstellungen;
    if (faeden <= 1) return IterierteFktFeld(e.map_nr, e.a, e.b, schritte, werte, anzahl);
#ifdef __EMSCRIPTEN__
    // The page's workers take the round while the program waits.
    if (!nebenher_rechnen(e.map_nr, e.a, e.b, schritte, werte, anzahl))
        IterierteFktFeld(e.map_nr, e.a, e.b, schritte, werte, anzahl);
#else
    RundenArbeit r{e.map_nr, e.a, e.b, schritte, werte, anzahl};
    arbeiter_verteilen((anzahl + punkte_je_stueck - 1) / punkte_je_stueck, faeden, RundenStueck,
                       &r);
#endif
}

// f^k at every point, in rounds. The first round starts at once; before
// each further one the keyboard is polled, which lets a window or a page
// handle its events (a key found stays waiting for the program).
// Steps of the next round: halved after a round that took too long; after a
// quick one grown towards a quarter of the longest round, by at most 16
// times (a round's time is not quite proportional to its steps), up to the
// planned size. Doubling took the graph on many cores through eight rounds
// where three do, each waking every helper and waiting for the slowest.
int64_t RundeAnpassen(int64_t je_runde, int64_t geplant, double ms) {
    if (ms > runde_hoechstens_ms && je_runde > 1) return je_runde / 2;
    if (ms < runde_hoechstens_ms / 4 && je_runde < geplant) {
        constexpr double faktor_hoechstens = 16;
        const double faktor =
            ms * faktor_hoechstens > runde_hoechstens_ms / 4 ? runde_hoechstens_ms / 4 / ms
                                                             : faktor_hoechstens;
        const int64_t neu = static_cast<int64_t>(static_cast<double>(je_runde) * faktor);
        return std::min(geplant, std::max(je_runde * 2, neu));
    }
    return je_runde;
}

void Iterieren(datentyp* werte, int32_t anzahl) {
    using Uhr = std::chrono::steady_clock;
    const int32_t k = einstellungen.k;
    if (k <= 0 || anzahl <= 0) return;
    const int faeden = Faeden(anzahl, k);
    const int64_t geplant =
        std::max<int64_t>(1, (faeden > 1 ? runde_je_faden * faeden : runde_allein) / anzahl);
    // Small at first: how long a round takes is known only after one.
    int64_t je_runde = std::max<int64_t>(1, geplant >> 8);
    // The rounds know how far they are: progress for a long graph. A stop
    // in the middle (a closed window) ends the process.
    fortschritt_anfang();
    for (int64_t getan = 0; getan < k;) {
        const int32_t schritte = static_cast<int32_t>(std::min<int64_t>(k - getan, je_runde));
        if (getan > 0) kon_kbhit();
        Verbuchen(int64_t{schritte} * anzahl);
        const Uhr::time_point anfang = Uhr::now();
        Runde(schritte, werte, anzahl, Faeden(anzahl, schritte));
        const std::chrono::duration<double, std::milli> dauer = Uhr::now() - anfang;
        je_runde = RundeAnpassen(je_runde, geplant, dauer.count());
        getan += schritte;
        fortschritt_melden(static_cast<uint64_t>(getan), static_cast<uint64_t>(k));
    }
    fortschritt_ende();
}

// f^k at the cobweb run's start, computed beside the graph's samples: the
// run's first step asks for it right after the graph, and along one chain
// it costs as much as the whole graph on 15 cores takes for 40 points (at
// k = 40000 about a millisecond), beside them nothing (the last group of
// points has lanes to spare). Every value side by side is the one-by-one
// value, so the one kept is the very one the step would compute; it is kept
// with all it depends on.
struct Vorgerechnet {
    bool da = false;
    int16_t map_nr = 0;
    int32_t k = 0;
    datentyp a = 0, b = 0, x = 0, y = 0;
};
Vorgerechnet start_wert;

bool Passt(const Vorgerechnet& v, datentyp x) {
    const Einstellungen& e = einstellungen;
    return v.da && v.map_nr == e.map_nr && v.k == e.k && GleicheBits(v.a, e.a) &&
           GleicheBits(v.b, e.b) && GleicheBits(v.x, x);
}

// The graph's samples and the start behind them.
void MitStartIterieren(datentyp* werte, int32_t anzahl) {
    const Einstellungen& e = einstellungen;
    // Kept, not on the stack: a machine stopped in the middle of the graph
    // (a key script used up, the in-process runs) leaves this frame without
    // unwinding it.
    static std::vector<datentyp> mit;
    mit.assign(werte, werte + anzahl);
    mit.push_back(e.xstart);
    Iterieren(mit.data(), anzahl + 1);
    std::copy(mit.begin(), mit.begin() + anzahl, werte);
    start_wert = {true, e.map_nr, e.k, e.a, e.b, e.xstart, mit[static_cast<size_t>(anzahl)]};
}

}  // namespace

void DargestellteFktFeld(datentyp* werte, int32_t anzahl) {
    Einstellungen& e = einstellungen;
    if (IteriertFk(e.darst_nr)) {
        if (anzahl == 1 && Passt(start_wert, werte[0]))
            werte[0] = start_wert.y;
        else if (anzahl > 1 && e.k > 1)
            MitStartIterieren(werte, anzahl);
        else
            Iterieren(werte, anzahl);
        // As the counting loop leaves it: at k, or at 1 when f was not applied.
        e.k_zaehl = e.k > 1 ? e.k : 1;
        return;
    }
    Verbuchen(anzahl);
    for (int32_t i = 0; i < anzahl; ++i) werte[i] = Fkt(e.map_nr, e.a, e.b, werte[i]);
}

#ifdef __EMSCRIPTEN__
// What a worker of the page computes of a round: the program's own steps.
extern "C" EMSCRIPTEN_KEEPALIVE void zyklor_feld_rechnen(int16_t map_nr, double a, double b,
                                                         int32_t schritte, double* werte,
                                                         int32_t anzahl) {
    IterierteFktFeld(map_nr, a, b, schritte, werte, anzahl);
}
#endif

datentyp DargestellteFkt(datentyp x) {
    datentyp y = x;
    DargestellteFktFeld(&y, 1);
    return y;
}

void RechengrenzeSetzen(uint64_t auswertungen, void (*erreicht)()) {
    grenze = auswertungen;
    verbraucht = 0;
    bei_grenze = erreicht;
}
