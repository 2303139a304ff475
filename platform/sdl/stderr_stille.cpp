// stderr muted for a moment: SDL's libraries have their own say there.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "fenster_intern.h"

int stderr_still() {
    std::fflush(stderr);
    const int gesichert = dup(STDERR_FILENO);
    const int nichts = open("/dev/null", O_WRONLY);
    if (nichts >= 0) {
        dup2(nichts, STDERR_FILENO);
        close(nichts);
    }
    return gesichert;
}

void stderr_zurueck(int gesichert) {
    if (gesichert < 0) return;
    std::fflush(stderr);
    dup2(gesichert, STDERR_FILENO);
    close(gesichert);
}
