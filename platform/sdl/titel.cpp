// The window's title, which confirms a screenshot for two seconds: a
// window started from the desktop has no terminal to read stderr on.
#include <chrono>
#include <cstdio>
#include <string>

#include "fenster_intern.h"

namespace {

using Uhr = std::chrono::steady_clock;

const char titel[] = "Zyklor";
const FensterTexte deutsch = {"Kein freier Name: zyklor-9999.png existiert", " nicht gespeichert",
                              " gespeichert"};
const FensterTexte englisch = {"No free name: zyklor-9999.png exists", " not saved", " saved"};
const FensterTexte* texte = &deutsch;
std::string stehend = titel;  // the title when no message shows
bool stehend_neu;             // not yet put up
std::string meldung;
bool gezeigt;  // the title shows meldung
Uhr::time_point bis;

}  // namespace

void titel_sprache_setzen(bool auf_englisch) {
    texte = auf_englisch ? &englisch : &deutsch;
}

const FensterTexte& fenster_texte() {
    return *texte;
}

void titel_melden(const std::string& text) {
    meldung = text;
    gezeigt = false;
    bis = Uhr::now() + std::chrono::seconds(2);
}

void titel_setzen(const std::string& text) {
    const std::string neu = text.empty() ? titel : text;
    if (neu == stehend) return;
    stehend = neu;
    stehend_neu = true;
}

void titel_fortschritt(bool zeigen, double anteil, double rest_s) {
    if (!zeigen) {
        titel_setzen("");
        return;
    }
    // Percent and the rest as h:mm:ss, in either language.
    const int prozent = anteil >= 1 ? 100 : anteil > 0 ? static_cast<int>(anteil * 100) : 0;
    char text[64];
    if (rest_s >= 0 && rest_s < 1e7) {
        const long rest = static_cast<long>(rest_s + 0.5);
        std::snprintf(text, sizeof text, "%s \xE2\x80\x93 %d %% (%ld:%02ld:%02ld)", titel, prozent,
                      rest / 3600, rest / 60 % 60, rest % 60);
    } else {
        std::snprintf(text, sizeof text, "%s \xE2\x80\x93 %d %%", titel, prozent);
    }
    titel_setzen(text);
}

void titel_pflegen(SDL_Window* fenster) {
    if (stehend_neu && !gezeigt && meldung.empty()) {
        SDL_SetWindowTitle(fenster, stehend.c_str());
        stehend_neu = false;
    }
    if (meldung.empty() && !gezeigt) return;
    if (!meldung.empty() && !gezeigt) {
        SDL_SetWindowTitle(fenster, meldung.c_str());
        gezeigt = true;
    } else if (gezeigt && Uhr::now() >= bis) {
        SDL_SetWindowTitle(fenster, stehend.c_str());
        stehend_neu = false;
        meldung.clear();
        gezeigt = false;
    }
}
