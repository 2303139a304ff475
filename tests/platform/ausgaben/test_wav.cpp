// The WAV writer: its header, its length on the clock, the fade of a tone
// still sounding at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ausgaben/wav.h"
#include "e2e/fenster/tonanalyse.h"
#include "gemeinsam/lauf.h"
#include "lautsprecher/synth.h"

namespace {

std::vector<int16_t> wav_samples(const std::string& pfad, std::string* kopf) {
    *kopf = DateiLesen(pfad).substr(0, 44);
    return samples_lesen(pfad, 44);
}

TEST(Wav, KopfUndLaengeFolgenDerUhr) {
    Ordner ordner;
    // Each event is a time in ms and a frequency, with 0 for silence: 440 Hz sounds from 100 to
    // 150 ms.
    const WavEreignis e[] = {{100, 440}, {150, 0}};
    ASSERT_TRUE(wav_schreiben((ordner / "a.wav").c_str(), e, 2, 1000));
    std::string kopf;
    const std::vector<int16_t> s = wav_samples(ordner / "a.wav", &kopf);
    // RIFF/WAVE, PCM, mono, 44100 Hz, 16 bit, data of 1000 ms.
    const std::string soll(
        "RIFF\xAC\x58\x01\x00WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0"
        "\x02\0\x10\0data\x88\x58\x01\0",
        44);
    // 1000 ms are 44100 samples of 2 bytes, so the data length is 88200, and the RIFF length is 36
    // more, 88236. The explicit 44 in the expected string is needed because the literal contains
    // zero bytes.
    EXPECT_EQ(kopf, soll);
    EXPECT_EQ(s.size(), 44100u);
    const std::vector<Tonstueck> t = tonstuecke(s, synth_rate);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].beginn_ms, 100.0, 0.05);
    // 50 ms lie between the two events; the other 1.5 ms are the tone dying away after it is
    // switched off.
    EXPECT_NEAR(t[0].dauer_ms, 51.5, 0.1);
}

TEST(Wav, EinTonAmEndeBekommtSeinAusblenden) {
    Ordner ordner;
    const WavEreignis e[] = {{0, 880}};
    ASSERT_TRUE(wav_schreiben((ordner / "b.wav").c_str(), e, 1, 20));
    std::string kopf;
    const std::vector<int16_t> s = wav_samples(ordner / "b.wav", &kopf);
    // 20 ms at 44100 Hz are 882 samples, and the fade is added after them rather than cut out of
    // the requested length.
    EXPECT_EQ(s.size(), 882u + synth_ausklang());
    EXPECT_LT(std::abs(int{s.back()}), 200);
}

TEST(Wav, NichtSchreibbar) {
    EXPECT_FALSE(wav_schreiben("/nonexistent/dir/x.wav", nullptr, 0, 10));
}

}  // namespace
