// The diagram as the window's view: the program's screen back to the last
// pixel and setting, the zooms as the ranges they give, and a computation
// that is called off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "feigenbaum/feigenbaum_sicht.h"
#include "feigenbaum/vorgabe.h"
#include "grafik/grafik.h"
#include "grund/farben.h"
#include "maschine/arbeiter.h"
#include "maschine/backend.h"
#include "maschine/sicht_haken.h"
#include "texte/texte.h"

namespace {

int KeineTaste(bool) { return -1; }
void Nichts() {}
void NichtsHz(unsigned) {}
const Backend mit_grafik{"test", KeineTaste, Nichts, NichtsHz, Nichts, NichtsHz, Nichts, true};

std::vector<uint8_t> Bildschirm() {
    const uint8_t* p = gr_bildpuffer();
    return std::vector<uint8_t>(p, p + gr_breite * gr_hoehe);
}

// A small diagram, quick to compute.
FeigenbaumVorgabe Klein() {
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_logistisch, 'a');
    v.vorlauf = 200;
    v.punkte = 100;
    return v;
}

class Sicht : public ::testing::Test {
   protected:
    void SetUp() override {
        backend_setzen(&mit_grafik);
        gr_zuruecksetzen();
    }
    void TearDown() override {
        FeigenbaumSichtSchliessen();
        FeigenbaumSichtGroesse(gr_breite, gr_hoehe);
        backend_setzen(nullptr);
        sicht_zwischendurch_setzen(nullptr);
        arbeiter_faeden_begrenzen(-1);
    }
};

// What the program had on the screen: text mode, or graphics with pixels,
// a colour and a viewport of its own.
struct Vorher {
    const char* name;
    bool grafik;
};

TEST_F(Sicht, DasProgrammFindetSeinenBildschirmWieder) {
    for (const Vorher& vorher : {Vorher{"text", false}, Vorher{"graphics", true}}) {
        gr_zuruecksetzen();
        if (vorher.grafik) {
            int treiber = 0, modus = 0;
            gr_initgraph(&treiber, &modus, "");
            gr_setcolor(14);
            gr_line(0, 0, 639, 479);
            gr_setviewport(10, 20, 300, 200, 1);
        }
        const std::vector<uint8_t> bild = Bildschirm();
        FeigenbaumSichtOeffnen(Klein());
        FeigenbaumSichtAbwarten();
        EXPECT_TRUE(gr_grafikmodus()) << vorher.name;
        EXPECT_NE(Bildschirm(), bild) << vorher.name;
        FeigenbaumSichtSchliessen();
        EXPECT_EQ(gr_grafikmodus(), vorher.grafik) << vorher.name;
        EXPECT_EQ(Bildschirm(), bild) << vorher.name;
        if (!vorher.grafik) continue;
        // The settings too: the next line in the program's colour and viewport.
        gr_line(0, 0, 5, 0);
        EXPECT_EQ(gr_getpixel_absolut(10, 20), 14);
        EXPECT_EQ(gr_getpixel_absolut(9, 20), bild[20 * gr_breite + 9]);
    }
}

TEST_F(Sicht, ZeigtDasDiagrammDerVorgabe) {
    const FeigenbaumVorgabe v = Klein();
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    FeigenbaumZeichnen(v, d);
    const std::vector<uint8_t> soll = Bildschirm();
    gr_zuruecksetzen();
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(Bildschirm(), soll);
}

bool Gleich(datentyp a, datentyp b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(Sicht, ZoomZurueckUndAnfang) {
    const FeigenbaumVorgabe v = Klein();
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    EXPECT_FALSE(FeigenbaumSichtZurueck());
    // Columns 10 to 109 and rows 38 to 113 of 304 (from right to left,
    // bottom to top: the corners in any order).
    const int x0 = feigenbaum_bild_links + 10, y0 = feigenbaum_bild_oben + 38;
    ASSERT_TRUE(FeigenbaumSichtZoomen(x0 + 99, y0 + 75, x0, y0));
    FeigenbaumSichtAbwarten();
    const FeigenbaumVorgabe& z = FeigenbaumSichtVorgabe();
    EXPECT_TRUE(Gleich(z.von, SpaltenParameter(v, 10)));
    EXPECT_TRUE(Gleich(z.bis, SpaltenParameter(v, 109)));
    EXPECT_TRUE(Gleich(z.ymax, AufDatentyp(1.0L - 38.0L / 304)));
    EXPECT_TRUE(Gleich(z.ymin, AufDatentyp(1.0L - 114.0L / 304)));
    EXPECT_EQ(z.breite, v.breite);  // full resolution again
    // A drag in the exponent's strip keeps the value range.
    ASSERT_TRUE(FeigenbaumSichtZoomen(feigenbaum_bild_links, feigenbaum_streifen_oben + 5,
                                      feigenbaum_bild_links + 9, feigenbaum_streifen_oben + 5));
    FeigenbaumSichtAbwarten();
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().ymin, AufDatentyp(1.0L - 114.0L / 304)));
    ASSERT_TRUE(FeigenbaumSichtZurueck());
    FeigenbaumSichtAbwarten();
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().von, SpaltenParameter(v, 10)));
    FeigenbaumSichtAnfang();
    FeigenbaumSichtAbwarten();
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().von, v.von));
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().ymax, v.ymax));
}

TEST_F(Sicht, ZuKleineRechteckeZoomenNicht) {
    const int x = feigenbaum_bild_links + 100, y = feigenbaum_bild_oben + 100;
    const struct {
        int x1, y1, x2, y2;
        bool zoomt;
    } faelle[] = {
        {x, y, x, y + 50, false},          // one column
        {x, y, x + 50, y, false},          // one row
        {0, 0, 40, 300, false},            // left of the area: cut to its first column
        {x, y, x + 1000, y + 1, true},     // cut to the area on the right: two rows
        {x, 0, x + 5, y, true},            // above the area: cut to its first row
    };
    for (const auto& f : faelle) {
        FeigenbaumSichtOeffnen(Klein());
        FeigenbaumSichtAnfang();
        EXPECT_EQ(FeigenbaumSichtZoomen(f.x1, f.y1, f.x2, f.y2), f.zoomt)
            << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2;
        FeigenbaumSichtAbwarten();
    }
}

TEST_F(Sicht, VorlaufUndPunkteInIhrenGrenzen) {
    FeigenbaumVorgabe v = Klein();
    v.vorlauf = 0;
    v.punkte = 1;
    v.breite = 4;
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtVorlauf(false);
    FeigenbaumSichtPunkte(false);
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(FeigenbaumSichtVorgabe().vorlauf, 0);
    EXPECT_EQ(FeigenbaumSichtVorgabe().punkte, 1);
    FeigenbaumSichtVorlauf(true);
    FeigenbaumSichtVorlauf(true);
    FeigenbaumSichtPunkte(true);
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(FeigenbaumSichtVorgabe().vorlauf, 2);
    EXPECT_EQ(FeigenbaumSichtVorgabe().punkte, 2);
    for (int i = 0; i < 20; ++i) FeigenbaumSichtPunkte(true);
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(FeigenbaumSichtVorgabe().punkte, feigenbaum_punkte_hoechstens);
    FeigenbaumSichtSchliessen();
    // Opened again on the same start: its counts are kept.
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(FeigenbaumSichtVorgabe().punkte, feigenbaum_punkte_hoechstens);
    FeigenbaumSichtSchliessen();
    // The most transient stays the most (its computation is called off).
    v.vorlauf = feigenbaum_vorlauf_hoechstens;
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtVorlauf(true);
    EXPECT_EQ(FeigenbaumSichtVorgabe().vorlauf, feigenbaum_vorlauf_hoechstens);
}

TEST_F(Sicht, EineLangeRechnungWirdAbgebrochen) {
    FeigenbaumVorgabe v = Klein();
    v.vorlauf = feigenbaum_vorlauf_hoechstens;
    FeigenbaumSichtOeffnen(v);
    EXPECT_TRUE(FeigenbaumSichtPflegen());  // hours of work: still running
    std::string titel;
    FeigenbaumSichtTitel(0, 0, &titel);
    EXPECT_EQ(titel.rfind("Zyklor: Feigenbaum-Diagramm, rechnet: ", 0), 0u) << titel;
    FeigenbaumSichtSchliessen();  // returns: the columns saw the stop
    EXPECT_FALSE(FeigenbaumSichtPflegen());
}

// G draws the grid over the picture shown, without computing it again;
// again, and the picture is as before.
TEST_F(Sicht, GitterAnUndAus) {
    FeigenbaumVorgabe v = Klein();
    v.punkte = 60;  // a view of its own: opened again on the same one, a view keeps its picture
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    const std::vector<uint8_t> ohne = Bildschirm();
    FeigenbaumSichtGitter();
    EXPECT_FALSE(FeigenbaumSichtPflegen());  // nothing to compute
    const std::vector<uint8_t> mit = Bildschirm();
    size_t gitter = 0;
    for (size_t i = 0; i < mit.size(); ++i)
        if (mit[i] != ohne[i]) {
            EXPECT_EQ(mit[i], feigenbaum_farbe_gitter) << i;
            ++gitter;
        }
    EXPECT_GT(gitter, 0u);
    FeigenbaumSichtGitter();
    EXPECT_EQ(Bildschirm(), ohne);
}

// The driver of a view that computes on the caller's thread: true (something
// came) at its halt-th call.
int treiber_aufrufe = 0;
int treiber_halt = 0;  // 0: never
bool Treiber() {
    return ++treiber_aufrufe == treiber_halt;
}

// Without a thread of its own the view computes where it is asked to, and
// the driver's answer between the steps stops it, each time it is taken up
// again.
TEST_F(Sicht, OhneEigenenFadenHaeltSieAufDenTreiber) {
    arbeiter_faeden_begrenzen(0);
    sicht_zwischendurch_setzen(Treiber);
    const FeigenbaumVorgabe v = Klein();
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    FeigenbaumZeichnen(v, d);
    const std::vector<uint8_t> soll = Bildschirm();
    gr_zuruecksetzen();
    treiber_aufrufe = 0;
    FeigenbaumSichtOeffnen(v);
    EXPECT_GE(treiber_aufrufe, v.breite);
    EXPECT_FALSE(FeigenbaumSichtPflegen());
    EXPECT_EQ(Bildschirm(), soll);

    FeigenbaumVorgabe lang = v;
    lang.vorlauf = feigenbaum_vorlauf_hoechstens;  // hours of work
    treiber_aufrufe = 0;
    treiber_halt = 3;
    FeigenbaumSichtOeffnen(lang);
    EXPECT_EQ(treiber_aufrufe, 3);
    treiber_aufrufe = 0;
    EXPECT_FALSE(FeigenbaumSichtPflegen());
    EXPECT_EQ(treiber_aufrufe, 3);
}

TEST_F(Sicht, SpalteUnterDemZeiger) {
    const FeigenbaumVorgabe v = Klein();
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    int32_t spalte = -1;
    datentyp lyapunov = 0;
    for (int y : {feigenbaum_bild_oben, feigenbaum_streifen_oben + 1}) {
        ASSERT_TRUE(FeigenbaumSichtSpalte(feigenbaum_bild_links + 77, y, &spalte, &lyapunov));
        EXPECT_EQ(spalte, 77);
        EXPECT_TRUE(Gleich(lyapunov, d.lyapunov[77]));
    }
    EXPECT_FALSE(FeigenbaumSichtSpalte(feigenbaum_bild_links - 1, 100, &spalte, &lyapunov));
    EXPECT_FALSE(FeigenbaumSichtSpalte(300, feigenbaum_streifen_oben - 2, &spalte, &lyapunov));
}

}  // namespace

namespace {

// Esc in the window: a long computation stopped, the last picture and its
// view kept, no computation taken up again; the next stop finds none.
TEST_F(Sicht, AnhaltenBehaeltDasLetzteBild) {
    FeigenbaumSichtOeffnen(Klein());
    FeigenbaumSichtAbwarten();
    const std::vector<uint8_t> bild = Bildschirm();
    const FeigenbaumVorgabe gezeigt = FeigenbaumSichtVorgabe();
    // Minutes of transient, then a zoom on it: far from done when stopped.
    for (int i = 0; i < 20; ++i) FeigenbaumSichtVorlauf(true);
    const int x0 = feigenbaum_bild_links, y0 = feigenbaum_bild_oben;
    ASSERT_TRUE(FeigenbaumSichtZoomen(x0, y0, x0 + 99, y0 + 75));
    EXPECT_TRUE(FeigenbaumSichtPflegen());
    EXPECT_TRUE(FeigenbaumSichtAnhalten());
    EXPECT_FALSE(FeigenbaumSichtPflegen());
    EXPECT_EQ(Bildschirm(), bild);
    EXPECT_EQ(FeigenbaumSichtVorgabe().vorlauf, gezeigt.vorlauf);
    EXPECT_EQ(FeigenbaumSichtVorgabe().von, gezeigt.von);
    EXPECT_FALSE(FeigenbaumSichtAnhalten());
    // The zoom not computed was taken back; a command computes the view shown.
    EXPECT_FALSE(FeigenbaumSichtZurueck());
    FeigenbaumSichtPunkte(false);
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(FeigenbaumSichtVorgabe().vorlauf, gezeigt.vorlauf);
    EXPECT_EQ(FeigenbaumSichtVorgabe().punkte, gezeigt.punkte / 2);
}


// The cursor: not drawn until a key moves it, then a line in a colour of its
// own on its column over the area and the strip, the picture under it
// restored as it moves; held at the diagram's ends.
// Each with a view of its own: opened again on the same one, a view keeps
// its zooms and its cursor.
FeigenbaumVorgabe Eigen(int32_t punkte) {
    FeigenbaumVorgabe v = Klein();
    v.punkte = punkte;
    return v;
}

// The cursor's line over the area and the strip, in light magenta over the
// picture with the cobweb of the cursor's parameter (the pointer's, which
// follows the cursor while the pointer is not over the area).
TEST_F(Sicht, DieMarkeZiehtIhreLinieUndNimmtSieMit) {
    const FeigenbaumVorgabe v = Eigen(71);
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    const auto linie = [&](int spalte) {
        FeigenbaumZusatz zusatz;
        zusatz.markiert = true;
        zusatz.marke = SpaltenParameter(v, spalte);
        zusatz.spalte_hell = spalte;
        FeigenbaumRaster mit;
        FeigenbaumMalen(v, d, zusatz, FeigenbaumLageFuer(gr_breite, gr_hoehe), &mit);
        const std::vector<uint8_t> jetzt = Bildschirm();
        std::vector<int> anders;  // the screen columns that differ from the picture
        for (size_t i = 0; i < jetzt.size(); ++i) {
            if (jetzt[i] == mit.pixel[i]) continue;
            EXPECT_EQ(jetzt[i], farbe_hellmagenta) << i;
            const int x = static_cast<int>(i % gr_breite);
            if (anders.empty() || anders.back() != x) anders.push_back(x);
        }
        EXPECT_EQ(anders, std::vector<int>{feigenbaum_bild_links + spalte}) << spalte;
        EXPECT_EQ(jetzt[feigenbaum_bild_oben * gr_breite + feigenbaum_bild_links + spalte],
                  farbe_hellmagenta);
        EXPECT_EQ(jetzt[(feigenbaum_streifen_oben + 1) * gr_breite + feigenbaum_bild_links + spalte],
                  farbe_hellmagenta);
    };
    const int32_t mitte = (feigenbaum_bildbreite - 1) / 2;
    FeigenbaumSichtMarkeSchieben(1);  // the first key shows it where it is
    linie(mitte);
    FeigenbaumSichtMarkeSchieben(1);
    linie(mitte + 1);
    EXPECT_EQ(FeigenbaumSichtSprung(), feigenbaum_bildbreite / 10);
    FeigenbaumSichtMarkeSchieben(-FeigenbaumSichtSprung());
    linie(mitte + 1 - feigenbaum_bildbreite / 10);
    FeigenbaumSichtMarkeSchieben(-100000);
    linie(0);
    FeigenbaumSichtMarkeSchieben(100000);
    linie(feigenbaum_bildbreite - 1);
    int32_t spalte = -1;
    datentyp lyapunov = 0;
    ASSERT_TRUE(FeigenbaumSichtMarkeSpalte(&spalte, &lyapunov));
    EXPECT_EQ(spalte, feigenbaum_bildbreite - 1);
    // The grid drawn anew: the line over it again.
    FeigenbaumSichtGitter();
    FeigenbaumSichtGitter();
    linie(feigenbaum_bildbreite - 1);
}

// + and - around the cursor: its parameter stays on its column, the range
// halves or doubles, the value range stays; out no further than the
// diagram's usual range, in no further than the doubles go.
TEST_F(Sicht, PlusUndMinusZoomenUmDieMarke) {
    const FeigenbaumVorgabe v = Eigen(72);
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    EXPECT_FALSE(FeigenbaumSichtMarkeZoomen(false));  // the whole range already
    FeigenbaumSichtMarkeSchieben(0);
    FeigenbaumSichtMarkeSchieben(100);
    const int32_t spalte = (v.breite - 1) / 2 + 100;
    const datentyp p = SpaltenParameter(v, spalte);
    ASSERT_TRUE(FeigenbaumSichtMarkeZoomen(true));
    FeigenbaumSichtAbwarten();
    const FeigenbaumVorgabe z = FeigenbaumSichtVorgabe();
    EXPECT_NEAR(z.bis - z.von, (v.bis - v.von) / 2, 1e-12);
    EXPECT_NEAR(SpaltenParameter(z, spalte), p, 1e-12);
    EXPECT_TRUE(Gleich(z.ymin, v.ymin));
    EXPECT_TRUE(Gleich(z.ymax, v.ymax));
    int32_t marke = -1;
    datentyp lyapunov = 0;
    ASSERT_TRUE(FeigenbaumSichtMarkeSpalte(&marke, &lyapunov));
    EXPECT_EQ(marke, spalte);
    // Out twice: the usual range, its right end where twice would pass it.
    ASSERT_TRUE(FeigenbaumSichtMarkeZoomen(false));
    EXPECT_FALSE(FeigenbaumSichtMarkeZoomen(false));
    FeigenbaumSichtAbwarten();
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().von, v.von));
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().bis, v.bis));
    // In until the doubles run out: it stops, the range still a range.
    int zooms = 0;
    while (FeigenbaumSichtMarkeZoomen(true) && zooms < 200) ++zooms;
    EXPECT_LT(zooms, 200);
    EXPECT_GT(zooms, 30);
    const FeigenbaumVorgabe eng = FeigenbaumSichtZoomVorgabe();
    EXPECT_LT(eng.von, eng.bis);
    // Back through the stack the same way.
    EXPECT_TRUE(FeigenbaumSichtZurueck());
}

// The title once the picture is complete: done, and the parameter under the
// pointer, or the cursor's where the pointer is not over the diagram.
TEST_F(Sicht, DerTitelSagtFertigUndWasDieMarkeZeigt) {
    const FeigenbaumVorgabe v = Eigen(73);
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    const auto titel = [](int x, int y) {
        std::string t;
        FeigenbaumSichtTitel(x, y, &t);
        return t;
    };
    const auto erwartet = [&](int32_t spalte) {
        char text[160];
        std::snprintf(text, sizeof text, "Zyklor: Feigenbaum-Diagramm, fertig  \xC2\xB5 = %.12g  \xCE\xBB = %.6g",
                      SpaltenParameter(v, spalte), d.lyapunov[static_cast<size_t>(spalte)]);
        return std::string(text);
    };
    EXPECT_EQ(titel(0, 0), erwartet((v.breite - 1) / 2));
    FeigenbaumSichtMarkeSchieben(0);
    FeigenbaumSichtMarkeSchieben(-7);
    EXPECT_EQ(titel(0, 0), erwartet((v.breite - 1) / 2 - 7));
    EXPECT_EQ(titel(feigenbaum_bild_links + 3, feigenbaum_streifen_oben), erwartet(3));
}

}  // namespace

namespace {

// The picture the renderer draws for v at lage with zusatz, its columns
// those of the area's pixels.
FeigenbaumRaster Gemalt(FeigenbaumVorgabe v, const FeigenbaumLage& lage,
                        const FeigenbaumZusatz& zusatz = {}) {
    v.breite = lage.bild_breite;
    v.hoehe = lage.bild_hoehe;
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    FeigenbaumRaster r;
    FeigenbaumMalen(v, d, zusatz, lage, &r);
    return r;
}

// At the window's scale 2 the view computes a column for every pixel of
// the area and draws the picture at 1280 x 960 (the screen untouched);
// back at 640 x 480 it is the screen's picture again.
TEST_F(Sicht, JedesPixelEineSpalte) {
    const FeigenbaumVorgabe v = Klein();
    const FeigenbaumLage lage = FeigenbaumLageFuer(1280, 960);
    ASSERT_TRUE(FeigenbaumSichtGroesse(1280, 960));
    EXPECT_FALSE(FeigenbaumSichtGroesse(1280, 960));
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    uint64_t version = 0;
    const FeigenbaumRaster& bild = FeigenbaumSichtBild(&version);
    EXPECT_EQ(bild.breite, 1280);
    EXPECT_EQ(bild.hoehe, 960);
    EXPECT_EQ(FeigenbaumSichtVorgabe().breite, lage.bild_breite);
    EXPECT_EQ(FeigenbaumSichtVorgabe().hoehe, lage.bild_hoehe);
    EXPECT_EQ(bild.pixel, Gemalt(v, lage).pixel);
    // A drag over picture columns 200..399 of the area: those columns' range.
    FeigenbaumVorgabe breit = v;
    breit.breite = lage.bild_breite;
    ASSERT_TRUE(FeigenbaumSichtZoomen(lage.bild_links + 200, lage.bild_oben,
                                      lage.bild_links + 399, lage.streifen_oben - 1));
    FeigenbaumSichtAbwarten();
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().von, SpaltenParameter(breit, 200)));
    EXPECT_TRUE(Gleich(FeigenbaumSichtVorgabe().bis, SpaltenParameter(breit, 399)));
    FeigenbaumSichtAnfang();
    FeigenbaumSichtAbwarten();
    // A resize shows the last picture at once, then computes it anew.
    const uint64_t vorher = version;
    ASSERT_TRUE(FeigenbaumSichtGroesse(gr_breite, gr_hoehe));
    FeigenbaumSichtBild(&version);
    EXPECT_NE(version, vorher);
    FeigenbaumSichtPflegen();
    FeigenbaumSichtAbwarten();
    EXPECT_EQ(FeigenbaumSichtVorgabe().breite, feigenbaum_bildbreite);
    const FeigenbaumRaster& klein = FeigenbaumSichtBild(&version);
    ASSERT_EQ(klein.breite, gr_breite);
    EXPECT_EQ(klein.pixel, Bildschirm());
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    gr_zuruecksetzen();
    FeigenbaumZeichnen(v, d);
    EXPECT_EQ(klein.pixel, Bildschirm());
}

// The pointer over the area: the cobweb of its column's parameter, the
// column lit, the period in the title (mu near 3.2: the 2-cycle); of many
// moves only the last is drawn; over the strip or gone, the plain picture.
TEST_F(Sicht, DerZeigerZeigtSpinnwebUndPeriode) {
    const FeigenbaumVorgabe v = Klein();
    const FeigenbaumLage lage = FeigenbaumLageFuer(gr_breite, gr_hoehe);
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    const std::vector<uint8_t> ohne = Bildschirm();
    const int32_t c = static_cast<int32_t>((3.2 - v.von) / (v.bis - v.von) * (v.breite - 1));
    uint64_t version = 0;
    FeigenbaumSichtBild(&version);
    const uint64_t anfang = version;
    for (int32_t i = 40; i >= 0; --i) FeigenbaumSichtZeiger(true, lage.bild_links + c + i, lage.bild_oben + 10);
    EXPECT_FALSE(FeigenbaumSichtPflegen());
    FeigenbaumSichtBild(&version);
    EXPECT_EQ(version, anfang + 1);
    FeigenbaumZusatz zusatz;
    zusatz.markiert = true;
    zusatz.marke = SpaltenParameter(v, c);
    zusatz.spalte_hell = c;
    EXPECT_EQ(Bildschirm(), Gemalt(v, lage, zusatz).pixel);
    std::string titel;
    FeigenbaumSichtTitel(lage.bild_links + c, lage.bild_oben + 10, &titel);
    EXPECT_NE(titel.find("  Periode 2  x = "), std::string::npos) << titel;
    for (const bool da : {true, false}) {
        FeigenbaumSichtZeiger(true, lage.bild_links + c, lage.bild_oben + 10);
        FeigenbaumSichtPflegen();
        if (da)
            FeigenbaumSichtZeiger(true, lage.bild_links + c, lage.streifen_oben + 3);
        else
            FeigenbaumSichtZeiger(false, 0, 0);
        FeigenbaumSichtPflegen();
        EXPECT_EQ(Bildschirm(), ohne) << da;
    }
}

// B: the cascade's marks above the area at each R_n of the range and its
// table, as the renderer draws them; again, the plain picture. The Lorenz
// map has none, and the title says so.
TEST_F(Sicht, BMarkiertDieKaskade) {
    const FeigenbaumVorgabe v = Klein();
    const FeigenbaumLage lage = FeigenbaumLageFuer(gr_breite, gr_hoehe);
    FeigenbaumSichtOeffnen(v);
    FeigenbaumSichtAbwarten();
    const std::vector<uint8_t> ohne = Bildschirm();
    FeigenbaumSichtBifurkationen();
    FeigenbaumZusatz zusatz;
    zusatz.bifurkationen = BifurkationenFinden(v);
    ASSERT_GE(zusatz.bifurkationen.size(), 6u);
    EXPECT_EQ(Bildschirm(), Gemalt(v, lage, zusatz).pixel);
    for (const Bifurkation& b : zusatz.bifurkationen) {
        const int x = lage.bild_links + static_cast<int>(std::lround(
                                            (b.parameter - v.von) / (v.bis - v.von) * (lage.bild_breite - 1)));
        EXPECT_EQ(gr_getpixel_absolut(x, lage.bild_oben - 2), farbe_hellmagenta) << b.n;
    }
    std::string titel;
    FeigenbaumSichtTitel(0, 0, &titel);
    EXPECT_EQ(titel.find(Texte().fb_keine_kaskade), std::string::npos);
    FeigenbaumSichtBifurkationen();
    EXPECT_EQ(Bildschirm(), ohne);
    FeigenbaumSichtSchliessen();

    FeigenbaumVorgabe lorenz = FeigenbaumVorgabeStandard(map_lorenz, 'a');
    lorenz.vorlauf = 200;
    lorenz.punkte = 100;
    FeigenbaumSichtOeffnen(lorenz);
    FeigenbaumSichtAbwarten();
    const std::vector<uint8_t> lorenz_ohne = Bildschirm();
    FeigenbaumSichtBifurkationen();
    EXPECT_EQ(Bildschirm(), lorenz_ohne);
    FeigenbaumSichtTitel(0, 0, &titel);
    EXPECT_NE(titel.find(Texte().fb_keine_kaskade), std::string::npos) << titel;
}

}  // namespace
