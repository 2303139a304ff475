// The menu screen, line by line.
#include "einstellungen/darstellungen.h"
#include "grund/cp437.h"
#include "konsole/konsole.h"
#include "menue_intern.h"
#include "texte/texte.h"

namespace {

// Adjacent string literals join into one, so eight of these in KopfZeigen make a rule of 64
// strokes.
#define DOPPELSTRICH_8                                                                             \
    CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH \
        CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH
#define STRICH_7 \
    CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH
// 21 bars and 27 blanks: the second column of the map and mode lines.
#define UNTERSTRICH STRICH_7 STRICH_7 STRICH_7 "                           "

// Real settings: left-aligned, stellenzahl - 1 digits after the point.
void RealZeile(const char* format, datentyp wert) {
    // The star in the format takes the precision first, then the value: with stellenzahl 10, nine
    // digits follow the point.
    kon_printf(format, einstellungen.stellenzahl - 1, wert);
}

void KopfZeigen() {
    const Einstellungen& e = einstellungen;
    const Textsatz& t = Texte();
    kon_printf("%s", t.kopf);
    kon_printf(DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8
                   DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8 "\n");
    kon_printf("\n");
    kon_printf(t.zeile_map, e.map_name);
    // The underline is part of the format itself; its 21 bars and 27 blanks put the formula in the
    // 49th column.
    kon_printf(UNTERSTRICH "%s\n\n", e.map_form);
    kon_printf(t.zeile_darst, e.darst_text1);
    kon_printf(UNTERSTRICH "%s\n", e.darst_text2);
}

void ParameterZeigen() {
    const Einstellungen& e = einstellungen;
    const Textsatz& t = Texte();
    if (MitParameterB(e.map_nr)) {
        RealZeile(t.parameter_1, e.a);
        RealZeile(t.parameter_2, e.b);
    }
    // The same field a under another name, as the prompt of key a has it; a map for which neither
    // test holds gets no parameter line.
    if (ParameterMy(e.map_nr))
        RealZeile(t.parameter_my, e.a);
    if (ZweiOrbits(e.darst_nr)) {
        RealZeile(t.start_1, e.xstart);
        // A mode number out of range that is not a two-orbit mode shows no start value at all.
        RealZeile(t.start_2, e.xstart2);
    } else if (DarstGueltig(e.darst_nr)) {
        RealZeile(t.start, e.xstart);
    }
}

void IterationenZeigen() {
    const Einstellungen& e = einstellungen;
    const Textsatz& t = Texte();
    if (IteriertFk(e.darst_nr)) {
        // The cast fixes the type passed through the variable argument list, whatever the width of
        // long_t.
        kon_printf(t.k_te, static_cast<long>(e.k));
        kon_printf(t.iter_fk, static_cast<long>(e.iter));
    } else {
        kon_printf(t.iterationen, static_cast<long>(e.iter));
    }
    kon_printf("\n");
}

void FensterZeigen() {
    const Einstellungen& e = einstellungen;
    // The letters at the left are the keys of wert_fragen, where case matters: x sets the lower
    // bound, X the upper one.
    RealZeile("                        x  -  x_min          =  %-.*f\n", e.xmin);
    RealZeile("                        X  -  x_max          =  %-.*f\n", e.xmax);
    RealZeile("                        y  -  y_min          =  %-.*f\n", e.ymin);
    RealZeile("                        Y  -  y_max          =  %-.*f\n", e.ymax);
}

void BefehleZeigen() {
    const Textsatz& t = Texte();
    kon_printf("%s", t.ton);
    // Shows the default that key t toggles, not tonausgabe, which Hauptmenue sets from it again
    // before each menu.
    kon_printf("%s", einstellungen.tonausgabe_standard != 0 ? t.ja : t.nein);
    kon_printf("\n");
    kon_printf("%s", t.los);
    kon_printf("%s", t.ende);
    kon_printf("\n");
    kon_printf("%s", t.eingabe);
}

}  // namespace

// The parts print one after another without positioning, so the order of calls is the layout; the
// input prompt comes last because Hauptmenue echoes the key right after it.
void MenueZeigen() {
    KopfZeigen();
    ParameterZeigen();
    IterationenZeigen();
    FensterZeigen();
    BefehleZeigen();
}
