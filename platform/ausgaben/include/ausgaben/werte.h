#pragma once
#include <cstdint>
#include <string>

#include "ausgaben/csv.h"

// The numbers of the runs as a table (--values): CSV with the header
// "run,mode,n,x_n,f(x_n),x2_n", one line per computed step, every run of the
// session one after the other (with CsvArt::deutsch the same in that
// flavour). The runs report each step; while no table is open that costs
// one test.

// Opens the table; false (said on stderr) when it cannot be made.
bool werte_oeffnen(const std::string& pfad, CsvArt art = CsvArt::standard);
// Completes the file; false (said on stderr) when writing failed.
bool werte_schliessen();
// Removes the table unfinished (the machine did not start).
void werte_verwerfen();
// The errno of the first write that failed while the table is open, else 0;
// werte_passt_nicht when a run would not fit (said already).
int werte_fehler();
constexpr int werte_passt_nicht = -1;
// Before the table opens: whether it may pass csv_zeilen_hoechstens rows
// (--long-table), and the language of the line that says it may not.
void werte_grenze_setzen(bool lange_tabelle, bool englisch);
// A run of display mode darstellung begins (the table's "mode"); with a
// second orbit its steps fill x2_n. Its schritte steps (at most schritte + 1
// rows) must keep the table within csv_zeilen_hoechstens rows (unless
// --long-table) and fit its file system at the rate it is written (unless
// --no-space-check): when they will not, it says so and werte_fehler gives
// werte_passt_nicht, before a row of the run is written.
void werte_lauf(int darstellung, bool mit_zweitem_orbit, int64_t schritte);
// A cobweb step: x_n and the shown function of it (f or f^k).
void werte_treppe(int32_t n, double x, double fx);
// An orbit step: x_n, and in a run with a second orbit that one's x2_n.
void werte_orbit(int32_t n, double x, double x2);
// The run has drawn its last picture (its last step, or "e") and is about
// to show its end message: a machine that is to stop there (--until-end)
// has set a haken, which is called then (nullptr: none).
using LaufEndeHaken = void (*)();
void werte_lauf_ende_haken_setzen(LaufEndeHaken haken);
void werte_lauf_ende();
// The run that reported last, kept with or without a table (for a saved
// picture's name): its mode (0 before any run) and the step it reached.
struct WerteStand {
    int darstellung;
    int32_t n;
};
WerteStand werte_stand();
