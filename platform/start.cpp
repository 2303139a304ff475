// The command line and the choice of backend.
#include "platform/start.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/grafik.h"
#include "platform/headless/headless.h"
#include "platform/konsole.h"
#include "platform/sdl/fenster.h"
#include "platform/tastenskript.h"

namespace {

// Reads the command line into one Befehlszeile and from it opens either the headless machine or
// the window. plat_start has Lesen walk the arguments; Argument splits off a value and hands the
// option to MitWert or Schalter, which fill in the fields. Each step answers with weiter or an
// exit status, and a status other than weiter is passed straight up, so nothing is reset or opened
// after a bad argument. Rules that concern several options wait until every argument has been
// read. Only then are the console, the graphics and the key script set up, and the backend last.
constexpr int status_bedienfehler = 2;

// Repeats the range that SkalierungLesen enforces and the option names that mit_wert and Schalter
// know; a change there has to be made here too.
const char hilfe[] =
    "Usage: zyklor [OPTION]...\n"
    "Iterates one-dimensional real maps x(n+1) = f(x(n)): a text menu, then cobweb\n"
    "and orbit pictures with a tone.\n"
    "\n"
    "Window:\n"
    "  --scale N         magnify the screen N times (1 to 16; default: fit the desktop)\n"
    "  --fullscreen      start in full screen\n"
    "  --mute            no sound\n"
    "\n"
    "Headless machine (runs on a virtual clock and ends when it waits for a key or\n"
    "a line and no scripted key is left, or when the program ends):\n"
    "  --headless        run without a window\n"
    "  --keys TEXT       type these keys (in the window too, before the user's own);\n"
    "                    escapes \\r \\n \\t \\e \\b \\\\ and \\xNN, a function key is \\x00\n"
    "                    and its scan code; \\w holds the keys after it until the program\n"
    "                    next waits for a key or a line, \\[MS] holds them MS virtual ms\n"
    "  --keys-file FILE  type the keys written in FILE (same notation; the file's\n"
    "                    line breaks are no keys); --keys and --keys-file add up in order\n"
    "  --pace MS         each scripted key comes MS virtual ms after the one before\n"
    "  --png FILE        at the end, the screen as an indexed PNG (palette indices)\n"
    "  --text FILE       at the end, the 25 lines of the text screen in UTF-8\n"
    "  --sound-log FILE  at the end, every change of the speaker: \"<ms> <hz>\" or \"<ms> off\"\n"
    "  --frames DIR      at every wait for a key or a line, DIR/0001.png and DIR/0001.txt, ...\n"
    "  --wav FILE        at the end, what the speaker played as a WAV file\n"
    "  --gif FILE        everything the screen showed as an animated GIF, on the virtual clock\n"
    "  --svg FILE        at the end, the screen as a vector picture (SVG)\n"
    "  --values FILE     the numbers of every run as CSV: run,mode,n,x_n,f(x_n),x2_n\n"
    "  --light           print colours (white paper, dark ink) in the PNGs, --gif and --svg\n"
    "  --no-graphics     a PC without a graphics adapter\n"
    "\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n";

struct Befehlszeile {
    bool headless = false;
    Tastenfolge tasten;
    unsigned takt_ms = 0;  // --pace
    HeadlessOptionen maschine;
    FensterOptionen fenster;
    // This and nur_fenster stay null until such an option turns up. They hold the name rather than
    // a flag so that Lesen can quote it in its message.
    const char* nur_headless = nullptr;  // first headless option given
    const char* nur_fenster = nullptr;   // first window option given
};

// The format attribute lets the compiler check the arguments against the format string, as it does
// for printf.
int Bedienfehler(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Returns the exit status for a usage error, so a caller can report and leave in a single return
// statement.
int Bedienfehler(const char* format, ...) {
    std::fputs("zyklor: ", stderr);
    va_list argumente;
    va_start(argumente, format);
    std::vfprintf(stderr, format, argumente);
    va_end(argumente);
    std::fputs("\n", stderr);
    return status_bedienfehler;
}

bool Gleich(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// --scale: a whole number from 1 to 16, nothing else.
bool SkalierungLesen(const char* text, int* ziel) {
    int wert = 0;
    if (!*text) return false;
    for (const char* p = text; *p; ++p) {
        // Testing wert before it is multiplied keeps a long run of digits from overflowing: with
        // "999" it is 99 at the third digit and the loop gives up. Leading zeros pass, so "08" is
        // 8.
        if (*p < '0' || *p > '9' || wert > 16) return false;
        wert = wert * 10 + (*p - '0');
    }
    if (wert < 1 || wert > 16) return false;
    *ziel = wert;
    return true;
}

// Negative, so that it can't be confused with the exit statuses used here: 0 after --help or
// --version, 1 for a backend that didn't open, 2 for a usage error.
constexpr int weiter = -1;  // go on: read on, or run the program

// Stores the pointer, not a copy, so name must outlive the Befehlszeile: a literal or an entry of
// mit_wert, not the local string in Argument.
void Merken(const char** erste, const char* name) {
    if (!*erste) *erste = name;
}

// Decides whether an option takes a value. A name added here also needs its branch in MitWert or
// Aufnahmen, because MitWert returns weiter without complaint for a name that no branch matches.
const char* const mit_wert[] = {"--keys",      "--keys-file", "--png", "--text",
                                "--sound-log", "--frames",    "--wav", "--scale",
                                "--pace",      "--gif",       "--svg", "--values"};

// --pace: whole milliseconds, up to a minute between two keys.
bool TaktLesen(const char* text, unsigned* ziel) {
    unsigned wert = 0;
    if (!*text) return false;
    for (const char* p = text; *p; ++p) {
        // As in SkalierungLesen, the test comes before the multiplication: wert is at most 60000
        // here, so it reaches 600009 at most before the next test. Zero is accepted.
        if (*p < '0' || *p > '9' || wert > 60000) return false;
        wert = wert * 10 + static_cast<unsigned>(*p - '0');
    }
    if (wert > 60000) return false;
    *ziel = wert;
    return true;
}

// The keys go to every backend: weiter, or the exit status.
int Tasten(Befehlszeile* bz, const char* name, const char* wert) {
    std::string fehler;
    // Both options write to the same bz->tasten, so a script may be put together from several of
    // them.
    if (Gleich(name, "--keys") && !tastenfolge_aufloesen(wert, false, &bz->tasten, &fehler))
        return Bedienfehler("bad --keys: %s", fehler.c_str());
    if (Gleich(name, "--keys-file") && !tastenfolge_datei_lesen(wert, &bz->tasten, &fehler))
        return Bedienfehler("bad --keys-file %s: %s", wert, fehler.c_str());
    return weiter;
}

// The recordings of the headless machine.
void Aufnahmen(HeadlessOptionen* m, const char* name, const char* wert) {
    if (Gleich(name, "--gif")) m->gif = wert;
    if (Gleich(name, "--svg")) m->svg = wert;
    if (Gleich(name, "--values")) m->werte = wert;
}

// An option with an argument (name from mit_wert): weiter, or the exit status.
int MitWert(Befehlszeile* bz, const char* name, const char* wert) {
    HeadlessOptionen& m = bz->maschine;
    if (Gleich(name, "--scale")) {
        if (!SkalierungLesen(wert, &bz->fenster.skalierung))
            return Bedienfehler("--scale needs a whole number from 1 to 16, not '%s'", wert);
        Merken(&bz->nur_fenster, "--scale");
        return weiter;
    }
    // Leaves before Merken, since scripted keys are allowed with the window as well as headless.
    if (Gleich(name, "--keys") || Gleich(name, "--keys-file")) return Tasten(bz, name, wert);
    // Whatever gets this far belongs to the headless machine, --pace included.
    Merken(&bz->nur_headless, name);
    if (Gleich(name, "--pace") && !TaktLesen(wert, &bz->takt_ms))
        return Bedienfehler("--pace needs a whole number of milliseconds up to 60000, not '%s'",
                            wert);
    Aufnahmen(&m, name, wert);
    // A repeated option overwrites the earlier value: after "--png a --png b" only b is left.
    if (Gleich(name, "--png")) m.png = wert;
    if (Gleich(name, "--text")) m.text = wert;
    if (Gleich(name, "--sound-log")) m.sound_log = wert;
    if (Gleich(name, "--frames")) m.frames = wert;
    if (Gleich(name, "--wav")) m.wav = wert;
    return weiter;
}

// The option's name as the table holds it (it outlives the argument), or
// nullptr when it takes no argument.
const char* MitWertName(const std::string& name) {
    for (const char* n : mit_wert)
        if (name == n) return n;
    return nullptr;
}

// A switch: weiter, or the exit status.
int Schalter(Befehlszeile* bz, const char* name) {
    if (Gleich(name, "--help")) {
        std::fputs(hilfe, stdout);
        return 0;
    }
    if (Gleich(name, "--version")) {
        std::puts("zyklor 0.1.0");
        return 0;
    }
    if (Gleich(name, "--headless")) {
        bz->headless = true;
    } else if (Gleich(name, "--no-graphics")) {
        bz->maschine.keine_grafik = true;
        Merken(&bz->nur_headless, "--no-graphics");
    } else if (Gleich(name, "--light")) {
        bz->maschine.hell = true;
        Merken(&bz->nur_headless, "--light");
    } else if (Gleich(name, "--fullscreen")) {
        bz->fenster.vollbild = true;
        Merken(&bz->nur_fenster, "--fullscreen");
    } else if (Gleich(name, "--mute")) {
        bz->fenster.stumm = true;
        Merken(&bz->nur_fenster, "--mute");
    } else {
        return Bedienfehler("unknown option '%s' (see --help)", name);
    }
    return weiter;
}

// One argument at argv[*i] (with its value, which may move *i on).
int Argument(int argc, char** argv, int* i, Befehlszeile* bz) {
    std::string name = argv[*i];
    const char* wert = nullptr;
    // The first equals sign divides, so "--png=a=b.png" gives the value "a=b.png".
    const size_t gleich = name.find('=');
    if (name.rfind("--", 0) == 0 && gleich != std::string::npos) {
        wert = argv[*i] + gleich + 1;  // --option=value
        name.resize(gleich);
    }
    if (const char* option = MitWertName(name)) {
        if (!wert && *i + 1 >= argc) return Bedienfehler("%s needs an argument", option);
        // Moving *i on makes the loop in Lesen skip the value. An option written as "--keys="
        // already has a value, though an empty one, and leaves the next argument alone.
        if (!wert) wert = argv[++*i];
        // Only the keys may be empty: an empty name would quietly write nothing.
        if (!*wert && !Gleich(option, "--keys"))
            return Bedienfehler("%s needs an argument", option);
        return MitWert(bz, option, wert);
    }
    if (wert) return Bedienfehler("%s takes no argument", name.c_str());
    return Schalter(bz, argv[*i]);
}

// Reads all arguments: weiter when the program is to run, else the exit status.
int Lesen(int argc, char** argv, Befehlszeile* bz) {
    for (int i = 1; i < argc; ++i) {
        const int status = Argument(argc, argv, &i, bz);
        // The first argument that settles the matter wins: --help ends the run before later
        // arguments are looked at, but not before an earlier mistake is reported.
        if (status != weiter) return status;
    }
    // Checked after the loop because --headless may come after the options that depend on it, as
    // in "--png a.png --headless".
    if (!bz->headless && bz->nur_headless)
        return Bedienfehler("%s works only with --headless", bz->nur_headless);
    if (bz->headless && bz->nur_fenster)
        return Bedienfehler("%s is for the window, not for --headless", bz->nur_fenster);
    const HeadlessOptionen& m = bz->maschine;
    // The text, sound and number outputs don't count here, as they carry no colours.
    if (m.hell && m.png.empty() && m.frames.empty() && m.gif.empty() && m.svg.empty())
        return Bedienfehler("--light colours only pictures: give --png, --frames, --gif or --svg");
    return weiter;
}

int FensterOeffnen(const FensterOptionen& optionen) {
#ifdef ZYKLOR_MIT_SDL
    const Backend* fenster = sdl_backend_oeffnen(optionen);
    // The SDL backend is installed only once it has opened; otherwise the start ends with status
    // 1.
    if (!fenster) return 1;
    backend_setzen(fenster);
    return weiter;
#else
    (void)optionen;
    std::fputs("zyklor: built without the window; run it with --headless\n", stderr);
    return 1;
#endif
}

}  // namespace

int plat_start(int argc, char** argv) {
    Befehlszeile bz;
    const int status = Lesen(argc, argv, &bz);
    if (status != weiter) return status;
    kon_zuruecksetzen();
    gr_zuruecksetzen();
    skript_setzen(bz.tasten, bz.takt_ms);
    if (bz.headless) {
        const Backend* maschine = headless_backend_oeffnen(bz.maschine);
        if (!maschine) return 1;
        backend_setzen(maschine);
        return weiter;
    }
    return FensterOeffnen(bz.fenster);
}
