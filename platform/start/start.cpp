// The command line and the choice of backend.
#include "start/start.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ausgaben/bilder.h"
#include "ausgaben/datei.h"
#include "ausgaben/gif.h"
#include "ausgaben/kollisionen.h"
#include "ausgaben/wav.h"
#include "fenster_laden.h"
#include "grafik/grafik.h"
#include "headless/headless.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/uhr.h"
#include "signale.h"
#include "tasten/tastenskript.h"
#include "version.h"

namespace fs = std::filesystem;

namespace {

constexpr int status_bedienfehler = 2;

// The help names the limits as numbers: tied to their constants here.
static_assert(fenster_skalierung_hoechstens == 16, "--help says \"1 to 16\"");
static_assert(tasten_datei_grenze == size_t{4} << 20, "--help says \"at most 4 MiB\"");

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
    "  In the window, Alt+Enter switches full screen on and off, Ctrl+F5 saves\n"
    "  the screen as zyklor-0001.png (then 0002, ...) in the current folder, and F12\n"
    "  switches between the program and its Feigenbaum diagram (the program waits\n"
    "  where it was). In the diagram: drag to zoom, Backspace back, Home the first\n"
    "  range, V/v and P/p twice or half the transient and the points, Enter or a\n"
    "  double click takes the parameter under the pointer into the menu.\n"
    "  --feigenbaum [ITEMS]  open on the diagram (ITEMS as below; without it, from\n"
    "                    the program's settings)\n"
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
    "                    (with --feigenbaum: param,x, one line per plotted value)\n"
    "  --csv-de          the CSV for German spreadsheets: ';' between fields, ',' as\n"
    "                    decimal mark, a UTF-8 byte order mark\n"
    "  --until-end       stop when the first run ends, before \"Fertig!\": the outputs\n"
    "                    show the finished picture\n"
    "  --light           print colours (white paper, dark ink) in the PNGs, --gif and --svg\n"
    "  --no-graphics     a PC without a graphics adapter\n"
    "  --feigenbaum ITEMS  instead of the program, the Feigenbaum diagram and the\n"
    "                    Lyapunov exponent, for --png, --svg, --values, --lyapunov\n"
    "                    and --light; ITEMS are name=value,... of map (1, 2), param\n"
    "                    (a, b), from, to, ymin, ymax, start, transient, points,\n"
    "                    a, b, width, height, each optional (defaults: man zyklor)\n"
    "  --lyapunov FILE   with --feigenbaum: the exponent of every column as CSV:\n"
    "                    param,lyapunov\n"
    "  --no-space-check  run even when --wav does not fit its disk at the script's length,\n"
    "                    or --values at a run's number of steps\n"
    "Each output is written whole or not at all; FILE - is standard output, and so\n"
    "are /dev/stdout and /dev/fd/N (written as they stand, >> appends). A link is\n"
    "followed, never replaced; a write-protected file is refused. Every output is\n"
    "checked before the run, and one that cannot write (a full disk, a closed pipe)\n"
    "stops the run with status 1. A WAV holds at most 4 GiB (13.5 hours). Two\n"
    "options on one file or one terminal are refused. In the window, keys typed\n"
    "while the script runs wait until it has been typed.\n"
    "\n"
    "Both:\n"
    "  --lang LANG       the language of the screens: de (German, the default) or en\n"
    "                    (English); the keys are the same in both\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and the licences and exit\n";

struct Befehlszeile {
    bool headless = false;
    Tastenfolge tasten;
    unsigned takt_ms = 0;  // --pace
    bool takt_gegeben = false;
    bool platz_egal = false;  // --no-space-check
    HeadlessOptionen maschine;
    FensterOptionen fenster;
    const char* nur_headless = nullptr;  // first headless option given
    const char* nur_fenster = nullptr;   // first window option given
    bool gif_mal_gegeben = false;        // --gif-loop
    std::vector<DateiNutzung> dateien;   // every file an option reads or writes
    std::vector<std::string> genannt;    // every option given, by name
    bool mit_feigenbaum = false;         // --feigenbaum
    bool feigenbaum_gegeben = false;     // with ITEMS (in the window it may be left out)
    std::string feigenbaum;              // its ITEMS
    std::string lyapunov;                // --lyapunov
    bool sprache_gegeben = false;        // --lang
    std::string sprache = "de";
};

const FeigenbaumLauf* feigenbaum_lauf = nullptr;
SprachWahl sprachwahl = nullptr;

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

// --scale: a whole number from 1 to fenster_skalierung_hoechstens, nothing else.
bool SkalierungLesen(const char* text, int* ziel) {
    int wert = 0;
    if (!*text) return false;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || wert > fenster_skalierung_hoechstens) return false;
        wert = wert * 10 + (*p - '0');
    }
    if (wert < 1 || wert > fenster_skalierung_hoechstens) return false;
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
enum class Wert {
    tasten,
    tastendatei,
    ausgabe,
    bilder,
    skalierung,
    takt,
    feigenbaum,
    lyapunov,
    sprache,
    gif_mal
};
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
    {"--feigenbaum", Wert::feigenbaum, nullptr},
    {"--lyapunov", Wert::lyapunov, nullptr},
    {"--lang", Wert::sprache, nullptr},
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
    return ZahlBisLesen(text, takt_hoechstens_ms, ziel);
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

// --feigenbaum ITEMS (checked once every option is read, by the diagram
// itself) and its --lyapunov FILE.
int Feigenbaum(Befehlszeile* bz, const MitWertOption& option, const char* wert) {
    const bool lyapunov = option.art == Wert::lyapunov;
    if (lyapunov ? !bz->lyapunov.empty() : bz->mit_feigenbaum)
        return Bedienfehler("%s is given twice", option.name);
    if (!lyapunov) {
        bz->mit_feigenbaum = true;
        bz->feigenbaum_gegeben = wert != nullptr;
        if (wert) bz->feigenbaum = wert;
        return weiter;
    }
    Merken(&bz->nur_headless, option.name);
    bz->lyapunov = wert;
    bz->dateien.push_back({option.name, wert, DateiArt::ausgabe});
    return weiter;
}

// --lang: the program's languages, by their short names.
int Sprache(Befehlszeile* bz, const char* wert) {
    if (bz->sprache_gegeben) return Bedienfehler("--lang is given twice");
    bz->sprache_gegeben = true;
    if (!Gleich(wert, "de") && !Gleich(wert, "en"))
        return Bedienfehler("--lang needs de or en, not '%s'", wert);
    bz->sprache = wert;
    bz->fenster.englisch = Gleich(wert, "en");
    return weiter;
}

// An option with an argument: weiter, or the exit status.
int MitWert(Befehlszeile* bz, const MitWertOption& option, const char* wert) {
    if (option.art == Wert::sprache) return Sprache(bz, wert);
    if (option.art == Wert::skalierung) {
        if (!SkalierungLesen(wert, &bz->fenster.skalierung))
            return Bedienfehler("--scale needs a whole number from 1 to %d, not '%s'",
                                fenster_skalierung_hoechstens, wert);
        Merken(&bz->nur_fenster, option.name);
        return weiter;
    }
    if (option.art == Wert::tasten || option.art == Wert::tastendatei) return Tasten(bz, option, wert);
    if (option.art == Wert::feigenbaum || option.art == Wert::lyapunov)
        return Feigenbaum(bz, option, wert);
    Merken(&bz->nur_headless, option.name);
    if (option.art == Wert::takt) {
        // A second one would quietly win over the first, as with the outputs.
        if (bz->takt_gegeben) return Bedienfehler("%s is given twice", option.name);
        bz->takt_gegeben = true;
        if (!TaktLesen(wert, &bz->takt_ms))
            return Bedienfehler("--pace needs a whole number of milliseconds up to %u, not '%s'",
                                takt_hoechstens_ms, wert);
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
    const bool pfad = option.feld || option.art == Wert::tastendatei || option.art == Wert::lyapunov;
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
    } else if (Gleich(name, "--no-space-check")) {
        bz->platz_egal = true;
        Merken(&bz->nur_headless, "--no-space-check");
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
    bz->genannt.push_back(name);
    if (const MitWertOption* option = MitWertSuchen(name)) {
        // --feigenbaum without ITEMS: the window's view from the settings,
        // or the defaults.
        if (!wert && option->art == Wert::feigenbaum &&
            (*i + 1 >= argc || SiehtAusWieOption(*option, argv[*i + 1])))
            return Feigenbaum(bz, *option, nullptr);
        if (!wert && *i + 1 >= argc) return Bedienfehler("%s needs an argument", option->name);
        if (!wert) {
            wert = argv[++*i];
            if (SiehtAusWieOption(*option, wert))
                return Bedienfehler(
                    "%s needs an argument, not the option '%s' (for a name that "
                    "begins with '-', write %s=%s)",
                    option->name, wert, option->name, wert);
        }
        // Only the keys and ITEMS (all defaults) may be empty: an empty name
        // would quietly write nothing.
        if (!*wert && option->art != Wert::tasten && option->art != Wert::feigenbaum)
            return Bedienfehler("%s needs an argument", option->name);
        return MitWert(bz, *option, wert);
    }
    if (wert) return Bedienfehler("%s takes no argument", name.c_str());
    return Schalter(bz, argv[*i]);
}

// Something other than a folder stands at pfad.
bool IstDateiDa(const std::string& pfad) {
    std::error_code fehler;
    const fs::file_status art = fs::status(pfad, fehler);
    return fs::exists(art) && !fs::is_directory(art);
}

// An output into the frames folder, which the first frame will make: that
// folder's check stands for its own until it exists.
bool AusgabePruefen(const std::string& pfad, const std::string& bilder) {
    std::error_code fehler;
    if (!bilder.empty() && !fs::exists(bilder, fehler)) {
        fs::path ordner = fs::absolute(bilder, fehler).lexically_normal();
        if (ordner.filename().empty()) ordner = ordner.parent_path();
        if (fs::absolute(pfad, fehler).lexically_normal().parent_path() == ordner)
            return ordner_pruefen(bilder);
    }
    return datei_pruefen(pfad);
}

// No file used twice, and a frames folder without frames of an earlier run.
int DateienPruefen(Befehlszeile* bz) {
    const HeadlessOptionen& m = bz->maschine;
    std::string fehler;
    if (m.frames_ueberschreiben && m.frames.empty())
        return Bedienfehler("--overwrite-frames needs --frames");
    if (!kollisionen_finden(bz->dateien, &fehler)) return Bedienfehler("%s", fehler.c_str());
    // Every output can be written (its folder exists and takes a temporary
    // file, it is not write-protected, its descriptor is open) before the
    // first key is played, not found out at the end of a long run.
    for (const DateiNutzung& datei : bz->dateien) {
        if (datei.art == DateiArt::ausgabe && !AusgabePruefen(datei.pfad, m.frames)) return 1;
        // A file in its place is a usage error, found next.
        if (datei.art == DateiArt::bilder && !IstDateiDa(datei.pfad) && !ordner_pruefen(datei.pfad))
            return 1;
    }
    if (m.frames.empty()) return weiter;
    const int status = bilder_ordner_vorbereiten(m.frames, m.frames_ueberschreiben, &fehler);
    if (status == 0) return weiter;
    std::fprintf(stderr, "zyklor: %s\n", fehler.c_str());
    return status;
}

// The diagram takes only the picture outputs and its tables; ITEMS is checked
// by the diagram itself.
int FeigenbaumPruefen(const Befehlszeile& bz) {
    if (!bz.mit_feigenbaum) {
        if (!bz.lyapunov.empty()) return Bedienfehler("--lyapunov needs --feigenbaum");
        return weiter;
    }
    if (!feigenbaum_lauf) return Bedienfehler("--feigenbaum is not in this build");
    static const char* const dazu[] = {"--headless", "--feigenbaum", "--png",   "--svg",  "--values",
                                       "--lyapunov", "--light",      "--csv-de", "--lang"};
    // In the window the program runs behind the view: its keys and the
    // window's options go with it.
    static const char* const im_fenster[] = {"--feigenbaum", "--scale", "--fullscreen", "--mute",
                                             "--keys",       "--keys-file", "--lang"};
    for (const std::string& name : bz.genannt) {
        bool passt = false;
        if (bz.headless)
            for (const char* d : dazu) passt = passt || name == d;
        else
            for (const char* d : im_fenster) passt = passt || name == d;
        if (passt) continue;
        if (bz.headless)
            return Bedienfehler(
                "%s does not go with --feigenbaum (it takes --png, --svg, --values, --lyapunov, "
                "--light, --csv-de and --lang)",
                name.c_str());
        return Bedienfehler(
            "%s does not go with --feigenbaum in the window (it takes --scale, --fullscreen, "
            "--mute, --keys, --keys-file and --lang; the outputs need --headless)",
            name.c_str());
    }
    std::string fehler;
    if (!feigenbaum_lauf->pruefen(bz.feigenbaum, &fehler))
        return Bedienfehler("bad --feigenbaum: %s", fehler.c_str());
    return weiter;
}

// The virtual time the script takes at least: its holds, and the pace
// between its keys.
uint64_t SkriptMs(const Befehlszeile& bz) {
    uint64_t ms = 0;
    for (const TastenSchritt& schritt : bz.tasten) {
        if (schritt.art == TastenSchritt::halten_ms) ms += schritt.wert;
        if (schritt.art == TastenSchritt::taste) ms += bz.takt_ms;
    }
    return ms;
}

// The free bytes of the file system a write to pfad lands on; false where
// that is no file system (a pipe, a terminal) or cannot be found.
bool FreierPlatz(const std::string& pfad, uint64_t* frei) {
    const DateiZiel ziel = datei_ziel(pfad);
    struct statvfs info;
    if (ziel.art == DateiZiel::strom) {
        struct stat art;
        if (fstat(ziel.fd, &art) != 0 || !S_ISREG(art.st_mode) || fstatvfs(ziel.fd, &info) != 0)
            return false;
    } else if (ziel.art != DateiZiel::datei) {
        return false;
    } else {
        const size_t schraeg = ziel.pfad.rfind('/');
        const std::string ordner = schraeg == 0 ? "/" : ziel.pfad.substr(0, schraeg);
        if (statvfs(ordner.c_str(), &info) != 0) return false;
    }
    *frei = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
    return true;
}

// Before the run: a WAV longer than the format holds is refused, and one
// that would not fit its file system at the script's length (its holds and
// pace: the least the run will take) is refused unless --no-space-check.
// The other outputs grow with the run, which the script does not tell; a
// full disk stops them at once.
int PlatzPruefen(const Befehlszeile& bz) {
    const std::string& wav = bz.maschine.wav;
    if (wav.empty()) return weiter;
    const uint64_t ms = SkriptMs(bz);
    if (ms > wav_grenze_ms()) {
        std::fprintf(stderr,
                     "zyklor: --wav %s: the script's holds and pace make %.1f hours of sound, "
                     "but a WAV file holds at most 4 GiB, 13.5 hours\n",
                     wav.c_str(), static_cast<double>(ms) / 3.6e6);
        return 1;
    }
    // A script without holds or pace says nothing of the length.
    uint64_t frei = 0;
    const uint64_t noetig = wav_bytes(ms);
    if (ms == 0 || bz.platz_egal || !FreierPlatz(wav, &frei) || noetig <= frei) return weiter;
    std::fprintf(stderr,
                 "zyklor: --wav %s needs at least %.1f MB for the script's %.0f s of sound, but "
                 "its file system has %.1f MB free (--no-space-check runs it anyway)\n",
                 wav.c_str(), static_cast<double>(noetig) / 1e6, static_cast<double>(ms) / 1e3,
                 static_cast<double>(frei) / 1e6);
    return 1;
}

// Reads all arguments: weiter when the program is to run, else the exit status.
int Lesen(int argc, char** argv, Befehlszeile* bz) {
    for (int i = 1; i < argc; ++i) {
        const int status = Argument(argc, argv, &i, bz);
        if (status != weiter) return status;
    }
    if (const int status = FeigenbaumPruefen(*bz); status != weiter) return status;
    if (!bz->headless && bz->nur_headless)
        return Bedienfehler("%s works only with --headless", bz->nur_headless);
    if (bz->headless && bz->nur_fenster)
        return Bedienfehler("%s is for the window, not for --headless", bz->nur_fenster);
    const HeadlessOptionen& m = bz->maschine;
    if (m.hell && m.png.empty() && m.frames.empty() && m.gif.empty() && m.svg.empty())
        return Bedienfehler("--light colours only pictures: give --png, --frames, --gif or --svg");
    if (m.gif.empty() && (m.gif_ab_lauf || bz->gif_mal_gegeben))
        return Bedienfehler("%s needs --gif", m.gif_ab_lauf ? "--gif-from-run" : "--gif-loop");
    if (m.csv_de && m.werte.empty() && bz->lyapunov.empty())
        return Bedienfehler("--csv-de formats only tables: give --values or --lyapunov");
    const int status = DateienPruefen(bz);
    return status == weiter ? PlatzPruefen(*bz) : status;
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
    datei_standard_sichern();  // before any file is opened
    Befehlszeile bz;
    const int status = Lesen(argc, argv, &bz);
    if (status != weiter) return status;
    datei_platzpruefung_setzen(!bz.platz_egal);
    // In every run anew, before the diagram or the menu draws a text.
    if (sprachwahl) sprachwahl(bz.sprache.c_str());
    signale_einrichten();  // before the window: SDL then keeps its own handlers out
    kon_zuruecksetzen();
    gr_zuruecksetzen();
    uhr_zuruecksetzen();  // before the script, which times its keys on the clock
    skript_setzen(bz.tasten, bz.takt_ms);
    if (bz.mit_feigenbaum && bz.headless) {
        // The diagram's values instead of the runs' table.
        const std::string werte = bz.maschine.werte;
        bz.maschine.werte.clear();
        const Backend* maschine = headless_backend_oeffnen(bz.maschine);
        if (!maschine) return 1;
        backend_setzen(maschine);
        const int ergebnis =
            feigenbaum_lauf->zeichnen(bz.feigenbaum, werte, bz.lyapunov, bz.maschine.csv_de);
        if (ergebnis == 0) plat_ende();
        return ergebnis;
    }
    if (bz.headless) {
        bz.maschine.tasten_enden_gehalten =
            !bz.tasten.empty() && bz.tasten.back().art == TastenSchritt::halten_ms;
        const Backend* maschine = headless_backend_oeffnen(bz.maschine);
        if (!maschine) return 1;
        backend_setzen(maschine);
        return weiter;
    }
    if (feigenbaum_lauf) bz.fenster.sicht = feigenbaum_lauf->fenster;
    bz.fenster.sicht_zuerst = bz.mit_feigenbaum;
    if (bz.feigenbaum_gegeben) bz.fenster.sicht_vorgabe = bz.feigenbaum.c_str();
    return FensterOeffnen(bz.fenster);
}

// Only the page makes links.
void plat_einstellungen_geber_setzen(EinstellungenGeber) {}

void plat_feigenbaum_setzen(const FeigenbaumLauf* lauf) {
    feigenbaum_lauf = lauf;
}

void plat_sprachwahl_setzen(SprachWahl wahl) {
    sprachwahl = wahl;
}
