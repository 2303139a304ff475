// The fuzzer's machine: its keys reach the program as they were typed, and
// it types them into a PC without a graphics adapter only when a run asked
// for graphics: until then that PC runs the very same way as one with it,
// whatever the keys, an "l" typed at a prompt included.
#include <gtest/gtest.h>

#include <string>

#include "im_prozess.h"
#include "konsole/konsole.h"

namespace {

constexpr MaschinenGrenzen grenzen{2000, uint64_t{1} << 17, false};

struct Fall {
    std::string tasten;
    bool verlangt;  // a run asked for graphics
};

const Fall faelle[] = {
    {"", false},
    {"E", false},
    {"a0.5l\rbl\rE", false},   // "l" in a number's line
    {"ml\r2\rdl3\r", false},   // and in the selections' lines
    {"i\x1bl\rx\rqt", false},  // keys the menu or the line refuses
    {"l", true},
    {"i3\rtlc", true},
    {"d2\rk2\rlcE", true},
    {"m2\ra3.9\rd6\rlc", true},
};

struct Bild {
    int status;
    std::string zellen;
    int zeile, spalte;
};

Bild Lauf(const std::string& tasten, bool ohne_grafik) {
    MaschinenGrenzen g = grenzen;
    g.ohne_grafik = ohne_grafik;
    Bild b;
    b.status = ZyklorImProzess(tasten, g);
    b.zellen.assign(reinterpret_cast<const char*>(kon_zellen()), kon_zeilen * kon_spalten);
    b.zeile = kon_cursor_zeile();
    b.spalte = kon_cursor_spalte();
    return b;
}

TEST(ZweiPcs, OhneGrafikGleichBisEinLaufSieVerlangt) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE("keys: " + f.tasten);
        const Bild mit = Lauf(f.tasten, false);
        EXPECT_EQ(GrafikVerlangt(), f.verlangt);
        const Bild ohne = Lauf(f.tasten, true);
        EXPECT_EQ(GrafikVerlangt(), f.verlangt);
        if (f.verlangt) continue;
        EXPECT_EQ(ohne.status, mit.status);
        EXPECT_EQ(ohne.zellen, mit.zellen);
        EXPECT_EQ(ohne.zeile, mit.zeile);
        EXPECT_EQ(ohne.spalte, mit.spalte);
    }
}

// The backslash and NUL go to the command line as escapes, every other
// byte as it is, keys that look like an option too: the line shows what was
// typed, a function key (NUL and its scan code) not at all.
struct Getippt {
    std::string tasten;
    const char* zeile;  // the cursor's line up to the cursor afterwards
};
const Getippt getippt[] = {
    {std::string("a\\x5c\0;\xE1\\", 9), "Neuer Wert:             a = \\x5c\xE1\\"},
    {"--keys", "Neuer Wert:             k = eys"},
    {"-", "Eingabe:     \xC4\xC4\xC4>       "},
};

TEST(Maschine, TastenKommenWieGetippt) {
    for (const Getippt& g : getippt) {
        SCOPED_TRACE("keys: " + g.tasten);
        ASSERT_EQ(ZyklorImProzess(g.tasten, grenzen), 0);
        const std::string zeile(
            reinterpret_cast<const char*>(kon_zellen()) + kon_cursor_zeile() * kon_spalten,
            kon_cursor_spalte());
        EXPECT_EQ(zeile, g.zeile);
    }
}

// Without a graphics adapter the run reports it: there the two PCs part.
TEST(ZweiPcs, DerLaufOhneGrafikMeldetDenFehler) {
    ASSERT_EQ(Lauf("l", true).status, 0);
    EXPECT_TRUE(GrafikVerlangt());
    const std::string text(reinterpret_cast<const char*>(kon_zellen()), kon_zeilen * kon_spalten);
    EXPECT_NE(text.find("Grafikfehler"), std::string::npos);
}

}  // namespace
