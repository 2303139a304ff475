// The menu's settings written as the keys that set them.
#include "app/einstellungen_tasten.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"

namespace {

// The menu keeps the sign of a NaN it reads, not its payload.
bool GleicherWert(datentyp a, datentyp b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return GleicheBits(a, b);
}

bool MenueLiestZurueck(const char* text, datentyp wert) {
    return GleicherWert(AufDatentyp(std::strtold(text, nullptr)), wert);
}

// The shortest text that gives this double, unless the menu's own reading
// (strtold into a long double, then rounded to datentyp: rounded twice)
// lands next to it; then (and where the library has no shortest to_chars,
// the page's) the fewest significant digits that it reads back, of which 17
// always do.
void RealText(datentyp wert, char (&text)[40]) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const std::to_chars_result kurz = std::to_chars(text, text + sizeof text - 1, wert);
    if (kurz.ec == std::errc{}) {
        *kurz.ptr = '\0';
        if (MenueLiestZurueck(text, wert)) return;
    }
#endif
    for (int stellen = 1; stellen <= 17; ++stellen) {
        std::snprintf(text, sizeof text, "%.*g", stellen, wert);
        if (MenueLiestZurueck(text, wert)) return;
    }
}

void Real(std::string* tasten, char taste, datentyp wert, datentyp vorgabe) {
    if (!GleicherWert(wert, vorgabe)) RealAlsTasten(tasten, taste, wert);
}

void Ganzzahl(std::string* tasten, char taste, long wert, long vorgabe) {
    if (wert != vorgabe) GanzzahlAlsTasten(tasten, taste, wert);
}

}  // namespace

void RealAlsTasten(std::string* tasten, char taste, datentyp wert) {
    char text[40];
    RealText(wert, text);
    *tasten += taste;
    *tasten += text;
    *tasten += "\\r";
}

void GanzzahlAlsTasten(std::string* tasten, char taste, long wert) {
    *tasten += taste;
    *tasten += std::to_string(wert);
    *tasten += "\\r";
}

bool EinstellungenAlsTasten(std::string* tasten) {
    const Einstellungen& e = einstellungen;
    if (!MapGueltig(e.map_nr) || !DarstGueltig(e.darst_nr)) return false;
    const Einstellungen v = EinstellungenAnfangswerte();
    // Map and mode first: the prompts of a and s depend on them.
    Ganzzahl(tasten, 'm', e.map_nr, v.map_nr);
    Ganzzahl(tasten, 'd', e.darst_nr, v.darst_nr);
    Real(tasten, 'a', e.a, v.a);
    Real(tasten, 'b', e.b, v.b);
    Real(tasten, 's', e.xstart, v.xstart);
    Real(tasten, 'S', e.xstart2, v.xstart2);
    Ganzzahl(tasten, 'k', e.k, v.k);
    Ganzzahl(tasten, 'i', e.iter, v.iter);
    Real(tasten, 'x', e.xmin, v.xmin);
    Real(tasten, 'X', e.xmax, v.xmax);
    Real(tasten, 'y', e.ymin, v.ymin);
    Real(tasten, 'Y', e.ymax, v.ymax);
    if ((e.tonausgabe_standard != 0) != (v.tonausgabe_standard != 0)) *tasten += 't';
    return true;
}
