// The speaker's sound: the synthesizer that the window plays and that the
// headless machine writes with --wav.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ausgaben/wav.h"
#include "gemeinsam/lauf.h"
#include "lautsprecher/synth.h"
#include "xvfb/tonanalyse.h"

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

std::vector<int16_t> wav_samples(const std::string& pfad, std::string* kopf) {
    *kopf = DateiLesen(pfad).substr(0, 44);
    return samples_lesen(pfad, 44);
}

TEST(Wav, KopfUndLaengeFolgenDerUhr) {
    Ordner ordner;
    const WavEreignis e[] = {{100, 440}, {150, 0}};
    ASSERT_TRUE(wav_schreiben((ordner / "a.wav").c_str(), e, 2, 1000));
    std::string kopf;
    const std::vector<int16_t> s = wav_samples(ordner / "a.wav", &kopf);
    // RIFF/WAVE, PCM, mono, 44100 Hz, 16 bit, data of 1000 ms.
    const std::string soll(
        "RIFF\xAC\x58\x01\x00WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0"
        "\x02\0\x10\0data\x88\x58\x01\0",
        44);
    EXPECT_EQ(kopf, soll);
    EXPECT_EQ(s.size(), 44100u);
    const std::vector<Tonstueck> t = tonstuecke(s, synth_rate);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].beginn_ms, 100.0, 0.05);
    EXPECT_NEAR(t[0].dauer_ms, 51.5, 0.1);
}

TEST(Wav, EinTonAmEndeBekommtSeinAusblenden) {
    Ordner ordner;
    const WavEreignis e[] = {{0, 880}};
    ASSERT_TRUE(wav_schreiben((ordner / "b.wav").c_str(), e, 1, 20));
    std::string kopf;
    const std::vector<int16_t> s = wav_samples(ordner / "b.wav", &kopf);
    EXPECT_EQ(s.size(), 882u + synth_ausklang());
    EXPECT_LT(std::abs(int{s.back()}), 200);
}

TEST(Wav, NichtSchreibbar) {
    EXPECT_FALSE(wav_schreiben("/nonexistent/dir/x.wav", nullptr, 0, 10));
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
    std::string kopf;
    const std::vector<int16_t> s = wav_samples(ordner / "lauf.wav", &kopf);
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
