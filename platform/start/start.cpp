// The command line and the choice of backend.
#include "start/start.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ausgaben/bilder.h"
#include "ausgaben/gif.h"
#include "ausgaben/kollisionen.h"
#include "fenster_laden.h"
#include "grafik/grafik.h"
#include "headless/headless.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "signale.h"
#include "tasten/tastenskript.h"
#include "version.h"

namespace {

constexpr int status_bedienfehler = 2;

const char hilfe[] =
    "Usage: zyklor [OPTION]...\n"
    "Iterates one-dimensional real maps x(n+1) = f(x(n)): a text menu, then cobweb\n"
    "and orbit pictures with a tone.\n"
    "\n"
    "Window:\n"
    "  --scale N         magnify the screen N times (1 to 16, at most what fits the\n"
    "                    desktop; default: fit the desktop)\n"
    "  --fullscreen      start in full screen\n"
    "  --mute            no sound\n"
    "  In the window, Alt+Enter switches full screen on and off, and Ctrl+F5 saves\n"
    "  the screen as zyklor-0001.png (then 0002, ...) in the current folder.\n"
    "\n"
    "Headless machine (runs on a virtual clock and ends when it waits for a key or\n"
    "a line and no scripted key is left, or when the program ends):\n"
    "  --headless        run without a window\n"
    "  --keys TEXT       type these keys (in the window too, before the user's own);\n"
    "                    escapes \\r \\n \\t \\e \\b \\\\ and \\xNN, a function key is \\x00\n"
    "                    and its scan code; \\w holds the keys after it until the program\n"
    "                    next waits for a key or a line, \\[MS] holds them MS virtual ms\n"
    "  --keys-file FILE  type the keys written in FILE (same notation; the file's\n"
    "                    line breaks are no keys; at most 4 MiB); --keys and\n"
    "                    --keys-file add up in order\n"
    "  --pace MS         each scripted key comes MS virtual ms after the one before\n"
    "  --png FILE        at the end, the screen as an indexed PNG (palette indices)\n"
    "  --text FILE       at the end, the 25 lines of the text screen in UTF-8\n"
    "  --sound-log FILE  at the end, every change of the speaker: \"<ms> <hz>\" or \"<ms> off\"\n"
    "  --frames DIR      at every wait for a key or a line, DIR/0001.png and DIR/0001.txt, ...\n"
    "                    (after 9999: a10000, ..., b100000, ...); DIR must hold no frames\n"
    "  --overwrite-frames  remove the frames that DIR holds from an earlier run first\n"
    "  --wav FILE        at the end, what the speaker played as a WAV file\n"
    "  --gif FILE        everything the screen showed as an animated GIF, on the virtual clock;\n"
    "                    the last picture stands 2 s unless the keys end with a hold\n"
    "  --gif-from-run    begin the GIF at the first run's first picture (no menu typing)\n"
    "  --gif-loop N      the GIF plays N times (0, the default: again and again)\n"
    "  --svg FILE        at the end, the screen as a vector picture (SVG)\n"
    "  --values FILE     the numbers of every run as CSV: run,mode,n,x_n,f(x_n),x2_n\n"
    "  --csv-de          the CSV for German spreadsheets: ';' between fields, ',' as\n"
    "                    decimal mark, a UTF-8 byte order mark\n"
    "  --until-end       stop when the first run ends, before \"Fertig!\": the outputs\n"
    "                    show the finished picture\n"
    "  --light           print colours (white paper, dark ink) in the PNGs, --gif and --svg\n"
    "  --no-graphics     a PC without a graphics adapter\n"
    "Each output is written whole or not at all; FILE - is standard output. Two\n"
    "options on one file are refused.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and the licences and exit\n";

struct Befehlszeile {
    bool headless = false;
    Tastenfolge tasten;
    unsigned takt_ms = 0;  // --pace
    HeadlessOptionen maschine;
    FensterOptionen fenster;
    const char* nur_headless = nullptr;  // first headless option given
    const char* nur_fenster = nullptr;   // first window option given
    bool gif_mal_gegeben = false;        // --gif-loop
    std::vector<DateiNutzung> dateien;   // every file an option reads or writes
};

int Bedienfehler(const char* format, ...) __attribute__((format(printf, 1, 2)));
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
        if (*p < '0' || *p > '9' || wert > 16) return false;
        wert = wert * 10 + (*p - '0');
    }
    if (wert < 1 || wert > 16) return false;
    *ziel = wert;
    return true;
}

constexpr int weiter = -1;  // go on: read on, or run the program

void Merken(const char** erste, const char* name) {
    if (!*erste) *erste = name;
}

// The options with an argument (the keys go to every backend, the rest to
// the headless machine but --scale). An output is one line here: its field of
// HeadlessOptionen, and the checks for repeats and shared files follow.
enum class Wert { tasten, tastendatei, ausgabe, bilder, skalierung, takt, gif_mal };
struct MitWertOption {
    const char* name;
    Wert art;
    std::string HeadlessOptionen::*feld;  // outputs and --frames
};
const MitWertOption mit_wert[] = {
    {"--keys", Wert::tasten, nullptr},
    {"--keys-file", Wert::tastendatei, nullptr},
    {"--png", Wert::ausgabe, &HeadlessOptionen::png},
    {"--text", Wert::ausgabe, &HeadlessOptionen::text},
    {"--sound-log", Wert::ausgabe, &HeadlessOptionen::sound_log},
    {"--frames", Wert::bilder, &HeadlessOptionen::frames},
    {"--wav", Wert::ausgabe, &HeadlessOptionen::wav},
    {"--gif", Wert::ausgabe, &HeadlessOptionen::gif},
    {"--svg", Wert::ausgabe, &HeadlessOptionen::svg},
    {"--values", Wert::ausgabe, &HeadlessOptionen::werte},
    {"--scale", Wert::skalierung, nullptr},
    {"--pace", Wert::takt, nullptr},
    {"--gif-loop", Wert::gif_mal, nullptr},
};

// A whole number from 0 to hoechstens, nothing else.
bool ZahlBisLesen(const char* text, unsigned hoechstens, unsigned* ziel) {
    unsigned wert = 0;
    if (!*text) return false;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || wert > hoechstens) return false;
        wert = wert * 10 + static_cast<unsigned>(*p - '0');
    }
    if (wert > hoechstens) return false;
    *ziel = wert;
    return true;
}

// --pace: whole milliseconds, up to a minute between two keys.
bool TaktLesen(const char* text, unsigned* ziel) {
    return ZahlBisLesen(text, 60000, ziel);
}

int Tasten(Befehlszeile* bz, const MitWertOption& option, const char* wert) {
    std::string fehler;
    if (option.art == Wert::tasten) {
        if (!tastenfolge_aufloesen(wert, false, &bz->tasten, &fehler))
            return Bedienfehler("bad --keys: %s", fehler.c_str());
        return weiter;
    }
    if (!tastenfolge_datei_lesen(wert, &bz->tasten, &fehler))
        return Bedienfehler("bad --keys-file %s: %s", wert, fehler.c_str());
    bz->dateien.push_back({option.name, wert, DateiArt::eingabe});
    return weiter;
}

// An option with an argument: weiter, or the exit status.
int MitWert(Befehlszeile* bz, const MitWertOption& option, const char* wert) {
    if (option.art == Wert::skalierung) {
        if (!SkalierungLesen(wert, &bz->fenster.skalierung))
            return Bedienfehler("--scale needs a whole number from 1 to 16, not '%s'", wert);
        Merken(&bz->nur_fenster, option.name);
        return weiter;
    }
    if (option.art == Wert::tasten || option.art == Wert::tastendatei) return Tasten(bz, option, wert);
    Merken(&bz->nur_headless, option.name);
    if (option.art == Wert::takt) {
        if (!TaktLesen(wert, &bz->takt_ms))
            return Bedienfehler("--pace needs a whole number of milliseconds up to 60000, not '%s'",
                                wert);
        return weiter;
    }
    if (option.art == Wert::gif_mal) {
        if (bz->gif_mal_gegeben) return Bedienfehler("--gif-loop is given twice");
        bz->gif_mal_gegeben = true;
        if (!ZahlBisLesen(wert, gif_mal_hoechstens, &bz->maschine.gif_mal))
            return Bedienfehler("--gif-loop needs a whole number from 0 to %u, not '%s'",
                                gif_mal_hoechstens, wert);
        return weiter;
    }
    std::string& ziel = bz->maschine.*option.feld;
    // A second one would quietly win over the first.
    if (!ziel.empty()) return Bedienfehler("%s is given twice", option.name);
    ziel = wert;
    bz->dateien.push_back(
        {option.name, wert, option.art == Wert::bilder ? DateiArt::bilder : DateiArt::ausgabe});
    return weiter;
}

const MitWertOption* MitWertSuchen(const std::string& name) {
    for (const MitWertOption& option : mit_wert)
        if (name == option.name) return &option;
    return nullptr;
}

// "--png --text" forgot the file name: the next option is no file. A file
// or a key text of that spelling is written --png=--text.
bool SiehtAusWieOption(const MitWertOption& option, const char* wert) {
    if (wert[0] != '-' || wert[1] == '\0') return false;  // "-" is standard output
    const bool pfad = option.feld || option.art == Wert::tastendatei;
    return pfad || wert[1] == '-';
}

// --help and --version: 0, or 1 when standard output did not take the text
// (a full disk, a closed pipe).
int Ausgeben(const char* text) {
    errno = 0;
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "zyklor: cannot write to standard output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return 1;
}

// A switch: weiter, or the exit status.
int Schalter(Befehlszeile* bz, const char* name) {
    if (Gleich(name, "--help") || Gleich(name, "-h")) return Ausgeben(hilfe);
    if (Gleich(name, "--version")) return Ausgeben(plat_version);
    if (Gleich(name, "--headless")) {
        bz->headless = true;
    } else if (Gleich(name, "--no-graphics")) {
        bz->maschine.keine_grafik = true;
        Merken(&bz->nur_headless, "--no-graphics");
    } else if (Gleich(name, "--light")) {
        bz->maschine.hell = true;
        Merken(&bz->nur_headless, "--light");
    } else if (Gleich(name, "--gif-from-run")) {
        bz->maschine.gif_ab_lauf = true;
        Merken(&bz->nur_headless, "--gif-from-run");
    } else if (Gleich(name, "--until-end")) {
        bz->maschine.bis_zum_ende = true;
        Merken(&bz->nur_headless, "--until-end");
    } else if (Gleich(name, "--csv-de")) {
        bz->maschine.csv_de = true;
        Merken(&bz->nur_headless, "--csv-de");
    } else if (Gleich(name, "--fullscreen")) {
        bz->fenster.vollbild = true;
        Merken(&bz->nur_fenster, "--fullscreen");
    } else if (Gleich(name, "--overwrite-frames")) {
        bz->maschine.frames_ueberschreiben = true;
        Merken(&bz->nur_headless, "--overwrite-frames");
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
    const size_t gleich = name.find('=');
    if (name.rfind("--", 0) == 0 && gleich != std::string::npos) {
        wert = argv[*i] + gleich + 1;  // --option=value
        name.resize(gleich);
    }
    if (const MitWertOption* option = MitWertSuchen(name)) {
        if (!wert && *i + 1 >= argc) return Bedienfehler("%s needs an argument", option->name);
        if (!wert) {
            wert = argv[++*i];
            if (SiehtAusWieOption(*option, wert))
                return Bedienfehler(
                    "%s needs an argument, not the option '%s' (for a name that "
                    "begins with '-', write %s=%s)",
                    option->name, wert, option->name, wert);
        }
        // Only the keys may be empty: an empty name would quietly write nothing.
        if (!*wert && option->art != Wert::tasten)
            return Bedienfehler("%s needs an argument", option->name);
        return MitWert(bz, *option, wert);
    }
    if (wert) return Bedienfehler("%s takes no argument", name.c_str());
    return Schalter(bz, argv[*i]);
}

// No file used twice, and a frames folder without frames of an earlier run.
int DateienPruefen(Befehlszeile* bz) {
    const HeadlessOptionen& m = bz->maschine;
    std::string fehler;
    if (m.frames_ueberschreiben && m.frames.empty())
        return Bedienfehler("--overwrite-frames needs --frames");
    if (!kollisionen_finden(bz->dateien, &fehler)) return Bedienfehler("%s", fehler.c_str());
    if (m.frames.empty()) return weiter;
    const int status = bilder_ordner_vorbereiten(m.frames, m.frames_ueberschreiben, &fehler);
    if (status == 0) return weiter;
    std::fprintf(stderr, "zyklor: %s\n", fehler.c_str());
    return status;
}

// Reads all arguments: weiter when the program is to run, else the exit status.
int Lesen(int argc, char** argv, Befehlszeile* bz) {
    for (int i = 1; i < argc; ++i) {
        const int status = Argument(argc, argv, &i, bz);
        if (status != weiter) return status;
    }
    if (!bz->headless && bz->nur_headless)
        return Bedienfehler("%s works only with --headless", bz->nur_headless);
    if (bz->headless && bz->nur_fenster)
        return Bedienfehler("%s is for the window, not for --headless", bz->nur_fenster);
    const HeadlessOptionen& m = bz->maschine;
    if (m.hell && m.png.empty() && m.frames.empty() && m.gif.empty() && m.svg.empty())
        return Bedienfehler("--light colours only pictures: give --png, --frames, --gif or --svg");
    if (m.gif.empty() && (m.gif_ab_lauf || bz->gif_mal_gegeben))
        return Bedienfehler("%s needs --gif", m.gif_ab_lauf ? "--gif-from-run" : "--gif-loop");
    if (m.csv_de && m.werte.empty())
        return Bedienfehler("--csv-de formats only tables: give --values");
    return DateienPruefen(bz);
}

int FensterOeffnen(const FensterOptionen& optionen) {
#ifdef ZYKLOR_MIT_SDL
    const Backend* fenster = fenster_laden(optionen);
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
    signale_einrichten();  // before the window: SDL then keeps its own handlers out
    kon_zuruecksetzen();
    gr_zuruecksetzen();
    skript_setzen(bz.tasten, bz.takt_ms);
    if (bz.headless) {
        bz.maschine.tasten_enden_gehalten =
            !bz.tasten.empty() && bz.tasten.back().art == TastenSchritt::halten_ms;
        const Backend* maschine = headless_backend_oeffnen(bz.maschine);
        if (!maschine) return 1;
        backend_setzen(maschine);
        return weiter;
    }
    return FensterOeffnen(bz.fenster);
}

// Only the page makes links.
void plat_einstellungen_geber_setzen(EinstellungenGeber) {}
