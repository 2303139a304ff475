// Zyklor: iteration of one-dimensional real maps.
#include "app/einstellungen.h"
#include "app/menue.h"
#include "platform/start.h"

int main(int argc, char** argv) {
    int status = plat_start(argc, argv);
    if (status >= 0) return status;
    EinstellungenVorgeben();
    Hauptmenue();
    plat_ende();
    return 0;
}
