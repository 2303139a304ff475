// The catalogue of the three maps, as the menu shows them: the texts are the
// chosen language's.
#include "maps/abbildungen.h"

static_assert(katalog_maps == map_anzahl, "one text entry for every map");

const MapEintrag* MapKatalog(int16_t map_nr) {
    if (!MapGueltig(map_nr)) return nullptr;
    return &Texte().maps[map_nr - 1];
}
