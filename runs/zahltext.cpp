// Texts of the runs: number texts, the title.
#include <charconv>
#include <cmath>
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
// is cut). A finite value with 1 to 17 digits goes through std::to_chars,
// which gives printf's very text without its machinery (the readout writes
// one at every step of a run).
void ZahlAnhaengen(char* ziel, size_t groesse, datentyp wert, int stellen) {
    char* hilf = einstellungen.hilfskette;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (std::isfinite(wert) && stellen >= 1 && stellen <= 17) {
        const auto [ende, fehler] = std::to_chars(hilf, hilf + sizeof einstellungen.hilfskette - 1,
                                                  wert, std::chars_format::general, stellen);
        if (fehler == std::errc()) {
            *ende = '\0';
            TextAnhaengen(ziel, groesse, hilf);
            return;
        }
    }
#endif
    if (snprintf(hilf, sizeof einstellungen.hilfskette, "%.*g", stellen, wert) < 0) hilf[0] = '\0';
    TextAnhaengen(ziel, groesse, hilf);
}

// In decimal, as "%ld" writes it.
void GanzzahlAnhaengen(char* ziel, size_t groesse, int32_t wert) {
    char text[16];
    char* p = text + sizeof text;
    *--p = '\0';
    uint32_t betrag = wert < 0 ? 0u - static_cast<uint32_t>(wert) : static_cast<uint32_t>(wert);
    do {
        *--p = static_cast<char>('0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    if (wert < 0) *--p = '-';
    TextAnhaengen(ziel, groesse, p);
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
