#pragma once
#include <cstdint>

#include "maps/abbildungen.h"
#include "texte/texte.h"

// The display modes and (from the maps' face) the maps by name, with what
// the runs and the menu ask of them; the catalogues of both in the chosen
// language.

// The mode numbers, as the user types them and the values' "mode" column
// holds them.
constexpr int16_t darst_treppe_f = 1;             // cobweb over the graph of f
constexpr int16_t darst_treppe_fk = 2;            // cobweb over the graph of f^k
constexpr int16_t darst_orbit_punkte = 3;         // x_n over n, points
constexpr int16_t darst_orbit_polygon = 4;        // x_n over n, polygon
constexpr int16_t darst_zwei_orbits_punkte = 5;   // two orbits, points
constexpr int16_t darst_zwei_orbits_polygon = 6;  // two orbits, polygons
constexpr int16_t darst_anzahl = 6;

constexpr bool DarstGueltig(int darst_nr) { return darst_nr >= 1 && darst_nr <= darst_anzahl; }
// Modes 1 and 2 draw the cobweb, the others the orbits.
constexpr bool Treppe(int darst_nr) {
    return darst_nr == darst_treppe_f || darst_nr == darst_treppe_fk;
}
// The cobweb over f^k: k is asked for and shown.
constexpr bool IteriertFk(int darst_nr) { return darst_nr == darst_treppe_fk; }
// Two orbits from two start values.
constexpr bool ZweiOrbits(int darst_nr) {
    return darst_nr == darst_zwei_orbits_punkte || darst_nr == darst_zwei_orbits_polygon;
}
// Orbits drawn as polygons rather than points.
constexpr bool Polygon(int darst_nr) {
    return darst_nr == darst_orbit_polygon || darst_nr == darst_zwei_orbits_polygon;
}

// The line of the mode selection and the two lines that describe the chosen
// mode in the menu, in the chosen language (texte/texte.h), so that the
// settings' defaults and the menu read the same texts.
using DarstEintrag = DarstText;
static_assert(katalog_darstellungen == darst_anzahl, "one text entry for every mode");

// Entry of mode 1 to darst_anzahl; nullptr for any other number.
inline const DarstEintrag* DarstKatalog(int16_t darst_nr) {
    if (!DarstGueltig(darst_nr)) return nullptr;
    return &Texte().darst[darst_nr - 1];
}

// Catalogue entry of a map, for the menu, in the chosen language.
using MapEintrag = MapText;
static_assert(katalog_maps == map_anzahl, "one text entry for every map");

// Entry of map 1 to map_anzahl; nullptr for any other number.
inline const MapEintrag* MapKatalog(int16_t map_nr) {
    if (!MapGueltig(map_nr)) return nullptr;
    return &Texte().maps[map_nr - 1];
}
