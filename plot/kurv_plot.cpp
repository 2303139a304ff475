// The entry of the plot service: open on the first call, one action, close.
#include "plot/kurv.h"

#include "grafik/grafik.h"
#include "kurv_intern.h"

void kurv_zuruecksetzen() {
    kurv_zustand() = KurvZustand{};
    kurv_texte_zuruecksetzen();
}

bool kurv_grafik_verlangt() { return kurv_zustand().grafik_verlangt; }

// A close while closed touches nothing, unless an opening with a scale that
// was not positive left the screen in graphics. The bounds and scales stay as
// they are until the next opening computes them afresh.
static int16_t Schliessen() {
    KurvZustand& zustand = kurv_zustand();
    if (zustand.grafik_initialisiert == 1 || gr_grafikmodus()) {
        gr_cleardevice();
        gr_closegraph();
        zustand.grafik_initialisiert = 0;
    }
    return ergebnis_ok;
}

static const char* OderLeer(const char* text) { return text != nullptr ? text : ""; }

int16_t kurv_plot_3(double x1, double y1, double x2, double y2,
                    int16_t aktion, int16_t punktundlinienfarbe, int16_t linienbreite,
                    double minx, double maxx, double miny, double maxy,
                    int16_t rahmenfarbe, int16_t textfarbe, int16_t xytextfarbe,
                    int16_t stellenzahl, int16_t titelfont, int16_t titelgroesse,
                    const char* titel, const char* xachsentext,
                    const char* yachsentext, const char* xytext) {
    if (aktion == aktion_schliessen) return Schliessen();
    const KurvAufruf a{x1, y1, x2, y2, aktion, punktundlinienfarbe, linienbreite,
                       minx, maxx, miny, maxy, rahmenfarbe, textfarbe, xytextfarbe,
                       stellenzahl, titelfont, titelgroesse, OderLeer(titel),
                       OderLeer(xachsentext), OderLeer(yachsentext), OderLeer(xytext)};
    if (kurv_zustand().grafik_initialisiert == 0) {
        int16_t ergebnis = kurv_oeffnen(a);
        if (ergebnis != ergebnis_ok) return ergebnis;
    }
    return kurv_aktion(a);
}
