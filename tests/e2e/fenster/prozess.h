#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Child processes for the window test.
struct Prozess {
    pid_t pid = -1;
};

// Starts argumente[0] with the extra environment entries ("NAME=value"),
// stdout and stderr into fehlerdatei.
Prozess prozess_starten(const std::vector<std::string>& argumente,
                        const std::vector<std::string>& umgebung, const std::string& fehlerdatei);
// Exit status; -1 after the timeout (the process is then killed) or on a signal.
int prozess_warten(const Prozess& prozess, std::chrono::milliseconds geduld);
void prozess_beenden(const Prozess& prozess);
// The processor time it has used, all its threads together, in milliseconds;
// -1 once it has ended.
long prozess_rechenzeit_ms(const Prozess& prozess);
// Runs to its end (at most a minute), output to the terminal; its status.
int prozess_ausfuehren(const std::vector<std::string>& argumente);

// Asks bedingung again and again until it holds (true) or geduld has passed
// (false), a few milliseconds apart: an X server and /proc tell of no event
// the test could block on, so this is the window test's one way to wait.
bool warten_bis(const std::function<bool()>& bedingung, std::chrono::milliseconds geduld,
                std::chrono::milliseconds abstand = std::chrono::milliseconds(5));
