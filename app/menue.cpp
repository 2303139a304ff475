// The main menu loop, its keys and the warning beep.
#include "app/menue.h"

#include "einstellungen/darstellungen.h"
#include "konsole/konsole.h"
#include "lautsprecher/lautsprecher.h"
#include "menue_intern.h"
#include "runs/laeufe.h"
#include "texte/texte.h"

namespace {

// The menu waits for its next command: keys typed now start one.
bool wartet_auf_befehl;

// The keys that ask for a new value: the prompt and the setting it reads,
// a real or a long. Where the map or the mode names the value otherwise,
// the other prompt (when anders holds for the setting nach).
struct WertFrage {
    unsigned char taste;
    const char* Textsatz::*aufforderung;
    datentyp Einstellungen::*real;
    long_t Einstellungen::*ganz;
    const char* Textsatz::*sonst;
    int_t Einstellungen::*nach;
    bool (*anders)(int);
};
constexpr WertFrage wert_fragen[] = {
    {'a', &Textsatz::frage_a, &Einstellungen::a, nullptr, &Textsatz::frage_my,
     &Einstellungen::map_nr, ParameterMy},
    {'b', &Textsatz::frage_b, &Einstellungen::b, nullptr, nullptr, nullptr, nullptr},
    {'s', &Textsatz::frage_start, &Einstellungen::xstart, nullptr, &Textsatz::frage_start_1,
     &Einstellungen::darst_nr, ZweiOrbits},
    {'S', &Textsatz::frage_start_2, &Einstellungen::xstart2, nullptr, nullptr, nullptr, nullptr},
    {'x', &Textsatz::frage_xmin, &Einstellungen::xmin, nullptr, nullptr, nullptr, nullptr},
    {'X', &Textsatz::frage_xmax, &Einstellungen::xmax, nullptr, nullptr, nullptr, nullptr},
    {'y', &Textsatz::frage_ymin, &Einstellungen::ymin, nullptr, nullptr, nullptr, nullptr},
    {'Y', &Textsatz::frage_ymax, &Einstellungen::ymax, nullptr, nullptr, nullptr, nullptr},
    {'i', &Textsatz::frage_iter, nullptr, &Einstellungen::iter, nullptr, nullptr, nullptr},
    {'k', &Textsatz::frage_k, nullptr, &Einstellungen::k, nullptr, nullptr, nullptr},
};

// Reads the new value of a key of wert_fragen; false for any other key.
bool WertLesen(unsigned char taste) {
    Einstellungen& e = einstellungen;
    for (const WertFrage& w : wert_fragen) {
        if (w.taste != taste) continue;
        const char* text = Texte().*(w.anders && w.anders(e.*w.nach) ? w.sonst : w.aufforderung);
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
    // True means the key has already been served, so it must not reach the switch, whose default
    // would beep.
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
            // Flips the default only; Hauptmenue copies it to tonausgabe at the start of its next
            // pass, before another key can start a run.
            e.tonausgabe_standard = e.tonausgabe_standard == 0 ? 1 : 0;
            break;
        case 'l':
            LaufStarten();
            break;
        // Nothing to do here, as the loop in Hauptmenue ends on this key; without the case it
        // would fall to the default and beep.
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
    kon_printf("%s", Texte().abschied);
    kon_printf(".");
}

bool HauptmenueWartet() {
    return wartet_auf_befehl;
}

void Signalton() {
    // ton defaults to 0, and then this returns without touching the speaker. Otherwise the tone
    // has to be switched off explicitly after the delay.
    if (einstellungen.ton == 0) return;
    ls_sound(1760);
    ls_delay(20);
    ls_nosound();
}
