// The real window on an X display (Xvfb): keys typed with xdotool, the
// screen read back from the X server and compared pixel by pixel with what
// the headless machine renders for the same keys, the sound recorded by
// SDL's disk audio driver compared with the headless speaker log, and the
// end of the process when the window is closed.
//
// fenster_pruefen ZYKLOR: run in an empty directory with DISPLAY set.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gemeinsam/png_datei.h"
#include "fenster_suchen.h"
#include "prozess.h"

void fehler(const std::string& text);

namespace {

using std::chrono::milliseconds;
using Uhr = std::chrono::steady_clock;

const char* zyklor;
Display* anzeige;
constexpr auto geduld = std::chrono::seconds(30);  // a sanitizer build is slow to start

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The 16 colours as the PC's VGA shows them.
constexpr Rgb vga[16] = {
    {0, 0, 0},          {0, 0, 0xAA},       {0, 0xAA, 0},       {0, 0xAA, 0xAA},
    {0xAA, 0, 0},       {0xAA, 0, 0xAA},    {0xAA, 0x55, 0},    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};

// --- the headless reference ---

Bild referenz(const std::string& tasten, const std::string& tonlog = "") {
    std::vector<std::string> argumente = {zyklor, "--headless", "--keys",
                                          tasten, "--png",      "referenz.png"};
    if (!tonlog.empty()) argumente.insert(argumente.end(), {"--sound-log", tonlog});
    const bool gelaufen = prozess_ausfuehren(argumente) == 0;
    Bild bild = PngLesen("referenz.png");
    if (!gelaufen || bild.breite == 0) {
        std::printf("cannot render the reference for keys '%s'%s\n", tasten.c_str(),
                    gelaufen ? ": referenz.png is no 8-bit indexed PNG" : "");
        std::exit(1);
    }
    return bild;
}

// --- the X display ---

struct Aufnahme {
    int breite = 0, hoehe = 0;
    std::vector<Rgb> punkte;
    Rgb bei(int x, int y) const { return punkte[static_cast<size_t>(y) * breite + x]; }
};

int verschiebung(unsigned long maske) {
    int s = 0;
    while (maske && !(maske & 1)) maske >>= 1, ++s;
    return s;
}

Aufnahme aufnehmen() {
    const Window wurzel = DefaultRootWindow(anzeige);
    XWindowAttributes a;
    XGetWindowAttributes(anzeige, wurzel, &a);
    XImage* bild = XGetImage(anzeige, wurzel, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    Aufnahme auf{a.width, a.height, {}};
    auf.punkte.resize(static_cast<size_t>(a.width) * a.height);
    const int sr = verschiebung(bild->red_mask), sg = verschiebung(bild->green_mask),
              sb = verschiebung(bild->blue_mask);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(bild, x, y);
            auf.punkte[static_cast<size_t>(y) * a.width + x] = {
                static_cast<int>((p & bild->red_mask) >> sr),
                static_cast<int>((p & bild->green_mask) >> sg),
                static_cast<int>((p & bild->blue_mask) >> sb)};
        }
    XDestroyImage(bild);
    return auf;
}

struct Rechteck {
    int x, y, b, h;
};

Rechteck fensterflaeche(Window fenster) {
    XWindowAttributes a;
    XGetWindowAttributes(anzeige, fenster, &a);
    int x = 0, y = 0;
    Window kind;
    XTranslateCoordinates(anzeige, fenster, DefaultRootWindow(anzeige), 0, 0, &x, &y, &kind);
    return {x, y, a.width, a.height};
}

void tippen(Window fenster, const std::string& xdotool_befehl) {
    const std::string befehl =
        "xdotool windowfocus --sync " + std::to_string(fenster) + " " + xdotool_befehl;
    if (std::system(befehl.c_str()) != 0) fehler("xdotool failed: " + befehl);
}

std::string titel(Window fenster) {
    return fenster_titel(anzeige, fenster);
}

void titel_erwarten(Window fenster, const std::string& soll, const std::string& was) {
    warten_bis([&] { return titel(fenster) == soll; }, geduld, milliseconds(20));
    if (titel(fenster) != soll)
        fehler(was + ": the title is '" + titel(fenster) + "', not '" + soll + "'");
}

// The icon as the window manager reads it: width and height first. SDL sets
// it just after the window appears, so it is waited for.
bool hat_symbol(Window fenster) {
    Atom typ;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    XGetWindowProperty(anzeige, fenster, XInternAtom(anzeige, "_NET_WM_ICON", False), 0, 2, False,
                       AnyPropertyType, &typ, &format, &anzahl, &rest, &daten);
    const long* werte = reinterpret_cast<const long*>(daten);
    const bool da = daten && anzahl >= 2 && werte[0] == 32 && werte[1] == 32;
    if (daten) XFree(daten);
    return da;
}

void symbol_pruefen(Window fenster) {
    warten_bis([&] { return hat_symbol(fenster); }, geduld, milliseconds(20));
    if (!hat_symbol(fenster)) fehler("the window has no 32 x 32 icon (_NET_WM_ICON)");
}

// The next run starts on a display without the last one's window.
void fenster_weg(Window fenster, const std::string& was) {
    if (!fenster_weg_warten(anzeige, fenster, geduld))
        fehler(was + ": the window is still there 30 s after zyklor ended");
}

std::string datei_lesen(const std::string& pfad) {
    std::ifstream ein(pfad);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// --- comparing ---

// The picture in the window: the largest whole multiple of 640 x 480, centred.
Rechteck bildflaeche(const Rechteck& f, int* skalierung) {
    const int s = std::min(f.b / 640, f.h / 480);
    *skalierung = s;
    return {f.x + (f.b - 640 * s) / 2, f.y + (f.h - 480 * s) / 2, 640 * s, 480 * s};
}

// Mismatching pixels, with the first few described in *bericht. Graphics
// (640 x 480) must match in every screen pixel; text (640 x 400) is stretched
// to 4:3, so each of its rows is checked in the middle of the band it covers.
long vergleichen(const Aufnahme& auf, const Rechteck& fenster, const Bild& ref,
                 std::string* bericht) {
    int s = 0;
    const Rechteck bild = bildflaeche(fenster, &s);
    long falsch = 0;
    std::ostringstream text;
    auto pruefen = [&](int x, int y, Rgb soll) {
        if (x < 0 || y < 0 || x >= auf.breite || y >= auf.hoehe || auf.bei(x, y) == soll) return;
        if (falsch++ < 5)
            text << " (" << x - fenster.x << "," << y - fenster.y << ") is " << auf.bei(x, y).r
                 << "," << auf.bei(x, y).g << "," << auf.bei(x, y).b << " not " << soll.r << ","
                 << soll.g << "," << soll.b << ";";
    };
    for (int y = 0; y < ref.hoehe; ++y) {
        const int y0 = ref.hoehe == 480 ? y * s : static_cast<int>((y + 0.5) * 480 * s / ref.hoehe);
        const int zeilen = ref.hoehe == 480 ? s : 1;
        for (int x = 0; x < ref.breite; ++x)
            for (int dy = 0; dy < zeilen; ++dy)
                for (int dx = 0; dx < s; ++dx)
                    pruefen(bild.x + x * s + dx, bild.y + y0 + dy,
                            vga[ref.punkte[static_cast<size_t>(y) * ref.breite + x] & 15]);
    }
    // The border around the picture is black.
    for (int y = fenster.y; y < fenster.y + fenster.h; ++y)
        for (int x = fenster.x; x < fenster.x + fenster.b; ++x)
            if (x < bild.x || x >= bild.x + bild.b || y < bild.y || y >= bild.y + bild.h)
                pruefen(x, y, vga[0]);
    *bericht = text.str();
    return falsch;
}

// The capture as an RGB PNG, to look at when a comparison failed.
void aufnahme_speichern(const Aufnahme& auf, const std::string& pfad) {
    RgbBild bild{auf.breite, auf.hoehe, {}};
    for (const Rgb& p : auf.punkte)
        bild.punkte.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | uint32_t(p.b));
    if (!RgbPngSchreiben(pfad, bild)) std::printf("cannot write %s\n", pfad.c_str());
}

// Waits until the window shows ref (the text cursor blinks, so a text screen
// matches in its dark phase). Returns the last capture.
Aufnahme erwarten(Window fenster, const Bild& ref, const std::string& was) {
    const Uhr::time_point ende = Uhr::now() + geduld;
    Aufnahme auf;
    std::string bericht;
    long falsch = 0;
    do {
        std::this_thread::sleep_for(milliseconds(60));
        auf = aufnehmen();
        falsch = vergleichen(auf, fensterflaeche(fenster), ref, &bericht);
        if (falsch == 0) return auf;
    } while (Uhr::now() < ende);
    static int nummer = 0;
    const std::string datei = "aufnahme-" + std::to_string(++nummer) + ".png";
    aufnahme_speichern(auf, datei);
    fehler(was + ": " + std::to_string(falsch) + " pixels differ (see " + datei + "):" + bericht);
    return auf;
}

Rgb bildpunkt(const Aufnahme& auf, Window fenster, int x, int y) {
    int s = 0;
    const Rechteck bild = bildflaeche(fensterflaeche(fenster), &s);
    return auf.bei(bild.x + x * s, bild.y + y * s);
}

}  // namespace

int fehler_zahl = 0;

void fehler(const std::string& text) {
    std::printf("FAIL: %s\n", text.c_str());
    std::fflush(stdout);
    ++fehler_zahl;
}

void ton_pruefen(const std::string& aufnahme, const std::string& tonlog);

// A second start with other options: the window's size, the menu in it,
// what stderr says about the sound, and the end when it is closed.
void kurzer_start(const std::vector<std::string>& optionen, const std::string& stderr_soll,
                  int skalierung = 1) {
    std::vector<std::string> argumente = {zyklor};
    argumente.insert(argumente.end(), optionen.begin(), optionen.end());
    std::string was = "zyklor";
    for (const std::string& o : optionen) was += " " + o;
    // No sound device to be had.
    const Prozess programm = prozess_starten(argumente, {"SDL_AUDIODRIVER=keiner"}, "kurz.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld);
    if (!fenster) {
        fehler(was + ": no window");
        prozess_beenden(programm);
        return;
    }
    const Rechteck f = fensterflaeche(fenster);
    if (f.b != 640 * skalierung || f.h != 480 * skalierung)
        fehler(was + ": the window is " + std::to_string(f.b) + " x " + std::to_string(f.h) +
               ", not " + std::to_string(skalierung) + " times 640 x 480");
    erwarten(fenster, referenz(""), was + ": the menu");
    schliessen(anzeige, fenster);
    if (prozess_warten(programm, geduld) != 0) fehler(was + ": closing did not end it with 0");
    fenster_weg(fenster, was);
    const std::string meldung = datei_lesen("kurz.err");
    const bool passt = stderr_soll.empty()
                           ? meldung.empty()
                           : meldung.find(stderr_soll) != std::string::npos &&
                                 std::count(meldung.begin(), meldung.end(), '\n') == 1;
    if (!passt)
        fehler(was + ": stderr should be one line with '" + stderr_soll + "', is: " + meldung);
}

// After "E" the farewell stays up for about 1.5 s, then the window closes by itself.
void abschied_pruefen() {
    const Prozess programm =
        prozess_starten({zyklor, "--scale", "1", "--mute"}, {}, "abschied.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld);
    if (!fenster) {
        fehler("farewell: no window");
        prozess_beenden(programm);
        return;
    }
    erwarten(fenster, referenz(""), "farewell: the menu");
    tippen(fenster, "type E");
    const Uhr::time_point getippt = Uhr::now();
    erwarten(fenster, referenz("E"), "the farewell in the window");
    const int status = prozess_warten(programm, geduld);
    const auto dauer = std::chrono::duration_cast<milliseconds>(Uhr::now() - getippt).count();
    std::printf("the farewell stayed %ld ms\n", static_cast<long>(dauer));
    if (status != 0)
        fehler("after the farewell zyklor ended with status " + std::to_string(status));
    fenster_weg(fenster, "farewell");
    // Only a lower bound: a loaded machine makes it longer, never shorter.
    if (dauer < 1300) fehler("the farewell vanished after " + std::to_string(dauer) + " ms");
}

// Keys on the command line are typed into the window at start (a fast run
// held to its end), then the user goes on from there.
void mit_tasten_starten() {
    const std::string tasten = "d2\\rk3\\rlc\\w";
    const Prozess programm = prozess_starten({zyklor, "--scale", "1", "--mute", "--keys", tasten},
                                             {}, "tasten.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld);
    if (!fenster) {
        fehler("--keys: no window");
        prozess_beenden(programm);
        return;
    }
    erwarten(fenster, referenz(tasten), "--keys: the run of f^3 at its end");
    tippen(fenster, "type x");
    erwarten(fenster, referenz(tasten + "x"), "--keys: the user's x after them");
    schliessen(anzeige, fenster);
    if (prozess_warten(programm, geduld) != 0) fehler("--keys: closing did not end it with 0");
    fenster_weg(fenster, "--keys");
}

// --- the Feigenbaum view (F12) ---

// The headless diagram of vorgabe: the picture, and the parameter of every
// column as --lyapunov writes it.
Bild diagramm(const std::string& vorgabe, std::vector<std::string>* parameter = nullptr) {
    std::vector<std::string> argumente = {zyklor,   "--headless", "--feigenbaum", vorgabe,
                                          "--png",  "diagramm.png", "--lyapunov",   "lyapunov.csv"};
    if (prozess_ausfuehren(argumente) != 0) {
        std::printf("cannot render the diagram '%s'\n", vorgabe.c_str());
        std::exit(1);
    }
    if (parameter) {
        parameter->clear();
        std::istringstream zeilen(datei_lesen("lyapunov.csv"));
        std::string zeile;
        std::getline(zeilen, zeile);  // the header
        while (std::getline(zeilen, zeile)) parameter->push_back(zeile.substr(0, zeile.find(',')));
    }
    return PngLesen("diagramm.png");
}

// Waits until the title begins with anfang; the last title.
std::string titel_beginnt(Window fenster, const std::string& anfang, const std::string& was) {
    warten_bis([&] { return titel(fenster).rfind(anfang, 0) == 0; }, geduld, milliseconds(20));
    const std::string t = titel(fenster);
    if (t.rfind(anfang, 0) != 0) fehler(was + ": the title is '" + t + "', not '" + anfang + "...'");
    return t;
}

// The diagram's area begins at picture pixel (88, 24), one column a pixel;
// its Lyapunov strip spans the rows 358 to 437.
constexpr int links = 88, streifen_y = 400;

void ziehen(Window fenster, int x1, int y1, int x2, int y2) {
    const std::string id = std::to_string(fenster);
    tippen(fenster, "mousemove --window " + id + " " + std::to_string(x1) + " " +
                        std::to_string(y1) + " mousedown 1 mousemove --window " + id + " " +
                        std::to_string(x2) + " " + std::to_string(y2) + " mouseup 1");
}

// F12 shows the diagram of the program's settings and hands the program back
// as it was, in the menu and in a run; a drag zooms (the headless diagram of
// the new range, to the pixel), Backspace and Home go back; Enter takes the
// parameter under the pointer into the menu, and "l" runs at it.
void feigenbaum_pruefen() {
    const std::string start = "m2\\r";  // the logistic map
    const Prozess programm = prozess_starten(
        {zyklor, "--scale", "1", "--mute", "--keys", start}, {}, "feigenbaum.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld);
    if (!fenster) {
        fehler("Feigenbaum: no window");
        prozess_beenden(programm);
        return;
    }
    std::vector<std::string> mu;
    const Bild ganz = diagramm("", &mu);
    erwarten(fenster, referenz(start), "Feigenbaum: the menu of map 2");
    tippen(fenster, "key F12");
    erwarten(fenster, ganz, "F12: the diagram of the settings");
    tippen(fenster, "key F12");
    erwarten(fenster, referenz(start), "F12 twice: the menu as it was");
    titel_erwarten(fenster, "Zyklor", "F12 twice");
    tippen(fenster, "type l");
    erwarten(fenster, referenz(start + "l"), "the cobweb at step 0");
    tippen(fenster, "key F12");
    erwarten(fenster, ganz, "F12 in a run");
    tippen(fenster, "key F12");
    erwarten(fenster, referenz(start + "l"), "back in the run");
    tippen(fenster, "type x");
    erwarten(fenster, referenz(start + "lx"), "the run goes on");
    tippen(fenster, "type e");
    erwarten(fenster, referenz(start + "lxe"), "the run ends");
    tippen(fenster, "type ' '");
    erwarten(fenster, referenz(start + "lxe "), "the menu after the run");

    tippen(fenster, "key F12");
    erwarten(fenster, ganz, "F12 again");
    // A drag in the strip: columns 100 to 300, the value range kept.
    ziehen(fenster, links + 100, streifen_y, links + 300, streifen_y + 20);
    const Bild zoom = diagramm("from=" + mu[100] + ",to=" + mu[300]);
    erwarten(fenster, zoom, "the zoom to columns 100..300");
    std::vector<std::string> mu_zoom;
    diagramm("from=" + mu[100] + ",to=" + mu[300], &mu_zoom);
    ziehen(fenster, links + 200, streifen_y, links + 400, streifen_y);
    erwarten(fenster, diagramm("from=" + mu_zoom[200] + ",to=" + mu_zoom[400]), "a second zoom");
    tippen(fenster, "key BackSpace");
    erwarten(fenster, zoom, "Backspace: one zoom back");
    tippen(fenster, "key Home");
    erwarten(fenster, ganz, "Home: the range it began with");
    tippen(fenster, "type P");
    erwarten(fenster, diagramm("points=2000"), "P: twice the points");
    tippen(fenster, "type p");
    erwarten(fenster, ganz, "p: half of them again");

    // The pointer over column 250, the picture complete: its parameter in the title.
    const std::string id = std::to_string(fenster);
    tippen(fenster, "mousemove --window " + id + " " + std::to_string(links + 250) + " 200");
    char erwartet[128];
    std::snprintf(erwartet, sizeof erwartet, "Zyklor: Feigenbaum-Diagramm, fertig  \xC2\xB5 = %.12g  ",
                  std::strtod(mu[250].c_str(), nullptr));
    titel_beginnt(fenster, erwartet, "the readout of column 250");
    // Enter takes it: the menu with that parameter, and the cobweb at it.
    tippen(fenster, "key Return");
    const std::string genommen = start + "a" + mu[250] + "\\r";
    erwarten(fenster, referenz(genommen), "Enter: the menu with the parameter of column 250");
    titel_erwarten(fenster, "Zyklor", "after the take-over");
    tippen(fenster, "type l");
    erwarten(fenster, referenz(genommen + "l"), "the cobweb at the parameter taken");

    schliessen(anzeige, fenster);
    if (prozess_warten(programm, geduld) != 0) fehler("Feigenbaum: closing did not end it with 0");
    fenster_weg(fenster, "Feigenbaum");
}

// At scale 2 the view draws every pixel of the 1280 x 960 window, a column
// of the diagram for each: what the window shows is the headless picture of
// --size 1280x960, pixel for pixel.
void feigenbaum_skala_2_pruefen() {
    // The pointer off the window (centred on the display): no cobweb over it.
    if (std::system("xdotool mousemove 0 0") != 0) fehler("xdotool failed: mousemove 0 0");
    const Prozess programm = prozess_starten(
        {zyklor, "--scale", "2", "--mute", "--feigenbaum", ""}, {}, "feigenbaum_2.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld, true);
    if (!fenster) {
        fehler("--feigenbaum at scale 2: no window");
        prozess_beenden(programm);
        return;
    }
    if (prozess_ausfuehren({zyklor, "--headless", "--feigenbaum", "", "--size", "1280x960", "--png",
                            "gross.png"}) != 0) {
        std::printf("cannot render the diagram at 1280 x 960\n");
        std::exit(1);
    }
    const Bild soll = PngLesen("gross.png");
    titel_beginnt(fenster, "Zyklor: Feigenbaum-Diagramm, fertig", "--feigenbaum at scale 2");
    const Rechteck f = fensterflaeche(fenster);
    long falsch = 0;
    Aufnahme auf;
    warten_bis(
        [&] {
            auf = aufnehmen();
            falsch = 0;
            for (int y = 0; y < soll.hoehe; ++y)
                for (int x = 0; x < soll.breite; ++x)
                    falsch += auf.bei(f.x + x, f.y + y) !=
                              vga[soll.punkte[static_cast<size_t>(y) * soll.breite + x] & 15];
            return falsch == 0;
        },
        geduld, milliseconds(60));
    if (f.b != soll.breite || f.h != soll.hoehe || falsch != 0) {
        aufnahme_speichern(auf, "aufnahme-gross.png");
        fehler("--feigenbaum at scale 2: " + std::to_string(falsch) +
               " pixels differ from --size 1280x960 (see aufnahme-gross.png)");
    }
    schliessen(anzeige, fenster);
    if (prozess_warten(programm, geduld) != 0) fehler("--feigenbaum at scale 2: closing");
    fenster_weg(fenster, "--feigenbaum at scale 2");
}

// --feigenbaum opens on the diagram; closing ends it at once even while a
// column takes ages (a transient of 10^9 steps in every column).
void feigenbaum_schliessen_pruefen() {
    const Prozess programm = prozess_starten(
        {zyklor, "--scale", "1", "--mute", "--feigenbaum", "transient=1000000000"}, {},
        "feigenbaum_lang.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld, true);
    if (!fenster) {
        fehler("--feigenbaum: no window");
        prozess_beenden(programm);
        return;
    }
    titel_beginnt(fenster, "Zyklor: Feigenbaum-Diagramm, rechnet: ", "--feigenbaum, computing");
    schliessen(anzeige, fenster);
    if (prozess_warten(programm, std::chrono::seconds(10)) != 0)
        fehler("--feigenbaum: closing during a computation did not end it with 0 within 10 s");
    fenster_weg(fenster, "--feigenbaum");
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fenster_pruefen ZYKLOR\n", stderr);
        return 2;
    }
    zyklor = argv[1];
    anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::puts("FAIL: cannot open the X display");
        return 1;
    }
    // The sound into a file, slower than real time so that a busy machine
    // cannot starve the queue.
    const Prozess programm = prozess_starten(
        {zyklor}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=ton.raw", "SDL_DISKAUDIODELAY=30"},
        "fenster.err");
    const Window fenster = fenster_suchen(anzeige, programm.pid, geduld);
    if (!fenster) {
        std::puts("FAIL: no window 'Zyklor' appeared");
        prozess_beenden(programm);
        return 1;
    }
    const Rechteck flaeche = fensterflaeche(fenster);
    std::printf("window %dx%d at %d,%d\n", flaeche.b, flaeche.h, flaeche.x, flaeche.y);
    symbol_pruefen(fenster);
    if (flaeche.b != 1280 || flaeche.h != 960)
        fehler("a 1400 x 1100 desktop should give the window twice 640 x 480");

    erwarten(fenster, referenz(""), "the menu");
    tippen(fenster, "type t");
    erwarten(fenster, referenz("t"), "the menu with the tone on");
    tippen(fenster, "type l");
    const Aufnahme lauf = erwarten(fenster, referenz("tl"), "step 0 of the cobweb run");
    // The frame's corners in green, the staircase's first segment in yellow.
    if (!(bildpunkt(lauf, fenster, 12, 25) == vga[2]) ||
        !(bildpunkt(lauf, fenster, 639, 466) == vga[2]))
        fehler("the frame is not green (00AA00) at (12,25) and (639,466)");
    const Bild l = referenz("tl");
    long gelb = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (l.punkte[static_cast<size_t>(y) * 640 + x] == 14) {
                if (bildpunkt(lauf, fenster, x, y) == vga[14]) ++gelb;
            }
    if (gelb == 0) fehler("no yellow (FFFF55) staircase on screen");

    // The screenshot key is no key for the program: one key now makes one step.
    tippen(fenster, "key ctrl+F5");
    titel_erwarten(fenster, "zyklor-0001.png gespeichert", "after Ctrl+F5");
    tippen(fenster, "type x");
    erwarten(fenster, referenz("tlx"), "step 1 after Ctrl+F5 and x");
    const Bild foto = PngLesen("zyklor-0001.png");
    if (foto.breite == 0 || foto.punkte != l.punkte)
        fehler("Ctrl+F5 did not save the screen of step 0 as zyklor-0001.png");

    tippen(fenster, "type e");
    erwarten(fenster, referenz("tlxe"), "the end message");
    titel_erwarten(fenster, "Zyklor", "two seconds after Ctrl+F5");
    // A screenshot that fails says so in the title as well: the next name is
    // a link into a folder that does not exist.
    if (symlink("fehlt/zyklor.png", "zyklor-0002.png") != 0)
        fehler("cannot make the link zyklor-0002.png");
    tippen(fenster, "key ctrl+F5");
    titel_erwarten(fenster, "zyklor-0002.png nicht gespeichert: No such file or directory",
                   "after a Ctrl+F5 that cannot write");
    titel_erwarten(fenster, "Zyklor", "two seconds after the failed Ctrl+F5");
    tippen(fenster, "type ' '");
    const Bild menue = referenz("tlxe ", "tonlog.txt");
    erwarten(fenster, menue, "back in the menu");
    // A bigger window: the same 2x picture in the middle, black around it.
    const std::string id = std::to_string(fenster);
    tippen(fenster, "windowmove --sync " + id + " 0 0 windowsize --sync " + id + " 1380 1000");
    const Rechteck gross = fensterflaeche(fenster);
    if (gross.x != 0 || gross.y != 0 || gross.b != 1380 || gross.h != 1000)
        fehler("xdotool did not make the window 1380 x 1000 at 0,0");
    erwarten(fenster, menue, "the menu in a window of 1380 x 1000");

    schliessen(anzeige, fenster);
    const int status = prozess_warten(programm, geduld);
    if (status != 0)
        fehler("closing the window ended zyklor with status " + std::to_string(status));
    fenster_weg(fenster, "the first run");
    ton_pruefen("ton.raw", "tonlog.txt");
    char ordner[4096];
    const std::string pfad =
        std::string(getcwd(ordner, sizeof ordner) ? ordner : "?") + "/zyklor-0001.png";
    if (datei_lesen("fenster.err").find("zyklor: screenshot " + pfad + "\n") == std::string::npos)
        fehler("stderr does not name the screenshot " + pfad);

    kurzer_start({"--scale", "1"}, "no sound output");
    kurzer_start({"--scale", "1", "--mute"}, "");
    // 1400 x 1100 takes twice 640 x 480, not three times.
    kurzer_start({"--scale", "3", "--mute"},
                 "--scale 3 does not fit the desktop (1400 x 1100); using 2", 2);
    abschied_pruefen();
    mit_tasten_starten();
    feigenbaum_pruefen();
    feigenbaum_schliessen_pruefen();
    feigenbaum_skala_2_pruefen();
    XCloseDisplay(anzeige);
    if (fehler_zahl) {
        std::printf("zyklor's stderr:\n");
        std::fflush(stdout);
        if (std::system("cat fenster.err") != 0) std::puts("(no stderr file)");
        return 1;
    }
    std::puts("window test passed");
    return 0;
}
