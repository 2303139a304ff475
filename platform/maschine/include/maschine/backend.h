#pragma once

// What a backend provides below the platform layer (headless machine, SDL
// window). Exactly one is active; the console, the speaker and the clock
// call it, the program above never does.
struct Backend {
    const char* name;
    // Next key code 0..255. warten: block until there is one. Without warten,
    // -1 when none is waiting. A backend that will never deliver another key
    // (script used up, window closed) stops the machine with plat_anhalten.
    int (*taste)(bool warten);
    // The program is about to wait for a key or a line.
    void (*wartepunkt)();
    void (*ton_an)(unsigned hz);
    void (*ton_aus)();
    void (*warte_ms)(unsigned ms);
    // Program end: write outputs, close the window.
    void (*ende)();
    bool grafik_vorhanden;
    // The program ended by itself (not closed or stopped): the window keeps
    // the last screen up a moment. May be left out.
    void (*abschied)() = nullptr;
    // Collects the backend's events (a window's close, its redraws) without
    // taking a key: called while the console holds a key back, so that a
    // long computation that polls the keyboard still lets the window live.
    // nullptr: nothing to collect.
    void (*pflegen)() = nullptr;
    // Before graphics opens: what the graphics still need (the page fetches
    // the graphics' fonts at the first graphics). nullptr: nothing.
    void (*grafik_vorbereiten)() = nullptr;
};

void backend_setzen(const Backend* backend);
const Backend& backend();

// The program has ended by itself: the backend says goodbye and writes its
// outputs; a failed output makes the status 1.
void plat_ende();
// Stops the machine where it stands (script used up, window closed): the
// backend writes its outputs and the process ends with status.
[[noreturn]] void plat_anhalten(int status);
// For running the program several times in one process (fuzzing): called
// instead of exit by plat_anhalten when set; must not return.
using AnhalteRuecksprung = void (*)(int status);
void plat_anhalte_rueck_setzen(AnhalteRuecksprung rueck);

// A backend could not write one of its outputs (it has said why on stderr):
// the process then ends with status 1 where it would have ended with 0.
void backend_ausgabefehler();
