// Ending on a signal: no partial output is left behind.
#include "signale.h"

#include <signal.h>

#include "ausgaben/datei.h"

namespace {

// Whose default action ends the process, asynchronous ones and those of a
// fault alike; the real-time signals as well.
constexpr int abbruch_signale[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// SA_RESETHAND has put the default back and the signal stays blocked while
// this runs: raised again, it ends the process as soon as this returns (a
// fault, when its instruction runs again).
void Abbrechen(int signal) {
    entwuerfe_notfalls_loeschen();
    raise(signal);
}

void Einrichten(int signal, const struct sigaction& neu) {
    struct sigaction alt {};
    if (sigaction(signal, nullptr, &alt) == 0 && alt.sa_handler == SIG_DFL &&
        !(alt.sa_flags & SA_SIGINFO))
        sigaction(signal, &neu, nullptr);
}

}  // namespace

void signale_einrichten() {
    struct sigaction neu {};
    neu.sa_handler = Abbrechen;
    neu.sa_flags = SA_RESETHAND;
    // No second signal interrupts the removal.
    sigfillset(&neu.sa_mask);
    for (int s : abbruch_signale) Einrichten(s, neu);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) Einrichten(s, neu);
#endif
}
