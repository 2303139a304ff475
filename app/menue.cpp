// The main menu loop, its keys and the warning beep.
#include "app/menue.h"

#include "einstellungen/darstellungen.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"
#include "lautsprecher/lautsprecher.h"
#include "menue_intern.h"
#include "runs/laeufe.h"

namespace {

// The menu waits for its next command: keys typed now start one.
bool wartet_auf_befehl;

#define NEUER_WERT "\n\nNeuer Wert:             "

// The keys that ask for a new value: the prompt and the setting it reads,
// a real or a long. Where the map or the mode names the value otherwise,
// the other prompt (when anders holds for the setting nach).
struct WertFrage {
    unsigned char taste;
    const char* aufforderung;
    datentyp Einstellungen::*real;
    long_t Einstellungen::*ganz;
    const char* sonst;
    int_t Einstellungen::*nach;
    bool (*anders)(int);
};
constexpr WertFrage wert_fragen[] = {
    {'a', NEUER_WERT "a = ", &Einstellungen::a, nullptr, NEUER_WERT CP437_MY " = ",
     &Einstellungen::map_nr, ParameterMy},
    {'b', NEUER_WERT "b = ", &Einstellungen::b, nullptr, nullptr, nullptr, nullptr},
    {'s', NEUER_WERT "Startwert = ", &Einstellungen::xstart, nullptr, NEUER_WERT "Startwert 1 = ",
     &Einstellungen::darst_nr, ZweiOrbits},
    {'S', NEUER_WERT "Startwert 2 = ", &Einstellungen::xstart2, nullptr, nullptr, nullptr, nullptr},
    {'x', NEUER_WERT "x_min = ", &Einstellungen::xmin, nullptr, nullptr, nullptr, nullptr},
    {'X', NEUER_WERT "x_max = ", &Einstellungen::xmax, nullptr, nullptr, nullptr, nullptr},
    {'y', NEUER_WERT "y_min = ", &Einstellungen::ymin, nullptr, nullptr, nullptr, nullptr},
    {'Y', NEUER_WERT "y_max = ", &Einstellungen::ymax, nullptr, nullptr, nullptr, nullptr},
    {'i', NEUER_WERT "# Iterationen = ", nullptr, &Einstellungen::iter, nullptr, nullptr, nullptr},
    {'k', NEUER_WERT "k = ", nullptr, &Einstellungen::k, nullptr, nullptr, nullptr},
};

// Reads the new value of a key of wert_fragen; false for any other key.
bool WertLesen(unsigned char taste) {
    Einstellungen& e = einstellungen;
    for (const WertFrage& w : wert_fragen) {
        if (w.taste != taste) continue;
        const char* text = w.anders && w.anders(e.*w.nach) ? w.sonst : w.aufforderung;
        if (w.real)
            RealLesen(text, &(e.*w.real));
        else
            LongLesen(text, &(e.*w.ganz));
        return true;
    }
    return false;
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
        wartet_auf_befehl = true;
        e.ch = static_cast<unsigned char>(kon_getch());
        wartet_auf_befehl = false;
        kon_printf("%c", e.ch);
        TasteAusfuehren(e.ch);
    } while (e.ch != 'E');
    kon_printf("     --->     Thank you for using Zyklor");
    kon_printf(".");
}

bool HauptmenueWartet() {
    return wartet_auf_befehl;
}

void Signalton() {
    if (einstellungen.ton == 0) return;
    ls_sound(1760);
    ls_delay(20);
    ls_nosound();
}
