// --svg through the real binary: rendered back by rsvg-convert at 640 x 480,
// it shows the palette colour of the PNG of the same screen at nearly every
// pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ausgaben/svg.h"
#include "bildschirm/bildschirm.h"
#include "gemeinsam/lauf.h"
#include "grafik/grafik.h"
#include "grafik/grafik_ops.h"

namespace {

bool RsvgDa() {
    return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

struct Vergleich {
    long anders = 0, gesamt = 0;
};

// The rendered SVG against palette indices.
Vergleich Vergleichen(const std::string& svg_pfad, const Ordner& ordner, const uint8_t* soll_punkte,
                      int breite, int hoehe, const Farbe* palette) {
    const std::string befehl = "rsvg-convert -w " + std::to_string(breite) + " -h " +
                               std::to_string(hoehe) + " -o '" + ordner / "s.png" + "' '" +
                               svg_pfad + "'";
    EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
    const RgbBild svg = RgbPngLesen(ordner / "s.png");
    EXPECT_EQ(svg.breite, breite);
    EXPECT_EQ(svg.hoehe, hoehe);
    Vergleich v;
    if (svg.breite != breite || svg.hoehe != hoehe) return v;
    for (size_t i = 0; i < size_t(breite) * hoehe; ++i) {
        const Farbe& f = palette[soll_punkte[i]];
        v.anders += svg.punkte[i] != (uint32_t(f.r) << 16 | uint32_t(f.g) << 8 | f.b);
        ++v.gesamt;
    }
    return v;
}

Vergleich SvgGegenPng(const Ordner& ordner, const std::string& tasten,
                      std::vector<std::string> weitere = {}, const Farbe* palette = bild_palette) {
    std::vector<std::string> argumente = {"--headless",     "--keys", tasten,          "--svg",
                                          ordner / "a.svg", "--png",  ordner / "a.png"};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    const Lauf lauf = Zyklor(argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const Bild png = PngLesen(ordner / "a.png");
    return Vergleichen(ordner / "a.svg", ordner, png.punkte.data(), png.breite, png.hoehe, palette);
}

struct Fall {
    const char* name;
    const char* tasten;
};

// The cobweb, f^3 with its graph, both orbit kinds, thick lines, a long
// fast run with its readout overwritten 200 000 times, a menu.
const Fall faelle[] = {
    {"treppe", "lc\\w"},      {"iterierte", "d2\rk3\rlc\\w"}, {"punkte", "d5\rlc\\w"},
    {"polygon", "d6\rlc\\w"}, {"lang", "i200000\rlc\\w"},     {"menue", "lc\\wx\\w"},
};

TEST(Svg, WieDasPngBeiFastJedemPunkt) {
    if (!RsvgDa()) GTEST_SKIP() << "rsvg-convert is not installed (tools/einrichten installs it)";
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ordner ordner;
        const Vergleich v = SvgGegenPng(ordner, fall.tasten);
        ASSERT_GT(v.gesamt, 0);
        // The title's strokes are drawn as strokes, which light a few other pixels.
        EXPECT_LT(v.anders, v.gesamt / 500) << v.anders << " of " << v.gesamt;
    }
}

TEST(Svg, HellAufWeiss) {
    if (!RsvgDa()) GTEST_SKIP() << "rsvg-convert is not installed (tools/einrichten installs it)";
    Ordner ordner;
    const Vergleich v = SvgGegenPng(ordner, "lc\\w", {"--light"}, bild_palette_hell);
    EXPECT_LT(v.anders, v.gesamt / 500) << v.anders;
    const std::string svg = DateiLesen(ordner / "a.svg");
    EXPECT_NE(svg.find("<rect width=\"640\" height=\"480\" fill=\"#ffffff\"/>"), std::string::npos);
}

// What the runs do not draw: thick lines at every slope, far-off ends,
// a clipping viewport, pixels, the stroked font large and the bitmap font
// scaled and upright.
TEST(Svg, JedeArtVonOperation) {
    if (!RsvgDa()) GTEST_SKIP() << "rsvg-convert is not installed (tools/einrichten installs it)";
    gr_ops_aufzeichnen(true);
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    gr_setlinestyle(0, 0, 3);
    for (int i = 0; i < 12; ++i) {
        gr_setcolor(1 + i);
        gr_line(320, 240, 320 + int(300 * std::cos(i * 0.55)), 240 + int(220 * std::sin(i * 0.55)));
    }
    gr_setlinestyle(0, 0, 1);
    gr_setviewport(40, 40, 200, 150, 1);
    gr_setcolor(14);
    gr_line(-2000000000, -1000000000, 2000000000, 1500000000);
    gr_rectangle(10, 10, 300, 90);
    for (int x = 0; x < 160; x += 3) gr_putpixel(x, x / 2, 13);
    gr_setviewport(0, 0, 639, 479, 1);
    gr_settextstyle(1, gr_horizontal, 4);
    gr_setcolor(10);
    gr_outtextxy(200, 300, "Zyklor 1.5");
    gr_settextstyle(0, gr_vertikal, 2);
    gr_outtextxy(600, 100, "f^k(x)");
    gr_settextstyle(0, gr_horizontal, 3);
    gr_outtextxy(20, 400, "x_n=0.25");
    Ordner ordner;
    ASSERT_TRUE(svg_schreiben(ordner / "a.svg", bild_palette));
    const Vergleich v =
        Vergleichen(ordner / "a.svg", ordner, gr_bildpuffer(), gr_breite, gr_hoehe, bild_palette);
    gr_closegraph();
    gr_ops_aufzeichnen(false);
    EXPECT_LT(v.anders, v.gesamt / 500) << v.anders;
}

// Overdrawn again and again, the list keeps only what still shows.
TEST(Svg, UebermaltesFaelltWeg) {
    gr_ops_aufzeichnen(true);
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    for (int i = 0; i < 300000; ++i) {
        gr_setcolor(i & 15);
        gr_outtextxy(10, 10, i & 1 ? "\xDB\xDB" : "ab");
        gr_line(0, 100, 639, 100);
    }
    EXPECT_LE(gr_ops().size(), 4u);
    gr_closegraph();
    gr_ops_aufzeichnen(false);
}

}  // namespace

namespace {

bool PdfWerkzeugeDa() {
    return std::system("command -v rsvg-convert >/dev/null 2>&1 && "
                       "command -v pdftotext >/dev/null 2>&1") == 0;
}

struct Textfall {
    const char* name;
    const char* tasten;
    std::vector<const char*> texte;  // what the PDF's text must hold
};

// The texts are text: a PDF made of the SVG carries the title, the axis
// captions and labels, the readout, a text screen's lines.
TEST(Svg, TexteAlsText) {
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "rsvg-convert or pdftotext is missing (tools/einrichten --tests installs them)";
    const Textfall faelle[] = {
        {"arbeitsblatt",
         "m2\ra3.83\rd2\rk3\rx0\rX1\ry0\rY1\rs0.2\ri60\rlc",
         {"logistische Abbildung (\xC2\xB5=3.83)", "x_n", "x_n+1 = f^3(x_n)", "<-- 0", "1 -->",
          "=60", "f^3(x_n)=0.50467"}},
        {"zwei orbits", "m2\ra3.9\rd6\ri80\rlc", {"logistische Abbildung", "x_n", "=80"}},
        {"menue", "", {"Zyklor: Iteration eindimensionaler", "Lorenz-Abbildung", "\xC2\xB1(1-b*|x|^a)"}},
    };
    for (const Textfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ordner ordner;
        const Lauf lauf = Zyklor({"--headless", "--until-end", "--keys", fall.tasten, "--svg",
                                  ordner / "a.svg", "--light"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string befehl = "rsvg-convert -f pdf -o '" + ordner / "a.pdf" + "' '" +
                                   ordner / "a.svg" + "' && pdftotext -layout '" +
                                   ordner / "a.pdf" + "' '" + ordner / "a.txt" + "'";
        ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
        const std::string text = DateiLesen(ordner / "a.txt");
        for (const char* soll : fall.texte) EXPECT_NE(text.find(soll), std::string::npos) << soll << "\n" << text;
    }
}

// A readout rewritten 200 000 times leaves its last value as text, and
// none of the ones it wiped.
TEST(Svg, NurWasZuSehenIst) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", "i200000\rlc", "--until-end", "--svg",
                              ordner / "a.svg"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string svg = DateiLesen(ordner / "a.svg");
    size_t texte = 0;
    for (size_t p = svg.find("<text"); p != std::string::npos; p = svg.find("<text", p + 1)) ++texte;
    EXPECT_LT(texte, 20u);
    EXPECT_NE(svg.find("=200000</text>"), std::string::npos);
    EXPECT_EQ(svg.find("199999"), std::string::npos);
}

}  // namespace
