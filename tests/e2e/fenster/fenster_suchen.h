#pragma once
#include <X11/Xlib.h>

#include <chrono>

// The program's mapped top-level window (title "Zyklor") on anzeige,
// looked for until geduld has passed; 0 when none appeared.
Window fenster_suchen(Display* anzeige, std::chrono::milliseconds geduld);
// What the window manager's close button sends to fenster.
void schliessen(Display* anzeige, Window fenster);
