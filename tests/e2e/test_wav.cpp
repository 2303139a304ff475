// A restart of the speaker in the same instant (fast mode with the tone on):
// the WAV fades out and in again, as the window does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"
#include "lautsprecher/synth.h"

namespace {

std::vector<int16_t> Rendern(Synth* synth, int anzahl) {
    std::vector<int16_t> s(static_cast<size_t>(anzahl));
    synth_rendern(synth, s.data(), anzahl);
    return s;
}

// The window queues the fade-out when the speaker stops and starts the new
// tone after it; the file renders stop and start at the same sample. Both
// give the same sound.
TEST(WavBlende, WieImFenster) {
    Synth fenster, datei;
    synth_ton(&fenster, 440);
    synth_ton(&datei, 440);
    EXPECT_EQ(Rendern(&fenster, 1000), Rendern(&datei, 1000));
    synth_aus(&fenster);
    std::vector<int16_t> f = Rendern(&fenster, synth_ausklang());
    synth_ton(&fenster, 660);
    const std::vector<int16_t> f2 = Rendern(&fenster, 2000);
    f.insert(f.end(), f2.begin(), f2.end());
    synth_aus(&datei);
    synth_ton(&datei, 660);
    EXPECT_EQ(Rendern(&datei, synth_ausklang() + 2000), f);
}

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

}  // namespace
