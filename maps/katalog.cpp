// The catalogue texts of the three maps, as the menu shows them.
#include "konsole/cp437.h"
#include "maps/abbildungen.h"

namespace {

constexpr MapEintrag katalog[map_anzahl] = {
    {"1  -  Lorenz-Abbildung (nach Quarnheim/Dallow)", "Lorenz-Abbildung",
     "f(x) = " CP437_PLUSMINUS "(1-b*|x|^a) fuer x>/<0"},
    {"2  -  logistische Abbildung", "logistische Abbildung", "f_a(x) = a*x*(1-x)"},
    {"3  -  Van der Pol-Abbildung (nach Quarnheim/Dallow)", "Van der Pol-Abbildung", ""},
};

}  // namespace

const MapEintrag* MapKatalog(int16_t map_nr) {
    if (!MapGueltig(map_nr)) return nullptr;
    return &katalog[map_nr - 1];
}
