// The keys of one command line: all --keys and --keys-file together within
// 4 MiB, and held at about a byte a key.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "gemeinsam/hintergrund.h"
#include "gemeinsam/lauf.h"

namespace {

constexpr size_t mib = size_t{1} << 20;

struct Summe {
    std::vector<std::string> argumente;  // "@name": a file of the folder
    std::string gesagt;                  // in the refusal; empty: the run goes on
};

TEST(Tastengrenze, AlleTastenZusammen) {
    Ordner ordner;
    std::ofstream(ordner / "viertel") << std::string(mib, 'E');
    std::ofstream(ordner / "klein") << std::string(128 * 1024, 'E');
    std::vector<std::string> vierzig;
    for (int i = 0; i < 40; ++i) vierzig.insert(vierzig.end(), {"--keys-file", "@klein"});
    const std::vector<Summe> faelle = {
        // The 33rd of 40 files passes the limit: the total so far is named.
        {vierzig, "bad --keys-file @klein: the keys come to 4325376 bytes, more than the 4 MiB "
                  "(4194304 bytes) all --keys and --keys-file may hold together"},
        {{"--keys-file", "@viertel", "--keys-file", "@viertel", "--keys-file", "@viertel",
          "--keys-file", "@viertel"},
         ""},
        {{"--keys-file", "@viertel", "--keys-file", "@viertel", "--keys-file", "@viertel",
          "--keys-file", "@viertel", "--keys", "E"},
         "bad --keys: the keys come to 4194305 bytes"},
        {{"--keys", "lc", "--keys-file", "@viertel", "--keys-file", "@viertel", "--keys-file",
          "@viertel", "--keys-file", "@viertel"},
         "bad --keys-file @viertel: the keys come to 4194306 bytes"},
        {{"--keys-file", "@viertel", "--keys-file", "/dev/zero"},
         "bad --keys-file /dev/zero: the keys come to at least "},
    };
    for (const Summe& fall : faelle) {
        std::vector<std::string> argumente = {"--headless", "--text", ordner / "t.txt"};
        std::string gesagt = fall.gesagt;
        for (std::string a : fall.argumente) {
            if (a[0] == '@') {
                const std::string pfad = ordner / a.substr(1);
                if (const size_t stelle = gesagt.find(a); stelle != std::string::npos)
                    gesagt.replace(stelle, a.size(), pfad);
                a = pfad;
            }
            argumente.push_back(a);
        }
        SCOPED_TRACE(gesagt);
        const Lauf lauf = Zyklor(argumente);
        if (gesagt.empty()) {
            EXPECT_EQ(lauf.status, 0) << lauf.fehler;
            EXPECT_TRUE(DateiDa(ordner / "t.txt"));
            std::remove((ordner / "t.txt").c_str());
            continue;
        }
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler.rfind("zyklor: " + gesagt, 0), 0u) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
        EXPECT_FALSE(DateiDa(ordner / "t.txt"));  // refused before the run
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool mit_sanitizer = true;
#else
constexpr bool mit_sanitizer = false;
#endif

// 4 MiB of keys, all read before the program starts (it ends at the first
// ones): its peak is its base and the keys' 4 MiB, not several times that.
TEST(Tastengrenze, EinByteJeTaste) {
    if (mit_sanitizer) GTEST_SKIP() << "the sanitizers' own memory is no measure";
    Ordner ordner;
    std::ofstream(ordner / "tasten") << std::string(4 * mib, 'x');
    const Gemessen basis = ZyklorMessen({"--headless", "--keys", "x"}, 60000);
    const Gemessen voll = ZyklorMessen({"--headless", "--keys-file", ordner / "tasten"}, 60000);
    for (const Gemessen& g : {basis, voll}) {
        ASSERT_TRUE(g.ende.beendet);
        EXPECT_TRUE(WIFEXITED(g.ende.status) && WEXITSTATUS(g.ende.status) == 0) << g.ende.status;
    }
    EXPECT_LT(voll.max_rss_kb - basis.max_rss_kb, 6 * 1024)
        << basis.max_rss_kb << " KiB without the keys";
}

}  // namespace
