// The graphics screen and its settings copied aside and back.
#include "grafik/grafik_sichern.h"

#include <cstring>

#include "grafik_intern.h"

// Holds the settings, pixels, blank flag and text list on the heap; gr_zuruecklegen writes them
// back and frees the copy, which can therefore be put back only once.
struct GrSicherung {
    GrafikZustand zustand;
    uint8_t puffer[gr_hoehe][gr_breite];
    bool puffer_leer;
    GrTexte texte;
};

GrSicherung* gr_sichern() {
    GrSicherung* s = new GrSicherung;
    s->zustand = gr_zustand;
    std::memcpy(s->puffer, gr_puffer, sizeof gr_puffer);
    s->puffer_leer = gr_puffer_leer;
    s->texte = gr_texte_liste;
    return s;
}

void gr_zuruecklegen(GrSicherung* s) {
    gr_gezeichnet(0, 0, gr_breite - 1, gr_hoehe - 1);
    std::memcpy(gr_puffer, s->puffer, sizeof gr_puffer);
    // Must match the pixels: true over a drawn picture would make the next clearing skip its
    // memset.
    gr_puffer_leer = s->puffer_leer;
    gr_zustand = s->zustand;
    gr_texte_liste = s->texte;
    gr_texte_erneuert();
    gr_geaendert();
    delete s;
}
