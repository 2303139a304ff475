// The choice of backend: the headless machine, the diagram on it, or the
// window; and the hooks the program hands down.
#include "start/start.h"

#include <cstdio>
#include <string>
#include <utility>

#include "ausgaben/csv.h"
#include "ausgaben/datei.h"
#include "ausgaben/fortschritt.h"
#include "ausgaben/werte.h"
#include "fenster_laden.h"
#include "grafik/grafik.h"
#include "headless/headless.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/uhr.h"
#include "signale.h"
#include "start_intern.h"
#include "tasten/tastenskript.h"

namespace {

const FeigenbaumLauf* feigenbaum_lauf = nullptr;
SprachWahl sprachwahl = nullptr;

int FensterOeffnen(const FensterOptionen& optionen) {
#ifdef ZYKLOR_MIT_SDL
    const Backend* fenster = fenster_laden(optionen);
    if (!fenster) return 1;
    backend_setzen(fenster);
    return weiter;
#else
    (void)optionen;
    std::fputs(Sprachlich("zyklor: built without the window; run it with --headless\n",
                          "zyklor: ohne Fenster gebaut; mit --headless starten\n"),
               stderr);
    return 1;
#endif
}

}  // namespace

int plat_start(int argc, char** argv) {
    datei_standard_sichern();  // before any file is opened
    Befehlszeile bz;
    const int status = BefehlszeileLesen(argc, argv, feigenbaum_lauf, &bz);
    if (status != weiter) return status;
    datei_platzpruefung_setzen(!bz.platz_egal);
    werte_grenze_setzen(bz.lange_tabelle, bz.sprache == "en");
    // In every run anew, before the diagram or the menu draws a text.
    if (sprachwahl) sprachwahl(bz.sprache.c_str());
    signale_einrichten();  // before the window: SDL then keeps its own handlers out
    if (bz.headless) fortschritt_terminal_einschalten();
    kon_zuruecksetzen();
    gr_zuruecksetzen();
    uhr_zuruecksetzen();  // before the script, which times its keys on the clock
    const bool tasten_enden_gehalten =
        !bz.tasten.empty() && bz.tasten.back().art == TastenSchritt::halten_ms;
    skript_setzen(std::move(bz.tasten), bz.takt_ms);
    if (bz.mit_feigenbaum && bz.headless) {
        // The diagram's values instead of the runs' table.
        FeigenbaumTabellen tabellen;
        tabellen.werte = bz.maschine.werte;
        tabellen.gezaehlt = bz.gezaehlt;
        tabellen.lyapunov = bz.lyapunov;
        tabellen.bifurkationen = bz.bifurkationen;
        tabellen.csv_de = bz.maschine.csv_de;
        tabellen.lange_tabelle = bz.lange_tabelle;
        tabellen.png = bz.maschine.png;
        tabellen.svg = bz.maschine.svg;
        tabellen.hell = bz.maschine.hell;
        tabellen.bild_breite = bz.bild_breite;
        tabellen.bild_hoehe = bz.bild_hoehe;
        bz.maschine.werte.clear();
        bz.maschine.png.clear();
        bz.maschine.svg.clear();
        const Backend* maschine = headless_backend_oeffnen(bz.maschine);
        if (!maschine) return 1;
        backend_setzen(maschine);
        const int ergebnis = feigenbaum_lauf->zeichnen(bz.feigenbaum, tabellen);
        if (ergebnis == 0) plat_ende();
        return ergebnis;
    }
    if (bz.headless) {
        bz.maschine.tasten_enden_gehalten = tasten_enden_gehalten;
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
