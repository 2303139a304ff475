// fork and exec with a timeout.
#include "prozess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Runs only in a forked child. The pointers in argv borrow from argumente, and execv takes argv[0]
// as a path without searching PATH. If it fails, _exit leaves without flushing stdio buffers
// copied from the parent, and the parent reads status 127.
[[noreturn]] void ausfuehren(const std::vector<std::string>& argumente) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace

Prozess prozess_starten(const std::vector<std::string>& argumente,
                        const std::vector<std::string>& umgebung, const std::string& fehlerdatei) {
    const pid_t pid = fork();
    if (pid == 0) {
        // putenv keeps the pointer itself; umgebung outlives it here, until execv copies the
        // environment.
        for (const std::string& u : umgebung) putenv(const_cast<char*>(u.c_str()));
        const int datei = open(fehlerdatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (datei >= 0) {
            dup2(datei, STDOUT_FILENO);
            dup2(datei, STDERR_FILENO);
        }
        ausfuehren(argumente);
    }
    return Prozess{pid};
}

bool warten_bis(const std::function<bool()>& bedingung, std::chrono::milliseconds geduld,
                std::chrono::milliseconds abstand) {
    const auto ende = std::chrono::steady_clock::now() + geduld;
    // The condition is asked before the clock, so it gets one try even with a geduld of 0.
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(abstand);
    }
    return true;
}

int prozess_warten(const Prozess& prozess, std::chrono::milliseconds geduld) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs.
    if (!warten_bis([&] { return waitpid(prozess.pid, &status, WNOHANG) != 0; }, geduld,
                    std::chrono::milliseconds(20))) {
        prozess_beenden(prozess);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Only for a child not yet waited for: once reaped, its pid may belong to another process.
void prozess_beenden(const Prozess& prozess) {
    kill(prozess.pid, SIGKILL);
    waitpid(prozess.pid, nullptr, 0);
}

long prozess_rechenzeit_ms(const Prozess& prozess) {
    std::ifstream ein("/proc/" + std::to_string(prozess.pid) + "/stat");
    std::string zeile;
    if (!std::getline(ein, zeile)) return -1;
    // After the name in parentheses (which may hold anything): the state,
    // ten more fields, then the user and system time in clock ticks.
    std::istringstream felder(zeile.substr(zeile.rfind(')') + 1));
    char zustand = 0;
    std::string feld;
    felder >> zustand;
    for (int i = 0; i < 10; ++i) felder >> feld;
    long nutzer = 0, system = 0;
    // An ended child keeps its stat entry as a zombie until it is reaped, hence the look at the
    // state.
    if (zustand == 'Z' || zustand == 'X' || !(felder >> nutzer >> system)) return -1;
    // Multiplied first to keep fractions of a second: 7 ticks at 100 a second give 70 ms, not 0.
    return (nutzer + system) * 1000 / sysconf(_SC_CLK_TCK);
}

int prozess_ausfuehren(const std::vector<std::string>& argumente) {
    const pid_t pid = fork();
    if (pid == 0) ausfuehren(argumente);
    return prozess_warten(Prozess{pid}, std::chrono::minutes(1));
}
