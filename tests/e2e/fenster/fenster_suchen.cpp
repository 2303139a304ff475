#include "fenster_suchen.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "prozess.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Windows come and go while they are looked at: SDL replaces its first
// window when the renderer wants another visual, and a finished run's window
// lasts until the server has seen the connection close. A request about such
// a window fails; inside fragen() that only marks it as gone. Any other X
// error still ends the process with Xlib's own message.
XErrorHandler xlib_fehler = nullptr;
bool dulden = false;
bool verschwunden = false;

int x_fehler(Display* anzeige, XErrorEvent* fehler) {
    if (dulden && (fehler->error_code == BadWindow || fehler->error_code == BadDrawable ||
                   fehler->error_code == BadMatch)) {
        verschwunden = true;
        return 0;
    }
    return xlib_fehler(anzeige, fehler);
}

// Runs anfragen about a window that may vanish meanwhile; false when it did.
template <class Anfragen>
bool fragen(Display* anzeige, Anfragen anfragen) {
    if (!xlib_fehler) xlib_fehler = XSetErrorHandler(x_fehler);
    XSync(anzeige, False);  // the errors of earlier requests are not forgiven
    dulden = true;
    verschwunden = false;
    anfragen();
    XSync(anzeige, False);
    dulden = false;
    return !verschwunden;
}

struct Fenster {
    Window id = 0;
    long pid = -1;  // -1: no _NET_WM_PID
    bool sichtbar = false, symbol = false;
    std::string titel;
};

// Whether w has the property; its first 32-bit value in *wert.
bool eigenschaft(Display* anzeige, Window w, Atom name, long* wert) {
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    const bool gelesen = XGetWindowProperty(anzeige, w, name, 0, 1, False, AnyPropertyType, &typ,
                                            &format, &anzahl, &rest, &daten) == Success;
    if (gelesen && daten && format == 32 && anzahl == 1)
        *wert = *reinterpret_cast<const long*>(daten);
    if (daten) XFree(daten);
    return gelesen && typ != None;
}

// What the search asks about w; false when w vanished meanwhile.
bool ansehen(Display* anzeige, Window w, Atom pid_name, Atom symbol_name, Fenster* f) {
    f->id = w;
    return fragen(anzeige, [&] {
        XWindowAttributes a;
        if (XGetWindowAttributes(anzeige, w, &a)) f->sichtbar = a.map_state == IsViewable;
        char* name = nullptr;
        if (XFetchName(anzeige, w, &name) && name) f->titel = name;
        if (name) XFree(name);
        long pid = -1;
        if (eigenschaft(anzeige, w, pid_name, &pid)) f->pid = pid;
        long unbenutzt = 0;
        f->symbol = eigenschaft(anzeige, w, symbol_name, &unbenutzt);
    });
}

// One look at the top-level windows, those that vanished meanwhile left out.
std::vector<Fenster> umsehen(Display* anzeige) {
    const Atom pid_name = XInternAtom(anzeige, "_NET_WM_PID", False);
    const Atom symbol_name = XInternAtom(anzeige, "_NET_WM_ICON", False);
    std::vector<Fenster> fenster;
    Window wurzel, eltern, *kinder = nullptr;
    unsigned anzahl = 0;
    if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl))
        return fenster;
    for (unsigned i = 0; i < anzahl; ++i) {
        Fenster f;
        if (ansehen(anzeige, kinder[i], pid_name, symbol_name, &f)) fenster.push_back(f);
    }
    if (kinder) XFree(kinder);
    return fenster;
}

// The program's window among them. SDL sets the icon after the renderer
// exists, so it marks the window SDL keeps, not the first one it replaced.
// Only where no window carries _NET_WM_PID (an SDL without it) does the
// title alone say whose window it is.
Window waehlen(const std::vector<Fenster>& fenster, pid_t pid, bool titelanfang) {
    const bool mit_pid =
        std::any_of(fenster.begin(), fenster.end(), [](const Fenster& f) { return f.pid >= 0; });
    for (const Fenster& f : fenster)
        if (f.sichtbar && f.symbol &&
            (titelanfang ? f.titel.rfind("Zyklor", 0) == 0 : f.titel == "Zyklor") &&
            (!mit_pid || f.pid == pid))
            return f.id;
    return 0;
}

}  // namespace

Window fenster_suchen(Display* anzeige, pid_t pid, milliseconds geduld, bool titelanfang) {
    std::vector<Fenster> fenster;
    Window gefunden = 0;
    if (warten_bis(
            [&] {
                fenster = umsehen(anzeige);
                return (gefunden = waehlen(fenster, pid, titelanfang)) != 0;
            },
            geduld, milliseconds(10)))
        return gefunden;
    std::printf("no window of pid %ld; on the display:\n", static_cast<long>(pid));
    for (const Fenster& f : fenster)
        std::printf("  0x%lx pid %ld, %s, '%s', %s\n", f.id, f.pid,
                    f.sichtbar ? "viewable" : "not viewable", f.titel.c_str(),
                    f.symbol ? "an icon" : "no icon");
    std::fflush(stdout);
    return 0;
}

bool fenster_weg_warten(Display* anzeige, Window fenster, milliseconds geduld) {
    XWindowAttributes a;
    return warten_bis(
        [&] { return !fragen(anzeige, [&] { XGetWindowAttributes(anzeige, fenster, &a); }); },
        geduld);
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

std::string fenster_titel(Display* anzeige, Window fenster) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(anzeige, fenster, &name) && name) text = name;
    if (name) XFree(name);
    return text;
}
