// Ending on a signal: no partial output is left behind.
#include "signale.h"

#include <signal.h>

#include "ausgaben/datei.h"

namespace {

constexpr int abbruch_signale[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// SA_RESETHAND has put the default back and the signal stays blocked while
// this runs: raised again, it ends the process as soon as this returns.
void Abbrechen(int signal) {
    entwuerfe_notfalls_loeschen();
    raise(signal);
}

}  // namespace

void signale_einrichten() {
    struct sigaction neu {};
    neu.sa_handler = Abbrechen;
    neu.sa_flags = SA_RESETHAND;
    sigemptyset(&neu.sa_mask);
    for (int s : abbruch_signale) sigaddset(&neu.sa_mask, s);
    for (int s : abbruch_signale) {
        struct sigaction alt {};
        if (sigaction(s, nullptr, &alt) == 0 && alt.sa_handler == SIG_DFL &&
            !(alt.sa_flags & SA_SIGINFO))
            sigaction(s, &neu, nullptr);
    }
}
