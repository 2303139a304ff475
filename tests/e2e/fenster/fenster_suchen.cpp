#include "fenster_suchen.h"

#include <string>
#include <thread>

namespace {

// One look at the top-level windows.
Window einmal_suchen(Display* anzeige) {
    Window wurzel, eltern, *kinder = nullptr;
    unsigned anzahl = 0;
    XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl);
    Window gefunden = 0;
    for (unsigned i = 0; i < anzahl && !gefunden; ++i) {
        char* name = nullptr;
        XWindowAttributes a;
        XGetWindowAttributes(anzeige, kinder[i], &a);
        if (a.map_state == IsViewable && XFetchName(anzeige, kinder[i], &name) && name &&
            std::string(name) == "Zyklor")
            gefunden = kinder[i];
        if (name) XFree(name);
    }
    if (kinder) XFree(kinder);
    return gefunden;
}

}  // namespace

Window fenster_suchen(Display* anzeige, std::chrono::milliseconds geduld) {
    using Uhr = std::chrono::steady_clock;
    const Uhr::time_point ende = Uhr::now() + geduld;
    while (Uhr::now() < ende) {
        if (const Window gefunden = einmal_suchen(anzeige)) return gefunden;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

void schliessen(Display* anzeige, Window fenster) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(anzeige, fenster, False, NoEventMask, &e);
    XFlush(anzeige);
}
