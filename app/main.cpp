// Zyklor: iteration of one-dimensional real maps.
#include "app/einstellungen_tasten.h"
#include "app/feigenbaum_fenster.h"
#include "app/menue.h"
#include "einstellungen/einstellungen.h"
#ifndef __EMSCRIPTEN__
#include "feigenbaum/feigenbaum_lauf.h"
#endif
#include "maschine/backend.h"
#include "start/start.h"
#include "texte/texte.h"

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    static const FeigenbaumLauf feigenbaum = {FeigenbaumPruefen, FeigenbaumHeadless,
                                              &feigenbaum_fenster};
#else
    // The page has no command line to ask for the diagram: only its view.
    static const FeigenbaumLauf feigenbaum = {nullptr, nullptr, &feigenbaum_fenster};
#endif
    plat_feigenbaum_setzen(&feigenbaum);
    plat_sprachwahl_setzen(SpracheWaehlen);
    int status = plat_start(argc, argv);
    if (status >= 0) return status;
    plat_einstellungen_geber_setzen(EinstellungenAlsTasten);
    EinstellungenVorgeben();
    Hauptmenue();
    plat_ende();
    return 0;
}
