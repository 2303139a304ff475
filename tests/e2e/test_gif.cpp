// --gif through the real binary, read back frame by frame with giflib.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "bildschirm/bildschirm.h"
#include "gemeinsam/lauf.h"
#include "gif_lesen.h"

namespace {

std::string Wiederholt(const std::string& stueck, int mal) {
    std::string text;
    for (int i = 0; i < mal; ++i) text += stueck;
    return text;
}

// A PNG of the headless machine as the recording shows it: 640 x 480, the
// text screen's 400 rows stretched as the window stretches them.
std::vector<uint8_t> Gestreckt(const Bild& png) {
    std::vector<uint8_t> bild(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            bild[size_t(y) * 640 + x] = uint8_t(png.an(x, y * png.hoehe / 480));
    return bild;
}

GifFilm Aufnehmen(const Ordner& ordner, const std::string& tasten,
                  std::vector<std::string> weitere = {}) {
    std::vector<std::string> argumente = {"--headless",     "--keys",         tasten,
                                          "--gif",          ordner / "a.gif", "--png",
                                          ordner / "a.png", "--frames",       ordner / "bilder"};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    const Lauf lauf = Zyklor(argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    GifFilm film;
    std::string fehler;
    EXPECT_TRUE(GifLesen(ordner / "a.gif", &film, &fehler)) << fehler;
    return film;
}

int Summe(const GifFilm& film) {
    return std::accumulate(film.hundertstel.begin(), film.hundertstel.end(), 0);
}

// A step-mode run typed at 200 ms a key, the last picture held a second:
// each step a frame of 0.2 s, the end exact, a 16-colour table.
TEST(Gif, SchrittlaufImTakt) {
    Ordner ordner;
    const GifFilm film =
        Aufnehmen(ordner, "l" + Wiederholt("x", 20) + "\\[1000]", {"--pace", "200"});
    ASSERT_EQ(film.breite, 640);
    ASSERT_EQ(film.hoehe, 480);
    ASSERT_EQ(film.farben.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const Farbe& f = bild_palette[i];
        EXPECT_EQ(film.farben[i], uint32_t(f.r) << 16 | uint32_t(f.g) << 8 | f.b) << i;
    }
    EXPECT_TRUE(film.schleife);
    // The menu until "l" at 200 ms, step 0 to 20 each until the next key, the last for a second.
    ASSERT_EQ(film.bilder.size(), 22u);
    EXPECT_EQ(film.hundertstel.front(), 20);
    for (size_t i = 1; i + 1 < film.bilder.size(); ++i) EXPECT_EQ(film.hundertstel[i], 20) << i;
    EXPECT_EQ(film.hundertstel.back(), 100);
    EXPECT_EQ(Summe(film), 21 * 20 + 100);
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
    EXPECT_TRUE(film.bilder.front() == Gestreckt(PngLesen(ordner / "bilder/0001.png")));
}

// Every picture the program waited on is in the film, in order, however
// briefly it stood; the last frame is the final screen (here the menu).
TEST(Gif, JedesBildAufDasGewartetWurde) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "lxxe ");
    std::vector<std::vector<uint8_t>> gewartet;
    for (int nr = 1;; ++nr) {
        char name[32];
        std::snprintf(name, sizeof name, "bilder/%04d.png", nr);
        if (!DateiDa(ordner / name)) break;
        gewartet.push_back(Gestreckt(PngLesen(ordner / name)));
    }
    ASSERT_GE(gewartet.size(), 5u);
    size_t i = 0;
    for (const std::vector<uint8_t>& bild : film.bilder)
        if (i < gewartet.size() && bild == gewartet[i]) ++i;
    EXPECT_EQ(i, gewartet.size());
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
    for (int h : film.hundertstel) EXPECT_GE(h, 2);  // none shorter than 20 ms
}

// A fast run with the tone: 50 ms a step on the clock, a frame for each;
// the delays add up to the clock (ended by the last key's hold).
TEST(Gif, SchnelllaufMitTonAufDerUhr) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "i30\rltc\\w\\[500]", {"--wav", ordner / "a.wav"});
    const size_t samples = (DateiLesen(ordner / "a.wav").size() - 44) / 2;
    const int ms = int(samples * 1000 / 44100);
    EXPECT_NEAR(Summe(film) * 10, ms, 10);
    EXPECT_GE(film.bilder.size(), 30u);
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
}

// Typed faster than 25 keys a second, every step is still a frame of its
// own, and the film as long as the clock.
TEST(Gif, SchnellGetipptJederSchrittEinBild) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "l" + Wiederholt("x", 30) + "\\[500]", {"--pace", "20"});
    ASSERT_EQ(film.bilder.size(), 32u);  // the menu, steps 0 to 30
    for (size_t i = 1; i + 1 < film.bilder.size(); ++i) EXPECT_EQ(film.hundertstel[i], 2) << i;
    EXPECT_EQ(Summe(film), 31 * 2 + 50);
}

// The whole default run of 200 steps at 0.2 s a step stays small.
TEST(Gif, ZweihundertSchritteBleibenKlein) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "l" + Wiederholt("x", 200) + "\\w", {"--pace", "200"});
    EXPECT_EQ(film.bilder.size(), 202u);
    EXPECT_LT(DateiLesen(ordner / "a.gif").size(), 500u * 1024);
}

// A fast run without the tone takes no time on the clock: no frame for its steps.
TEST(Gif, OhneZeitKeinZwischenbild) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "i100000\rlc\\w");
    // The menu, the entry of i, the menu again, step 0, "Fertig!".
    EXPECT_EQ(film.bilder.size(), 5u);
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
}

TEST(Gif, HellMitDerDruckpalette) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "l", {"--light"});
    ASSERT_EQ(film.farben.size(), 16u);
    EXPECT_EQ(film.farben[0], 0xFFFFFFu);
    EXPECT_EQ(film.farben[15], 0x000000u);
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
}

}  // namespace

namespace {

// The frame of the film that shows this picture of --frames.
int DauerVon(const Ordner& ordner, const GifFilm& film, const std::string& bild) {
    const std::vector<uint8_t> soll = Gestreckt(PngLesen(ordner / bild));
    for (size_t i = 0; i < film.bilder.size(); ++i)
        if (film.bilder[i] == soll) return film.hundertstel[i];
    ADD_FAILURE() << bild << " is not in the film";
    return -1;
}

struct Zeitfall {
    const char* name;
    std::string tasten;
    std::vector<std::string> weitere;
    int schluss;  // hundredths the last frame stands
};

// The end stands 2 s unless the keys end with a hold (then the hold); the
// pictures the program waited on are never shortened by the 20 ms that
// those before them stand at least.
TEST(Gif, SchlussUndGehalteneBilder) {
    const Zeitfall faelle[] = {
        {"schritte ohne halt", "l\\[300]x\\[300]x", {}, 200},
        {"schnelllauf", "lc", {}, 200},
        {"im takt", "lxx", {"--pace", "400"}, 200},
        {"halt am ende", "l\\[300]x\\[300]x\\[700]", {}, 70},
        {"kurzer halt am ende", "lx\\[30]", {}, 3},
    };
    for (const Zeitfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ordner ordner;
        const GifFilm film = Aufnehmen(ordner, fall.tasten, fall.weitere);
        ASSERT_FALSE(film.hundertstel.empty());
        EXPECT_EQ(film.hundertstel.back(), fall.schluss);
        for (int h : film.hundertstel) EXPECT_GE(h, 2);
    }
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "l\\[300]x\\[300]x");
    EXPECT_GE(DauerVon(ordner, film, "bilder/0002.png"), 30);  // step 0
    EXPECT_GE(DauerVon(ordner, film, "bilder/0003.png"), 30);  // step 1
    Ordner getaktet;
    const GifFilm im_takt = Aufnehmen(getaktet, "lxx", {"--pace", "400"});
    for (const char* bild : {"bilder/0001.png", "bilder/0002.png", "bilder/0003.png"})
        EXPECT_EQ(DauerVon(getaktet, im_takt, bild), 40) << bild;
}

// --gif-from-run leaves out the menu and its typing: the film begins with
// the run's first picture and shows no text screen.
TEST(Gif, AbDemErstenLauf) {
    Ordner ordner;
    const std::string tasten = "m2\\ra3.83\\rs0.2\\rl\\[300]xxx";
    const GifFilm film = Aufnehmen(ordner, tasten, {"--gif-from-run", "--pace", "300"});
    // The text screens of the typing, from the same keys recorded whole.
    Ordner ganz;
    Aufnehmen(ganz, tasten, {"--pace", "300"});
    std::vector<std::vector<uint8_t>> textbilder;
    for (int nr = 1;; ++nr) {
        char name[32];
        std::snprintf(name, sizeof name, "bilder/%04d.png", nr);
        if (!DateiDa(ganz / name)) break;
        const Bild bild = PngLesen(ganz / name);
        if (bild.hoehe == 400) textbilder.push_back(Gestreckt(bild));
    }
    ASSERT_GE(textbilder.size(), 4u);
    for (const std::vector<uint8_t>& bild : film.bilder)
        for (const std::vector<uint8_t>& text : textbilder) EXPECT_FALSE(bild == text);
    // Step 0 to 3 and nothing else; the typing at 0.3 s a key is not in it.
    EXPECT_EQ(film.bilder.size(), 4u);
    EXPECT_EQ(Summe(film), 3 * 30 + 200);
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
}

// Without a run the film is the last screen alone.
TEST(Gif, AbDemErstenLaufOhneLauf) {
    Ordner ordner;
    const GifFilm film = Aufnehmen(ordner, "m2\\r", {"--gif-from-run"});
    ASSERT_EQ(film.bilder.size(), 1u);
    EXPECT_TRUE(film.bilder.back() == Gestreckt(PngLesen(ordner / "a.png")));
}

// --gif-loop N: viewers play a GIF once and repeat it as often as its loop
// block says, so N times is N - 1 repeats, once is no block at all.
TEST(Gif, WieOftErSpielt) {
    const std::pair<const char*, int> faelle[] = {
        {nullptr, 0}, {"0", 0}, {"1", -1}, {"2", 1}, {"5", 4}, {"65536", 65535}};
    for (const auto& [mal, wiederholungen] : faelle) {
        SCOPED_TRACE(mal ? mal : "default");
        Ordner ordner;
        std::vector<std::string> weitere;
        if (mal) weitere = {"--gif-loop", mal};
        const GifFilm film = Aufnehmen(ordner, "lc", weitere);
        EXPECT_EQ(film.wiederholungen, wiederholungen);
    }
}

}  // namespace
