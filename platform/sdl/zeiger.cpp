// The mouse pointer has nothing to do in the picture: it hides after two
// seconds without movement, and at once in full screen.
#include <chrono>

#include "fenster_intern.h"

namespace {

using Uhr = std::chrono::steady_clock;

constexpr std::chrono::seconds ruhezeit{2};
Uhr::time_point letzte_bewegung = Uhr::now();
bool sichtbar = true;
bool war_vollbild;

}  // namespace

void zeiger_bewegt() {
    letzte_bewegung = Uhr::now();
}

void zeiger_pflegen(SDL_Window* fenster) {
    const Uhr::time_point jetzt = Uhr::now();
    const bool vollbild = SDL_GetWindowFlags(fenster) & SDL_WINDOW_FULLSCREEN;
    if (vollbild && !war_vollbild) letzte_bewegung = jetzt - ruhezeit;
    war_vollbild = vollbild;
    const bool zeigen = jetzt - letzte_bewegung < ruhezeit;
    if (zeigen == sichtbar) return;
    SDL_ShowCursor(zeigen ? SDL_ENABLE : SDL_DISABLE);
    sichtbar = zeigen;
}
