// Entry of new values at the menu's prompts.
#include "konsole/konsole.h"
#include "menue_intern.h"

void RealLesen(const char* aufforderung, datentyp* ziel) {
    kon_printf("%s", aufforderung);
    // A line without a number leaves eingabe as it was, and the setting
    // takes that last good value all the same.
    kon_lies_real(&einstellungen.eingabe);
    *ziel = AufDatentyp(einstellungen.eingabe);
}

void LongLesen(const char* aufforderung, long_t* ziel) {
    kon_printf("%s", aufforderung);
    kon_lies_long(ziel);
}
