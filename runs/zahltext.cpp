// Texts of the runs: number texts, the title.
#include <cstdio>
#include <cstdlib>

#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "grund/cp437.h"
#include "lauf_intern.h"

void TextSetzen(char* ziel, size_t groesse, const char* text) {
    if (groesse == 0) return;
    ziel[0] = '\0';
    TextAnhaengen(ziel, groesse, text);
}

namespace {

// Byte by byte: the texts are short, and the readout appends to them at
// every step.
size_t Laenge(const char* text, size_t groesse) {
    size_t laenge = 0;
    while (laenge < groesse && text[laenge] != '\0') ++laenge;
    return laenge;
}

}  // namespace

void TextAnhaengen(char* ziel, size_t groesse, const char* text) {
    size_t laenge = Laenge(ziel, groesse);
    if (laenge + 1 >= groesse) return;
    while (laenge + 1 < groesse && *text != '\0') ziel[laenge++] = *text++;
    ziel[laenge] = '\0';
}

#if defined(__GLIBC__)
namespace {

// "%.<stellen>g" for strfromd, which takes no "*"; a negative count gives
// "%g", as printf takes it. Made again only when the count changes: the
// readout asks with the same one at every step.
const char* GFormat(int stellen) {
    static char format[16] = "%g";
    static int fuer = -1;
    if (stellen < 0) stellen = -1;
    if (stellen != fuer) {
        if (stellen < 0)
            std::snprintf(format, sizeof format, "%%g");
        else
            std::snprintf(format, sizeof format, "%%.%dg", stellen);
        fuer = stellen;
    }
    return format;
}

}  // namespace
#endif

// The number's text goes straight behind the text, cut where the buffer
// ends. %g gives inf, -inf and nan for what is no finite number.
void ZahlAnhaengen(char* ziel, size_t groesse, datentyp wert, int stellen) {
    const size_t laenge = Laenge(ziel, groesse);
    if (laenge + 1 >= groesse) return;
    char* hinten = ziel + laenge;
#if defined(__GLIBC__)
    // printf's %g for one double, without a whole format to read each time.
    if (strfromd(hinten, groesse - laenge, GFormat(stellen), wert) < 0) *hinten = '\0';
#else
    if (snprintf(hinten, groesse - laenge, "%.*g", stellen, wert) < 0) *hinten = '\0';
#endif
}

// The digits of an integer have one text whatever writes it: written here,
// as %ld writes it, since the readout's step number changes at every step.
void GanzzahlAnhaengen(char* ziel, size_t groesse, int32_t wert) {
    char text[12];  // "-2147483648" and the NUL
    char* p = text + sizeof text;
    *--p = '\0';
    // In unsigned arithmetic, so that INT32_MIN has its digits too.
    uint32_t betrag = wert < 0 ? 0u - static_cast<uint32_t>(wert) : static_cast<uint32_t>(wert);
    do {
        *--p = static_cast<char>('0' + betrag % 10);
        betrag /= 10;
    } while (betrag > 0);
    if (wert < 0) *--p = '-';
    TextAnhaengen(ziel, groesse, p);
}

void TitelSetzen() {
    Einstellungen& e = einstellungen;
    TextSetzen(e.titel, e.map_name);
    if (MitParameterB(e.map_nr)) {
        TextAnhaengen(e.titel, " (a=");
        ZahlAnhaengen(e.titel, e.a, e.stellenzahl);
        TextAnhaengen(e.titel, ", b=");
        ZahlAnhaengen(e.titel, e.b, e.stellenzahl);
        TextAnhaengen(e.titel, ")");
    } else if (ParameterMy(e.map_nr)) {
        TextAnhaengen(e.titel, " (" CP437_MY "=");
        ZahlAnhaengen(e.titel, e.a, e.stellenzahl);
        TextAnhaengen(e.titel, ")");
    }
}
