#pragma once
#include <cstdint>

// How far a long computation is (the diagram's columns, the rounds of f^k,
// a run's steps): one line on the terminal of stderr, or the window's
// title. Nothing shows for work done within a couple of seconds, nor when
// nobody takes it (no terminal, the page).

// The work, on the program's thread (reports from other threads are not
// taken: the window's view has a progress of its own). anfang and ende
// bracket it; work begun inside other work counts as one of its units.
void fortschritt_anfang();
// getan of gesamt units done. Cheap enough for every step: the clock is
// read only every so many calls, as many as take some milliseconds.
void fortschritt_melden(uint64_t getan, uint64_t gesamt);
void fortschritt_ende();

// The line on stderr for the headless machine, when stderr is a terminal
// (redrawn in place, removed at the end and when the process exits); the
// environment's ZYKLOR_FORTSCHRITT_AB_MS (a test hook) sets after how many
// milliseconds it shows instead of 2000.
void fortschritt_terminal_einschalten();

// The window's receiver: anteil 0..1 done, rest_s the estimated seconds
// left (negative: not known yet); zeigen false: the work ended, take the
// progress down. Called on the program's thread.
using FortschrittAnzeige = void (*)(bool zeigen, double anteil, double rest_s);
void fortschritt_anzeige_setzen(FortschrittAnzeige anzeige);
// The progress as a short text: "42 %, about 1 min 5 s left".
void fortschritt_text(double anteil, double rest_s, char* ziel, int platz);
