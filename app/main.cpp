// Zyklor: iteration of one-dimensional real maps.
#include "app/einstellungen_tasten.h"
#include "app/menue.h"
#include "einstellungen/einstellungen.h"
#include "feigenbaum/feigenbaum_lauf.h"
#include "maschine/backend.h"
#include "start/start.h"

int main(int argc, char** argv) {
    static const FeigenbaumLauf feigenbaum = {FeigenbaumPruefen, FeigenbaumHeadless};
    plat_feigenbaum_setzen(&feigenbaum);
    int status = plat_start(argc, argv);
    if (status >= 0) return status;
    plat_einstellungen_geber_setzen(EinstellungenAlsTasten);
    EinstellungenVorgeben();
    Hauptmenue();
    plat_ende();
    return 0;
}
