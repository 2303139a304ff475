// The headless diagram's picture at other sizes (--size), its SVG, and a
// marked parameter (mark=P), through the binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bildschirm/bildschirm.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "gemeinsam/lauf.h"

namespace {

Lauf Feigenbaum(const std::string& vorgabe, std::vector<std::string> weitere) {
    weitere.insert(weitere.begin(), {"--headless", "--feigenbaum", vorgabe});
    return Zyklor(weitere);
}

size_t Anzahl(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
    return n;
}

// At every size the picture has that size, its frame where the layout puts
// it, the hits inside it alone, and by default as many columns as the area
// has pixels.
TEST(FeigenbaumBild, GroesseUndLage) {
    struct Fall {
        int breite, hoehe;
    };
    for (const Fall& f : {Fall{640, 480}, Fall{320, 320}, Fall{1920, 1080}, Fall{1000, 3000}}) {
        SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        Ordner ordner;
        const std::string groesse = std::to_string(f.breite) + "x" + std::to_string(f.hoehe);
        const Lauf lauf = Feigenbaum("points=200,transient=200",
                                     {"--size", groesse, "--png", ordner / "a.png", "--lyapunov",
                                      ordner / "l.csv"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const Bild bild = PngLesen(ordner / "a.png");
        ASSERT_EQ(bild.breite, f.breite);
        ASSERT_EQ(bild.hoehe, f.hoehe);
        const FeigenbaumLage l = FeigenbaumLageFuer(f.breite, f.hoehe);
        EXPECT_EQ(Zeilen(DateiLesen(ordner / "l.csv")).size(), 1u + l.bild_breite);
        for (int y = l.bild_oben; y < l.bild_oben + l.bild_hoehe; ++y) {
            EXPECT_EQ(bild.an(l.bild_links - 1, y), farbe_gruen) << y;
            EXPECT_EQ(bild.an(l.bild_links + l.bild_breite, y), farbe_gruen) << y;
        }
        for (int y = l.streifen_oben; y < l.streifen_oben + l.streifen_hoehe; ++y)
            EXPECT_EQ(bild.an(l.bild_links - 1, y), farbe_gruen) << y;
        long weiss_innen = 0, weiss_aussen = 0;
        for (int y = 0; y < bild.hoehe; ++y)
            for (int x = 0; x < bild.breite; ++x) {
                if (bild.an(x, y) != feigenbaum_rampe[feigenbaum_stufen - 1]) continue;
                const bool innen = x >= l.bild_links && x < l.bild_links + l.bild_breite &&
                                   y >= l.bild_oben && y < l.bild_oben + l.bild_hoehe;
                (innen ? weiss_innen : weiss_aussen) += 1;
            }
        EXPECT_GT(weiss_innen, l.bild_breite);
        // Only the title and the ramp's last block are white outside: at
        // most their cells.
        const long zellen = long(sizeof "Feigenbaum-Diagramm: logistische Abbildung");
        EXPECT_LE(weiss_aussen, zellen * l.zeichen * l.zeichen) << weiss_aussen;
    }
}

// The columns are the same bits whatever the picture's size: the same
// parameters at 640 x 480 and at 2000 x 1500 give the same tables.
TEST(FeigenbaumBild, SpaltenBitsBeiJederGroesse) {
    Ordner ordner;
    const std::string items = "from=3.5,to=3.9,width=9,points=40,transient=300";
    ASSERT_EQ(Feigenbaum(items, {"--values", ordner / "a.csv", "--lyapunov", ordner / "al.csv"})
                  .status,
              0);
    ASSERT_EQ(Feigenbaum(items, {"--size", "2000x1500", "--values", ordner / "b.csv",
                                 "--lyapunov", ordner / "bl.csv", "--png", ordner / "b.png"})
                  .status,
              0);
    EXPECT_EQ(DateiLesen(ordner / "a.csv"), DateiLesen(ordner / "b.csv"));
    EXPECT_EQ(DateiLesen(ordner / "al.csv"), DateiLesen(ordner / "bl.csv"));
    EXPECT_EQ(Zeilen(DateiLesen(ordner / "b.csv")).size(), 1u + 9 * 40);
}

bool RsvgDa() {
    return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// The SVG: the area and the strip as two embedded images, the texts as
// text, no cell as a rectangle; rendered by rsvg-convert its area and strip
// are the PNG's pixels, the grid lines under the hits included.
TEST(FeigenbaumBild, SvgMitZweiBildernUndTexten) {
    Ordner ordner;
    const int breite = 1300, hoehe = 1000;
    const Lauf lauf = Feigenbaum("grid=1,points=300", {"--size", "1300x1000", "--svg",
                                                        ordner / "a.svg", "--png", ordner / "a.png"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string svg = DateiLesen(ordner / "a.svg");
    EXPECT_EQ(Anzahl(svg, "<image "), 2u);
    EXPECT_EQ(Anzahl(svg, "data:image/png;base64,"), 2u);
    EXPECT_LE(Anzahl(svg, "<rect"), 3u);
    for (const char* text : {">Feigenbaum-Diagramm: logistische Abbildung</text>", ">3.2</text>",
                             ">0.6</text>", ">x_n</text>", ">\xC2\xB5</text>", ">-0.5</text>"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    if (!RsvgDa()) GTEST_SKIP() << "rsvg-convert is not installed (tools/einrichten installs it)";
    const std::string befehl = "rsvg-convert -o '" + ordner / "s.png" + "' '" + ordner / "a.svg" + "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const RgbBild gerendert = RgbPngLesen(ordner / "s.png");
    ASSERT_EQ(gerendert.breite, breite);
    ASSERT_EQ(gerendert.hoehe, hoehe);
    const Bild png = PngLesen(ordner / "a.png");
    const FeigenbaumLage l = FeigenbaumLageFuer(breite, hoehe);
    long anders = 0, gesamt = 0;
    const auto Pruefen = [&](int oben, int zeilen) {
        for (int y = oben; y < oben + zeilen; ++y)
            for (int x = l.bild_links; x < l.bild_links + l.bild_breite; ++x) {
                const Farbe& f = bild_palette[png.an(x, y)];
                anders += gerendert.punkte[size_t(y) * breite + x] !=
                          (uint32_t(f.r) << 16 | uint32_t(f.g) << 8 | f.b);
                ++gesamt;
            }
    };
    Pruefen(l.bild_oben, l.bild_hoehe);
    Pruefen(l.streifen_oben, l.streifen_hoehe);
    EXPECT_EQ(anders, 0) << anders << " of " << gesamt;
}

struct Markiert {
    const char* vorgabe;
    const char* sprache;
    const char* lesung;  // the readout's period line
};

// mark=P: the readout says the period or chaos, in the SVG's text and in
// the program's language.
TEST(FeigenbaumBild, MarkeSagtDiePeriode) {
    const Markiert faelle[] = {
        {"mark=3.2", "de", ">Periode 2</text>"},        {"mark=3.2", "en", ">period 2</text>"},
        {"mark=3.5", "de", ">Periode 4</text>"},        {"mark=3.83", "de", ">Periode 3</text>"},
        {"mark=3.9", "de", ">chaotisch</text>"},        {"mark=3.9", "en", ">chaotic</text>"},
        {"mark=2.9", "de", ">Periode 1</text>"},
    };
    for (const Markiert& f : faelle) {
        Ordner ordner;
        const Lauf lauf = Feigenbaum(f.vorgabe, {"--svg", ordner / "a.svg", "--lang", f.sprache});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string svg = DateiLesen(ordner / "a.svg");
        EXPECT_NE(svg.find(f.lesung), std::string::npos) << f.vorgabe << " " << f.sprache;
    }
    Ordner ordner;
    ASSERT_EQ(Feigenbaum("", {"--svg", ordner / "a.svg"}).status, 0);
    EXPECT_EQ(DateiLesen(ordner / "a.svg").find("Periode"), std::string::npos);
}

// The cobweb of mark=3.2 goes round the 2-cycle: every pixel of its orbit
// lies on a column or a row of one of the cycle's two values in the
// inset's square, whose outline is the longest run of dark grey.
TEST(FeigenbaumBild, SpinnwebAufDemZweierzyklus) {
    Ordner ordner;
    ASSERT_EQ(Feigenbaum("mark=3.2", {"--png", ordner / "a.png"}).status, 0);
    const Bild bild = PngLesen(ordner / "a.png");
    int lauf_x = 0, lauf_y = 0, laengster = 0;
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0, n = 0; x < bild.breite; ++x) {
            n = bild.an(x, y) == farbe_dunkelgrau ? n + 1 : 0;
            if (n > laengster) laengster = n, lauf_x = x - n + 1, lauf_y = y;
        }
    ASSERT_GT(laengster, 50);
    const int s = laengster;  // the square from (lauf_x, lauf_y), 0..1 on both axes
    const double mu = 3.2, w = std::sqrt((mu + 1) * (mu - 3));
    const double zyklus[2] = {(mu + 1 - w) / (2 * mu), (mu + 1 + w) / (2 * mu)};
    std::vector<int> spalten, zeilen;
    for (double c : zyklus) {
        spalten.push_back(lauf_x + int(std::lround(c * (s - 1))));
        zeilen.push_back(lauf_y + int(std::lround((1 - c) * (s - 1))));
    }
    const auto nahe = [](const std::vector<int>& orte, int ort) {
        for (int o : orte)
            if (std::abs(o - ort) <= 1) return true;
        return false;
    };
    int bahn = 0;
    for (int y = lauf_y + 1; y < lauf_y + s - 1; ++y)
        for (int x = lauf_x + 1; x < lauf_x + s - 1; ++x) {
            if (bild.an(x, y) != farbe_gelb) continue;
            ++bahn;
            EXPECT_TRUE(nahe(spalten, x) || nahe(zeilen, y)) << x << "," << y;
        }
    // Both sides of the square the cycle spans, up and across.
    EXPECT_GT(bahn, 2 * std::abs(spalten[1] - spalten[0]));
}

}  // namespace
