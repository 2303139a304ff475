// The shown function at many points at once: f^k side by side and on all
// cores, in rounds between which the machine gets a turn.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <system_error>

#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "konsole/konsole.h"
#include "lauf_intern.h"
#include "runs/laeufe.h"

#ifndef __EMSCRIPTEN__
#include <thread>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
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
// Less work than this per thread and a thread does not pay for its start.
constexpr int64_t faden_mindestens = int64_t{1} << 16;
// Points a thread takes at least: the maps work on groups of eight and more
// side by side.
constexpr int32_t punkte_je_faden = 8;
constexpr int faeden_hoechstens = 64;

uint64_t grenze = 0;  // 0: no limit
uint64_t verbraucht = 0;
void (*bei_grenze)() = nullptr;

void Verbuchen(int64_t auswertungen) {
    if (grenze == 0) return;
    verbraucht += static_cast<uint64_t>(auswertungen);
    if (verbraucht > grenze && bei_grenze) bei_grenze();
}

// The cores this process may run on: under taskset or in a container fewer
// than the machine has.
int KerneZaehlen() {
#if defined(__EMSCRIPTEN__)
    return 1;
#else
#if defined(__linux__)
    cpu_set_t menge;
    if (sched_getaffinity(0, sizeof menge, &menge) == 0) return CPU_COUNT(&menge);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
#endif
}

int Kerne() {
    static const int kerne = std::clamp(KerneZaehlen(), 1, faeden_hoechstens);
    return kerne;
}

// Threads for anzahl points with schritte steps each in one round.
int Faeden(int32_t anzahl, int64_t schritte) {
    const int64_t nach_arbeit = anzahl * schritte / faden_mindestens;
    const int64_t nach_punkten = anzahl / punkte_je_faden;
    const int64_t faeden = std::min(nach_arbeit, nach_punkten);
    return faeden <= 1 ? 1 : static_cast<int>(std::min<int64_t>(faeden, Kerne()));
}

// schritte applications of f to every point; the points are split into one
// run of whole groups of eight per thread, the main thread taking the first.
void Runde(int32_t schritte, datentyp* werte, int32_t anzahl, int faeden) {
    const Einstellungen& e = einstellungen;
    const int16_t map_nr = e.map_nr;
    const datentyp a = e.a, b = e.b;
    auto teil = [=](datentyp* von, int32_t n) { IterierteFktFeld(map_nr, a, b, schritte, von, n); };
    if (faeden <= 1) return teil(werte, anzahl);
#ifndef __EMSCRIPTEN__
    const int32_t gruppen = (anzahl + punkte_je_faden - 1) / punkte_je_faden;
    std::thread helfer[faeden_hoechstens];
    int32_t anfang[faeden_hoechstens + 1];
    for (int t = 0; t <= faeden; ++t)
        anfang[t] = std::min(anzahl, gruppen * t / faeden * punkte_je_faden);
    for (int t = 1; t < faeden; ++t) {
        try {
            helfer[t] = std::thread(teil, werte + anfang[t], anfang[t + 1] - anfang[t]);
        } catch (const std::system_error&) {
            // No thread to be had: this part is done here, after the others.
        }
    }
    teil(werte, anfang[1]);
    for (int t = 1; t < faeden; ++t) {
        if (helfer[t].joinable())
            helfer[t].join();
        else
            teil(werte + anfang[t], anfang[t + 1] - anfang[t]);
    }
#endif
}

// f^k at every point, in rounds. The first round starts at once; before
// each further one the keyboard is polled, which lets a window or a page
// handle its events (a key found stays waiting for the program).
// Steps of the next round: halved after a round that took too long, doubled
// up to the planned size after a quick one.
int64_t RundeAnpassen(int64_t je_runde, int64_t geplant, double ms) {
    if (ms > runde_hoechstens_ms && je_runde > 1) return je_runde / 2;
    if (ms < runde_hoechstens_ms / 4 && je_runde < geplant) return std::min(geplant, je_runde * 2);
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
    for (int64_t getan = 0; getan < k;) {
        const int32_t schritte = static_cast<int32_t>(std::min<int64_t>(k - getan, je_runde));
        if (getan > 0) kon_kbhit();
        Verbuchen(int64_t{schritte} * anzahl);
        const Uhr::time_point anfang = Uhr::now();
        Runde(schritte, werte, anzahl, Faeden(anzahl, schritte));
        const std::chrono::duration<double, std::milli> dauer = Uhr::now() - anfang;
        je_runde = RundeAnpassen(je_runde, geplant, dauer.count());
        getan += schritte;
    }
}

}  // namespace

void DargestellteFktFeld(datentyp* werte, int32_t anzahl) {
    Einstellungen& e = einstellungen;
    if (IteriertFk(e.darst_nr)) {
        Iterieren(werte, anzahl);
        // As the counting loop leaves it: at k, or at 1 when f was not applied.
        e.k_zaehl = e.k > 1 ? e.k : 1;
        return;
    }
    Verbuchen(anzahl);
    for (int32_t i = 0; i < anzahl; ++i) werte[i] = Fkt(e.map_nr, e.a, e.b, werte[i]);
}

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
