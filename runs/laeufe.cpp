// What the two runs share: their plot calls, the keys, the end message.
#include "runs/laeufe.h"

#include "einstellungen/einstellungen.h"
#include "konsole/konsole.h"
#include "lauf_intern.h"
#include "plot/kurv.h"
#include "texte/texte.h"

Fenster TreppenFenster() {
    const Einstellungen& e = einstellungen;
    return {e.xmin, e.xmax, e.ymin, e.ymax};
}

int16_t LaufPlot(const Fenster& f, double x1, double y1, double x2, double y2, int16_t aktion,
                 int16_t farbe, int16_t breite) {
    Einstellungen& e = einstellungen;
    e.fehler = kurv_plot_3(x1, y1, x2, y2, aktion, farbe, breite, f.minx, f.maxx, f.miny, f.maxy,
                           e.rahmenfarbe, e.textfarbe, e.xytextfarbe,
                           static_cast<int16_t>(e.stellenzahl - 1), e.titelfont, e.titelgroesse,
                           e.titel, e.xachsentext, e.yachsentext, e.xytext);
    return e.fehler;
}

void LaufSchliessen() {
    const Einstellungen& e = einstellungen;
    kurv_plot_3(0, 0, 0, 0, aktion_schliessen, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, e.titelfont,
                e.titelgroesse, e.titel, e.xachsentext, e.yachsentext, e.xytext);
}

int LaufTaste() {
    Einstellungen& e = einstellungen;
    if (e.schnell != 0 && !kon_kbhit()) return -1;
    e.chweiter = static_cast<unsigned char>(kon_getch());
    return e.chweiter;
}

void LaufBeenden() {
    Einstellungen& e = einstellungen;
    TextSetzen(e.meldung, Texte().fertig);
    kurv_meldung(e.meldung, e.xytextfarbe);
    kon_getch();
    LaufSchliessen();
}
