#pragma once
#include <cstdint>
#include <string>

#include "maschine/sicht_namen.h"

// A view that the window shows in the program's place on a key of its own
// (the Feigenbaum diagram). It lives above the platform: the binary hands
// it down, and the window calls it while the program is held where it
// stands (in a wait for a key, in a run), so that nothing of the program
// changes. Positions are pixels of the view's picture: the 640 x 480
// graphics screen, or the picture of the size the driver gave.

struct FensterSicht {
    // Comes up over the program's screen, which it puts aside: from vorgabe
    // (checked before) when not nullptr, else from the program's settings.
    void (*oeffnen)(const char* vorgabe);
    // Draws what is due (a computation that finished). True while one runs.
    bool (*pflegen)();
    // A rectangle dragged over the screen, corners in any order.
    void (*zoomen)(int x1, int y1, int x2, int y2);
    // One of the commands sicht_zurueck ... sicht_bifurkationen
    // (maschine/sicht_namen.h).
    void (*befehl)(int befehl);
    // The window's title for the pointer at (x, y): what lies under it, or
    // the progress of a computation.
    void (*ablesen)(int x, int y, std::string* titel);
    // The keys (in the notation of --keys) that take the parameter under
    // (x, y) into the program's settings; false with the reason in tasten
    // when there is none to take, or the program cannot take it now.
    bool (*uebernehmen)(int x, int y, std::string* tasten);
    // The same for Enter: at the view's parameter cursor while that is
    // shown, else under (x, y).
    bool (*eingabe)(int x, int y, std::string* tasten);
    // Goes away: a computation stopped, the program's screen back as it was.
    void (*schliessen)();
    // Whether vorgabe is one that oeffnen takes; false with the reason.
    bool (*pruefen)(const char* vorgabe, std::string* fehler);
    // What the view shows now (the last zoom) as a vorgabe for oeffnen.
    void (*beschreiben)(std::string* vorgabe);
    // The size in pixels of what shows the view (the window's output, the
    // page's canvas); the view draws its picture at it. A view without
    // these three (nullptr) draws onto the graphics screen alone.
    void (*groesse)(int breite, int hoehe);
    // The view's picture: breite x hoehe palette indices, row after row,
    // and a number that changes with every new picture.
    const uint8_t* (*bild)(int* breite, int* hoehe, uint64_t* version);
    // The pointer over the picture at (x, y) (hovering, a finger held), or
    // gone from it (da false).
    void (*zeiger)(bool da, int x, int y);
};

// A view that computes on the program's own thread (in the page, which has
// no other; natively when no thread could be made) asks this every few
// thousand steps: the driver gives the browser or the window its turn (the
// readout or the title shows the progress) and answers whether
// something came that the computation is to give way to (a zoom, a command,
// closing); the view then stops it. False while no driver is set.
using SichtZwischendurch = bool (*)();
void sicht_zwischendurch_setzen(SichtZwischendurch zwischendurch);
bool sicht_zwischendurch();
