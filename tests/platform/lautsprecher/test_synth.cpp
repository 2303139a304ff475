// The speaker's synthesizer, which the window plays and the headless
// machine writes with --wav: pitch and loudness, fades, a new pitch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/fenster/tonanalyse.h"
#include "lautsprecher/synth.h"

namespace {

std::vector<int16_t> rendern(Synth* synth, int anzahl) {
    std::vector<int16_t> s(static_cast<size_t>(anzahl));
    synth_rendern(synth, s.data(), anzahl);
    return s;
}

int spitze(const std::vector<int16_t>& s, size_t von, size_t bis) {
    int m = 0;
    for (size_t i = von; i < bis && i < s.size(); ++i) m = std::max(m, std::abs(int{s[i]}));
    return m;
}

TEST(Synth, TonhoeheUndLautstaerke) {
    for (unsigned hz : {19u, 220u, 262u, 440u, 1760u, 5000u, 15000u}) {
        Synth synth;
        synth_ton(&synth, hz);
        const std::vector<int16_t> s = rendern(&synth, synth_rate);
        const std::vector<Tonstueck> t = tonstuecke(s, synth_rate);
        ASSERT_EQ(t.size(), 1u) << hz;
        EXPECT_NEAR(t[0].hz, hz, hz * 0.002) << hz;
        // Moderate: a fifth of full scale, the band-limited edges included.
        EXPECT_GT(spitze(s, 0, s.size()), 5000) << hz;
        EXPECT_LT(spitze(s, 0, s.size()), 9000) << hz;
    }
}

TEST(Synth, UeberDerHalbenAbtastrateIstStille) {
    for (unsigned hz : {22050u, 30000u, 65535u}) {
        Synth synth;
        synth_ton(&synth, hz);
        EXPECT_EQ(spitze(rendern(&synth, 1000), 0, 1000), 0) << hz;
    }
}

// No click: the tone rises from zero and falls back to zero over 1.5 ms.
TEST(Synth, EinUndAusblenden) {
    Synth synth;
    synth_ton(&synth, 440);
    const std::vector<int16_t> an = rendern(&synth, 4410);
    EXPECT_LT(spitze(an, 0, 10), 1200);
    EXPECT_GT(spitze(an, 100, 4410), 6000);
    synth_aus(&synth);
    const std::vector<int16_t> aus = rendern(&synth, 400);
    EXPECT_LT(std::abs(int{aus[synth_ausklang() - 5]}), 700);
    EXPECT_EQ(spitze(aus, synth_ausklang(), aus.size()), 0);
    EXPECT_TRUE(synth_still(synth));
}

// A new pitch goes on from the phase where the old one stood: in the low
// half of a period the wave stays low, where a restart would jump high.
TEST(Synth, NeueTonhoeheOhnePhasensprung) {
    Synth synth;
    synth_ton(&synth, 441);  // 100 samples a period
    const std::vector<int16_t> vorher = rendern(&synth, 175);
    ASSERT_LT(vorher.back(), -5000);
    synth_ton(&synth, 300);
    const std::vector<int16_t> nachher = rendern(&synth, 5);
    for (int16_t s : nachher) EXPECT_LT(s, -5000);
}

// The window queues the fade-out when the speaker stops and starts the new
// tone after it; the file renders stop and start at the same sample. Both
// give the same sound.
TEST(WavBlende, WieImFenster) {
    Synth fenster, datei;
    synth_ton(&fenster, 440);
    synth_ton(&datei, 440);
    EXPECT_EQ(rendern(&fenster, 1000), rendern(&datei, 1000));
    synth_aus(&fenster);
    std::vector<int16_t> f = rendern(&fenster, synth_ausklang());
    synth_ton(&fenster, 660);
    const std::vector<int16_t> f2 = rendern(&fenster, 2000);
    f.insert(f.end(), f2.begin(), f2.end());
    synth_aus(&datei);
    synth_ton(&datei, 660);
    EXPECT_EQ(rendern(&datei, synth_ausklang() + 2000), f);
}

}  // namespace
