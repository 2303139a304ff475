// The main menu loop, its keys and the warning beep.
#include "app/menue.h"

#include "einstellungen/darstellungen.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"
#include "lautsprecher/lautsprecher.h"
#include "menue_intern.h"
#include "runs/laeufe.h"

namespace {

#define NEUER_WERT "\n\nNeuer Wert:             "

// The keys that ask for a new value; false for any other key.
bool WertLesen(unsigned char taste) {
    Einstellungen& e = einstellungen;
    switch (taste) {
        case 'a':
            RealLesen(ParameterMy(e.map_nr) ? NEUER_WERT CP437_MY " = " : NEUER_WERT "a = ", &e.a);
            break;
        case 'b':
            RealLesen(NEUER_WERT "b = ", &e.b);
            break;
        case 's':
            RealLesen(ZweiOrbits(e.darst_nr) ? NEUER_WERT "Startwert 1 = " : NEUER_WERT "Startwert = ",
                      &e.xstart);
            break;
        case 'S':
            RealLesen(NEUER_WERT "Startwert 2 = ", &e.xstart2);
            break;
        case 'x':
            RealLesen(NEUER_WERT "x_min = ", &e.xmin);
            break;
        case 'X':
            RealLesen(NEUER_WERT "x_max = ", &e.xmax);
            break;
        case 'y':
            RealLesen(NEUER_WERT "y_min = ", &e.ymin);
            break;
        case 'Y':
            RealLesen(NEUER_WERT "y_max = ", &e.ymax);
            break;
        case 'i':
            LongLesen(NEUER_WERT "# Iterationen = ", &e.iter);
            break;
        case 'k':
            LongLesen(NEUER_WERT "k = ", &e.k);
            break;
        default:
            return false;
    }
    return true;
}

void LaufStarten() {
    if (Treppe(einstellungen.darst_nr))
        TreppeZeichnen();
    else
        OrbitsZeichnen();
}

void TasteAusfuehren(unsigned char taste) {
    if (WertLesen(taste)) return;
    Einstellungen& e = einstellungen;
    switch (taste) {
        case 'm':
            MapAuswaehlen();
            break;
        case 'd':
            DarstellungAuswaehlen();
            break;
        case 't':
            e.tonausgabe_standard = e.tonausgabe_standard == 0 ? 1 : 0;
            break;
        case 'l':
            LaufStarten();
            break;
        case 'E':
            break;
        default:
            Signalton();
            break;
    }
}

}  // namespace

void Hauptmenue() {
    Einstellungen& e = einstellungen;
    do {
        e.tonausgabe = e.tonausgabe_standard;
        kon_clrscr();
        MenueZeigen();
        // A key without a character comes as 0 and its scan code: two passes.
        e.ch = static_cast<unsigned char>(kon_getch());
        kon_printf("%c", e.ch);
        TasteAusfuehren(e.ch);
    } while (e.ch != 'E');
    kon_printf("     --->     Thank you for using Zyklor");
    kon_printf(".");
}

void Signalton() {
    if (einstellungen.ton == 0) return;
    ls_sound(1760);
    ls_delay(20);
    ls_nosound();
}
