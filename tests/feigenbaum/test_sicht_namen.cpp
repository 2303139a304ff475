// The view's names that the page's scripts get (maschine/sicht_namen.h) say
// what the diagram is: a pinch on the page zooms by the diagram's area.
#include "feigenbaum/feigenbaum_bild.h"
#include "maschine/sicht_namen.h"

static_assert(sicht_flaeche_breite == feigenbaum_bildbreite &&
              sicht_flaeche_hoehe == feigenbaum_bildhoehe);
