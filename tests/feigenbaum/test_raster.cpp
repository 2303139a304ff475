// The picture's extras: the period of a marked parameter, the cascade's
// marks and table, the lit column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "feigenbaum/vorgabe.h"
#include "grund/farben.h"

namespace {

FeigenbaumVorgabe Logistisch() {
    return FeigenbaumVorgabeStandard(map_logistisch, 'a');
}

// The logistic map's windows: the cascade's first periods, the window of
// three, chaos with an exponent above zero, and an orbit that leaves.
TEST(FeigenbaumPeriode, FenstertabelleDerLogistischenAbbildung) {
    struct Fall {
        double mu;
        int32_t periode;
        bool chaos;
    };
    const Fall faelle[] = {{2.9, 1, false},  {3.2, 2, false},  {3.5, 4, false},
                           {3.56, 8, false}, {3.83, 3, false}, {3.9, 0, true},
                           {4.0, 0, true},   {4.5, -1, false}};
    for (const Fall& f : faelle) {
        datentyp lyapunov = 0;
        EXPECT_EQ(FeigenbaumPeriode(Logistisch(), f.mu, &lyapunov), f.periode) << f.mu;
        if (f.periode >= 0) {
            EXPECT_EQ(lyapunov > 0, f.chaos) << f.mu << " " << lyapunov;
        }
    }
}

// The exponent of the mark is its column's, bit for bit.
TEST(FeigenbaumPeriode, ExponentWieDieSpalte) {
    FeigenbaumVorgabe v = Logistisch();
    v.von = 3.4, v.bis = 3.9, v.breite = 6, v.hoehe = 10;
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    for (int32_t c = 0; c < v.breite; ++c) {
        datentyp lyapunov = 0;
        FeigenbaumPeriode(v, SpaltenParameter(v, c), &lyapunov);
        EXPECT_TRUE(GleicheBits(lyapunov, d.lyapunov[c])) << c;
    }
}

int32_t Spalte(const FeigenbaumLage& l, const FeigenbaumVorgabe& v, double w) {
    return l.bild_links + int32_t(std::lround((w - v.von) / (v.bis - v.von) * (l.bild_breite - 1)));
}

// The cascade: a mark above the frame at each R_n's column, the table's
// rows as texts; the lit column under the hits.
TEST(FeigenbaumRaster, KaskadeUndHelleSpalte) {
    FeigenbaumVorgabe v = Logistisch();
    v.punkte = 50, v.vorlauf = 100;
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr);
    FeigenbaumZusatz zusatz;
    zusatz.bifurkationen = BifurkationenFinden(v);
    ASSERT_GE(zusatz.bifurkationen.size(), 8u);
    zusatz.spalte_hell = 10;
    const FeigenbaumLage l = FeigenbaumLageFuer(1280, 960);
    FeigenbaumRaster r;
    FeigenbaumMalen(v, d, zusatz, l, &r);
    ASSERT_EQ(r.breite, 1280);
    const auto an = [&](int32_t x, int32_t y) { return r.pixel[size_t(y) * r.breite + x]; };
    const int32_t y = l.bild_oben - 3;
    for (const Bifurkation& b : zusatz.bifurkationen)
        EXPECT_EQ(an(Spalte(l, v, b.parameter), y), farbe_hellmagenta) << b.n;
    int32_t marken = 0;
    for (int32_t x = 0; x < r.breite; ++x) marken += an(x, y) == farbe_hellmagenta;
    EXPECT_LE(marken, int32_t(zusatz.bifurkationen.size()));
    const VektorBild bild = FeigenbaumVektorbild(v, d, zusatz, l);
    std::string texte;
    for (const VektorElement& e : bild.elemente)
        if (e.art == VektorElement::text) texte += e.inhalt + "\n";
    EXPECT_NE(texte.find("\n 1  3.2360679775\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\n 2  3.498561699328  4.708943\n"), std::string::npos) << texte;
    // The lit column: 10 of 544 columns over the area's pixels.
    const int32_t x = l.bild_links + int32_t((2 * 10 + 1) * l.bild_breite / (2 * v.breite));
    int32_t hell = 0;
    for (int32_t yy = l.bild_oben; yy < l.bild_oben + l.bild_hoehe; ++yy) hell += an(x, yy) == farbe_magenta;
    EXPECT_GT(hell, l.bild_hoehe / 2);
    EXPECT_NE(an(x + 3, l.bild_oben + 5), farbe_magenta);
}

}  // namespace
