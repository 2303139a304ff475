// The tables' limits through the binary: no table past what a spreadsheet
// keeps unless asked for, said in the program's language before a row is
// written; the diagram's values counted; the diagram's tables estimated
// against their disk before the run, and a write that fails stopping the
// computation at once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gemeinsam/hintergrund.h"
#include "gemeinsam/lauf.h"

namespace {

struct Grenzfall {
    const char* name;
    std::vector<std::string> argumente;  // "@x" is x in the test's folder
    int status;
    const char* meldung;  // a piece of stderr ("" for none)
};

// clang-format off
const Grenzfall grenzfaelle[] = {
    // Steps 0 to 1048574 and the header: exactly what a spreadsheet keeps.
    {"LaufBisZurGrenze", {"--keys", "i1048574\rlc", "--values", "/dev/null"}, 0, ""},
    {"LaufUeberDieGrenze", {"--keys", "i1048575\rlc", "--values", "@t.csv"}, 1,
     "Lauf 1 mit 1048575 Schritten ergäbe 1048577 Zeilen, mehr als die 1048576"},
    {"LaufUeberDieGrenzeEnglisch", {"--lang", "en", "--keys", "i1048575\rlc", "--values", "@t.csv"},
     1, "run 1 with 1048575 steps would make 1048577 rows, more than the 1048576"},
    // Rows of the session add up: the second run is refused as it begins.
    {"ZweiterLaufUeberDieGrenze",
     {"--keys", "i600000\rlc\\wx\\wlc\\w", "--values", "@t.csv"}, 1,
     "Lauf 2 mit 600000 Schritten ergäbe 1200003 Zeilen"},
    {"LaufLangGewollt", {"--keys", "i1048575\rlc", "--values", "/dev/null", "--long-table"}, 0, ""},
    // The period-3 window's table: 544 columns of 2000 points.
    {"DiagrammUeberDieGrenze",
     {"--feigenbaum", "from=3.82,to=3.86,transient=4000,points=2000", "--values", "@t.csv"}, 1,
     "hätte 1088001 Zeilen (544 Spalten zu 2000 Punkten und die Kopfzeile), mehr als die 1048576"},
    {"DiagrammUeberDieGrenzeEnglisch",
     {"--lang", "en", "--feigenbaum", "from=3.82,to=3.86,transient=4000,points=2000", "--values",
      "@t.csv"},
     1, "would have 1088001 rows (544 columns of 2000 points and the header), more than the "
        "1048576 a spreadsheet keeps: give fewer points or columns (points=, width=), count them "
        "with --values-counted, or --long-table"},
    {"DiagrammLangGewollt",
     {"--feigenbaum", "from=3.82,to=3.86,transient=4000,points=2000", "--values", "/dev/null",
      "--long-table"}, 0, ""},
    {"GezaehltInnerhalbDerGrenze",
     {"--feigenbaum", "from=3.82,to=3.86,transient=4000,points=2000", "--values-counted",
      "@t.csv"}, 0, ""},
    // A chaotic range has hardly two equal values: counted, still too long.
    {"GezaehltUeberDieGrenze",
     {"--lang", "en", "--feigenbaum", "from=3.9,to=4,points=3000", "--values-counted", "@t.csv"},
     1, "--values-counted "},
    {"GezaehltNurMitDemDiagramm", {"--values-counted", "@t.csv"}, 2,
     "--values-counted needs --feigenbaum"},
    {"LangNurMitTabelle", {"--keys", "lc", "--long-table", "--png", "@a.png"}, 2,
     "--long-table is for tables"},
    {"PlatzpruefungAbschaltbarImDiagramm",
     {"--feigenbaum", "width=2,points=2", "--values", "@t.csv", "--no-space-check"}, 0, ""},
};
// clang-format on

std::ostream& operator<<(std::ostream& aus, const Grenzfall& fall) {
    return aus << fall.name;
}

class Grenze : public testing::TestWithParam<Grenzfall> {};

TEST_P(Grenze, WieVerlangt) {
    const Grenzfall& fall = GetParam();
    Ordner ordner;
    std::vector<std::string> argumente = {"--headless"};
    for (const std::string& a : fall.argumente)
        argumente.push_back(a[0] == '@' ? ordner / a.substr(1) : a);
    const Lauf lauf = Zyklor(argumente);
    EXPECT_EQ(lauf.status, fall.status) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
    if (fall.status == 0) {
        EXPECT_EQ(lauf.fehler, "");
        return;
    }
    // One line, and no table (nor a piece of one) left.
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
    EXPECT_FALSE(DateiDa(ordner / "t.csv"));
    EXPECT_EQ(std::system(("! ls -A " + ordner / "" + " | grep -q zyklor-").c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Grenze, testing::ValuesIn(grenzfaelle),
                         [](const testing::TestParamInfo<Grenzfall>& info) {
                             return std::string(info.param.name);
                         });

// The counted table is the plain one counted: per column every distinct
// value once, by value, with how often it came; in the rows a
// spreadsheet keeps.
TEST(Gezaehlt, IstDieTabelleGezaehlt) {
    Ordner ordner;
    const std::string vorgabe = "from=3.83,to=3.86,width=40,points=300,transient=2000";
    const Lauf lauf = Zyklor({"--headless", "--feigenbaum", vorgabe, "--values", ordner / "w.csv",
                              "--values-counted", ordner / "g.csv"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    std::map<std::pair<double, double>, long> soll;
    std::vector<std::string> werte = Zeilen(DateiLesen(ordner / "w.csv"));
    ASSERT_EQ(werte.size(), 40u * 300 + 1);
    for (size_t i = 1; i < werte.size(); ++i) {
        const std::vector<std::string> f = Felder(werte[i]);
        ++soll[{std::strtod(f.at(0).c_str(), nullptr), std::strtod(f.at(1).c_str(), nullptr)}];
    }
    const std::vector<std::string> gezaehlt = Zeilen(DateiLesen(ordner / "g.csv"));
    ASSERT_FALSE(gezaehlt.empty());
    EXPECT_EQ(gezaehlt[0], "param,x,count");
    std::map<std::pair<double, double>, long> ist;
    std::pair<double, double> vorige = {-1, -1};
    for (size_t i = 1; i < gezaehlt.size(); ++i) {
        const std::vector<std::string> f = Felder(gezaehlt[i]);
        ASSERT_EQ(f.size(), 3u) << gezaehlt[i];
        const std::pair<double, double> schluessel = {std::strtod(f[0].c_str(), nullptr),
                                                      std::strtod(f[1].c_str(), nullptr)};
        EXPECT_LT(vorige, schluessel) << gezaehlt[i];  // by column, then by value, each once
        vorige = schluessel;
        ist[schluessel] = std::atol(f[2].c_str());
    }
    EXPECT_EQ(ist, soll);
    // A periodic window keeps few: the thinning is real.
    EXPECT_LT(gezaehlt.size(), werte.size() / 2);
}

// zyklor with stdout into a pipe whose reader the test holds, stderr into
// a file, SIGPIPE ignored as a shell's trap '' PIPE leaves it.
struct Rohrkind {
    Kind kind;
    int lesen = -1;
};

Rohrkind RohrStarten(const std::vector<std::string>& argumente, const std::string& fehler) {
    Rohrkind r;
    int rohr[2];
    if (pipe(rohr) != 0) return r;
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&umleitung, rohr[1], 1);
    posix_spawn_file_actions_addopen(&umleitung, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addclose(&umleitung, rohr[0]);
    struct sigaction ignorieren = {}, vorher = {};
    ignorieren.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorieren, &vorher);
    if (posix_spawn(&r.kind.pid, argv.zeiger[0], &umleitung, nullptr, argv.zeiger.data(),
                    environ) != 0)
        r.kind.pid = -1;
    sigaction(SIGPIPE, &vorher, nullptr);
    posix_spawn_file_actions_destroy(&umleitung);
    close(rohr[1]);
    r.lesen = rohr[0];
    return r;
}

// Columns that take minutes before their first value: only a stop ends
// the run within the bound.
const char* const lang = "transient=100000000,width=4096,points=1000";
constexpr long frist_ms = 10000;

// A pipe whose reader goes once the header is read, a reader that goes
// while the columns are computed, a full device.
TEST(DiagrammStopp, GeschlossenesRohrUndVollesGeraet) {
    for (const bool sofort : {true, false}) {
        SCOPED_TRACE(sofort ? "closed at once" : "closed while computing");
        Ordner ordner;
        Rohrkind r = RohrStarten(
            {"--headless", "--feigenbaum", lang, "--long-table", "--values", "-"},
            ordner / "fehler");
        ASSERT_GT(r.kind.pid, 0);
        if (!sofort) {
            // The header comes before the columns, which then take long.
            char kopf[8];
            ASSERT_EQ(read(r.lesen, kopf, sizeof kopf), 8);
            EXPECT_EQ(std::string(kopf, 8), "param,x\n");
            EXPECT_EQ(waitpid(r.kind.pid, nullptr, WNOHANG), 0);
        }
        close(r.lesen);
        const KindEnde ende = KindAbwarten(r.kind, frist_ms);
        ASSERT_TRUE(ende.beendet) << "still computing after the reader went";
        EXPECT_TRUE(WIFEXITED(ende.status) && WEXITSTATUS(ende.status) == 1);
        EXPECT_EQ(DateiLesen(ordner / "fehler"),
                  "zyklor: cannot write standard output: Broken pipe; the diagram is stopped\n");
    }
    Ordner ordner;
    const Kind kind = ZyklorStarten({"--headless", "--feigenbaum", lang, "--long-table",
                                     "--values-counted", "/dev/full"});
    const KindEnde ende = KindAbwarten(kind, frist_ms);
    ASSERT_TRUE(ende.beendet) << "still computing into a full device";
    EXPECT_TRUE(WIFEXITED(ende.status) && WEXITSTATUS(ende.status) == 1);
}

// A file system of 1 MiB (root only): the tables refused before the run by
// their size; with the check off, written until the disk is full, then
// stopped with nothing left and the earlier file kept.
TEST(DiagrammPlatz, VorDemLaufUndBisDiePlatteVollIst) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    Ordner ordner;
    const std::string m = ordner / "m";
    ASSERT_EQ(std::system(("mkdir " + m).c_str()), 0);
    if (std::system(("mount -t tmpfs -o size=1m zyklor " + m + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    struct Aushaengen {
        std::string m;
        ~Aushaengen() { (void)!std::system(("umount " + m).c_str()); }
    } aushaengen{m};
    ASSERT_EQ(std::system(("echo OLD > " + m + "/x").c_str()), 0);
    const std::string vorgabe = "width=4096,points=100000";
    struct Fall {
        std::vector<std::string> dazu;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"--values", m + "/x", "--long-table"},
         "--values " + m + "/x needs up to 18624.1 MB for the diagram's tables, but its file system has 1.0 MB free"},
        // Counted, at most the rows a spreadsheet keeps.
        {{"--values-counted", m + "/x"}, "--values-counted " + m + "/x needs up to 70.3 MB"},
        {{"--values", m + "/x", "--long-table", "--no-space-check"},
         "cannot write " + m + "/x: No space left on device; the diagram is stopped"},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::string> argumente = {"--headless", "--feigenbaum", vorgabe};
        argumente.insert(argumente.end(), fall.dazu.begin(), fall.dazu.end());
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 1) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
        EXPECT_EQ(DateiLesen(m + "/x"), "OLD\n");
        EXPECT_EQ(std::system(("test $(ls -A " + m + " | wc -l) = 1").c_str()), 0);
    }
}

}  // namespace
