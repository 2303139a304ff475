/*
 * Starts child processes with their standard streams on /dev/null and waits for them up to a
 * bound, killing those that overrun it. To measure, the command line of zyklor is put behind that
 * of a measuring program, which writes the wait status and the peak memory into a pipe as its
 * descriptor 3.
 */
#include "gemeinsam/hintergrund.h"

#include "gemeinsam/lauf.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The child of posix_spawn with stdin, stdout and stderr on /dev/null, and
// with the descriptor bericht as its 3 when not -1.
Kind Starten(const ZyklorArgv& argv, int bericht) {
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&umleitung, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
    // The pipe's own descriptors close on exec; the copy made here stays open in the child.
    if (bericht >= 0) posix_spawn_file_actions_adddup2(&umleitung, bericht, 3);
    Kind kind;
    if (posix_spawn(&kind.pid, argv.zeiger[0], &umleitung, nullptr, argv.zeiger.data(), environ) != 0)
        kind.pid = -1;
    posix_spawn_file_actions_destroy(&umleitung);
    return kind;
}

}  // namespace

Kind ZyklorStarten(const std::vector<std::string>& argumente) {
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);
    return Starten(argv, -1);
}

KindEnde KindAbwarten(const Kind& kind, long bis_ms) {
    KindEnde ende;
    if (kind.pid <= 0) return ende;
    pid_t fertig = 0;
    // waitpid gives 0 while the child runs. An error, -1, ends the waiting too, and beendet then
    // stays false.
    WartenBis([&] { return (fertig = waitpid(kind.pid, &ende.status, WNOHANG)) != 0; }, bis_ms);
    if (fertig == 0) {
        kill(kind.pid, SIGKILL);
        // Reaps the killed child, so no zombie is left.
        waitpid(kind.pid, &ende.status, 0);
        return ende;
    }
    ende.beendet = fertig == kind.pid;
    return ende;
}

Gemessen ZyklorMessen(const std::vector<std::string>& argumente, long bis_ms) {
    Gemessen gemessen;
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) return gemessen;
    ZyklorArgv zyklor;
    ZyklorArgvBauen(argumente, &zyklor);
    ZyklorArgv argv;
    argv.alle = {ZYKLOR_SPEICHERMESSUNG};
    argv.alle.insert(argv.alle.end(), zyklor.alle.begin(), zyklor.alle.end());
    // Only now, with alle complete: growing it could move the strings.
    for (std::string& a : argv.alle) argv.zeiger.push_back(a.data());
    argv.zeiger.push_back(nullptr);
    const Kind messer = Starten(argv, rohr[1]);
    // With this end still open, the read below would never see the end of the pipe if no report
    // came.
    close(rohr[1]);
    const KindEnde ende = KindAbwarten(messer, bis_ms);
    char bericht[64] = {};
    const ssize_t gelesen = read(rohr[0], bericht, sizeof bericht - 1);
    close(rohr[0]);
    // The measuring process ended by itself and reported on its child.
    if (!ende.beendet || !WIFEXITED(ende.status) || WEXITSTATUS(ende.status) != 0 || gelesen <= 0 ||
        std::sscanf(bericht, "%d %ld", &gemessen.ende.status, &gemessen.max_rss_kb) != 2)
        return gemessen;
    gemessen.ende.beendet = true;
    return gemessen;
}
