// The pool of threads beside the caller, and the page's workers.
#include "maschine/arbeiter.h"

#include <algorithm>

#ifndef __EMSCRIPTEN__
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif
#ifndef __EMSCRIPTEN__
#include <signal.h>
#endif

namespace {

const Nebenrechner* nebenrechner = nullptr;

#ifndef __EMSCRIPTEN__
// The cores this process may run on: under taskset or in a container fewer
// than the machine has.
int KerneZaehlen() {
#if defined(__linux__)
    cpu_set_t menge;
    if (sched_getaffinity(0, sizeof menge, &menge) == 0) return CPU_COUNT(&menge);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

// The threads start with the signals from outside blocked and keep them
// so: such a signal then reaches the caller's thread, where a file being
// finished holds it back until the file is whole. A thread's own fault
// stays its own.
class SignaleFernhalten {
   public:
    SignaleFernhalten() {
        sigset_t fremde;
        sigfillset(&fremde);
        for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&fremde, s);
        pthread_sigmask(SIG_BLOCK, &fremde, &vorher_);
    }
    ~SignaleFernhalten() { pthread_sigmask(SIG_SETMASK, &vorher_, nullptr); }
    SignaleFernhalten(const SignaleFernhalten&) = delete;
    SignaleFernhalten& operator=(const SignaleFernhalten&) = delete;

   private:
    sigset_t vorher_;
};

// -1: no limit (arbeiter_faeden_begrenzen).
std::atomic<int> faeden_grenze{-1};

// The pool's threads, started when a job first needs them and kept for the
// life of the process: starting a thread costs about a tenth of a
// millisecond on a virtual machine, a graph has some ten rounds and a
// diagram a block of columns after another, and a new thread per round
// kept the last ones idle for most of a short round. Never freed: the
// threads wait on it until the end.
struct Pool {
    std::mutex sperre;
    std::condition_variable los, fertig;
    uint64_t runde = 0;  // counts the jobs handed out
    int beteiligt = 0;   // threads taking part in this job
    int offen = 0;       // of those, still working
    int gestartet = 0;   // touched by the job's caller only
    // The job.
    ArbeitsStueck stueck = nullptr;
    void* kontext = nullptr;
    int32_t stuecke = 0;
    // On a cache line of its own: every thread writes it.
    alignas(64) std::atomic<int32_t> naechstes{0};
};

Pool* pool = nullptr;
// Set while a job has the pool: a second caller works alone.
std::atomic<bool> belegt{false};

void StueckeNehmen(Pool& p, int faden) {
    for (;;) {
        const int32_t s = p.naechstes.fetch_add(1, std::memory_order_relaxed);
        if (s >= p.stuecke) return;
        p.stueck(p.kontext, s, faden);
    }
}

void Laufen(Pool* p, int nr) {
    uint64_t gesehen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> l(p->sperre);
            p->los.wait(l, [&] { return p->runde != gesehen && nr < p->beteiligt; });
            gesehen = p->runde;
        }
        StueckeNehmen(*p, nr + 1);
        std::lock_guard<std::mutex> l(p->sperre);
        if (--p->offen == 0) p->fertig.notify_one();
    }
}

// The threads the test hook leaves, of anzahl.
int Erlaubt(int anzahl) {
    const int grenze = faeden_grenze.load(std::memory_order_relaxed);
    return grenze < 0 ? anzahl : std::min(anzahl, grenze);
}

// Up to anzahl threads in the pool; fewer when the system gives no more.
int Starten(Pool& p, int anzahl) {
    while (p.gestartet < anzahl) {
        try {
            SignaleFernhalten fern;
            std::thread(Laufen, &p, p.gestartet).detach();
        } catch (const std::system_error&) {
            break;
        }
        ++p.gestartet;
    }
    return std::min(anzahl, p.gestartet);
}

void Allein(int32_t stuecke, ArbeitsStueck stueck, void* kontext) {
    for (int32_t s = 0; s < stuecke; ++s) stueck(kontext, s, 0);
}

// The job is handed out before the threads still missing are started: each
// takes pieces as soon as it runs, and the work does not wait until the
// last is started (14 take some 0.4-0.7 ms here).
void ImPool(int32_t stuecke, int mit, ArbeitsStueck stueck, void* kontext) {
    if (!pool) pool = new Pool;
    Pool& p = *pool;
    {
        std::lock_guard<std::mutex> l(p.sperre);
        p.stueck = stueck;
        p.kontext = kontext;
        p.stuecke = stuecke;
        p.naechstes.store(0, std::memory_order_relaxed);
        p.beteiligt = mit;
        p.offen = mit;
        ++p.runde;
    }
    p.los.notify_all();
    const int da = Starten(p, mit);
    if (da < mit) {
        // The system gave fewer threads: the job does not wait for the others.
        std::lock_guard<std::mutex> l(p.sperre);
        p.beteiligt = da;
        p.offen -= mit - da;
    }
    StueckeNehmen(p, 0);
    std::unique_lock<std::mutex> l(p.sperre);
    p.fertig.wait(l, [&] { return p.offen == 0; });
}
#endif

}  // namespace

int arbeiter_zahl() {
#ifdef __EMSCRIPTEN__
    const int neben = nebenrechner ? nebenrechner->zahl() : 0;
    return std::clamp(1 + neben, 1, arbeiter_hoechstens);
#else
    static const int kerne = std::clamp(KerneZaehlen(), 1, arbeiter_hoechstens);
    return kerne;
#endif
}

void arbeiter_verteilen(int32_t stuecke, int faeden, ArbeitsStueck stueck, void* kontext) {
#ifdef __EMSCRIPTEN__
    (void)faeden;
    for (int32_t s = 0; s < stuecke; ++s) stueck(kontext, s, 0);
#else
    const int mit = Erlaubt(std::min({faeden, arbeiter_zahl(), stuecke}) - 1);
    if (mit <= 0 || belegt.exchange(true, std::memory_order_acquire))
        return Allein(stuecke, stueck, kontext);
    ImPool(stuecke, mit, stueck, kontext);
    belegt.store(false, std::memory_order_release);
#endif
}

#ifndef __EMSCRIPTEN__
bool arbeiter_faden_starten(std::thread* faden, void (*lauf)(void* kontext), void* kontext) {
    if (faeden_grenze.load(std::memory_order_relaxed) >= 0) return false;
    try {
        SignaleFernhalten fern;
        *faden = std::thread(lauf, kontext);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void arbeiter_faeden_begrenzen(int faeden) {
    faeden_grenze.store(faeden, std::memory_order_relaxed);
}
#endif

void nebenrechner_setzen(const Nebenrechner* rechner) {
    nebenrechner = rechner;
}

bool nebenher_rechnen(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                      int32_t anzahl) {
    return nebenrechner && nebenrechner->rechnen(map_nr, a, b, schritte, werte, anzahl);
}
