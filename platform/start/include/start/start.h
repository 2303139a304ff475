#pragma once
#include <string>

// The window's view (maschine/sicht_haken.h): handed through here as a pointer.
struct FensterSicht;

// The start of the machine around the program: the command line and the
// choice of backend. The end is the machine's (maschine/backend.h).

// Reads the command line and sets up the backend. Returns -1 when the
// program is to run, else the exit status (--help, --version, bad option,
// no display).
int plat_start(int argc, char** argv);

// The menu's settings as keys that type them (app/einstellungen_tasten.h),
// handed down by the program: the page puts them into its links. False while
// there are none to give. Elsewhere nothing asks for them.
using EinstellungenGeber = bool (*)(std::string* tasten);
void plat_einstellungen_geber_setzen(EinstellungenGeber geber);

// The language of the texts (--lang de|en; German without it), handed down
// by the program, whose texts they are: plat_start calls it once the command
// line is read, before anything is drawn. The window's own texts follow the
// same choice.
using SprachWahl = bool (*)(const char* kuerzel);
void plat_sprachwahl_setzen(SprachWahl wahl);

// The tables of the diagram (ausgaben/csv.h): the start fills them, the
// diagram writes them.
struct FeigenbaumTabellen;

// The Feigenbaum diagram, drawn instead of the program (--feigenbaum ITEMS).
// It lives above the platform, so the binary hands it down before
// plat_start. pruefen checks ITEMS while the command line is read (false with
// the reason); zeichnen draws it on the opened headless machine, whose
// picture outputs then show it, and writes its tables, giving the exit
// status. fenster is the
// diagram as the window's view (its key, or --feigenbaum without
// --headless); nullptr: none.
struct FeigenbaumLauf {
    bool (*pruefen)(const std::string& vorgabe, std::string* fehler);
    int (*zeichnen)(const std::string& vorgabe, const FeigenbaumTabellen& tabellen);
    const FensterSicht* fenster;
};
void plat_feigenbaum_setzen(const FeigenbaumLauf* lauf);
