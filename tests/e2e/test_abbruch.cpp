// Hostile ends of a headless run: SIGTERM and SIGINT at any moment, a full
// disk, a run of millions of steps. Outputs are then complete or absent, an
// earlier file stays as it was, and memory stays bounded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gemeinsam/hintergrund.h"
#include "gemeinsam/lauf.h"

namespace fs = std::filesystem;

namespace {

const std::string alt = "earlier content\n";

// Killed by the signal, not later than a generous bound.
void DurchSignalBeendet(const Kind& kind, int signal) {
    const KindEnde ende = KindAbwarten(kind, 10000);
    ASSERT_TRUE(ende.beendet) << "still running 10 s after the signal";
    EXPECT_TRUE(WIFSIGNALED(ende.status) && WTERMSIG(ende.status) == signal) << ende.status;
}

// Tone on, 4 million steps in fast mode: about 55 hours of sound, its WAV
// well under way.
Kind WavSchreibend(const Ordner& ordner) {
    std::ofstream(ordner / "ton.wav") << alt;
    const Kind kind =
        ZyklorStarten({"--headless", "--keys", "ti800000\\rlc", "--wav", ordner / "ton.wav"});
    EXPECT_TRUE(WartenAufDatei(ordner / "", ".ton.wav.zyklor-", 1 << 20));
    return kind;
}

TEST(Abbruch, SigtermWaehrendDerWavGeschriebenWird) {
    // A terminal's hangup and a pipe's reader gone end the run as SIGTERM does.
    for (const int signal : {SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        Ordner ordner;
        const Kind kind = WavSchreibend(ordner);
        kill(kind.pid, signal);
        DurchSignalBeendet(kind, signal);
        EXPECT_EQ(DateiLesen(ordner / "ton.wav"), alt);
        EXPECT_EQ(Namen(ordner / ""), std::vector<std::string>{"ton.wav"});
    }
}

// A signal that the caller ignores (nohup, a shell's background job) stays
// ignored: the run goes on until a signal it does not ignore.
TEST(Abbruch, IgnoriertesSignalBleibtIgnoriert) {
    Ordner ordner;
    struct sigaction ignorieren {};
    struct sigaction vorher {};
    ignorieren.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignorieren, &vorher);
    const Kind kind = WavSchreibend(ordner);
    sigaction(SIGHUP, &vorher, nullptr);
    // A handled SIGHUP, the lower number, would end it before SIGTERM.
    kill(kind.pid, SIGHUP);
    kill(kind.pid, SIGTERM);
    DurchSignalBeendet(kind, SIGTERM);
    EXPECT_EQ(DateiLesen(ordner / "ton.wav"), alt);
    EXPECT_EQ(Namen(ordner / ""), std::vector<std::string>{"ton.wav"});
}

// The processor time the process has used so far, in clock ticks; -1 when
// it cannot be read.
long Rechenzeit(pid_t pid) {
    std::ifstream datei("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(datei, stat);
    // The name in parentheses may hold spaces: the fields count from after it.
    std::istringstream felder(stat.substr(stat.rfind(')') + 1));
    std::string feld;
    long nutzer = -1, system = -1;
    for (int i = 3; i <= 15 && felder >> feld; ++i) {
        if (i == 14) nutzer = std::stol(feld);
        if (i == 15) system = std::stol(feld);
    }
    return nutzer < 0 || system < 0 ? -1 : nutzer + system;
}

// Waits (at most 20 s) until the process has used processor time beyond ab.
bool WartenAufRechnen(pid_t pid, long ab) {
    return WartenBis([&] { return Rechenzeit(pid) > ab; }, 20000);
}

TEST(Abbruch, SigtermImLangenGraphenNachEinerTaste) {
    Ordner ordner, bilder;
    std::ofstream(ordner / "b.png") << alt;
    std::ofstream(ordner / "t.txt") << alt;
    // f^(2^31 - 1) would take hours; "e" waits in the keys all along.
    const Kind kind = ZyklorStarten({"--headless", "--keys", "d2\\rk2147483647\\rle", "--png",
                                     ordner / "b.png", "--text", ordner / "t.txt", "--sound-log",
                                     ordner / "ton.log", "--frames", bilder / "fr"});
    // The fifth frame is the menu's wait in which "l" is typed; the time the
    // process computes after it is the graph's.
    ASSERT_TRUE(WartenAufDatei(bilder / "fr", "0005.txt", 1));
    const long vorher = Rechenzeit(kind.pid);
    ASSERT_GE(vorher, 0);
    ASSERT_TRUE(WartenAufRechnen(kind.pid, vorher));
    kill(kind.pid, SIGTERM);
    DurchSignalBeendet(kind, SIGTERM);
    EXPECT_EQ(DateiLesen(ordner / "b.png"), alt);
    EXPECT_EQ(DateiLesen(ordner / "t.txt"), alt);
    EXPECT_EQ(Namen(ordner / ""), (std::vector<std::string>{"b.png", "t.txt"}));
}

TEST(Abbruch, SigintWaehrendDerBilderLassenNurGanzeBilder) {
    Ordner ordner;
    // A cobweb run of many single steps: a frame at every one.
    const Kind kind =
        ZyklorStarten({"--headless", "--keys", "i100000\\rl" + std::string(20000, 'x'), "--frames",
                       ordner / "fr"});
    ASSERT_TRUE(WartenAufDatei(ordner / "fr", "0040.txt", 1));
    kill(kind.pid, SIGINT);
    DurchSignalBeendet(kind, SIGINT);
    const std::vector<std::string> namen = Namen(ordner / "fr");
    ASSERT_GE(namen.size(), 80u);
    for (const std::string& name : namen) {
        ASSERT_EQ(name.size(), 8u) << "not a frame: " << name;
        const std::string pfad = ordner / ("fr/" + name);
        if (name.ends_with(".png")) {
            EXPECT_EQ(PngLesen(pfad).breite, 640) << name;
        } else {
            EXPECT_EQ(Zeilen(DateiLesen(pfad)).size(), 25u) << name;
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool mit_sanitizer = true;
#else
constexpr bool mit_sanitizer = false;
#endif

TEST(Abbruch, LangerLaufMitTonBleibtKlein) {
    if (mit_sanitizer) GTEST_SKIP() << "the sanitizers' own memory is no measure";
    // 4 million toned steps: two speaker changes each, which once were kept.
    const std::vector<std::vector<std::string>> laeufe = {
        {"--headless", "--keys", "ti4000000\\rlc"},
        {"--headless", "--keys", "ti2000000\\rlc", "--sound-log", "/dev/null"},
    };
    for (const std::vector<std::string>& argumente : laeufe) {
        const Gemessen gemessen = ZyklorMessen(argumente, 120000);
        ASSERT_TRUE(gemessen.ende.beendet);
        EXPECT_TRUE(WIFEXITED(gemessen.ende.status) && WEXITSTATUS(gemessen.ende.status) == 0)
            << gemessen.ende.status;
        EXPECT_LT(gemessen.max_rss_kb, 20 * 1024) << argumente.back();
    }
}

// A tmpfs of 512 KiB, filled up after the user's earlier files were made.
class VollePlatte : public ::testing::Test {
   protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
        platte = ordner / "platte";
        fs::create_directory(platte);
        if (mount("zyklor", platte.c_str(), "tmpfs", 0, "size=512k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        eingehaengt = true;
        for (const char* name : {"b.png", "t.txt", "ton.log", "ton.wav"})
            std::ofstream(platte + "/" + name) << alt;
        std::ofstream fueller(platte + "/fueller");
        const std::string block(4096, 'x');
        while (fueller.write(block.data(), block.size())) {
        }
    }
    void TearDown() override {
        if (eingehaengt) umount2(platte.c_str(), MNT_DETACH);
    }
    Ordner ordner;
    std::string platte;
    bool eingehaengt = false;
};

TEST_F(VollePlatte, FruehereDateienBleibenUndNichtsHalbesEntsteht) {
    const Lauf lauf = Zyklor({"--headless", "--keys", "tlxxe", "--png", platte + "/b.png", "--text",
                              platte + "/t.txt", "--sound-log", platte + "/ton.log", "--wav",
                              platte + "/ton.wav", "--frames", platte + "/fr"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("No space left on device"), std::string::npos) << lauf.fehler;
    for (const char* name : {"b.png", "t.txt", "ton.log", "ton.wav"})
        EXPECT_EQ(DateiLesen(platte + "/" + name), alt) << name;
    // The frames folder may exist; a frame file may not, not even empty.
    std::vector<std::string> namen = Namen(platte);
    if (fs::exists(platte + "/fr")) {
        EXPECT_TRUE(Namen(platte + "/fr").empty());
    }
    std::erase(namen, "fr");
    EXPECT_EQ(namen, (std::vector<std::string>{"b.png", "fueller", "t.txt", "ton.log", "ton.wav"}));
}

}  // namespace
