// The settings record and its defaults.
#include "einstellungen/einstellungen.h"

#include <cstdio>

#include "einstellungen/darstellungen.h"
#include "grund/farben.h"

// Builds the default record in a local value, menu settings first and then the fixed ones, and
// assigns it whole to the one global that the program shares. Catalogue texts are copied in, so
// they keep the language chosen at that moment.
Einstellungen einstellungen;

namespace {

// The array reference keeps the size known to sizeof: longer text is cut to 99 characters plus
// NUL.
void TextSetzen(char (&ziel)[textlaenge], const char* text) {
    std::snprintf(ziel, sizeof ziel, "%s", text);
}

void MenueWerteVorgeben(Einstellungen& e) {
    e.map_nr = map_lorenz;
    // MapKatalog gives nullptr for an invalid number and the result is used unchecked, so the
    // default must stay a valid map.
    const MapEintrag* map = MapKatalog(e.map_nr);
    TextSetzen(e.map_name, map->name);
    TextSetzen(e.map_form, map->formel);
    e.darst_nr = darst_treppe_f;
    const DarstEintrag* darst = DarstKatalog(e.darst_nr);
    TextSetzen(e.darst_text1, darst->text1);
    TextSetzen(e.darst_text2, darst->text2);
    e.a = lorenz_a_vorgabe;
    e.b = lorenz_b_vorgabe;
    e.xmin = -1.0;
    e.xmax = 1.0;
    e.ymin = -1.0;
    e.ymax = 1.0;
    e.xstart = 0.1;
    e.xstart2 = 0.10001;
    e.k = 1;
    e.iter = 200;
    e.tonausgabe_standard = 0;
}

void FesteWerteVorgeben(Einstellungen& e) {
    e.ton = 0;
    e.winkelhalbfarbe = farbe_hellblau;
    e.treppenfarbe = farbe_gelb;
    e.orbitfarbe1 = farbe_gelb;
    e.orbitfarbe2 = farbe_hellrot;
    e.funktionsfarbe = farbe_hellrot;
    e.linienbreite = 1;
    e.funktionslinienbreite = 1;
    e.rahmenfarbe = farbe_gruen;
    e.textfarbe = farbe_gruen;
    e.xytextfarbe = farbe_weiss;
    e.stellenzahl = 15;
    e.titelfont = 1;
    e.titelgroesse = 2;
    e.stellenzahl_xn = 5;
    e.wartezeit = 50;
    e.N = 600;
    e.prozabstand = 0.5;
}

}  // namespace

Einstellungen EinstellungenAnfangswerte() {
    // The working state starts at 0 and with empty texts.
    Einstellungen e{};
    MenueWerteVorgeben(e);
    FesteWerteVorgeben(e);
    return e;
}

// Overwrites working state too, so callers set their own values afterwards.
void EinstellungenVorgeben() {
    einstellungen = EinstellungenAnfangswerte();
}
