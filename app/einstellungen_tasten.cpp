// The menu's settings written as the keys that set them.
#include "app/einstellungen_tasten.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "grund/ziffern.h"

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

void Real(std::string* tasten, char taste, datentyp wert, datentyp vorgabe) {
    if (!GleicherWert(wert, vorgabe)) RealAlsTasten(tasten, taste, wert);
}

void Ganzzahl(std::string* tasten, char taste, long wert, long vorgabe) {
    if (wert != vorgabe) GanzzahlAlsTasten(tasten, taste, wert);
}

}  // namespace

void RealAlsTasten(std::string* tasten, char taste, datentyp wert) {
    // The shortest that the menu's own reading (strtold into a long double,
    // then rounded to datentyp: rounded twice) gives back as the very bits.
    char text[40];
    KuerzesteZiffern(wert, text, sizeof text, MenueLiestZurueck);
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
