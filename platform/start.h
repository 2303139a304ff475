#pragma once

// Start and end of the machine around the program.

// Reads the command line and sets up the backend. Returns -1 when the
// program is to run, else the exit status (--help, --version, bad option,
// no display).
int plat_start(int argc, char** argv);
// The program has ended by itself.
void plat_ende();
// Stops the machine where it stands (script used up, window closed): the
// backend writes its outputs and the process ends with status.
[[noreturn]] void plat_anhalten(int status);
// For running the program several times in one process (fuzzing): called
// instead of exit by plat_anhalten when set; must not return.
using AnhalteRuecksprung = void (*)(int status);
void plat_anhalte_rueck_setzen(AnhalteRuecksprung rueck);
