// k and iter at the ends of their width, and the limits with which the
// fuzzer keeps every input short: a run of two billion steps or a graph of
// f^k with k = 2^31 - 1 stops at the limit, and the next run in the same
// process starts from scratch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "einstellungen/einstellungen.h"
#include "grafik/grafik.h"
#include "im_prozess.h"
#include "konsole/konsole.h"

namespace {

constexpr MaschinenGrenzen grenzen{5000, uint64_t{1} << 20, false};

struct Fall {
    const char* tasten;  // after the mode has been chosen
    bool bis_fertig;     // the run ends by itself, else at a limit
};

// iter in every mode; k in mode 2, the only one that uses it. Even with no
// step to do, mode 2 draws the graph of f^k first.
const Fall iter_faelle[] = {
    {"i0\rlc", true},           {"i1\rlc", true},           {"i-1\rlc", true},
    {"i-2147483648\rlc", true}, {"i2147483647\rlc", false}, {"i99999999999999999999\rlc", false},
};
const Fall k_faelle[] = {
    {"k0\rlc", true},           {"k-1\rlc", true},
    {"k-2147483648\rlc", true}, {"k-99999999999999999999\rlc", true},
    {"k2147483647\rl", false},  {"k2147483647\ri-5\rl", false},
};

void Pruefen(const std::string& tasten, bool bis_fertig) {
    SCOPED_TRACE("keys: " + tasten);
    ASSERT_EQ(ZyklorImProzess(tasten, grenzen), 0);
    EXPECT_STREQ(einstellungen.meldung, bis_fertig ? "Fertig!" : "") << einstellungen.n;
    std::string fehler;
    EXPECT_TRUE(TonlogSauber(&fehler)) << fehler;
}

TEST(Grenzen, KUndIterAnDenEndenIhrerBreite) {
    for (int modus = 1; modus <= 6; ++modus)
        for (const Fall& fall : iter_faelle)
            Pruefen("td" + std::to_string(modus) + "\r" + fall.tasten, fall.bis_fertig);
    for (const Fall& fall : k_faelle) Pruefen(std::string("td2\r") + fall.tasten, fall.bis_fertig);
}

// What a run leaves behind (settings, an open plot, the console, the
// speaker) is gone at the next one.
TEST(Grenzen, JederLaufBeginntVonVorn) {
    const std::string probe =
        "t"
        "lc";
    ASSERT_EQ(ZyklorImProzess(probe, {}), 0);
    const std::vector<uint8_t> bild(gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe);
    const std::vector<unsigned char> text(kon_zellen(), kon_zellen() + kon_spalten * kon_zeilen);
    const Einstellungen vorher = einstellungen;

    // Stopped in the middle of things: an orbit run in other settings with
    // the tone sounding, and a run whose graph the limit cut off.
    ASSERT_EQ(ZyklorImProzess("m2\ra3.9\ry-7\rd6\ri2147483647\rtlc", grenzen), 0);
    ASSERT_EQ(ZyklorImProzess("d2\rk2147483647\rl", grenzen), 0);

    ASSERT_EQ(ZyklorImProzess(probe, {}), 0);
    EXPECT_EQ(std::memcmp(gr_bildpuffer(), bild.data(), bild.size()), 0);
    EXPECT_EQ(std::memcmp(kon_zellen(), text.data(), text.size()), 0);
    EXPECT_EQ(einstellungen.ymin, vorher.ymin);
    EXPECT_EQ(einstellungen.a, vorher.a);
    EXPECT_STREQ(einstellungen.xytext, vorher.xytext);
}

// The step limit ends a fast run that would take two billion steps; the
// work limit ends a graph of 602 x (2^31 - 1) map evaluations.
TEST(Grenzen, DieGrenzenHaltenDieMaschineAn) {
    const Einstellungen& e = einstellungen;
    ASSERT_EQ(ZyklorImProzess("i2147483647\rlc", grenzen), 0);
    EXPECT_GT(e.n, 1000);
    EXPECT_LT(e.n, 5000);
    EXPECT_TRUE(gr_grafikmodus());

    ASSERT_EQ(ZyklorImProzess("d2\rk2147483647\rl", grenzen), 0);
    EXPECT_TRUE(gr_grafikmodus());  // the diagonal is drawn, the graph is not
    EXPECT_EQ(e.n, 0);
}

}  // namespace
