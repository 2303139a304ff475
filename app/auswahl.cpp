// The map and the display mode selections.
#include <cstdio>

#include "einstellungen/darstellungen.h"
#include "konsole/konsole.h"
#include "menue_intern.h"
#include "texte/texte.h"

namespace {

const char* const einzug = "                        ";

// The reference to the array keeps its length, so sizeof covers the whole field; snprintf cuts a
// longer text and still ends it with a zero.
void TextSetzen(char (&ziel)[textlaenge], const char* text) {
    std::snprintf(ziel, sizeof ziel, "%s", text);
}

void MapListeZeigen() {
    kon_printf("%s", Texte().map_kopf);
    for (int16_t nr = 1; nr <= map_anzahl; ++nr) kon_printf("%s%s\n", einzug, MapKatalog(nr)->auswahl);
    kon_printf("%s", Texte().eingabe);
}

void DarstListeZeigen() {
    // This head is itself the format and takes the first entry, so the loop starts at 2; the map's
    // head is plain text and its loop starts at 1.
    kon_printf(Texte().darst_kopf, DarstKatalog(1)->auswahl);
    for (int16_t nr = 2; nr <= darst_anzahl; ++nr) kon_printf("%s%s\n", einzug, DarstKatalog(nr)->auswahl);
    kon_printf("%s", Texte().eingabe);
}

}  // namespace

void MapAuswaehlen() {
    Einstellungen& e = einstellungen;
    // A line without a number keeps the old map, which is in range.
    do {
        MapListeZeigen();
        // Read straight into the setting: a number out of range stands there until the next entry,
        // and EinstellungenAlsTasten returns false meanwhile.
        kon_lies_int(&e.map_nr);
    } while (!MapGueltig(e.map_nr));
    const MapEintrag* map = MapKatalog(e.map_nr);
    TextSetzen(e.map_name, map->name);
    TextSetzen(e.map_form, map->formel);
}

void DarstellungAuswaehlen() {
    Einstellungen& e = einstellungen;
    do {
        DarstListeZeigen();
        kon_lies_int(&e.darst_nr);
    } while (!DarstGueltig(e.darst_nr));
    // Looked up only after the loop, when the number is in range.
    const DarstEintrag* darst = DarstKatalog(e.darst_nr);
    TextSetzen(e.darst_text1, darst->text1);
    TextSetzen(e.darst_text2, darst->text2);
}
