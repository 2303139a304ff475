// zyklor --headless --feigenbaum through the binary: a column's values are
// an orbit run's, bit for bit; the picture's palette indices; the errors;
// the outputs whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "feigenbaum/feigenbaum_bild.h"
#include "gemeinsam/lauf.h"

namespace {

Lauf Feigenbaum(const std::string& vorgabe, std::vector<std::string> weitere) {
    weitere.insert(weitere.begin(), {"--headless", "--feigenbaum", vorgabe});
    return Zyklor(weitere);
}

// x_n of the orbit run's table (--values of the program) for n > von, as
// written.
std::vector<std::string> OrbitWerte(const std::string& tasten, long von) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", tasten, "--values", ordner / "o.csv"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    std::vector<std::string> werte;
    const std::vector<std::string> zeilen = Zeilen(DateiLesen(ordner / "o.csv"));
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const std::vector<std::string> f = Felder(zeilen[i]);
        if (f.size() == 6 && std::stol(f[2]) > von) werte.push_back(f[3]);
    }
    return werte;
}

struct Vergleich {
    const char* vorgabe;  // one column ...
    const char* tasten;   // ... and the menu's settings of the same orbit, up to step 200
};

// The diagram's values of a column are the orbit's after the transient, to
// the last digit of %.17g (the bits), the logistic map and the Lorenz map
// over a and over b.
TEST(Feigenbaum, SpalteWieEinOrbitlauf) {
    const Vergleich faelle[] = {
        {"map=2,from=3.9,to=3.9,width=1,start=0.3,transient=150,points=50",
         "m2\ra3.9\rs0.3\rd3\ri200\rlc\\w"},
        {"map=1,param=a,from=0.7,to=0.7,b=1.8,start=0.2,transient=150,points=50,width=1",
         "m1\ra0.7\rb1.8\rs0.2\rd3\ri200\rlc\\w"},
        {"map=1,param=b,from=1.6,to=1.6,a=0.45,start=-0.35,transient=150,points=50,width=1",
         "m1\ra0.45\rb1.6\rs-0.35\rd3\ri200\rlc\\w"},
    };
    for (const Vergleich& f : faelle) {
        Ordner ordner;
        const Lauf lauf = Feigenbaum(f.vorgabe, {"--values", ordner / "d.csv"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::vector<std::string> zeilen = Zeilen(DateiLesen(ordner / "d.csv"));
        ASSERT_EQ(zeilen.size(), 51u) << f.vorgabe;
        EXPECT_EQ(zeilen[0], "param,x");
        const std::vector<std::string> orbit = OrbitWerte(f.tasten, 150);
        ASSERT_EQ(orbit.size(), 50u) << f.tasten;
        for (size_t i = 0; i < orbit.size(); ++i)
            EXPECT_EQ(Felder(zeilen[i + 1]).at(1), orbit[i]) << f.vorgabe << " " << i;
    }
}

// A column inside the range: its parameter as the table writes it, typed
// into the menu, gives the same orbit.
TEST(Feigenbaum, ParameterDerTabelleImMenue) {
    Ordner ordner;
    ASSERT_EQ(Feigenbaum("from=3.6,to=3.95,width=7,transient=180,points=20",
                         {"--values", ordner / "d.csv", "--lyapunov", ordner / "l.csv"})
                  .status,
              0);
    const std::vector<std::string> zeilen = Zeilen(DateiLesen(ordner / "d.csv"));
    ASSERT_EQ(zeilen.size(), 1u + 7 * 20);
    const std::vector<std::string> lyapunov = Zeilen(DateiLesen(ordner / "l.csv"));
    ASSERT_EQ(lyapunov.size(), 8u);
    EXPECT_EQ(lyapunov[0], "param,lyapunov");
    const std::string mu = Felder(zeilen[1 + 4 * 20]).at(0);  // column 4
    EXPECT_EQ(Felder(lyapunov[5]).at(0), mu);
    const std::vector<std::string> orbit = OrbitWerte("m2\ra" + mu + "\rs0.1\rd3\ri200\rlc\\w", 180);
    ASSERT_EQ(orbit.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(Felder(zeilen[1 + 4 * 20 + i]).at(0), mu);
        EXPECT_EQ(Felder(zeilen[1 + 4 * 20 + i]).at(1), orbit[i]) << i;
    }
}

constexpr int links = feigenbaum_bild_links, oben = feigenbaum_bild_oben;
constexpr int weiss = feigenbaum_rampe[feigenbaum_stufen - 1];

// The pixel rows of the diagram's area that show anything.
std::vector<int> Reihen(const Bild& bild) {
    std::vector<int> reihen;
    for (int y = 0; y < feigenbaum_bildhoehe; ++y) {
        int gesetzt = 0;
        for (int x = 0; x < feigenbaum_bildbreite; ++x) {
            const int p = bild.an(links + x, oben + y);
            EXPECT_TRUE(p == 0 || p == weiss) << x << "," << y << ": " << p;
            gesetzt += p != 0;
        }
        if (gesetzt == 0) continue;
        EXPECT_EQ(gesetzt, feigenbaum_bildbreite) << y;
        reihen.push_back(y);
    }
    return reihen;
}

// One column spread over the area: the fixed point 1 - 1/mu at 2.8 and the
// two points of the cycle at 3.2 as full rows in the ramp's brightest
// colour, the rest black; the exponent's bars all below zero.
TEST(Feigenbaum, BildDesFixpunktsUndDesZweierzyklus) {
    Ordner ordner;
    ASSERT_EQ(Feigenbaum("from=2.8,to=2.8,width=1", {"--png", ordner / "a.png"}).status, 0);
    const Bild a = PngLesen(ordner / "a.png");
    ASSERT_EQ(a.breite, 640);
    ASSERT_EQ(a.hoehe, 480);
    const int fixpunkt = int((1 - (1 - 1 / 2.8)) * feigenbaum_bildhoehe);
    EXPECT_EQ(Reihen(a), std::vector<int>{fixpunkt});
    int ordnung = 0;
    for (int y = 0; y < feigenbaum_streifen_hoehe; ++y)
        for (int x = 0; x < feigenbaum_bildbreite; ++x) {
            const int p = a.an(links + x, feigenbaum_streifen_oben + y);
            EXPECT_NE(p, feigenbaum_farbe_chaos);
            ordnung += p == feigenbaum_farbe_ordnung;
        }
    EXPECT_GE(ordnung, feigenbaum_bildbreite);

    ASSERT_EQ(Feigenbaum("from=3.2,to=3.2,width=1", {"--png", ordner / "b.png"}).status, 0);
    // The 2-cycle (mu + 1 +- sqrt((mu + 1)(mu - 3))) / 2 mu, from the top of
    // a window 0..1.
    const double mu = 3.2, w = std::sqrt((mu + 1) * (mu - 3));
    const int hoch = int((1 - (mu + 1 + w) / (2 * mu)) * feigenbaum_bildhoehe);
    const int tief = int((1 - (mu + 1 - w) / (2 * mu)) * feigenbaum_bildhoehe);
    EXPECT_EQ(Reihen(PngLesen(ordner / "b.png")), (std::vector<int>{hoch, tief}));
}

// Chaos at mu = 4: bars above zero; --light keeps the indices and prints on
// white.
TEST(Feigenbaum, ChaosUndDruckfarben) {
    Ordner ordner;
    ASSERT_EQ(Feigenbaum("from=4,to=4,width=1", {"--png", ordner / "a.png"}).status, 0);
    ASSERT_EQ(Feigenbaum("from=4,to=4,width=1", {"--png", ordner / "h.png", "--light"}).status, 0);
    const Bild a = PngLesen(ordner / "a.png");
    std::vector<uint8_t> palette;
    const Bild h = PngAusBytes(DateiLesen(ordner / "h.png"), &palette);
    EXPECT_EQ(a.punkte, h.punkte);
    ASSERT_GE(palette.size(), 3u);
    EXPECT_EQ(palette[0] + palette[1] + palette[2], 3 * 255);
    int chaos = 0;
    for (int x = 0; x < feigenbaum_bildbreite; ++x)
        for (int y = 0; y < feigenbaum_streifen_hoehe; ++y)
            chaos += a.an(links + x, feigenbaum_streifen_oben + y) == feigenbaum_farbe_chaos;
    EXPECT_GE(chaos, feigenbaum_bildbreite);
}

// The default diagram's ticks: below the frame at 2.8, 3, ... 4 and left of
// it at 0, 0.2, ... 1, nowhere else; grid=1 adds the grid's dots on those
// columns and rows only, under the hits.
TEST(Feigenbaum, StricheUndGitter) {
    Ordner ordner;
    ASSERT_EQ(Feigenbaum("", {"--png", ordner / "a.png"}).status, 0);
    ASSERT_EQ(Feigenbaum("grid=1", {"--png", ordner / "g.png"}).status, 0);
    const Bild a = PngLesen(ordner / "a.png"), g = PngLesen(ordner / "g.png");
    std::vector<int> spalten, zeilen;
    for (int i = 0; i <= 6; ++i) {
        const double mu = (28 + 2 * i) / 10.0, x = (2 * i) / 10.0;
        spalten.push_back(links + int(std::lround((mu - 2.8) / (4 - 2.8) * (feigenbaum_bildbreite - 1))));
        zeilen.push_back(oben + int(std::lround((1 - x) * (feigenbaum_bildhoehe - 1))));
    }
    const auto auf = [](const std::vector<int>& orte, int ort) {
        return std::find(orte.begin(), orte.end(), ort) != orte.end();
    };
    const int unter = oben + feigenbaum_bildhoehe;  // the frame's bottom line
    for (int y = unter + 1; y <= unter + feigenbaum_strich; ++y)
        for (int x = links; x < links + feigenbaum_bildbreite; ++x)
            EXPECT_EQ(a.an(x, y) == feigenbaum_farbe_strich, auf(spalten, x)) << x << "," << y;
    for (int y = oben; y < unter; ++y)
        EXPECT_EQ(a.an(links - 2, y) == feigenbaum_farbe_strich, auf(zeilen, y)) << y;
    std::vector<int> gitterspalten;
    for (int y = oben; y < unter; ++y)
        for (int x = links; x < links + feigenbaum_bildbreite; ++x) {
            EXPECT_NE(a.an(x, y), feigenbaum_farbe_gitter) << x << "," << y;
            if (g.an(x, y) != feigenbaum_farbe_gitter) {
                EXPECT_EQ(g.an(x, y), a.an(x, y)) << x << "," << y;  // the hits unchanged
                continue;
            }
            EXPECT_TRUE(auf(spalten, x) || auf(zeilen, y)) << x << "," << y;
            if (!auf(gitterspalten, x)) gitterspalten.push_back(x);
        }
    for (int x : spalten) EXPECT_TRUE(auf(gitterspalten, x)) << x;
}

TEST(Feigenbaum, VanDerPolSagtEsInEinerZeile) {
    Ordner ordner;
    const Lauf lauf = Feigenbaum("map=3", {"--png", ordner / "a.png", "--values", ordner / "d.csv",
                                           "--lyapunov", ordner / "l.csv"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(DateiLesen(ordner / "d.csv"), "param,x\n");
    EXPECT_EQ(DateiLesen(ordner / "l.csv"), "param,lyapunov\n");
    const Bild bild = PngLesen(ordner / "a.png");
    int zeilen_oben = 480, zeilen_unten = -1;
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            if (bild.an(x, y) != 0) zeilen_oben = std::min(zeilen_oben, y), zeilen_unten = y;
    EXPECT_GE(zeilen_oben, 230);  // one line of the 8 x 8 font, in the middle
    EXPECT_LE(zeilen_unten, 250);
}

// The tables on standard output; one line per column and per plotted value.
TEST(Feigenbaum, TabellenAufDerStandardausgabe) {
    const Lauf werte = Feigenbaum("width=3,points=5,transient=10", {"--values", "-"});
    ASSERT_EQ(werte.status, 0);
    EXPECT_EQ(Zeilen(werte.aus).size(), 1u + 3 * 5);
    const Lauf lyapunov = Feigenbaum("width=3,points=5,transient=10", {"--lyapunov", "-"});
    ASSERT_EQ(lyapunov.status, 0);
    const std::vector<std::string> zeilen = Zeilen(lyapunov.aus);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1].rfind("2.8,", 0), 0u);
    EXPECT_EQ(zeilen[3].rfind("4,", 0), 0u);
    // For German spreadsheets: the same numbers in quotes with ',', ';'
    // between them, no byte order mark.
    for (const char* tabelle : {"--lyapunov", "--values"}) {
        const Lauf de =
            Feigenbaum("width=3,points=5,transient=10", {tabelle, "-", "--csv-de"});
        ASSERT_EQ(de.status, 0) << tabelle;
        const Lauf en = Feigenbaum("width=3,points=5,transient=10", {tabelle, "-"});
        const std::vector<std::string> zeilen_en = Zeilen(en.aus);
        std::string erwartet = zeilen_en.at(0) + "\n";
        for (char& c : erwartet) c = c == ',' ? ';' : c;
        for (size_t z = 1; z < zeilen_en.size(); ++z) {
            std::string zeile = "\"";
            for (char c : zeilen_en[z]) zeile += c == ',' ? "\";\"" : c == '.' ? "," : std::string(1, c);
            erwartet += zeile + "\"\n";
        }
        EXPECT_EQ(de.aus, erwartet) << tabelle;
    }
}

struct Fehlerfall {
    std::vector<std::string> argumente;
    const char* meldung;
};

// Each a usage error (status 2) in one line, before anything is written.
TEST(Feigenbaum, BedienfehlerInEinerZeile) {
    const Fehlerfall faelle[] = {
        {{"--headless", "--feigenbaum", "map=9"},
         "zyklor: bad --feigenbaum: item 'map=9': the map is 1 (Lorenz) or 2 (logistic)\n"},
        {{"--headless", "--feigenbaum", "from=3,to=2"},
         "zyklor: bad --feigenbaum: item 'from=3': from must not be above to\n"},
        {{"--headless", "--feigenbaum", "hoehe=3"},
         "zyklor: bad --feigenbaum: item 'hoehe=3': unknown name (map, param, from, to, ymin, "
         "ymax, start, transient, points, a, b, width, height, grid, mark)\n"},
        {{"--headless", "--feigenbaum", "width=1", "--feigenbaum", "width=2"},
         "zyklor: --feigenbaum is given twice\n"},
        {{"--feigenbaum", "width=1"},
         "zyklor: --png does not go with --feigenbaum in the window (it takes --scale, "
         "--fullscreen, --mute, --keys, --keys-file and --lang; the outputs need --headless)\n"},
        {{"--headless", "--feigenbaum", "", "--gif", "@g.gif"},
         "zyklor: --gif does not go with --feigenbaum (it takes --png, --svg, --size, --values, "
         "--lyapunov, --values-counted, --bifurcations, --light, --csv-de, --long-table, "
         "--no-space-check and --lang)\n"},
        {{"--headless", "--feigenbaum", "", "--keys", "E"},
         "zyklor: --keys does not go with --feigenbaum (it takes --png, --svg, --size, --values, "
         "--lyapunov, --values-counted, --bifurcations, --light, --csv-de, --long-table, "
         "--no-space-check and --lang)\n"},
        {{"--headless", "--lyapunov", "@l.csv"}, "zyklor: --lyapunov needs --feigenbaum\n"},
        {{"--headless", "--feigenbaum", "mark=4.5"},
         "zyklor: bad --feigenbaum: item 'mark=4.5': the marked parameter lies outside "
         "from..to\n"},
        {{"--headless", "--feigenbaum", "", "--size", "319x480"},
         "zyklor: --size needs WIDTHxHEIGHT in pixels, each a whole number from 320 to 8192, "
         "not '319x480'\n"},
        {{"--headless", "--feigenbaum", "", "--size", "640x8193"},
         "zyklor: --size needs WIDTHxHEIGHT in pixels, each a whole number from 320 to 8192, "
         "not '640x8193'\n"},
        {{"--headless", "--feigenbaum", "", "--size", "640x480", "--size=640x480"},
         "zyklor: --size is given twice\n"},
        {{"--headless", "--keys", "E", "--size", "640x480"},
         "zyklor: --size is the size of the --feigenbaum picture: it needs --feigenbaum and "
         "--headless\n"},
        {{"--feigenbaum", "", "--size", "640x480"}, nullptr},
        {{"--headless", "--feigenbaum", "", "--lyapunov", "@l.csv", "--values", "@l.csv"},
         nullptr},  // one file for two outputs: said by the check of the files
    };
    for (const Fehlerfall& f : faelle) {
        Ordner ordner;
        std::vector<std::string> argumente = f.argumente;
        for (std::string& a : argumente)
            if (a.size() > 1 && a[0] == '@') a = ordner / a.substr(1);
        argumente.insert(argumente.end(), {"--png", ordner / "a.png"});
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente[2];
        if (f.meldung) {
            EXPECT_EQ(lauf.fehler, f.meldung);
        } else {
            EXPECT_EQ(Zeilen(lauf.fehler).size(), 1u) << lauf.fehler;
        }
        for (const char* name : {"a.png", "g.gif", "l.csv"}) EXPECT_FALSE(DateiDa(ordner / name));
    }
}

// A table that cannot be written: status 1 in one line, and none of the
// other outputs written; a file of that name from before stays.
TEST(Feigenbaum, AusgabenGanzOderGarNicht) {
    Ordner ordner;
    std::ofstream(ordner / "d.csv") << "earlier\n";
    const Lauf lauf =
        Feigenbaum("width=4,points=3", {"--values", ordner / "d.csv", "--lyapunov",
                                        ordner / "fehlt/l.csv", "--png", ordner / "a.png",
                                        "--svg", ordner / "a.svg"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(Zeilen(lauf.fehler).size(), 1u) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("fehlt/l.csv"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(DateiLesen(ordner / "d.csv"), "earlier\n");
    EXPECT_FALSE(DateiDa(ordner / "a.png"));
    EXPECT_FALSE(DateiDa(ordner / "a.svg"));

    const Lauf werte = Feigenbaum("width=4,points=3", {"--values", ordner / "fehlt/d.csv",
                                                       "--png", ordner / "a.png"});
    EXPECT_EQ(werte.status, 1);
    EXPECT_EQ(Zeilen(werte.fehler).size(), 1u) << werte.fehler;
    EXPECT_FALSE(DateiDa(ordner / "a.png"));

    // All well: every output there, the SVG a picture of the screen.
    ASSERT_EQ(Feigenbaum("width=4,points=3", {"--values", ordner / "d.csv", "--png",
                                              ordner / "a.png", "--svg", ordner / "a.svg"})
                  .status,
              0);
    EXPECT_EQ(Zeilen(DateiLesen(ordner / "d.csv")).size(), 13u);
    EXPECT_EQ(PngLesen(ordner / "a.png").breite, 640);
    EXPECT_EQ(DateiLesen(ordner / "a.svg").rfind("<?xml", 0), 0u);
}

TEST(Feigenbaum, HilfeNenntDieOptionen) {
    const Lauf lauf = Zyklor({"--help"});
    EXPECT_EQ(lauf.status, 0);
    for (const char* text : {"--feigenbaum ITEMS", "--lyapunov FILE", "param,lyapunov", "param,x"})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text;
}

}  // namespace
