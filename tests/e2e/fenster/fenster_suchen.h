#pragma once
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <string>

// The top-level window of the program started as pid (its _NET_WM_PID):
// mapped, titled "Zyklor" (or, titelanfang, a title that begins so) and with
// its icon, looked for until geduld has passed; 0 when none appeared, and
// then the windows there were are printed.
Window fenster_suchen(Display* anzeige, pid_t pid, std::chrono::milliseconds geduld,
                      bool titelanfang = false);
// Waits until fenster is destroyed; false when it still exists after geduld.
bool fenster_weg_warten(Display* anzeige, Window fenster, std::chrono::milliseconds geduld);
// What the window manager's close button sends to fenster.
void schliessen(Display* anzeige, Window fenster);
// The window's title (WM_NAME), empty when it has none.
std::string fenster_titel(Display* anzeige, Window fenster);
