// The choice of the language by its short name, and the texts that follow
// it.
#include <gtest/gtest.h>

#include "texte/texte.h"

namespace {

// Each test runs in a process of its own: here nothing was chosen yet.
TEST(Sprache, DeutschBisEineAndereGewaehltIst) {
    EXPECT_EQ(Sprache(), sprache_deutsch);
    EXPECT_EQ(&Texte(), &texte_deutsch);
}

struct Wahl {
    const char* kuerzel;
    bool gewaehlt;
    int16_t danach;  // the language after the call
};

// One after the other: a name the program does not know leaves the choice
// before it as it was.
constexpr Wahl wahlen[] = {
    {"en", true, sprache_englisch},     {"fr", false, sprache_englisch},
    {nullptr, false, sprache_englisch}, {"", false, sprache_englisch},
    {"EN", false, sprache_englisch},    {"en ", false, sprache_englisch},
    {"de", true, sprache_deutsch},      {"deutsch", false, sprache_deutsch},
    {"e", false, sprache_deutsch},      {"en", true, sprache_englisch},
    {"de", true, sprache_deutsch},
};

TEST(Sprache, WahlNachKuerzelUndTexteFolgen) {
    for (const Wahl& w : wahlen) {
        SCOPED_TRACE(w.kuerzel ? w.kuerzel : "nullptr");
        EXPECT_EQ(SpracheWaehlen(w.kuerzel), w.gewaehlt);
        EXPECT_EQ(Sprache(), w.danach);
        EXPECT_EQ(&Texte(), w.danach == sprache_englisch ? &texte_englisch : &texte_deutsch);
    }
}

}  // namespace
