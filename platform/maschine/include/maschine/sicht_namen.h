#pragma once

// The numbers that the view beside the program shares with the page's
// scripts, each X(name, number). The browser build writes them into the
// page as JavaScript (platform/browser/erzeugen/sicht_namen.cpp: zyklor and
// the name in camel case, sicht_zurueck as zyklorSichtZurueck), so that the
// page sends what the program takes by the same names.
#define ZYKLOR_SICHT_NAMEN(X)                                                         \
    /* What the view's keys ask of it (FensterSicht::befehl). */                      \
    X(sicht_zurueck, 1)         /* back one zoom */                                   \
    X(sicht_anfang, 2)          /* the range it started with */                       \
    X(sicht_vorlauf_mehr, 3)    /* twice the transient */                             \
    X(sicht_vorlauf_weniger, 4) /* half of it */                                      \
    X(sicht_punkte_mehr, 5)     /* twice the points */                                \
    X(sicht_punkte_weniger, 6)  /* half of them */                                    \
    X(sicht_anhalten, 7)        /* the computation stopped, the last picture kept */  \
    X(sicht_gitter, 8)          /* the grid at the ticks on or off */                 \
    X(sicht_marke_links, 9)     /* the parameter cursor one column left */            \
    X(sicht_marke_rechts, 10)   /* one column right */                                \
    X(sicht_sprung_links, 11)   /* a tenth of the columns left */                     \
    X(sicht_sprung_rechts, 12)  /* a tenth of them right */                           \
    X(sicht_hinein, 13)         /* half the parameter range, around the cursor */     \
    X(sicht_hinaus, 14)         /* twice the parameter range, around the cursor */    \
    X(sicht_bifurkationen, 15)  /* the cascade's marks and table on or off */         \
    /* The page's view events: their kind, and up to four numbers. */                 \
    X(sicht_ereignis_zeiger, 1)      /* x, y: the pointer over the picture, -1: gone */\
    X(sicht_ereignis_zoomen, 2)      /* x1, y1, x2, y2: a rectangle to zoom to */     \
    X(sicht_ereignis_befehl, 3)      /* one of the commands above */                  \
    X(sicht_ereignis_uebernehmen, 4) /* x, y: the parameter there into the program */ \
    X(sicht_ereignis_schliessen, 5)                                                   \
    X(sicht_ereignis_eingabe, 6)     /* x, y: Enter (at the cursor when shown) */     \
    /* The view's screen in pixels (the graphics screen), and the diagram's area */   \
    /* on it, which a pinch on the page zooms by its factor (the view's picture */    \
    /* of another size scales them). */                                               \
    X(sicht_bild_breite, 640)                                                         \
    X(sicht_bild_hoehe, 480)                                                          \
    X(sicht_flaeche_breite, 544)                                                      \
    X(sicht_flaeche_hoehe, 304)

#define ZYKLOR_SICHT_KONSTANTE(name, wert) constexpr int name = wert;
ZYKLOR_SICHT_NAMEN(ZYKLOR_SICHT_KONSTANTE)
#undef ZYKLOR_SICHT_KONSTANTE
