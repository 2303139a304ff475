// What the two runs share: their plot calls, the keys, the end message.
#include "runs/laeufe.h"

#include "ausgaben/lauf_plan.h"
#include "einstellungen/einstellungen.h"
#include "konsole/konsole.h"
#include "lauf_intern.h"
#include "plot/kurv.h"
#include "tasten/tastenskript.h"
#include "texte/texte.h"

Fenster TreppenFenster() {
    const Einstellungen& e = einstellungen;
    return {e.xmin, e.xmax, e.ymin, e.ymax};
}

int16_t LaufPlot(const Fenster& f, double x1, double y1, double x2, double y2, int16_t aktion,
                 int16_t farbe, int16_t breite) {
    Einstellungen& e = einstellungen;
    // The call that finds the plot closed opens it with this window and these labels, so each call
    // carries them all. A stellenzahl of 6 gives labels of 5 significant digits; 1 gives 0, which
    // the opening raises to 1.
    e.fehler = kurv_plot_3(x1, y1, x2, y2, aktion, farbe, breite, f.minx, f.maxx, f.miny, f.maxy,
                           e.rahmenfarbe, e.textfarbe, e.xytextfarbe,
                           static_cast<int16_t>(e.stellenzahl - 1), e.titelfont, e.titelgroesse,
                           e.titel, e.xachsentext, e.yachsentext, e.xytext);
    return e.fehler;
}

void LaufSchliessen() {
    const Einstellungen& e = einstellungen;
    // Closing looks at the action alone, and its result is dropped, so e.fehler keeps that of the
    // last drawing.
    kurv_plot_3(0, 0, 0, 0, aktion_schliessen, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, e.titelfont,
                e.titelgroesse, e.titel, e.xachsentext, e.yachsentext, e.xytext);
}

int LaufTaste() {
    Einstellungen& e = einstellungen;
    // With schnell set and no key waiting, chweiter keeps its previous value.
    if (e.schnell != 0 && !kon_kbhit()) return -1;
    e.chweiter = static_cast<unsigned char>(kon_getch());
    return e.chweiter;
}

namespace {
LaufStand lauf_stand = LaufStand::keiner;
}  // namespace

void LaufStandSetzen(LaufStand stand) {
    lauf_stand = stand;
}

LaufStand LaufStandJetzt() {
    return lauf_stand;
}

void LaufBeenden() {
    Einstellungen& e = einstellungen;
    LaufStandSetzen(LaufStand::fertig);
    TextSetzen(e.meldung, Texte().fertig);
    kurv_meldung(e.meldung, e.xytextfarbe);
    kon_getch();
    LaufStandSetzen(LaufStand::keiner);
    LaufSchliessen();
}

namespace {

// The keys a run acts on (besides the wipe, which takes no time).
constexpr unsigned taste_schnell = 'c';
constexpr unsigned taste_ende = 'e';
constexpr unsigned taste_ton = 't';

// Whether the run takes all its steps at an unchanged tone, as far as the
// script tells: it reads at most one key a step, beginning slow (a key each
// step; a used-up script ends it there); fast, it never reaches a key held
// until the next wait. A key that ends it or switches the tone: not sure.
bool LaeuftGanz(int64_t schritte) {
    const size_t rest = skript_rest();
    bool schnell = false;
    int64_t gelesen = 0;
    for (size_t i = 0; i < rest && gelesen < schritte; ++i) {
        const TastenSchritt s = skript_rest_schritt(i);
        if (s.art == TastenSchritt::bis_wartepunkt && schnell) return true;
        if (s.art != TastenSchritt::taste) continue;
        ++gelesen;
        if (s.wert == taste_ende || s.wert == taste_ton) return false;
        if (s.wert == taste_schnell) schnell = !schnell;
    }
    return schnell || gelesen >= schritte;
}

}  // namespace

void LaufPlanen(int64_t schritte) {
    const Einstellungen& e = einstellungen;
    if (!lauf_plan_gefragt() || schritte < 0 || !LaeuftGanz(schritte)) return;
    lauf_plan(schritte, e.tonausgabe == 1 ? e.wartezeit : 0);
}
