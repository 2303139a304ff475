// A second program start in one process starts from scratch: a run after
// another one ends just as it ends after itself. What an earlier run leaves
// in the clock, the graphics library's watches or the readout's cells must
// not reach the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ausgaben/ton_ausgaben.h"
#include "grafik/grafik.h"
#include "im_prozess.h"
#include "konsole/konsole.h"
#include "maschine/uhr.h"

namespace {

struct Ende {
    std::vector<uint8_t> bild;
    std::vector<unsigned char> zellen;
    uint64_t uhr_ms;
    std::vector<std::pair<uint64_t, unsigned>> toene;
    bool operator==(const Ende&) const = default;
};

Ende Lauf(const std::string& tasten) {
    EXPECT_EQ(ZyklorImProzess(tasten, {}), 0) << tasten;
    Ende e{{gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe},
           {kon_zellen(), kon_zellen() + kon_zeilen * kon_spalten},
           uhr_ms(),
           {}};
    for (const WavEreignis& t : ton_ausgaben_ereignisse()) e.toene.push_back({t.ms, t.hz});
    return e;
}

TEST(Neustart, LaufNachEinemAnderenWieNachSichSelbst) {
    struct Fall {
        const char* erster;
        const char* zweiter;
    };
    // Runs that end waiting in the picture, the readout on the screen, with
    // and without the tone; the second run writes its readout at the same
    // points as the first.
    const Fall faelle[] = {
        {"d3\ri40\rtl", "d5\ri60\rl"},
        {"d2\rk3\ri20\rtlc", "d1\ri25\rlc"},
        {"m2\ra3.9\rd4\ri30\rl", "m3\rd1\ri15\rtlc"},
        {"d3\ri40\rl", "d3\ri40\rl"},
    };
    for (const Fall& f : faelle) {
        const Ende allein = Lauf(f.erster);
        // The run did end in its picture.
        ASSERT_TRUE(gr_grafikmodus()) << f.erster;
        Lauf(f.zweiter);
        const Ende danach = Lauf(f.erster);
        EXPECT_EQ(danach.uhr_ms, allein.uhr_ms) << f.zweiter << " then " << f.erster;
        EXPECT_TRUE(danach.toene == allein.toene) << f.zweiter << " then " << f.erster;
        EXPECT_TRUE(danach.zellen == allein.zellen) << f.zweiter << " then " << f.erster;
        EXPECT_TRUE(danach.bild == allein.bild) << f.zweiter << " then " << f.erster;
    }
}

}  // namespace
