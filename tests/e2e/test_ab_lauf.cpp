// Outputs from the run on (--from-run), pictures magnified (--scale headless),
// and the WAV and GIF bounded before a run writes them: through the binary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/gif_lesen.h"
#include "gemeinsam/lauf.h"
#include "lautsprecher/synth.h"

namespace fs = std::filesystem;

namespace {

// The menu typed at 300 ms a key, then a run of 20 steps with sound.
const std::string tasten = "ti20\\rlc";

std::vector<int16_t> Samples(const std::string& wav) {
    std::vector<int16_t> s(wav.size() > 44 ? (wav.size() - 44) / 2 : 0);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(uint8_t(wav[44 + 2 * i]) | uint8_t(wav[45 + 2 * i]) << 8);
    return s;
}

size_t ErsterTon(const std::vector<int16_t>& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == 0) ++i;
    return i;
}

// The first frame of the run: the first picture in graphics (480 rows; the
// text screens have 400).
std::string ErstesGrafikbild(const std::string& ordner) {
    for (int nr = 1;; ++nr) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", nr);
        if (!DateiDa(ordner + name)) return "";
        if (PngLesen(ordner + name).hoehe == 480) return DateiLesen(ordner + name);
    }
}

TEST(AbLauf, ZeitbasierteAusgabenBeginnenMitDemLauf) {
    Ordner ab, ganz;
    for (const Ordner* o : {&ab, &ganz}) {
        std::vector<std::string> a = {"--headless",   "--keys",   tasten,       "--pace",
                                      "300",          "--wav",    *o / "a.wav", "--sound-log",
                                      *o / "ton.log", "--frames", *o / "bilder"};
        if (o == &ab) a.push_back("--from-run");
        const Lauf lauf = Zyklor(a);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    }
    // The log's first entry is the run's first tone at 0; the rest as in
    // the whole recording, as much earlier as the typing took.
    const std::vector<std::string> log = Zeilen(DateiLesen(ab / "ton.log"));
    const std::vector<std::string> log_ganz = Zeilen(DateiLesen(ganz / "ton.log"));
    ASSERT_FALSE(log.empty());
    ASSERT_EQ(log.size(), log_ganz.size());
    EXPECT_EQ(log[0].rfind("0 ", 0), 0u) << log[0];
    const long long tippen = std::stoll(log_ganz[0]);
    EXPECT_GT(tippen, 0);
    for (size_t i = 0; i < log.size(); ++i) {
        const size_t leer = log[i].find(' '), leer_ganz = log_ganz[i].find(' ');
        EXPECT_EQ(std::stoll(log[i]) + tippen, std::stoll(log_ganz[i])) << i;
        EXPECT_EQ(log[i].substr(leer), log_ganz[i].substr(leer_ganz)) << i;
    }
    EXPECT_NE(log[0].substr(log[0].find(' ')), " off");
    // The WAV sounds from its start, within the tone's fade in.
    const std::vector<int16_t> wav = Samples(DateiLesen(ab / "a.wav"));
    EXPECT_LT(ErsterTon(wav), size_t(synth_ausklang()));
    const size_t getippt = size_t(tippen) * synth_rate / 1000;
    EXPECT_GE(ErsterTon(Samples(DateiLesen(ganz / "a.wav"))), getippt);
    EXPECT_EQ(Samples(DateiLesen(ganz / "a.wav")).size() - wav.size(), getippt);
    // The frames begin with the run's first picture, numbered from 1.
    EXPECT_EQ(PngLesen(ab / "bilder/0001.png").hoehe, 480);
    EXPECT_EQ(DateiLesen(ab / "bilder/0001.png"), ErstesGrafikbild(ganz / "bilder"));
}

// The GIF's own from-run, by either name, the same film.
TEST(AbLauf, GifBeiBeidenNamenGleich) {
    Ordner ordner;
    for (const char* option : {"--from-run", "--gif-from-run"})
        ASSERT_EQ(Zyklor({"--headless", "--keys", tasten, "--pace", "300", "--gif",
                          ordner / (std::string(option) + ".gif"), option})
                      .status,
                  0);
    const std::string gif = DateiLesen(ordner / "--from-run.gif");
    EXPECT_FALSE(gif.empty());
    EXPECT_EQ(gif, DateiLesen(ordner / "--gif-from-run.gif"));
}

// Without a run the outputs hold the end alone: no tone, no frame before it.
TEST(AbLauf, OhneLaufNurDasEnde) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", "i5\\r", "--sound-log", ordner / "ton.log",
                              "--frames", ordner / "bilder", "--from-run"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(DateiLesen(ordner / "ton.log"), "");
    EXPECT_FALSE(DateiDa(ordner / "bilder/0001.png"));
}

bool Vergroessert(const Bild& gross, const Bild& klein, int mal) {
    if (klein.breite == 0 || gross.breite != klein.breite * mal || gross.hoehe != klein.hoehe * mal)
        return false;
    for (int y = 0; y < gross.hoehe; ++y)
        for (int x = 0; x < gross.breite; ++x)
            if (gross.an(x, y) != klein.an(x / mal, y / mal)) return false;
    return true;
}

// --scale 3: each pixel a 3 x 3 block in the PNG, the GIF's frames and the
// frames' pictures; the palette and the timing as at 1x.
TEST(Skalierung, BilderVergroessert) {
    Ordner ordner;
    for (const char* mal : {"1", "3"}) {
        const std::string m = mal;
        const Lauf lauf = Zyklor({"--headless", "--keys", "ti3\\rlxx", "--scale", mal, "--png",
                                  ordner / (m + ".png"), "--gif", ordner / (m + ".gif"), "--frames",
                                  ordner / ("bilder" + m)});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    }
    std::vector<uint8_t> palette1, palette3;
    const Bild eins = PngAusBytes(DateiLesen(ordner / "1.png"), &palette1);
    const Bild drei = PngAusBytes(DateiLesen(ordner / "3.png"), &palette3);
    EXPECT_EQ(eins.breite, 640);
    EXPECT_TRUE(Vergroessert(drei, eins, 3));
    EXPECT_EQ(palette1, palette3);
    for (const char* bild : {"/0001.png", "/0004.png"})
        EXPECT_TRUE(Vergroessert(PngLesen(ordner / "bilder3" + bild),
                                 PngLesen(ordner / "bilder1" + bild), 3))
            << bild;
    GifFilm film1, film3;
    std::string fehler;
    ASSERT_TRUE(GifLesen(ordner / "1.gif", &film1, &fehler)) << fehler;
    ASSERT_TRUE(GifLesen(ordner / "3.gif", &film3, &fehler)) << fehler;
    EXPECT_EQ(film3.breite, 3 * film1.breite);
    EXPECT_EQ(film3.hoehe, 3 * film1.hoehe);
    EXPECT_EQ(film3.farben, film1.farben);
    EXPECT_EQ(film3.hundertstel, film1.hundertstel);
    ASSERT_EQ(film3.bilder.size(), film1.bilder.size());
    for (size_t i = 0; i < film1.bilder.size(); ++i) {
        Bild a{film1.breite, film1.hoehe, film1.bilder[i]},
            b{film3.breite, film3.hoehe, film3.bilder[i]};
        EXPECT_TRUE(Vergroessert(b, a, 3)) << i;
    }
}

TEST(Skalierung, HeadlessNurEinsBisAcht) {
    for (const char* mal : {"0", "9", "16"}) {
        Ordner ordner;
        const Lauf lauf = Zyklor({"--headless", "--scale", mal, "--png", ordner / "a.png"});
        EXPECT_EQ(lauf.status, 2) << mal;
        EXPECT_NE(lauf.fehler.find("from 1 to 8, not '" + std::string(mal) + "'"),
                  std::string::npos)
            << lauf.fehler;
        EXPECT_FALSE(DateiDa(ordner / "a.png"));
    }
}

// zyklor run to its end while the folder's files are watched: the largest
// any file grew to. A run past klein bytes is ended at once: the check
// failed, no need to wait for gigabytes.
struct Beobachtet {
    int status = -1;
    std::string fehler;
    uintmax_t groesste = 0;
};

Beobachtet Beobachten(const std::string& ordner, const std::vector<std::string>& argumente,
                      uintmax_t klein) {
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    const std::string fehler = ordner + "fehler.txt";
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t kind = -1;
    Beobachtet b;
    const int gestartet =
        posix_spawn(&kind, argv.zeiger[0], &aktionen, nullptr, argv.zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (gestartet != 0) return b;
    int status = 0;
    while (waitpid(kind, &status, WNOHANG) == 0) {
        std::error_code f;
        for (const auto& e : fs::recursive_directory_iterator(ordner, f)) {
            const uintmax_t n = fs::is_regular_file(e.path(), f) ? fs::file_size(e.path(), f) : 0;
            if (!f && n > b.groesste) b.groesste = n;
        }
        if (b.groesste > klein) kill(kind, SIGKILL);
        std::this_thread::yield();
    }
    b.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    b.fehler = DateiLesen(fehler);
    fs::remove(fehler);
    return b;
}

constexpr uintmax_t klein = 64 * 1024;

// 1,000,001 steps of 50 ms with sound: 13.9 hours, more than a WAV holds
// (on any disk, --no-space-check or not).
TEST(Vorauspruefung, WavUeberDasFormat) {
    Ordner ordner;
    std::ofstream(ordner / "w.wav") << "OLD";
    const Beobachtet b = Beobachten(
        ordner / "",
        {"--headless", "--keys", "ti1000000\\rlc", "--wav", ordner / "w.wav", "--no-space-check"},
        klein);
    EXPECT_EQ(b.status, 1);
    EXPECT_NE(
        b.fehler.find("the run's 1000001 steps with sound (50 ms each) make 13.9 hours, but a "
                      "WAV file holds at most 4 GiB"),
        std::string::npos)
        << b.fehler;
    EXPECT_LE(b.groesste, klein);
    EXPECT_EQ(DateiLesen(ordner / "w.wav"), "OLD");
    // A key that ends the run early: it fits, and is not refused.
    const Lauf kurz =
        Zyklor({"--headless", "--keys", "ti1000000\\rlc\\[2000]e", "--wav", ordner / "w.wav"});
    EXPECT_EQ(kurz.status, 0) << kurz.fehler;
}

// A small file system (root only): the run's WAV, the script's GIF.
class KleinePlatte : public testing::Test {
   protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
        fs::create_directory(ordner / "m");
        if (std::system(
                ("mount -t tmpfs -o size=1m zyklor " + ordner / "m" + " 2> /dev/null").c_str()) !=
            0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        gemountet = true;
    }
    void TearDown() override {
        if (gemountet) {
            EXPECT_EQ(std::system(("umount " + ordner / "m").c_str()), 0);
        }
    }
    Ordner ordner;
    bool gemountet = false;
};

TEST_F(KleinePlatte, WavDesLaufsPasstNicht) {
    const Beobachtet b =
        Beobachten(ordner / "m/",
                   {"--headless", "--keys", "ti30000\\rlc", "--wav", ordner / "m/w.wav"}, klein);
    EXPECT_EQ(b.status, 1);
    EXPECT_NE(b.fehler.find("--wav " + ordner / "m/w.wav" +
                            " needs about 132.3 MB for the run's 30001 steps with sound"),
              std::string::npos)
        << b.fehler;
    EXPECT_LE(b.groesste, klein);
    // One that fits: the same bytes as where nothing is checked.
    const std::vector<std::string> passt = {"--headless", "--keys", "ti100\\rlc", "--wav"};
    std::vector<std::string> hier = passt, dort = passt;
    hier.push_back(ordner / "m/w.wav");
    dort.insert(dort.end(), {ordner / "w.wav", "--no-space-check"});
    ASSERT_EQ(Zyklor(hier).status, 0);
    ASSERT_EQ(Zyklor(dort).status, 0);
    EXPECT_EQ(DateiLesen(ordner / "m/w.wav"), DateiLesen(ordner / "w.wav"));
}

// 10,000 holds of 11.6 days in 120 KB of keys: a frame stands at most
// 655.35 s, so each is 1526 frames.
TEST_F(KleinePlatte, GifDerHaltePasstNicht) {
    {
        std::ofstream datei(ordner / "tasten");
        for (int i = 0; i < 10000; ++i) datei << "\\[999999999]";
    }
    const Beobachtet b = Beobachten(
        ordner / "m/",
        {"--headless", "--keys-file", ordner / "tasten", "--gif", ordner / "m/a.gif"}, klein);
    EXPECT_EQ(b.status, 1);
    EXPECT_NE(b.fehler.find("--gif " + ordner / "m/a.gif" +
                            " needs about 351.0 MB for the "
                            "script's 9999999990 s of holds"),
              std::string::npos)
        << b.fehler;
    EXPECT_LE(b.groesste, klein);
    EXPECT_FALSE(DateiDa(ordner / "m/a.gif"));
    // A fitting one: the same bytes as where nothing is checked.
    ASSERT_EQ(
        Zyklor({"--headless", "--keys", "ti3\\rlc\\[1000]", "--gif", ordner / "m/a.gif"}).status,
        0);
    ASSERT_EQ(Zyklor({"--headless", "--keys", "ti3\\rlc\\[1000]", "--gif", ordner / "a.gif",
                      "--no-space-check"})
                  .status,
              0);
    EXPECT_EQ(DateiLesen(ordner / "m/a.gif"), DateiLesen(ordner / "a.gif"));
}

}  // namespace
