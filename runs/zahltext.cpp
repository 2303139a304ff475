// Texts of the runs: number texts, the title.
#include <cstdio>
#include <cstring>

#include "app/einstellungen.h"
#include "platform/cp437.h"
#include "runs/lauf_intern.h"

void TextSetzen(char* ziel, size_t groesse, const char* text) {
    if (groesse == 0) return;
    ziel[0] = '\0';
    TextAnhaengen(ziel, groesse, text);
}

void TextAnhaengen(char* ziel, size_t groesse, const char* text) {
    size_t laenge = strnlen(ziel, groesse);
    if (laenge + 1 >= groesse) return;
    size_t platz = groesse - 1 - laenge;
    size_t neu = strnlen(text, platz);
    memcpy(ziel + laenge, text, neu);
    ziel[laenge + neu] = '\0';
}

// %g gives inf, -inf and nan for what is no finite number; snprintf never
// writes past hilfskette, whatever the value or digit count (a longer text
// is cut).
void ZahlAnhaengen(char* ziel, size_t groesse, datentyp wert, int stellen) {
    char* hilf = einstellungen.hilfskette;
    if (snprintf(hilf, sizeof einstellungen.hilfskette, "%.*g", stellen, wert) < 0) hilf[0] = '\0';
    TextAnhaengen(ziel, groesse, hilf);
}

void GanzzahlAnhaengen(char* ziel, size_t groesse, int32_t wert) {
    char* hilf = einstellungen.hilfskette;
    if (snprintf(hilf, sizeof einstellungen.hilfskette, "%ld", static_cast<long>(wert)) < 0)
        hilf[0] = '\0';
    TextAnhaengen(ziel, groesse, hilf);
}

void TitelSetzen() {
    Einstellungen& e = einstellungen;
    TextSetzen(e.titel, e.map_name);
    if (e.map_nr == 1) {
        TextAnhaengen(e.titel, " (a=");
        ZahlAnhaengen(e.titel, e.a, e.stellenzahl);
        TextAnhaengen(e.titel, ", b=");
        ZahlAnhaengen(e.titel, e.b, e.stellenzahl);
        TextAnhaengen(e.titel, ")");
    } else if (e.map_nr == 2) {
        TextAnhaengen(e.titel, " (" CP437_MY "=");
        ZahlAnhaengen(e.titel, e.a, e.stellenzahl);
        TextAnhaengen(e.titel, ")");
    }
}
