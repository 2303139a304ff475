// The view beside the program: on its key the window hands its picture, its
// keys and the mouse to the view, and runs the view's own loop right where
// the program asked for events. The program stands still in that call, so
// its screen, its wait and its run are as it left them when the loop ends;
// the view puts the screen aside and back itself, the sound holds.
#include <algorithm>
#include <string>

#include "fenster_intern.h"
#include "tasten/tastenfolge.h"

namespace {

constexpr int ziehen_mindestens = 3;  // picture pixels a drag must span to zoom
// A computation on the window's thread hands the window a turn this often.
constexpr Uint32 nachgabe_ms = 15;

const FensterSicht* sicht;
std::string vorgabe;  // the first time, when given
bool mit_vorgabe;
bool gewuenscht;

enum class Ausgang { bleiben, zurueck, uebernommen };

struct Zustand {
    int zeiger_x = -1, zeiger_y = -1;  // picture pixel under the pointer
    bool zieht = false;
    int von_x = 0, von_y = 0;  // where the drag began
    std::string tasten;        // of a take-over
    bool rechnet = false;      // the view computes (as its last turn said)
    bool im_fenster = false;   // the pointer moved over the window since the view came up
};

// The pointer for the view's live cobweb: over the window and not dragging
// a selection.
void zeiger_melden(const Zustand& z) {
    if (sicht->zeiger) sicht->zeiger(z.im_fenster && !z.zieht, z.zeiger_x, z.zeiger_y);
}

void zeiger_setzen(Zustand* z, int x, int y) {
    anzeige_bildpunkt(x, y, &z->zeiger_x, &z->zeiger_y);
    z->im_fenster = true;
    zeiger_melden(*z);
    if (!z->zieht) return;
    anzeige_rahmen(true, std::min(z->von_x, z->zeiger_x), std::min(z->von_y, z->zeiger_y),
                   std::max(z->von_x, z->zeiger_x), std::max(z->von_y, z->zeiger_y));
}

// A double click takes the parameter under the pointer; Enter the cursor's
// while that is shown.
Ausgang uebernehmen(Zustand* z, bool mit_enter) {
    std::string tasten;
    const auto nehmen = mit_enter ? sicht->eingabe : sicht->uebernehmen;
    if (!nehmen(z->zeiger_x, z->zeiger_y, &tasten)) {
        titel_melden(tasten);
        return Ausgang::bleiben;
    }
    z->tasten = tasten;
    return Ausgang::uebernommen;
}

Ausgang taste(Zustand* z, const SDL_KeyboardEvent& t) {
    if (ereignisse_fensterkuerzel(t)) return Ausgang::bleiben;
    if (t.repeat && t.keysym.scancode == SDL_SCANCODE_F12) return Ausgang::bleiben;
    switch (t.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
            // Esc stops a computation first, the last picture stays; the
            // next one closes.
            if (z->rechnet) {
                sicht->befehl(sicht_anhalten);
                z->rechnet = false;
                return Ausgang::bleiben;
            }
            return Ausgang::zurueck;
        case SDL_SCANCODE_F12:
            return Ausgang::zurueck;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return uebernehmen(z, true);
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT: {
            const bool links = t.keysym.scancode == SDL_SCANCODE_LEFT;
            if (t.keysym.mod & KMOD_SHIFT)
                sicht->befehl(links ? sicht_sprung_links : sicht_sprung_rechts);
            else
                sicht->befehl(links ? sicht_marke_links : sicht_marke_rechts);
            break;
        }
        case SDL_SCANCODE_BACKSPACE:
            sicht->befehl(sicht_zurueck);
            break;
        case SDL_SCANCODE_HOME:
            sicht->befehl(sicht_anfang);
            break;
        default:
            break;
    }
    return Ausgang::bleiben;
}

// The letters by what they type, whatever the layout.
void text(const char* zeichen) {
    if (zeichen[1]) return;
    switch (zeichen[0]) {
        case 'V':
            sicht->befehl(sicht_vorlauf_mehr);
            break;
        case 'v':
            sicht->befehl(sicht_vorlauf_weniger);
            break;
        case 'P':
            sicht->befehl(sicht_punkte_mehr);
            break;
        case 'p':
            sicht->befehl(sicht_punkte_weniger);
            break;
        case 'G':
        case 'g':
            sicht->befehl(sicht_gitter);
            break;
        case '+':
            sicht->befehl(sicht_hinein);
            break;
        case '-':
            sicht->befehl(sicht_hinaus);
            break;
        case 'B':
        case 'b':
            sicht->befehl(sicht_bifurkationen);
            break;
        default:
            break;
    }
}

Ausgang maus_gedrueckt(Zustand* z, const SDL_MouseButtonEvent& m) {
    zeiger_setzen(z, m.x, m.y);
    if (m.button == SDL_BUTTON_RIGHT) {
        sicht->befehl(sicht_zurueck);
        return Ausgang::bleiben;
    }
    if (m.button != SDL_BUTTON_LEFT) return Ausgang::bleiben;
    if (m.clicks >= 2) {
        z->zieht = false;
        anzeige_rahmen(false, 0, 0, 0, 0);
        return uebernehmen(z, false);
    }
    z->zieht = true;
    z->von_x = z->zeiger_x;
    z->von_y = z->zeiger_y;
    zeiger_melden(*z);
    return Ausgang::bleiben;
}

void maus_losgelassen(Zustand* z, const SDL_MouseButtonEvent& m) {
    if (m.button != SDL_BUTTON_LEFT || !z->zieht) return;
    zeiger_setzen(z, m.x, m.y);
    z->zieht = false;
    zeiger_melden(*z);
    anzeige_rahmen(false, 0, 0, 0, 0);
    const int breite = z->zeiger_x - z->von_x;
    if (breite >= ziehen_mindestens || breite <= -ziehen_mindestens)
        sicht->zoomen(z->von_x, z->von_y, z->zeiger_x, z->zeiger_y);
}

// Closing the window stops a computation first: no thread of the view
// outlives it.
[[noreturn]] void schliessen() {
    sicht->schliessen();
    ereignisse_schliessen();
}

Ausgang verarbeiten(Zustand* z, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            schliessen();
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) schliessen();
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                z->im_fenster = false;
                zeiger_melden(*z);
            }
            anzeige_erneuern();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            anzeige_erneuern();
            break;
        case SDL_KEYDOWN:
            return taste(z, e.key);
        case SDL_TEXTINPUT:
            text(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            zeiger_setzen(z, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            return maus_gedrueckt(z, e.button);
        case SDL_MOUSEBUTTONUP:
            maus_losgelassen(z, e.button);
            break;
        default:
            break;
    }
    return Ausgang::bleiben;
}

Zustand* offen = nullptr;  // while the view is up
Uint32 letzte_nachgabe = 0;

// Events that a computation on the window's thread gives way to: what the
// view's loop (zeigen) answers with a zoom, a command or leaving.
bool Dringend() {
    constexpr SDL_EventType arten[][2] = {{SDL_QUIT, SDL_QUIT},
                                          {SDL_KEYDOWN, SDL_KEYDOWN},
                                          {SDL_TEXTINPUT, SDL_TEXTINPUT},
                                          {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}};
    for (const auto& art : arten)
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, art[0], art[1]) > 0) return true;
    return false;
}

// Asked by the view when it got no thread of its own and computes on this
// one: the title shows the progress, the pointer and the window's redraws
// are taken here; a key, a button or closing stops the computation, and
// the view's loop then takes it.
bool Zwischendurch() {
    if (!offen || SDL_GetTicks() - letzte_nachgabe < nachgabe_ms) return false;
    SDL_PumpEvents();
    bool zu = false;
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) zu = true;
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            offen->im_fenster = false;
            zeiger_melden(*offen);
        }
        anzeige_erneuern();
    }
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) > 0)
        zeiger_setzen(offen, e.motion.x, e.motion.y);
    std::string titel;
    sicht->ablesen(offen->zeiger_x, offen->zeiger_y, &titel);
    titel_setzen(titel);
    anzeige_pflegen();
    letzte_nachgabe = SDL_GetTicks();
    // The close goes back for the loop, which ends on it.
    if (zu) {
        SDL_Event ende{};
        ende.type = SDL_QUIT;
        SDL_PushEvent(&ende);
    }
    return zu || Dringend();
}

// The take-over's keys typed into the window's buffer: the program waits
// in the window (where it waits; the view typed the keys that bring it to
// its menu first), and only this buffer
// answers that wait; a script still running types first, as for every key
// the user types.
void tippen(const std::string& tasten) {
    Tastenfolge folge;
    std::string fehler;
    if (!tastenfolge_aufloesen(tasten, false, &folge, &fehler)) return;
    for (const TastenSchritt& schritt : folge) {
        if (schritt.art != TastenSchritt::taste) continue;
        const unsigned char code = static_cast<unsigned char>(schritt.wert);
        ereignisse_ablegen(&code, 1);
    }
}

// A view that draws its own picture gets the output's size (first before
// it opens, so that it computes for it at once) and shows its picture.
bool eigenes_bild() {
    return sicht->groesse && sicht->bild;
}

void groesse_melden() {
    if (!eigenes_bild()) return;
    int breite = 0, hoehe = 0;
    anzeige_ausgabe(&breite, &hoehe);
    if (breite > 0 && hoehe > 0) sicht->groesse(breite, hoehe);
}

void bild_zeigen() {
    if (!eigenes_bild()) return;
    int breite = 0, hoehe = 0;
    uint64_t version = 0;
    const uint8_t* pixel = sicht->bild(&breite, &hoehe, &version);
    anzeige_sicht_bild(pixel, breite, hoehe, version);
}

void zeigen() {
    Zustand z;
    klang_anhalten(true);
    offen = &z;
    letzte_nachgabe = SDL_GetTicks();
    groesse_melden();
    sicht->oeffnen(mit_vorgabe ? vorgabe.c_str() : nullptr);
    bild_zeigen();
    // Where the pointer is, in the view's picture; its cobweb shows once it
    // moves.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    anzeige_bildpunkt(x, y, &z.zeiger_x, &z.zeiger_y);
    mit_vorgabe = false;  // once: the next time from the settings
    Ausgang ausgang = Ausgang::bleiben;
    while (ausgang == Ausgang::bleiben) {
        SDL_Event e;
        while (ausgang == Ausgang::bleiben && SDL_PollEvent(&e)) ausgang = verarbeiten(&z, e);
        // A resize (or full screen) lays out and computes anew.
        groesse_melden();
        const bool rechnet = sicht->pflegen();
        z.rechnet = rechnet;
        bild_zeigen();
        std::string titel;
        sicht->ablesen(z.zeiger_x, z.zeiger_y, &titel);
        titel_setzen(titel);
        // The pointer is the view's tool: it does not hide here.
        zeiger_bewegt();
        anzeige_pflegen();
        if (ausgang != Ausgang::bleiben) break;
        const int frist = anzeige_frist_ms();
        SDL_WaitEventTimeout(nullptr, rechnet && frist > 10 ? 10 : frist);
        letzte_nachgabe = SDL_GetTicks();
    }
    offen = nullptr;
    anzeige_rahmen(false, 0, 0, 0, 0);
    anzeige_sicht_bild(nullptr, 0, 0, 0);
    sicht->schliessen();
    titel_setzen("");
    anzeige_erneuern();
    klang_anhalten(false);
    if (ausgang == Ausgang::uebernommen) tippen(z.tasten);
}

}  // namespace

void sicht_anmelden(const FensterOptionen& optionen) {
    sicht = optionen.sicht;
    mit_vorgabe = optionen.sicht_vorgabe != nullptr;
    vorgabe = mit_vorgabe ? optionen.sicht_vorgabe : "";
    gewuenscht = sicht && optionen.sicht_zuerst;
    sicht_zwischendurch_setzen(sicht ? Zwischendurch : nullptr);
}

bool sicht_wuenschen() {
    if (!sicht) return false;
    gewuenscht = true;
    return true;
}

void sicht_bei_wunsch() {
    if (!gewuenscht) return;
    gewuenscht = false;
    zeigen();
}
