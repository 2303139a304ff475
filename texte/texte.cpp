// The chosen language.
#include <cstring>

#include "texte/texte.h"

namespace {

// Keeps one language choice for the whole process, which SpracheWaehlen sets and Sprache and Texte
// read afresh at each call.
int16_t sprache = sprache_deutsch;

}  // namespace

bool SpracheWaehlen(const char* kuerzel) {
    if (kuerzel == nullptr) return false;
    if (std::strcmp(kuerzel, "de") == 0)
        sprache = sprache_deutsch;
    else if (std::strcmp(kuerzel, "en") == 0)
        sprache = sprache_englisch;
    else
        return false;
    return true;
}

int16_t Sprache() { return sprache; }

// Returns the table itself, so a reference kept from before a new choice still shows the old
// language.
const Textsatz& Texte() { return sprache == sprache_englisch ? texte_englisch : texte_deutsch; }
