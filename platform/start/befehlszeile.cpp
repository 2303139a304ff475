// The command line: the options, their values, and what goes together.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ausgaben/gif.h"
#include "start_intern.h"
#include "tasten/tastenskript.h"
#include "version.h"

namespace {

bool Gleich(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// --scale: a whole number from 1 to hoechstens, nothing else.
bool SkalierungLesen(const char* text, int hoechstens, int* ziel) {
    int wert = 0;
    if (!*text) return false;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || wert > hoechstens) return false;
        wert = wert * 10 + (*p - '0');
    }
    if (wert < 1 || wert > hoechstens) return false;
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
    gezaehlt,
    bifurkationen,
    sprache,
    gif_mal,
    groesse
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
    {"--values-counted", Wert::gezaehlt, nullptr},
    {"--bifurcations", Wert::bifurkationen, nullptr},
    {"--lang", Wert::sprache, nullptr},
    {"--gif-loop", Wert::gif_mal, nullptr},
    {"--size", Wert::groesse, nullptr},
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
        bz->tasten_bytes += std::strlen(wert);
        if (bz->tasten_bytes > tasten_datei_grenze)
            return Bedienfehler(Sprachlich("bad --keys: %s", "ung\u00fcltiges --keys: %s"),
                                tasten_zu_viele(bz->tasten_bytes, true).c_str());
        if (!tastenfolge_aufloesen(wert, false, &bz->tasten, &fehler))
            return Bedienfehler(Sprachlich("bad --keys: %s", "ung\u00fcltiges --keys: %s"),
                                fehler.c_str());
        return weiter;
    }
    if (!tastenfolge_datei_lesen(wert, &bz->tasten, &bz->tasten_bytes, &fehler))
        return Bedienfehler(
            Sprachlich("bad --keys-file %s: %s", "ung\u00fcltige --keys-file %s: %s"), wert,
            fehler.c_str());
    bz->dateien.push_back({option.name, wert, DateiArt::eingabe});
    return weiter;
}

// --feigenbaum ITEMS (checked once every option is read, by the diagram
// itself) and its --lyapunov FILE, --values-counted FILE and
// --bifurcations FILE.
int Feigenbaum(Befehlszeile* bz, const MitWertOption& option, const char* wert) {
    const bool lyapunov = option.art == Wert::lyapunov;
    if (option.art == Wert::gezaehlt || option.art == Wert::bifurkationen) {
        std::string& ziel = option.art == Wert::gezaehlt ? bz->gezaehlt : bz->bifurkationen;
        if (!ziel.empty())
            return Bedienfehler(Sprachlich("%s is given twice", "%s ist zweimal angegeben"),
                                option.name);
        Merken(&bz->nur_headless, option.name);
        ziel = wert;
        bz->dateien.push_back({option.name, wert, DateiArt::ausgabe});
        return weiter;
    }
    if (lyapunov ? !bz->lyapunov.empty() : bz->mit_feigenbaum)
        return Bedienfehler(Sprachlich("%s is given twice", "%s ist zweimal angegeben"),
                            option.name);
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
    if (bz->sprache_gegeben)
        return Bedienfehler(Sprachlich("--lang is given twice", "--lang ist zweimal angegeben"));
    bz->sprache_gegeben = true;
    if (!Gleich(wert, "de") && !Gleich(wert, "en"))
        return Bedienfehler(
            Sprachlich("--lang needs de or en, not '%s'", "--lang braucht de oder en, nicht '%s'"),
            wert);
    bz->sprache = wert;
    bz->fenster.englisch = Gleich(wert, "en");
    return weiter;
}

// --size WxH: the diagram's picture, each side a whole number of pixels
// from feigenbaum_bild_kleinst to feigenbaum_bild_groesst.
constexpr unsigned bild_kleinst = 320, bild_groesst = 8192;
int Groesse(Befehlszeile* bz, const char* wert) {
    if (bz->groesse_gegeben)
        return Bedienfehler(Sprachlich("--size is given twice", "--size ist zweimal angegeben"));
    bz->groesse_gegeben = true;
    const char* mal = std::strchr(wert, 'x');
    unsigned breite = 0, hoehe = 0;
    if (!mal || !ZahlBisLesen(std::string(wert, mal).c_str(), bild_groesst, &breite) ||
        !ZahlBisLesen(mal + 1, bild_groesst, &hoehe) || breite < bild_kleinst ||
        hoehe < bild_kleinst)
        return Bedienfehler(
            Sprachlich("--size needs WIDTHxHEIGHT in pixels, each a whole number from %u to %u, "
                       "not '%s'",
                       "--size braucht BREITExH\u00d6HE in Pixeln, jede eine ganze Zahl von %u bis "
                       "%u, nicht '%s'"),
            bild_kleinst, bild_groesst, wert);
    bz->bild_breite = static_cast<int32_t>(breite);
    bz->bild_hoehe = static_cast<int32_t>(hoehe);
    return weiter;
}

// An option with an argument: weiter, or the exit status.
int MitWert(Befehlszeile* bz, const MitWertOption& option, const char* wert) {
    if (option.art == Wert::sprache) return Sprache(bz, wert);
    if (option.art == Wert::groesse) return Groesse(bz, wert);
    if (option.art == Wert::skalierung) {
        // The window's, or the headless pictures': told apart once all is read.
        bz->skalierungen.push_back(wert);
        return weiter;
    }
    if (option.art == Wert::tasten || option.art == Wert::tastendatei)
        return Tasten(bz, option, wert);
    if (option.art == Wert::feigenbaum || option.art == Wert::lyapunov ||
        option.art == Wert::gezaehlt || option.art == Wert::bifurkationen)
        return Feigenbaum(bz, option, wert);
    Merken(&bz->nur_headless, option.name);
    if (option.art == Wert::takt) {
        // A second one would quietly win over the first, as with the outputs.
        if (bz->takt_gegeben)
            return Bedienfehler(Sprachlich("%s is given twice", "%s ist zweimal angegeben"),
                                option.name);
        bz->takt_gegeben = true;
        if (!TaktLesen(wert, &bz->takt_ms))
            return Bedienfehler(
                Sprachlich("--pace needs a whole number of milliseconds up to %u, not '%s'",
                           "--pace braucht eine ganze Zahl Millisekunden bis %u, nicht '%s'"),
                takt_hoechstens_ms, wert);
        return weiter;
    }
    if (option.art == Wert::gif_mal) {
        if (bz->gif_mal_gegeben)
            return Bedienfehler(
                Sprachlich("--gif-loop is given twice", "--gif-loop ist zweimal angegeben"));
        bz->gif_mal_gegeben = true;
        if (!ZahlBisLesen(wert, gif_mal_hoechstens, &bz->maschine.gif_mal))
            return Bedienfehler(
                Sprachlich("--gif-loop needs a whole number from 0 to %u, not '%s'",
                           "--gif-loop braucht eine ganze Zahl von 0 bis %u, nicht '%s'"),
                gif_mal_hoechstens, wert);
        return weiter;
    }
    std::string& ziel = bz->maschine.*option.feld;
    // A second one would quietly win over the first.
    if (!ziel.empty())
        return Bedienfehler(Sprachlich("%s is given twice", "%s ist zweimal angegeben"),
                            option.name);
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
    const bool pfad = option.feld || option.art == Wert::tastendatei ||
                      option.art == Wert::lyapunov || option.art == Wert::gezaehlt ||
                      option.art == Wert::bifurkationen;
    return pfad || wert[1] == '-';
}

// A switch: weiter, or the exit status.
int Schalter(Befehlszeile* bz, const char* name) {
    if (Gleich(name, "--help") || Gleich(name, "-h"))
        return TextAusgeben(plat_hilfe(MeldungenAufDeutsch()).c_str());
    if (Gleich(name, "--version")) return TextAusgeben(plat_version);
    if (Gleich(name, "--headless")) {
        bz->headless = true;
    } else if (Gleich(name, "--no-graphics")) {
        bz->maschine.keine_grafik = true;
        Merken(&bz->nur_headless, "--no-graphics");
    } else if (Gleich(name, "--light")) {
        bz->maschine.hell = true;
        Merken(&bz->nur_headless, "--light");
    } else if (Gleich(name, "--from-run") || Gleich(name, "--gif-from-run")) {
        bz->maschine.ab_lauf = true;
        bz->ab_lauf_name = Gleich(name, "--from-run") ? "--from-run" : "--gif-from-run";
        Merken(&bz->nur_headless, bz->ab_lauf_name);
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
    } else if (Gleich(name, "--long-table")) {
        bz->lange_tabelle = true;
        Merken(&bz->nur_headless, "--long-table");
    } else if (Gleich(name, "--no-space-check")) {
        bz->platz_egal = true;
        Merken(&bz->nur_headless, "--no-space-check");
    } else if (Gleich(name, "--mute")) {
        bz->fenster.stumm = true;
        Merken(&bz->nur_fenster, "--mute");
    } else {
        return Bedienfehler(
            Sprachlich("unknown option '%s' (see --help)", "unbekannte Option '%s' (siehe --help)"),
            name);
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
        if (!wert && *i + 1 >= argc)
            return Bedienfehler(Sprachlich("%s needs an argument", "%s braucht ein Argument"),
                                option->name);
        if (!wert) {
            wert = argv[++*i];
            if (SiehtAusWieOption(*option, wert))
                return Bedienfehler(
                    Sprachlich("%s needs an argument, not the option '%s' (for a name that "
                               "begins with '-', write %s=%s)",
                               "%s braucht ein Argument, nicht die Option '%s' (f\u00fcr einen "
                               "Namen, der mit '-' beginnt, %s=%s schreiben)"),
                    option->name, wert, option->name, wert);
        }
        // Only the keys and ITEMS (all defaults) may be empty: an empty name
        // would quietly write nothing.
        if (!*wert && option->art != Wert::tasten && option->art != Wert::feigenbaum)
            return Bedienfehler(Sprachlich("%s needs an argument", "%s braucht ein Argument"),
                                option->name);
        return MitWert(bz, *option, wert);
    }
    if (wert)
        return Bedienfehler(Sprachlich("%s takes no argument", "%s nimmt kein Argument"),
                            name.c_str());
    return Schalter(bz, argv[*i]);
}

// The diagram takes only the picture outputs and its tables; ITEMS is checked
// by the diagram itself.
int FeigenbaumPruefen(const Befehlszeile& bz, const FeigenbaumLauf* feigenbaum_lauf) {
    if (!bz.mit_feigenbaum) {
        if (!bz.lyapunov.empty())
            return Bedienfehler(
                Sprachlich("--lyapunov needs --feigenbaum", "--lyapunov braucht --feigenbaum"));
        if (!bz.gezaehlt.empty())
            return Bedienfehler(Sprachlich("--values-counted needs --feigenbaum",
                                           "--values-counted braucht --feigenbaum"));
        if (!bz.bifurkationen.empty())
            return Bedienfehler(Sprachlich("--bifurcations needs --feigenbaum",
                                           "--bifurcations braucht --feigenbaum"));
        if (bz.groesse_gegeben)
            return Bedienfehler(Sprachlich("--size is the size of the --feigenbaum picture: it "
                                           "needs --feigenbaum and --headless",
                                           "--size ist die Gr\u00f6\u00dfe des Bildes von "
                                           "--feigenbaum: es braucht --feigenbaum und --headless"));
        return weiter;
    }
    if (!feigenbaum_lauf)
        return Bedienfehler(Sprachlich("--feigenbaum is not in this build",
                                       "--feigenbaum ist in diesem Build nicht enthalten"));
    static const char* const dazu[] = {"--headless",       "--feigenbaum", "--png",
                                       "--svg",            "--values",     "--lyapunov",
                                       "--light",          "--csv-de",     "--lang",
                                       "--values-counted", "--long-table", "--no-space-check",
                                       "--bifurcations",   "--size"};
    // In the window the program runs behind the view: its keys and the
    // window's options go with it.
    static const char* const im_fenster[] = {
        "--feigenbaum", "--scale", "--fullscreen", "--mute", "--keys", "--keys-file", "--lang"};
    for (const std::string& name : bz.genannt) {
        bool passt = false;
        if (bz.headless)
            for (const char* d : dazu) passt = passt || name == d;
        else
            for (const char* d : im_fenster) passt = passt || name == d;
        if (passt) continue;
        if (bz.headless)
            return Bedienfehler(
                Sprachlich("%s does not go with --feigenbaum (it takes --png, --svg, --size, "
                           "--values, --lyapunov, --values-counted, --bifurcations, --light, "
                           "--csv-de, --long-table, --no-space-check and --lang)",
                           "%s geht nicht mit --feigenbaum (es nimmt --png, --svg, --size, "
                           "--values, --lyapunov, --values-counted, --bifurcations, --light, "
                           "--csv-de, --long-table, --no-space-check und --lang)"),
                name.c_str());
        return Bedienfehler(
            Sprachlich("%s does not go with --feigenbaum in the window (it takes --scale, "
                       "--fullscreen, --mute, --keys, --keys-file and --lang; the outputs need "
                       "--headless)",
                       "%s geht nicht mit --feigenbaum im Fenster (es nimmt --scale, "
                       "--fullscreen, --mute, --keys, --keys-file und --lang; die Ausgaben "
                       "brauchen --headless)"),
            name.c_str());
    }
    std::string fehler;
    if (!feigenbaum_lauf->pruefen(bz.feigenbaum, &fehler))
        return Bedienfehler(Sprachlich("bad --feigenbaum: %s", "ung\u00fcltiges --feigenbaum: %s"),
                            fehler.c_str());
    return weiter;
}

// --scale: in the window its magnification; headless that of the pictures,
// to headless_skalierung_hoechstens.
// A later one wins, as it always did in the window.
int SkalierungPruefen(Befehlszeile* bz) {
    for (const char* text : bz->skalierungen) {
        if (!bz->headless) {
            if (!SkalierungLesen(text, fenster_skalierung_hoechstens, &bz->fenster.skalierung))
                return Bedienfehler(
                    Sprachlich("--scale needs a whole number from 1 to %d, not '%s'",
                               "--scale braucht eine ganze Zahl von 1 bis %d, nicht '%s'"),
                    fenster_skalierung_hoechstens, text);
            Merken(&bz->nur_fenster, "--scale");
        } else if (!SkalierungLesen(text, headless_skalierung_hoechstens,
                                    &bz->maschine.skalierung)) {
            return Bedienfehler(
                Sprachlich("--scale with --headless magnifies the pictures: it needs a whole "
                           "number from 1 to %d, not '%s'",
                           "--scale mit --headless vergr\u00f6\u00dfert die Bilder: es braucht eine "
                           "ganze Zahl von 1 bis %d, nicht '%s'"),
                headless_skalierung_hoechstens, text);
        }
    }
    return weiter;
}

}  // namespace

int BefehlszeileLesen(int argc, char** argv, const FeigenbaumLauf* feigenbaum_lauf,
                      Befehlszeile* bz) {
    MeldungenSpracheSetzen(MeldungenDeutsch(argc, argv));
    for (int i = 1; i < argc; ++i) {
        const int status = Argument(argc, argv, &i, bz);
        if (status != weiter) return status;
    }
    if (const int status = FeigenbaumPruefen(*bz, feigenbaum_lauf); status != weiter)
        return status;
    if (const int status = SkalierungPruefen(bz); status != weiter) return status;
    if (!bz->headless && bz->nur_headless)
        return Bedienfehler(
            Sprachlich("%s works only with --headless", "%s geht nur mit --headless"),
            bz->nur_headless);
    if (bz->headless && bz->nur_fenster)
        return Bedienfehler(Sprachlich("%s is for the window, not for --headless",
                                       "%s ist f\u00fcr das Fenster, nicht f\u00fcr --headless"),
                            bz->nur_fenster);
    const HeadlessOptionen& m = bz->maschine;
    if (m.hell && m.png.empty() && m.frames.empty() && m.gif.empty() && m.svg.empty())
        return Bedienfehler(
            Sprachlich("--light colours only pictures: give --png, --frames, --gif or --svg",
                       "--light f\u00e4rbt nur Bilder: --png, --frames, --gif oder --svg angeben"));
    if (m.ab_lauf && m.gif.empty() && m.wav.empty() && m.sound_log.empty() && m.frames.empty())
        return Bedienfehler(Sprachlich("%s needs --gif, --wav, --sound-log or --frames",
                                       "%s braucht --gif, --wav, --sound-log oder --frames"),
                            bz->ab_lauf_name);
    if (m.gif.empty() && bz->gif_mal_gegeben)
        return Bedienfehler(Sprachlich("--gif-loop needs --gif", "--gif-loop braucht --gif"));
    if (m.csv_de && m.werte.empty() && bz->lyapunov.empty() && bz->gezaehlt.empty() &&
        bz->bifurkationen.empty())
        return Bedienfehler(
            Sprachlich("--csv-de formats only tables: give --values or --lyapunov",
                       "--csv-de formatiert nur Tabellen: --values oder --lyapunov angeben"));
    if (bz->lange_tabelle && m.werte.empty() && bz->gezaehlt.empty())
        return Bedienfehler(
            Sprachlich("--long-table is for tables: give --values or --values-counted",
                       "--long-table ist f\u00fcr Tabellen: --values oder --values-counted "
                       "angeben"));
    const int status = DateienPruefen(bz);
    return status == weiter ? PlatzPruefen(*bz) : status;
}
