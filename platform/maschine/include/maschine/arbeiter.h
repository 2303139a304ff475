#pragma once
#include <cstdint>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

// The threads that work beside the caller, asked in this one place.
//
// Natively one pool: the cores this process may run on counted once, its
// threads started when a job first needs them and kept for the process
// (fewer when the system refuses more: the work still finishes on those
// there are, the caller's among them). A job is a number of pieces; the
// pool's threads and the caller take them from a shared counter, and the
// caller returns when every piece is done. No thread is made per job.
//
// One job at a time: a caller that comes while another's job runs does its
// own job alone on its own thread, without waiting for the pool (no
// deadlock, also for a piece that hands out a job itself). The program's
// thread (the graph's rounds) and the Feigenbaum view's (its columns) do
// not overlap today: the view computes while the program stands in the
// window's call, and its thread is joined before that call returns.
//
// The page has no threads: there every job runs on the caller's thread
// alone. Its helpers are the page's workers, which hold the program once
// more and compute only rounds of f^k (nebenher_rechnen below); the
// Feigenbaum columns stay on the program's thread.

// At most this many threads work on one job, the caller's among them.
constexpr int arbeiter_hoechstens = 64;

// How many threads can work on one job, the caller's among them (at least
// 1): natively the cores this process may run on (under taskset or in a
// container fewer than the machine has), at most arbeiter_hoechstens; in
// the page the program's thread and the workers ready now.
int arbeiter_zahl();

// One piece of a job: nr in 0..stuecke-1; faden 0 on the caller's thread,
// 1.. on the pool's.
using ArbeitsStueck = void (*)(void* kontext, int32_t nr, int faden);

// Every piece of the job exactly once, on up to faeden threads (the
// caller's among them, never more than arbeiter_zahl()); returns when all
// are done, their results visible to the caller.
void arbeiter_verteilen(int32_t stuecke, int faeden, ArbeitsStueck stueck, void* kontext);

#ifndef __EMSCRIPTEN__
// A thread of its own beside the caller for a computation that outlives
// the call (the Feigenbaum view's), made here so that the test hook below
// applies to it too: false when the system gives none.
bool arbeiter_faden_starten(std::thread* faden, void (*lauf)(void* kontext), void* kontext);

// For the tests: the system is taken to give no thread beyond the first
// faeden of the pool (0: none at all, neither to the pool nor to
// arbeiter_faden_starten); the pool's threads made before beyond those sit
// out. -1, the default: as many as the system gives.
void arbeiter_faeden_begrenzen(int faeden);
#endif

// The page's workers beside the program's thread for the graph of f^k:
// the runs hand them rounds of points; the backend that has them sets them
// up. The points come back as the program's own thread would have computed
// them, bit for bit.
struct Nebenrechner {
    // How many workers are ready now (0: none yet, or none to be had).
    int (*zahl)();
    // schritte applications of the map to werte[0..anzahl), shared among the
    // workers while the program waits; false when they could not, and then
    // werte are as they were.
    bool (*rechnen)(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                    int32_t anzahl);
};

void nebenrechner_setzen(const Nebenrechner* nebenrechner);
// False without workers or when they could not.
bool nebenher_rechnen(int16_t map_nr, double a, double b, int32_t schritte, double* werte,
                      int32_t anzahl);
