// The view in the window when it computes on the window's own thread (no
// thread of its own to be had): between its steps the pointer's moves are
// taken and the computation goes on; a key stops it, and the view's loop
// then takes the key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/sicht_haken.h"
#include "sdl/fenster.h"

namespace {

struct Gesehen {
    int geoeffnet = 0, geschlossen = 0;
    bool vorher_gehalten = false;  // stopped before the key came
    bool gehalten = false;         // stopped once the key came
};
Gesehen gesehen;

int Bewegungen() {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
}

// A computation on the window's thread: until the driver took the pointer's
// move, then until it reports the key typed meanwhile.
void Oeffnen(const char*) {
    ++gesehen.geoeffnet;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 100;
    SDL_PushEvent(&e);
    for (const Uint32 anfang = SDL_GetTicks(); Bewegungen() > 0 && SDL_GetTicks() - anfang < 10000;)
        gesehen.vorher_gehalten = sicht_zwischendurch() || gesehen.vorher_gehalten;
    EXPECT_EQ(Bewegungen(), 0);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    // Bounded only so that a driver that never answers fails instead of hanging.
    const Uint32 anfang = SDL_GetTicks();
    while (!gesehen.gehalten && SDL_GetTicks() - anfang < 10000)
        gesehen.gehalten = sicht_zwischendurch();
}

bool Nichts() {
    return false;
}
void Zoomen(int, int, int, int) {}
void Befehl(int) {}
void Ablesen(int, int, std::string* titel) {
    *titel = "rechnet";
}
bool Uebernehmen(int, int, std::string*) {
    return false;
}
void Schliessen() {
    ++gesehen.geschlossen;
}

const FensterSicht probe = {Oeffnen, Nichts, Zoomen, Befehl, Ablesen, Uebernehmen, Schliessen};

TEST(SdlSicht, OhneEigenenFadenHaeltDieRechnungAufEineTaste) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    kon_zuruecksetzen();
    FensterOptionen optionen{1, false, true, false};
    optionen.sicht = &probe;
    optionen.sicht_zuerst = true;
    const Backend* fenster = sdl_backend_oeffnen(optionen);
    ASSERT_NE(fenster, nullptr);
    backend_setzen(fenster);
    // The view comes up when the window next collects its events.
    while (gesehen.geoeffnet == 0) {
        SDL_Delay(2);  // past the poll's once-a-millisecond limit
        fenster->taste(false);
    }
    EXPECT_FALSE(gesehen.vorher_gehalten);
    EXPECT_TRUE(gesehen.gehalten);
    // The loop took the key: the view went away.
    EXPECT_GE(gesehen.geschlossen, 1);
    backend().ende();
    backend_setzen(nullptr);
}

}  // namespace
