// Start of the machine in the browser: there is no command line, only the
// page's backend.
#include "start/start.h"

#include "browser/browser.h"
#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/uhr.h"

namespace {

SprachWahl sprachwahl = nullptr;

}  // namespace

int plat_start(int, char**) {
    if (sprachwahl) sprachwahl(web_sprache().c_str());
    kon_zuruecksetzen();
    gr_zuruecksetzen();
    uhr_zuruecksetzen();
    backend_setzen(web_backend_oeffnen());
    return -1;  // run the program
}

void plat_einstellungen_geber_setzen(EinstellungenGeber geber) {
    web_einstellungen_geber_setzen(geber);
}

// The page has no command line to ask for the diagram: only its view, on
// the page's button.
void plat_feigenbaum_setzen(const FeigenbaumLauf* lauf) {
    web_sicht_setzen(lauf ? lauf->fenster : nullptr);
}

void plat_sprachwahl_setzen(SprachWahl wahl) {
    sprachwahl = wahl;
}
