// --wav through the real binary: a run's tones as the speaker log has them,
// and a restart of the speaker in the same instant (fast mode with the tone
// on), where the WAV fades out and in again, as the window does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/fenster/tonanalyse.h"
#include "gemeinsam/lauf.h"
#include "lautsprecher/synth.h"

namespace {

int Spitze(const std::vector<int16_t>& s, size_t von, size_t bis) {
    int m = 0;
    for (size_t i = von; i < bis && i < s.size(); ++i) m = std::max(m, std::abs(int{s[i]}));
    return m;
}

// Through the binary: at each step of a fast run the tone stops and starts
// at the same millisecond; there the sound dips to silence and comes back.
TEST(WavBlende, SchnelllaufMitTon) {
    Ordner ordner;
    ASSERT_EQ(Zyklor({"--headless", "--keys", "ti5\rlc\\w", "--wav", ordner / "a.wav",
                      "--sound-log", ordner / "ton.log"})
                  .status,
              0);
    const std::string wav = DateiLesen(ordner / "a.wav");
    std::vector<int16_t> s((wav.size() - 44) / 2);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(uint8_t(wav[44 + 2 * i]) | uint8_t(wav[45 + 2 * i]) << 8);
    // Steps 0 to 5, 50 ms each: off and on again at 50, 100, 150, 200 and 250 ms.
    EXPECT_NE(DateiLesen(ordner / "ton.log").find("100 off\n100 "), std::string::npos)
        << DateiLesen(ordner / "ton.log");
    const size_t blende = size_t(synth_ausklang());
    for (size_t ms : {100u, 150u, 200u}) {
        SCOPED_TRACE(ms);
        const size_t bei = ms * 441 / 10;
        EXPECT_GT(Spitze(s, bei - 400, bei - 10), 5000);
        EXPECT_LT(Spitze(s, bei + blende - 3, bei + blende + 3), 1500);
        EXPECT_GT(Spitze(s, bei + 3 * blende, bei + 800), 5000);
    }
}

// A cobweb run with the tone on: each step sounds its value for the 50 ms
// of wartezeit, as the speaker log says, on the same virtual timeline. The
// steps follow each other without a pause on that clock, so the sound is
// one stretch that changes its pitch.
TEST(Wav, HeadlessLaufMitTon) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", "tlxx", "--wav", ordner / "lauf.wav",
                              "--sound-log", ordner / "ton.txt"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::vector<Sollton> soll = tonlog_lesen(ordner / "ton.txt");
    const std::vector<int16_t> s = samples_lesen(ordner / "lauf.wav", 44);
    ASSERT_EQ(soll.size(), 3u);
    // f(0.1) = -0.40267, f(-0.40267) = -0.22194: 440 Hz per unit above -1.
    EXPECT_EQ(soll[0].hz, 262u);
    EXPECT_EQ(soll[1].hz, 342u);
    const std::vector<Tonstueck> ganz = tonstuecke(s, synth_rate);
    ASSERT_EQ(ganz.size(), 1u);
    EXPECT_NEAR(ganz[0].beginn_ms, 0.0, 0.05);
    EXPECT_NEAR(ganz[0].dauer_ms, 150.0 + 1.5, 0.1);
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(soll[i].dauer_ms, 50.0) << i;
        const auto von = s.begin() + static_cast<long>(soll[i].beginn_ms * synth_rate / 1000);
        const std::vector<int16_t> schritt(von, von + static_cast<long>(50 * synth_rate / 1000));
        const std::vector<Tonstueck> t = tonstuecke(schritt, synth_rate);
        ASSERT_EQ(t.size(), 1u) << i;
        EXPECT_NEAR(t[0].hz, soll[i].hz, soll[i].hz * 0.01) << i;
    }
}

}  // namespace
