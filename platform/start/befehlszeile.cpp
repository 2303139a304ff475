// The command line: the options, their values, and what goes together.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "ausgaben/gif.h"
#include "start_intern.h"
#include "tasten/tastenskript.h"
#include "version.h"

int Bedienfehler(const char* format, ...) {
    std::fputs("zyklor: ", stderr);
    va_list argumente;
    va_start(argumente, format);
    std::vfprintf(stderr, format, argumente);
    va_end(argumente);
    std::fputs("\n", stderr);
    return status_bedienfehler;
}

namespace {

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

// A switch: weiter, or the exit status.
int Schalter(Befehlszeile* bz, const char* name) {
    if (Gleich(name, "--help") || Gleich(name, "-h")) return TextAusgeben(plat_hilfe);
    if (Gleich(name, "--version")) return TextAusgeben(plat_version);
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

// The diagram takes only the picture outputs and its tables; ITEMS is checked
// by the diagram itself.
int FeigenbaumPruefen(const Befehlszeile& bz, const FeigenbaumLauf* feigenbaum_lauf) {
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

}  // namespace

int BefehlszeileLesen(int argc, char** argv, const FeigenbaumLauf* feigenbaum_lauf,
                      Befehlszeile* bz) {
    for (int i = 1; i < argc; ++i) {
        const int status = Argument(argc, argv, &i, bz);
        if (status != weiter) return status;
    }
    if (const int status = FeigenbaumPruefen(*bz, feigenbaum_lauf); status != weiter)
        return status;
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
