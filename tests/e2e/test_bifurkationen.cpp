// zyklor --headless --feigenbaum ITEMS --bifurcations FILE through the
// binary: the logistic map's superstable parameters against the published
// ones, Feigenbaum's delta from them, only the range's rows, the German
// flavour, the map without a cascade, a write that fails.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace {

struct Zeile {
    int n;
    double parameter;
    std::string delta;  // as written, empty where there is none
};

std::vector<Zeile> Lesen(const std::string& text, char trenner = ',') {
    std::vector<Zeile> zeilen;
    const std::vector<std::string> alle = Zeilen(text);
    EXPECT_FALSE(alle.empty());
    for (size_t i = 1; i < alle.size(); ++i) {
        const std::vector<std::string> f = Felder(alle[i], trenner);
        EXPECT_EQ(f.size(), 3u) << alle[i];
        if (f.size() != 3) continue;
        zeilen.push_back({std::stoi(f[0]), std::stod(f[1]), f[2]});
    }
    return zeilen;
}

Lauf Bifurkationen(const std::string& vorgabe, const std::string& datei,
                   std::vector<std::string> weitere = {}) {
    weitere.insert(weitere.begin(),
                   {"--headless", "--feigenbaum", vorgabe, "--bifurcations", datei});
    return Zyklor(weitere);
}

// R_1 .. R_8 as tabulated to ten decimals in the literature on the cascade
// (R_1 = 1 + sqrt 5); Feigenbaum's delta 4.6692016...
const double bekannt[] = {3.2360679775, 3.4985616993, 3.5546408628, 3.5666673799,
                          3.5692435316, 3.5697952937, 3.5699134654, 3.5699387742};
constexpr double delta_feigenbaum = 4.6692016091;

// From 2.8 to 4: R_1 first (R_0 = 2 lies below), the known values to 1e-9
// relative, delta_n from n = 2 on, the last rows' within 0.01 of delta.
TEST(Bifurkationen, LogistischeKaskade) {
    Ordner ordner;
    const Lauf lauf = Bifurkationen("", ordner / "b.csv");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string text = DateiLesen(ordner / "b.csv");
    EXPECT_EQ(Zeilen(text).at(0), "n,parameter,delta");
    const std::vector<Zeile> zeilen = Lesen(text);
    ASSERT_GE(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[0].parameter, 1 + std::sqrt(5.0));
    for (size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].n, static_cast<int>(i) + 1);
        EXPECT_EQ(zeilen[i].delta.empty(), i == 0) << i;
        if (i > 0) {
            EXPECT_GT(zeilen[i].parameter, zeilen[i - 1].parameter);
        }
        if (i < std::size(bekannt)) {
            EXPECT_NEAR(zeilen[i].parameter, bekannt[i], 1e-9 * bekannt[i]) << "R_" << i + 1;
        }
    }
    for (size_t i = zeilen.size() - 3; i < zeilen.size(); ++i)
        EXPECT_NEAR(std::stod(zeilen[i].delta), delta_feigenbaum, 0.01) << "delta_" << i + 1;
}

// A narrow range keeps only its rows, their delta still measured from the
// cascade below it; a range past the cascade's end has the header alone.
TEST(Bifurkationen, NurDieZeilenImBereich) {
    struct Fall {
        const char* vorgabe;
        std::vector<int> n;
    };
    const Fall faelle[] = {
        {"from=3.55,to=3.567", {3, 4}},
        {"from=1.9,to=3.3", {0, 1}},
        {"from=3.6,to=4", {}},
    };
    for (const Fall& f : faelle) {
        Ordner ordner;
        const Lauf lauf = Bifurkationen(f.vorgabe, ordner / "b.csv");
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::vector<Zeile> zeilen = Lesen(DateiLesen(ordner / "b.csv"));
        std::vector<int> n;
        for (const Zeile& z : zeilen) n.push_back(z.n);
        EXPECT_EQ(n, f.n) << f.vorgabe;
        for (const Zeile& z : zeilen) EXPECT_EQ(z.delta.empty(), z.n < 2) << f.vorgabe;
    }
}

// --csv-de: ';' between the fields, the numbers quoted with a decimal comma.
TEST(Bifurkationen, DeutscheTabelle) {
    Ordner ordner;
    ASSERT_EQ(Bifurkationen("from=3,to=3.5", ordner / "b.csv", {"--csv-de"}).status, 0);
    const std::vector<std::string> zeilen = Zeilen(DateiLesen(ordner / "b.csv"));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], "n;parameter;delta");
    EXPECT_EQ(zeilen[1], "1;\"3,23606797749979\";");
    EXPECT_TRUE(std::regex_match(zeilen[2], std::regex(R"(2;"3,49856169932770\d*";"4,70894\d*")")))
        << zeilen[2];
}

// The Lorenz map has no cascade to measure: a usage error in one line, no
// file; a table that cannot be written: status 1 in one line.
TEST(Bifurkationen, AbgelehntUndFehlgeschlagen) {
    Ordner ordner;
    const Lauf lorenz = Bifurkationen("map=1", ordner / "b.csv", {"--lang", "en"});
    EXPECT_EQ(lorenz.status, 2);
    EXPECT_EQ(Zeilen(lorenz.fehler).size(), 1u) << lorenz.fehler;
    EXPECT_NE(lorenz.fehler.find("logistic map"), std::string::npos) << lorenz.fehler;
    EXPECT_FALSE(DateiDa(ordner / "b.csv"));

    const Lauf voll = Bifurkationen("", "/dev/full");
    EXPECT_EQ(voll.status, 1);
    EXPECT_EQ(Zeilen(voll.fehler).size(), 1u) << voll.fehler;

    const Lauf ohne = Zyklor({"--headless", "--bifurcations", ordner / "b.csv"});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_NE(ohne.fehler.find("--feigenbaum"), std::string::npos) << ohne.fehler;
}

}  // namespace
