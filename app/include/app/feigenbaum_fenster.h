#pragma once
// The machine's view (maschine/sicht_haken.h): the binary only takes its address.
struct FensterSicht;

// The Feigenbaum diagram as the window's view beside the program: opened on
// the program's settings (map, parameters, start value), and its parameter
// under the pointer taken back into them as keys typed to the main menu.
extern const FensterSicht feigenbaum_fenster;
