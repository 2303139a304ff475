// A zoom in the window's Feigenbaum view, the whole round trip on an X
// display (Xvfb): the window opened on the logistic map's default diagram
// (--feigenbaum map=2: the view F12 shows, with the default start value),
// then a rectangle dragged by XTest over the period doublings and one deep
// in the chaotic band, each timed from the button's release until
// the X server shows the new range under the diagram (the axis labels are
// drawn with the new picture, never before); Home brings the first picture
// back between two zooms. Times in milliseconds as one line of JSON for
// bench/messen.py.
//   zyklor_fensterzoom ZYKLOR [RUNS]   with DISPLAY set
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fenster_suchen.h"
#include "prozess.h"
#include "zoom_rechtecke.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

Display* anzeige;
constexpr auto geduld = std::chrono::seconds(20);
// Between two looks at the screen: a small fraction of what is measured.
constexpr auto abstand = std::chrono::microseconds(200);

// The diagram's area and the row of its parameter labels under it.
constexpr int bild_links = feigenbaum_bild_links, bild_oben = feigenbaum_bild_oben,
              bild_breite = feigenbaum_bildbreite, bild_hoehe = feigenbaum_bildhoehe;
constexpr int achse_y = bild_oben + bild_hoehe + 5, achse_hoehe = 8;

int fenster_x, fenster_y;  // the picture's top left pixel on the root window

// The pixels of a rectangle of the picture as the X server has them.
std::vector<char> lesen(int x, int y, int b, int h) {
    XImage* bild = XGetImage(anzeige, DefaultRootWindow(anzeige), fenster_x + x, fenster_y + y, b,
                             h, AllPlanes, ZPixmap);
    std::vector<char> daten;
    if (!bild) return daten;
    daten.assign(bild->data, bild->data + static_cast<size_t>(bild->bytes_per_line) * h);
    XDestroyImage(bild);
    return daten;
}

// Whether every pixel of the rectangle has the colour 0xRRGGBB (a TrueColor
// display of 24 bits, as Xvfb's).
bool ganz(int x, int y, int b, int h, unsigned long farbe) {
    XImage* bild = XGetImage(anzeige, DefaultRootWindow(anzeige), fenster_x + x, fenster_y + y, b,
                             h, AllPlanes, ZPixmap);
    if (!bild) return false;
    const unsigned long maske = bild->red_mask | bild->green_mask | bild->blue_mask;
    bool alle = true;
    for (int j = 0; j < h && alle; ++j)
        for (int i = 0; i < b && alle; ++i) alle = (XGetPixel(bild, i, j) & maske) == farbe;
    XDestroyImage(bild);
    return alle;
}

constexpr unsigned long weiss = 0xFFFFFF;  // the drag's frame
constexpr unsigned long gruen = 0x00AA00;  // the diagram's, colour 2

std::vector<char> achse() {
    return lesen(bild_links, achse_y, bild_breite, achse_hoehe);
}

// Asks bedingung until it holds; false after geduld.
template <typename F>
bool bis(F bedingung) {
    const Uhr::time_point ende = Uhr::now() + geduld;
    while (!bedingung()) {
        if (Uhr::now() > ende) return false;
        std::this_thread::sleep_for(abstand);
    }
    return true;
}

void zeiger(int x, int y) {
    XTestFakeMotionEvent(anzeige, DefaultScreen(anzeige), fenster_x + x, fenster_y + y, 0);
}

void taste(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(anzeige, symbol);
    XTestFakeKeyEvent(anzeige, code, True, 0);
    XTestFakeKeyEvent(anzeige, code, False, 0);
    XFlush(anzeige);
}

std::string titel(Window fenster) {
    return fenster_titel(anzeige, fenster);
}

int fehler(const char* text, const Prozess& programm) {
    std::fprintf(stderr, "%s\n", text);
    prozess_beenden(programm);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zyklor_fensterzoom ZYKLOR [RUNS]\n");
        return 2;
    }
    const int mal = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    anzeige = XOpenDisplay(nullptr);
    int ereignis = 0, fehlerbasis = 0, haupt = 0, neben = 0;
    if (!anzeige || !XTestQueryExtension(anzeige, &ereignis, &fehlerbasis, &haupt, &neben)) {
        std::fprintf(stderr, "no X display with XTest\n");
        return 1;
    }
    const Prozess programm = prozess_starten(
        {argv[1], "--scale", "1", "--mute", "--feigenbaum", "map=2"}, {}, "/dev/null");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld);
    if (!fenster) return fehler("no window", programm);
    Window kind;
    XTranslateCoordinates(anzeige, fenster, DefaultRootWindow(anzeige), 0, 0, &fenster_x,
                          &fenster_y, &kind);
    XWindowAttributes a;
    XGetWindowAttributes(anzeige, fenster, &a);
    if (a.width != 640 || a.height != 480) return fehler("the window is not 640 x 480", programm);
    // The keys go where the pointer is, into the window.
    zeiger(bild_links + 10, bild_oben + 10);
    XSetInputFocus(anzeige, fenster, RevertToParent, CurrentTime);
    XSync(anzeige, False);
    // The first picture is computed when the title reads the pointer's
    // column, and on the screen with the diagram's frame.
    if (!bis([&] { return titel(fenster).find("\xC2\xB5 = ") != std::string::npos; }) ||
        !bis([&] { return ganz(bild_links - 1, bild_oben - 1, bild_breite + 2, 1, gruen); }))
        return fehler("no diagram of the logistic map", programm);
    const std::vector<char> anfang = achse();
    const auto& zooms = zoom_rechtecke;
    std::printf("{");
    for (const Zoom& z : zooms) {
        std::vector<double> zeiten;
        for (int i = 0; i <= mal; ++i) {
            // From the other corner every other time: two presses at one
            // place in quick succession would be a double click.
            const bool umgekehrt = i % 2;
            zeiger(umgekehrt ? z.x2 : z.x1, umgekehrt ? z.y2 : z.y1);
            XTestFakeButtonEvent(anzeige, 1, True, 0);
            zeiger(umgekehrt ? z.x1 : z.x2, umgekehrt ? z.y1 : z.y2);
            XSync(anzeige, False);
            // The drag's frame on the screen: the window has seen the press
            // and the motion.
            if (!bis([&] {
                    return ganz(z.x1, z.y1, z.x2 - z.x1 + 1, 1, weiss) &&
                           ganz(z.x1, z.y1, 1, z.y2 - z.y1 + 1, weiss);
                }))
                return fehler("the drag showed no frame", programm);
            const Uhr::time_point los = Uhr::now();
            XTestFakeButtonEvent(anzeige, 1, False, 0);
            XFlush(anzeige);
            if (!bis([&] { return achse() != anfang; }))
                return fehler("the zoom was not drawn", programm);
            const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - los).count();
            if (i > 0) zeiten.push_back(ms);  // the first warms the caches
            taste(XK_Home);
            if (!bis([&] { return achse() == anfang; }))
                return fehler("Home did not bring the first picture back", programm);
        }
        std::printf("%s\"%s\": [", &z == zooms ? "" : ", ", z.name);
        for (size_t i = 0; i < zeiten.size(); ++i) std::printf("%s%.3f", i ? ", " : "", zeiten[i]);
        std::printf("]");
    }
    std::printf("}\n");
    prozess_beenden(programm);
    XCloseDisplay(anzeige);
    return 0;
}
