// Start of the machine in the browser: there is no command line, only the
// page's backend.
#include "platform/start.h"

#include "platform/backend.h"
#include "platform/grafik.h"
#include "platform/konsole.h"
#include "platform/web/web.h"

int plat_start(int, char**) {
    kon_zuruecksetzen();
    gr_zuruecksetzen();
    backend_setzen(web_backend_oeffnen());
    return -1;  // run the program
}
