// --values: the table of a run against the program's own state after it
// (the readout's numbers) and against the map functions.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "einstellungen/einstellungen.h"
#include "gemeinsam/lauf.h"
#include "maps/abbildungen.h"
#include "maschine/backend.h"

int zyklor_programm(int argc, char** argv);

namespace {

std::jmp_buf zurueck;

[[noreturn]] void Angehalten(int status) {
    std::longjmp(zurueck, status + 1);
}

// zyklor --headless in this process, so that the settings can be read after it.
int ImProzess(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), {"zyklor", "--headless"});
    std::vector<char*> argv;
    for (std::string& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    plat_anhalte_rueck_setzen(Angehalten);
    volatile int status = 0;
    const int sprung = setjmp(zurueck);
    if (sprung == 0)
        status = zyklor_programm(int(argv.size()) - 1, argv.data());
    else
        status = sprung - 1;
    plat_anhalte_rueck_setzen(nullptr);
    return status;
}

struct Zeile {
    int lauf, modus;
    long n;
    double x, fx, x2;
    bool mit_fx, mit_x2;
};

std::vector<Zeile> Lesen(const std::string& pfad) {
    const std::vector<std::string> zeilen = Zeilen(DateiLesen(pfad));
    EXPECT_FALSE(zeilen.empty());
    if (zeilen.empty()) return {};
    EXPECT_EQ(zeilen[0], "run,mode,n,x_n,f(x_n),x2_n");
    std::vector<Zeile> tabelle;
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const std::vector<std::string> f = Felder(zeilen[i]);
        EXPECT_EQ(f.size(), 6u) << zeilen[i];
        if (f.size() != 6) continue;
        Zeile z{};
        z.lauf = std::atoi(f[0].c_str()), z.modus = std::atoi(f[1].c_str());
        z.n = std::atol(f[2].c_str());
        z.x = std::strtod(f[3].c_str(), nullptr);
        z.mit_fx = !f[4].empty(), z.mit_x2 = !f[5].empty();
        z.fx = z.mit_fx ? std::strtod(f[4].c_str(), nullptr) : 0;
        z.x2 = z.mit_x2 ? std::strtod(f[5].c_str(), nullptr) : 0;
        tabelle.push_back(z);
    }
    return tabelle;
}

// The cobweb of mode 1: f(x_n) is the map at x_n, x_n+1 is f(x_n), and the
// last line holds what the readout shows at the end.
TEST(Werte, TreppeWieDieAbbildungUndDieAnzeige) {
    Ordner ordner;
    ASSERT_EQ(ImProzess({"--keys", "m2\ra3.83\rlc\\w", "--values", ordner / "w.csv"}), 0);
    const Einstellungen& e = einstellungen;
    const std::vector<Zeile> t = Lesen(ordner / "w.csv");
    ASSERT_EQ(t.size(), 201u);
    for (size_t i = 0; i < t.size(); ++i) {
        ASSERT_EQ(t[i].n, long(i));
        ASSERT_TRUE(t[i].mit_fx && !t[i].mit_x2);
        EXPECT_EQ(t[i].fx, Fkt(e.map_nr, e.a, e.b, t[i].x)) << i;
        if (i > 0) {
            EXPECT_EQ(t[i].x, t[i - 1].fx) << i;
        }
    }
    EXPECT_EQ(t[0].x, e.xstart);
    EXPECT_EQ(t.back().n, e.n);
    EXPECT_EQ(t.back().x, e.xneu);
    EXPECT_EQ(t.back().fx, e.yneu);
    // The readout's last line, as the run wrote it.
    char anzeige[400];
    std::snprintf(anzeige, sizeof anzeige, "f(x_n)=%.*g     ", int(e.stellenzahl_xn), t.back().fx);
    EXPECT_STREQ(e.xytext, anzeige);
}

// Mode 2 holds f^k; the orbit modes their x_n, two orbits in 5 and 6; every
// run of the session numbered in turn.
TEST(Werte, JederLaufUndJedeDarstellung) {
    Ordner ordner;
    ASSERT_EQ(ImProzess({"--keys", "d2\rk3\ri20\rlc\\wx\\wd6\rS0.3\rlc\\wx\\wd3\rlc\\wx\\w",
                         "--values", ordner / "w.csv"}),
              0);
    const Einstellungen& e = einstellungen;
    const std::vector<Zeile> t = Lesen(ordner / "w.csv");
    ASSERT_EQ(t.size(), 3u * 21);
    for (size_t i = 0; i < 21; ++i) {
        const Zeile& a = t[i];
        EXPECT_EQ(a.lauf, 1);
        EXPECT_EQ(a.modus, 2);
        EXPECT_EQ(a.fx, IterierteFkt(e.map_nr, e.a, e.b, 3, a.x)) << i;
        const Zeile& b = t[21 + i];
        EXPECT_EQ(b.lauf, 2);
        EXPECT_EQ(b.modus, 6);
        ASSERT_TRUE(!b.mit_fx && b.mit_x2);
        const Zeile& c = t[42 + i];
        EXPECT_EQ(c.lauf, 3);
        EXPECT_EQ(c.modus, 3);
        EXPECT_TRUE(!c.mit_fx && !c.mit_x2);
        EXPECT_EQ(c.x, b.x) << i;  // the same first orbit
        if (i > 0) {
            EXPECT_EQ(b.x, Fkt(e.map_nr, e.a, e.b, t[21 + i - 1].x)) << i;
            EXPECT_EQ(b.x2, Fkt(e.map_nr, e.a, e.b, t[21 + i - 1].x2)) << i;
        }
    }
    EXPECT_EQ(t[21].x2, 0.3);
    EXPECT_EQ(t.back().x, e.yneu);
}

}  // namespace
