#pragma once
#include <SDL.h>

#include <string>

#include "sdl/fenster.h"

// The parts of the window backend: the picture (anzeige), the sound (klang),
// the events with the key buffer (ereignisse). One window per process.

// --- anzeige.cpp ---
bool anzeige_oeffnen(const FensterOptionen& optionen);
void anzeige_schliessen();
// Presents when the screen changed or the cursor blinked and a display
// refresh has passed since the last time.
void anzeige_pflegen();
// Milliseconds until anzeige_pflegen has something to do (a held-back
// picture, the next blink); for the timeout of a wait.
int anzeige_frist_ms();
// The window was uncovered or resized: present again.
void anzeige_erneuern();
// A key was typed: the cursor shows at once and blinks from there.
void anzeige_cursor_zeigen();
void anzeige_vollbild_wechseln();
void anzeige_foto();
// Where the 640 x 480 picture goes in an output of breite x hoehe pixels:
// the largest whole multiple that fits, centred; smaller outputs get it
// shrunk to fit with its proportions kept.
SDL_Rect anzeige_bildrechteck(int breite, int hoehe);
// The pixel of the 640 x 480 picture (or the view's own) under window
// point (x, y) (SDL's mouse coordinates), beyond its edges where the point
// lies off the picture.
void anzeige_bildpunkt(int x, int y, int* bild_x, int* bild_y);
// A rectangle outlined over the picture (picture pixels, edges included),
// for a selection being dragged; an off one draws nothing.
void anzeige_rahmen(bool an, int links, int oben, int rechts, int unten);
// The output's size in pixels: what a view draws its picture for.
void anzeige_ausgabe(int* breite, int* hoehe);
// A view's own picture (breite x hoehe palette indices, copied; a new
// version replaces it) shown in the screen's place, one pixel an output
// pixel, centred, and shrunk or grown to fit while its size is not the
// output's; the pointer's and the selection's pixels are its pixels then.
// pixel nullptr: the program's screen again.
void anzeige_sicht_bild(const uint8_t* pixel, int breite, int hoehe, uint64_t version);
// The view's picture while it is shown (for the screenshot).
bool anzeige_sicht_foto(const uint8_t** pixel, int* breite, int* hoehe);
// Whole multiple of 640 x 480 that fits a desktop of breite x hoehe with
// room for the window's title bar; at least 1.
int anzeige_passende_skalierung(int breite, int hoehe);

// --- symbol.cpp, titel.cpp, zeiger.cpp: the window's dress ---
void symbol_setzen(SDL_Window* fenster);
// Shows text as the window's title for two seconds (titel_pflegen puts it
// up and takes it down again).
void titel_melden(const std::string& text);
// The window's own notes in its title, in the language of --lang: the
// program's texts are above the platform, so the window keeps its few.
struct FensterTexte {
    const char* kein_name;          // no free name for a screenshot
    const char* nicht_gespeichert;  // behind the file's name
    const char* gespeichert;        // behind the file's name
};
void titel_sprache_setzen(bool englisch);
const FensterTexte& fenster_texte();
void titel_pflegen(SDL_Window* fenster);
// The title that stands when no message shows; empty: the program's own.
void titel_setzen(const std::string& text);
// A long computation of the program (the graph of f^k) in the title while
// it runs (ausgaben/fortschritt.h); the view's own stays its own.
void titel_fortschritt(bool zeigen, double anteil, double rest_s);
// The mouse moved over the window: the pointer shows again.
void zeiger_bewegt();
void zeiger_pflegen(SDL_Window* fenster);

// --- klang.cpp ---
// stumm: no audio at all. A missing device gives a note on stderr and the
// clock runs on real time.
void klang_oeffnen(bool stumm);
void klang_schliessen();
void klang_ton(unsigned hz);
void klang_aus();
// Plays ms of the speaker's sound and returns when it is nearly played.
void klang_warten(unsigned ms);
// Keeps a sounding tone fed while the program does not wait through klang_warten.
void klang_nachfuellen();
bool klang_klingt();
// The window is closing: what is still queued is dropped.
void klang_abbrechen();
// While a view stands in the program's place the sound holds where it is
// and goes on from there afterwards.
void klang_anhalten(bool anhalten);

// --- stille.cpp ---
// Sends stderr to /dev/null while libraries below SDL would talk there;
// returns what stderr_zurueck needs to undo it.
int stderr_still();
void stderr_zurueck(int gesichert);

// --- ereignisse.cpp ---
// Takes every pending SDL event: keys into the buffer, hotkeys, window
// changes; closing the window ends the program here.
void ereignisse_abholen();
// The same, at most once per millisecond: for polling in a hot loop. True
// when it polled.
bool ereignisse_abholen_gedrosselt();
// Next key code from the buffer, -1 when empty.
int ereignisse_taste();
void ereignisse_zuruecksetzen();
// Keys into the buffer as if typed.
void ereignisse_ablegen(const unsigned char* codes, int n);
// Alt+Enter and Ctrl+F5 (full screen, screenshot): true when the press was one.
bool ereignisse_fensterkuerzel(const SDL_KeyboardEvent& taste);
// The window was closed: the program ends here, status 0.
[[noreturn]] void ereignisse_schliessen();

// --- sicht_fenster.cpp: the view beside the program (maschine/sicht_haken.h) ---
// The view the window has, from the options; it comes up at the first
// events when they ask so.
void sicht_anmelden(const FensterOptionen& optionen);
// The view's key: true when there is a view (it comes up at the end of
// the events being taken), false when the key is the program's.
bool sicht_wuenschen();
// Shows the view if wished, until its key again (or a take-over); the
// program stands still meanwhile, its screen and sound put aside.
void sicht_bei_wunsch();
