// The menu screen, line by line.
#include "einstellungen/darstellungen.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"
#include "menue_intern.h"

namespace {

#define DOPPELSTRICH_8                                                                             \
    CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH \
        CP437_DOPPELSTRICH CP437_DOPPELSTRICH CP437_DOPPELSTRICH
#define STRICH_7 \
    CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH CP437_STRICH
// 21 bars and 27 blanks: the second column of the map and mode lines.
#define UNTERSTRICH STRICH_7 STRICH_7 STRICH_7 "                           "

// Real settings: left-aligned, stellenzahl - 1 digits after the point.
void RealZeile(const char* format, datentyp wert) {
    kon_printf(format, einstellungen.stellenzahl - 1, wert);
}

void KopfZeigen() {
    const Einstellungen& e = einstellungen;
    kon_printf("Zyklor: Iteration eindimensionaler reeller diskreter Abbildungen:\n");
    kon_printf(DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8
                   DOPPELSTRICH_8 DOPPELSTRICH_8 DOPPELSTRICH_8 "\n");
    kon_printf("\n");
    kon_printf("verwendete Abbildung:   m  -  Map            :  %s\n", e.map_name);
    kon_printf(UNTERSTRICH "%s\n\n", e.map_form);
    kon_printf("Parameter / Optionen:   d  -  Darstellung von:  %s\n", e.darst_text1);
    kon_printf(UNTERSTRICH "%s\n", e.darst_text2);
}

void ParameterZeigen() {
    const Einstellungen& e = einstellungen;
    if (MitParameterB(e.map_nr)) {
        RealZeile("                        a  -  Parameter 1    =  %-.*f\n", e.a);
        RealZeile("                        b  -  Parameter 2    =  %-.*f\n", e.b);
    }
    if (ParameterMy(e.map_nr))
        RealZeile("                        a  -  Parameter " CP437_MY "    =  %-.*f\n", e.a);
    if (ZweiOrbits(e.darst_nr)) {
        RealZeile("                        s  -  Startwert 1    =  %-.*f\n", e.xstart);
        RealZeile("                        S  -  Startwert 2    =  %-.*f\n", e.xstart2);
    } else if (DarstGueltig(e.darst_nr)) {
        RealZeile("                        s  -  Startwert      =  %-.*f\n", e.xstart);
    }
}

void IterationenZeigen() {
    const Einstellungen& e = einstellungen;
    if (IteriertFk(e.darst_nr)) {
        kon_printf("                        k  -  k-te Iterierte :  %ld\n", static_cast<long>(e.k));
        kon_printf("                        i  -  # Iter. v. f^k =  %ld\n",
                   static_cast<long>(e.iter));
    } else {
        kon_printf("                        i  -  # Iterationen  =  %ld\n",
                   static_cast<long>(e.iter));
    }
    kon_printf("\n");
}

void FensterZeigen() {
    const Einstellungen& e = einstellungen;
    RealZeile("                        x  -  x_min          =  %-.*f\n", e.xmin);
    RealZeile("                        X  -  x_max          =  %-.*f\n", e.xmax);
    RealZeile("                        y  -  y_min          =  %-.*f\n", e.ymin);
    RealZeile("                        Y  -  y_max          =  %-.*f\n", e.ymax);
}

void BefehleZeigen() {
    kon_printf("                        t  -  Tonausgabe     :  ");
    kon_printf(einstellungen.tonausgabe_standard != 0 ? "ja\n" : "nein\n");
    kon_printf("\n");
    kon_printf("                        l  -  Los geht's!\n");
    kon_printf("                        E  -  Ende\n");
    kon_printf("\n");
    kon_printf("Eingabe:     " CP437_STRICH CP437_STRICH CP437_STRICH ">       ");
}

}  // namespace

void MenueZeigen() {
    KopfZeigen();
    ParameterZeigen();
    IterationenZeigen();
    FensterZeigen();
    BefehleZeigen();
}
