// The language of the command line's messages and of --help, and the one
// way they are written: apart from the options, so that every file of the
// start can say what is wrong without calling back into the command line.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "start_intern.h"

namespace {

bool meldungen_deutsch = false;  // the messages' language, chosen once

}  // namespace

bool MeldungenDeutsch(int argc, char** argv) {
    // --lang wins wherever it stands; a bad value is refused later, in the
    // language of the locale.
    for (int i = 1; i < argc; ++i) {
        const char* wert = nullptr;
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) wert = argv[i + 1];
        if (std::strncmp(argv[i], "--lang=", 7) == 0) wert = argv[i] + 7;
        if (wert && (std::strcmp(wert, "de") == 0 || std::strcmp(wert, "en") == 0))
            return wert[0] == 'd';
        if (wert) break;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert && *wert) return std::strncmp(wert, "de", 2) == 0;
    }
    return false;
}

const char* Sprachlich(const char* englisch, const char* deutsch) {
    return meldungen_deutsch ? deutsch : englisch;
}

int Bedienfehler(const char* format, ...) {
    std::fputs("zyklor: ", stderr);
    va_list argumente;
    va_start(argumente, format);
    std::vfprintf(stderr, format, argumente);
    va_end(argumente);
    std::fputs("\n", stderr);
    return status_bedienfehler;
}

void MeldungenSpracheSetzen(bool deutsch) {
    meldungen_deutsch = deutsch;
}

bool MeldungenAufDeutsch() {
    return meldungen_deutsch;
}
