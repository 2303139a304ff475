// The message box: a line and the key prompt in the top right corner of the
// open plot.
#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "kurv_intern.h"
#include "plot/kurv.h"
#include "texte/texte.h"

int16_t kurv_meldung(const char* text, int16_t farbe) {
    if (text == nullptr) text = "";
    const char* zweite_zeile = Texte().gib_taste;
    // Without graphics at all (a run that never opened them) the message
    // goes to the text screen, so that the key the run waits for is asked
    // for. A screen left in graphics by an empty window takes the box as is.
    if (kurv_zustand().grafik_initialisiert == 0 && !gr_grafikmodus()) {
        kon_printf("\n%s\n%s", text, zweite_zeile);
        return 0;
    }
    gr_setcolor(farbe);
    int breite_text = gr_textwidth(text), breite_zeile = gr_textwidth(zweite_zeile);
    int textlaenge = breite_text > breite_zeile ? breite_text : breite_zeile;
    // Relative to the plot area's viewport, but W is the whole screen's; the
    // rows are the bottom edges of the two lines.
    int x = gr_getmaxx() - textlaenge - 10;
    gr_outtextxy(x, 5, text);
    int fehler = gr_graphresult();
    gr_outtextxy(x, 15, zweite_zeile);
    if (fehler != 0) return 1;
    return gr_graphresult() != 0 ? 1 : 0;
}
