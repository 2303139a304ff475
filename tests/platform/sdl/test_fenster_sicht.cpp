// The view in the window while it computes. On the window's own thread (no
// thread of its own to be had): between its steps the pointer's moves are
// taken and the computation goes on; a key stops it, and the view's loop
// then takes the key. Esc while it computes stops the computation and keeps
// the view; the next Esc closes it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/sicht_haken.h"
#include "sdl/fenster.h"

namespace {

void EscDruecken() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
}

void Zoomen(int, int, int, int) {}
void Ablesen(int, int, std::string* titel) {
    *titel = "rechnet";
}
bool Uebernehmen(int, int, std::string*) {
    return false;
}
bool Pruefen(const char*, std::string*) {
    return true;
}
void Beschreiben(std::string*) {}

// The window on SDL's dummy driver, opened on the view probe, until the view
// has come up (when the window next collects its events) and gone again.
void InDerSicht(const FensterSicht& probe, const int& geoeffnet) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    kon_zuruecksetzen();
    FensterOptionen optionen{1, false, true, false};
    optionen.sicht = &probe;
    optionen.sicht_zuerst = true;
    const Backend* fenster = sdl_backend_oeffnen(optionen);
    ASSERT_NE(fenster, nullptr);
    backend_setzen(fenster);
    while (geoeffnet == 0) {
        SDL_Delay(2);  // past the poll's once-a-millisecond limit
        fenster->taste(false);
    }
}

void FensterZu() {
    backend().ende();
    backend_setzen(nullptr);
}

namespace ohne_faden {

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
    EscDruecken();
    // Bounded only so that a driver that never answers fails instead of hanging.
    const Uint32 anfang = SDL_GetTicks();
    while (!gesehen.gehalten && SDL_GetTicks() - anfang < 10000)
        gesehen.gehalten = sicht_zwischendurch();
}

bool Nichts() {
    return false;
}
void Befehl(int) {}
void Schliessen() {
    ++gesehen.geschlossen;
}

const FensterSicht probe = {Oeffnen,     Nichts,      Zoomen,     Befehl,  Ablesen,
                            Uebernehmen, Uebernehmen, Schliessen, Pruefen, Beschreiben,
                            nullptr,     nullptr,     nullptr};

}  // namespace ohne_faden

TEST(SdlSicht, OhneEigenenFadenHaeltDieRechnungAufEineTaste) {
    using namespace ohne_faden;
    InDerSicht(probe, gesehen.geoeffnet);
    EXPECT_FALSE(gesehen.vorher_gehalten);
    EXPECT_TRUE(gesehen.gehalten);
    // The loop took the key: the view went away.
    EXPECT_GE(gesehen.geschlossen, 1);
    FensterZu();
}

namespace esc {

struct Gesehen {
    int geoeffnet = 0, geschlossen = 0, pflegen = 0;
    bool angehalten = false;
    int geschlossen_beim_anhalten = -1;
    bool zweites_esc = false;
};
Gesehen gesehen;

void Oeffnen(const char*) {
    ++gesehen.geoeffnet;
}
// Computes until stopped; an Esc at its first turn, another once stopped.
bool Pflegen() {
    if (!gesehen.angehalten) {
        if (gesehen.pflegen++ == 0) EscDruecken();
        return true;
    }
    if (!gesehen.zweites_esc) {
        gesehen.zweites_esc = true;
        EscDruecken();
    }
    return false;
}
void Befehl(int befehl) {
    if (befehl != sicht_anhalten) return;
    gesehen.angehalten = true;
    gesehen.geschlossen_beim_anhalten = gesehen.geschlossen;
}
void Schliessen() {
    ++gesehen.geschlossen;
}

const FensterSicht probe = {Oeffnen,     Pflegen,     Zoomen,     Befehl,  Ablesen,
                            Uebernehmen, Uebernehmen, Schliessen, Pruefen, Beschreiben,
                            nullptr,     nullptr,     nullptr};

}  // namespace esc

TEST(SdlSichtEsc, ErstAnhaltenDannSchliessen) {
    using namespace esc;
    InDerSicht(probe, gesehen.geoeffnet);
    EXPECT_TRUE(gesehen.angehalten);
    EXPECT_EQ(gesehen.geschlossen_beim_anhalten, 0);
    EXPECT_TRUE(gesehen.zweites_esc);
    EXPECT_GE(gesehen.geschlossen, 1);
    FensterZu();
}


namespace tasten {

struct Gesehen {
    int geoeffnet = 0, geschlossen = 0;
    std::vector<int> befehle;
    int eingaben = 0, uebernahmen = 0;
};
Gesehen gesehen;

void Taste(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void Text(const char* zeichen) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", zeichen);
    SDL_PushEvent(&e);
}

// The cursor's keys, then Enter, then Esc with nothing computing: it closes.
void Oeffnen(const char*) {
    ++gesehen.geoeffnet;
    Taste(SDL_SCANCODE_LEFT);
    Taste(SDL_SCANCODE_RIGHT);
    Taste(SDL_SCANCODE_LEFT, KMOD_LSHIFT);
    Taste(SDL_SCANCODE_RIGHT, KMOD_RSHIFT);
    Text("+");
    Text("-");
    Taste(SDL_SCANCODE_RETURN);
    Taste(SDL_SCANCODE_KP_ENTER);
    EscDruecken();
}
bool Nichts() {
    return false;
}
void Befehl(int befehl) {
    gesehen.befehle.push_back(befehl);
}
bool Eingabe(int, int, std::string* grund) {
    ++gesehen.eingaben;
    *grund = "nein";
    return false;
}
bool Doppelklick(int, int, std::string*) {
    ++gesehen.uebernahmen;
    return false;
}
void Schliessen() {
    ++gesehen.geschlossen;
}

const FensterSicht probe = {Oeffnen,     Nichts,  Zoomen,     Befehl,  Ablesen,
                            Doppelklick, Eingabe, Schliessen, Pruefen, Beschreiben,
                            nullptr,     nullptr, nullptr};

}  // namespace tasten

TEST(SdlSichtTasten, MarkeZoomUndEnter) {
    using namespace tasten;
    InDerSicht(probe, gesehen.geoeffnet);
    EXPECT_EQ(gesehen.befehle, (std::vector<int>{sicht_marke_links, sicht_marke_rechts, sicht_sprung_links,
                                                 sicht_sprung_rechts, sicht_hinein, sicht_hinaus}));
    EXPECT_EQ(gesehen.eingaben, 2);
    EXPECT_EQ(gesehen.uebernahmen, 0);
    EXPECT_GE(gesehen.geschlossen, 1);
    FensterZu();
}

}  // namespace
