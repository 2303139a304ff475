// The start through its face, with what the binary hands down replaced by
// recorders: which language it is told, how the diagram is asked, what its
// status makes of the start, and a diagram missing from the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ausgaben/csv.h"
#include "gemeinsam/lauf.h"
#include "maschine/backend.h"
#include "start/start.h"

namespace fs = std::filesystem;

namespace {

// What the start asked of the program's parts, in order.
std::string protokoll;
bool vorgabe_gut = true;
int zeichnen_status = 0;

bool SpracheWaehlen(const char* kuerzel) {
    protokoll += std::string("sprache ") + kuerzel + "; ";
    return true;
}

const FeigenbaumLauf diagramm = {
    [](const std::string& vorgabe, std::string* fehler) {
        protokoll += "pruefen '" + vorgabe + "'; ";
        if (!vorgabe_gut) *fehler = "planted reason";
        return vorgabe_gut;
    },
    [](const std::string& vorgabe, const FeigenbaumTabellen& t) {
        protokoll += "zeichnen '" + vorgabe + "' '" + fs::path(t.werte).filename().string() +
                     "' '" + fs::path(t.lyapunov).filename().string() + "'" +
                     (t.csv_de ? " de" : "") + "; ";
        // The diagram writes its own picture, --png among it, when all went well.
        if (zeichnen_status == 0 && !t.png.empty()) std::ofstream(t.png) << "png";
        return zeichnen_status;
    },
    nullptr,
};

struct Angehalten {
    int status;
};

struct Fall {
    const char* name;
    std::vector<std::string> argumente;  // "@x": the file x in a fresh folder
    bool mit_diagramm;
    bool vorgabe_gut;
    int zeichnen_status;
    int status;  // of plat_start
    const char* protokoll;
    const char* fehler;  // stderr
    bool bild;           // the machine's end (or the diagram) wrote --png
};

// clang-format off
const Fall faelle[] = {
    {"menue",
     {"--headless", "--png", "@b.png"},
     true, true, 0, -1, "sprache de; ", "", false},
    {"menue englisch",
     {"--headless", "--lang", "en"},
     true, true, 0, -1, "sprache en; ", "", false},
    {"bedienfehler vor der sprache",
     {"--headless", "--bogus"},
     true, true, 0, 2, "", "zyklor: unknown option '--bogus' (see --help)\n", false},
    // The diagram's --values are its own: the machine's end writes no table there.
    {"diagramm",
     {"--headless", "--feigenbaum", "map=2", "--values", "@w.csv", "--lyapunov", "@l.csv",
      "--csv-de", "--lang", "en", "--png", "@b.png"},
     true, true, 0, 0, "pruefen 'map=2'; sprache en; zeichnen 'map=2' 'w.csv' 'l.csv' de; ", "",
     true},
    {"diagramm ohne vorgabe",
     {"--headless", "--png", "@b.png", "--feigenbaum"},
     true, true, 0, 0, "pruefen ''; sprache de; zeichnen '' '' ''; ", "", true},
    {"diagramm vor einer option ohne vorgabe",
     {"--headless", "--feigenbaum", "--png", "@b.png"},
     true, true, 0, 0, "pruefen ''; sprache de; zeichnen '' '' ''; ", "", true},
    {"diagramm scheitert",
     {"--headless", "--feigenbaum", "width=3", "--png", "@b.png"},
     true, true, 1, 1, "pruefen 'width=3'; sprache de; zeichnen 'width=3' '' ''; ", "", false},
    {"vorgabe abgelehnt",
     {"--headless", "--feigenbaum", "x=1", "--png", "@b.png"},
     true, false, 0, 2, "pruefen 'x=1'; ", "zyklor: bad --feigenbaum: planted reason\n", false},
    {"ohne diagramm im bau",
     {"--headless", "--feigenbaum", "map=2", "--png", "@b.png"},
     false, true, 0, 2, "", "zyklor: --feigenbaum is not in this build\n", false},
};
// clang-format on

class Start : public ::testing::Test {
   protected:
    void SetUp() override {
        // The messages' language follows the locale: English here.
        setenv("LC_ALL", "C", 1);
        plat_anhalte_rueck_setzen([](int status) { throw Angehalten{status}; });
        plat_sprachwahl_setzen(SpracheWaehlen);
    }
    void TearDown() override {
        backend_setzen(nullptr);
        plat_anhalte_rueck_setzen(nullptr);
        plat_sprachwahl_setzen(nullptr);
        plat_feigenbaum_setzen(nullptr);
    }
};

TEST_F(Start, WasDieBefehlszeileVomProgrammVerlangt) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ordner ordner;
        std::vector<std::string> argumente = {"zyklor"};
        for (const std::string& a : f.argumente)
            argumente.push_back(a[0] == '@' ? ordner / a.substr(1) : a);
        std::vector<char*> argv;
        for (std::string& a : argumente) argv.push_back(a.data());
        argv.push_back(nullptr);
        protokoll.clear();
        vorgabe_gut = f.vorgabe_gut;
        zeichnen_status = f.zeichnen_status;
        plat_feigenbaum_setzen(f.mit_diagramm ? &diagramm : nullptr);
        testing::internal::CaptureStderr();
        const int status = plat_start(static_cast<int>(argumente.size()), argv.data());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), f.fehler);
        EXPECT_EQ(status, f.status);
        EXPECT_EQ(protokoll, f.protokoll);
        EXPECT_EQ(DateiDa(ordner / "b.png"), f.bild);
        EXPECT_FALSE(DateiDa(ordner / "w.csv"));
        EXPECT_FALSE(DateiDa(ordner / "l.csv"));
        backend_setzen(nullptr);
    }
}

}  // namespace
