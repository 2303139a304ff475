/*
 * Starting returns at once with the child's pid; waiting polls that pid until the child ends, or
 * kills and reaps it once the deadline has passed.
 */
#include "gemeinsam/hintergrund.h"

#include "gemeinsam/lauf.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

Kind ZyklorStarten(const std::vector<std::string>& argumente) {
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&umleitung, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
    Kind kind;
    if (posix_spawn(&kind.pid, argv.zeiger[0], &umleitung, nullptr, argv.zeiger.data(), environ) != 0)
        kind.pid = -1;
    posix_spawn_file_actions_destroy(&umleitung);
    return kind;
}

KindEnde KindAbwarten(const Kind& kind, long bis_ms) {
    KindEnde ende;
    // To wait4 and kill, 0 or -1 would mean a set of processes, not one child, so a failed start
    // returns here with beendet false.
    if (kind.pid <= 0) return ende;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(bis_ms);
    struct rusage verbrauch {};
    pid_t fertig = 0;
    while ((fertig = wait4(kind.pid, &ende.status, WNOHANG, &verbrauch)) == 0 &&
           std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (fertig == 0) {
        // The second wait4 blocks until the killed child is reaped, so no zombie stays; beendet
        // and max_rss_kb keep their defaults.
        kill(kind.pid, SIGKILL);
        wait4(kind.pid, &ende.status, 0, &verbrauch);
        return ende;
    }
    ende.beendet = fertig == kind.pid;
    ende.max_rss_kb = verbrauch.ru_maxrss;
    return ende;
}
