// Esc in the view while it computes stops the computation and keeps the
// view; the next Esc closes it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/sicht_haken.h"
#include "sdl/fenster.h"

namespace {

// Esc has two meanings in the view, told apart by whether a computation is running. The callbacks
// play the view and note in the one shared record what the window's loop asks of them, while the
// Esc presses go through SDL's queue. The test polls for keys until the view has opened, then
// checks the record at once, so stopping and closing must both be over before that poll returns.
struct Gesehen {
    int geoeffnet = 0, geschlossen = 0, pflegen = 0;
    bool angehalten = false;
    int geschlossen_beim_anhalten = -1;
    bool zweites_esc = false;
};
Gesehen gesehen;

void EscDruecken() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
}

void Oeffnen(const char*) {
    ++gesehen.geoeffnet;
}
// Computes until stopped; an Esc at its first turn, another once stopped.
bool Pflegen() {
    if (!gesehen.angehalten) {
        // Only the turn that finds the count at 0 pushes Esc. One on every turn would leave spare
        // presses queued, and these could close the view without the second Esc.
        if (gesehen.pflegen++ == 0) EscDruecken();
        return true;
    }
    if (!gesehen.zweites_esc) {
        gesehen.zweites_esc = true;
        EscDruecken();
    }
    return false;
}
void Zoomen(int, int, int, int) {}
void Befehl(int befehl) {
    if (befehl != sicht_anhalten) return;
    gesehen.angehalten = true;
    // Keeps the number of closings at the moment of the stop: 0 means the view was still open, and
    // the initial -1 remains if no stop ever came.
    gesehen.geschlossen_beim_anhalten = gesehen.geschlossen;
}
void Ablesen(int, int, std::string* titel) {
    *titel = "rechnet";
}
bool Uebernehmen(int, int, std::string*) {
    return false;
}
void Schliessen() {
    ++gesehen.geschlossen;
}

const FensterSicht probe = {Oeffnen, Pflegen, Zoomen, Befehl, Ablesen, Uebernehmen, Schliessen};

TEST(SdlSichtEsc, ErstAnhaltenDannSchliessen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    kon_zuruecksetzen();
    FensterOptionen optionen{1, false, true, false};
    optionen.sicht = &probe;
    optionen.sicht_zuerst = true;
    const Backend* fenster = sdl_backend_oeffnen(optionen);
    ASSERT_NE(fenster, nullptr);
    backend_setzen(fenster);
    while (gesehen.geoeffnet == 0) {
        SDL_Delay(2);  // past the poll's once-a-millisecond limit
        fenster->taste(false);
    }
    EXPECT_TRUE(gesehen.angehalten);
    EXPECT_EQ(gesehen.geschlossen_beim_anhalten, 0);
    EXPECT_TRUE(gesehen.zweites_esc);
    EXPECT_GE(gesehen.geschlossen, 1);
    backend().ende();
    backend_setzen(nullptr);
}

}  // namespace
