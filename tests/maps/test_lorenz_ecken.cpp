// The Lorenz map in its far corners: a huge |a| near x = +-1 (where an early
// bound of the slow path once overflowed a finite value), a huge |a| at the
// map's zero (where the last resort once gave the slow path's guess back),
// and b = 1 with a tiny a (where every value once took the last resort at
// 4096 bits). Each class against MPFR, decided by Ziv's strategy, on every
// path this machine has: one value (FMA and portable), the slow path, and
// many points side by side (AVX-512, AVX2, portable, IterierteFktFeld).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "maps/abbildungen.h"
#include "maps/bits/bitvergleich.h"
#include "maps/bits/ferne_ecken.h"
#include "maps/bits/punkte.h"
#include "maps/lorenz.h"

#ifdef ZYKLOR_MPFR
#include <mpfr.h>

#include "maps/bits/mpfr_genau.h"
#endif

namespace {

// Every point of the fields below is one point's copies: a vector's lanes
// and a shorter rest.
constexpr int32_t kopien = 9;

// The map at one point on every path; the first entry that differs from
// soll, or an empty name.
std::string ErsterFalscherWeg(const LorenzPunkt& p, double soll) {
    const LorenzParameter par = LorenzVorbereiten(p.a, p.b);
    struct Einzeln {
        const char* name;
        double wert;
    };
    std::vector<Einzeln> werte;
    werte.push_back({"LorenzAbbildung", LorenzAbbildung(p.a, p.b, p.x)});
    werte.push_back({"portable", LorenzPortabel(par, p.x)});
    werte.push_back({"slow", LorenzLangsam(p.a, p.b, p.x)});
    if (Avx2Fma()) werte.push_back({"FMA", LorenzFma(par, p.x)});
    using FeldWeg = void (*)(const LorenzParameter&, int32_t, double*, int32_t);
    struct Feld {
        const char* name;
        bool da;
        FeldWeg weg;
    };
    for (const Feld& f : {Feld{"side by side portable", true, LorenzFeldPortabel},
                          Feld{"AVX2", Avx2Fma(), LorenzFeldAvx2},
                          Feld{"AVX-512", Avx512(), LorenzFeldAvx512}}) {
        if (!f.da) continue;
        std::vector<double> y(kopien, p.x);
        f.weg(par, 1, y.data(), kopien);
        for (double v : y) werte.push_back({f.name, v});
    }
    std::vector<double> y(kopien, p.x);
    IterierteFktFeld(1, p.a, p.b, 1, y.data(), kopien);
    for (double v : y) werte.push_back({"IterierteFktFeld", v});
    for (const Einzeln& w : werte) {
        if (GleicheBits(w.wert, soll)) continue;
        char text[160];
        std::snprintf(text, sizeof text, "%s gives %a (%lld ulp off)", w.name, w.wert,
                      static_cast<long long>(std::llabs(Ordnung(w.wert) - Ordnung(soll))));
        return text;
    }
    return "";
}

}  // namespace

// The points that were wrong, through the map's face: the finite value
// next to the overflow (was -inf), a point at the zero with a huge a (was
// the slow path's guess, 211 ulp off); with MPFR on every path, with b = 1
// and a tiny a besides (right but by the last resort, a subnormal value too).
TEST(LorenzEcken, DieDreiPunkte) {
    EXPECT_EQ(LorenzAbbildung(-3124000000000000000.0, 1.5, -0.9999999999999998),
              -2.7039073747620047e+301);
    EXPECT_TRUE(GleicheBits(LorenzAbbildung(0x1.280ec97d51686p+56, 0x1.c6f623f6ffd6cp-161,
                                            -0x1.0000000000006p+0),
                            -0x1.651bdf918c7c1p-55));
#ifdef ZYKLOR_MPFR
    for (const LorenzPunkt& p :
         {LorenzPunkt{-3124000000000000000.0, 1.5, -0.9999999999999998},
          LorenzPunkt{0x1.280ec97d51686p+56, 0x1.c6f623f6ffd6cp-161, -0x1.0000000000006p+0},
          LorenzPunkt{1e-200, 1.0, 0.5}, LorenzPunkt{1e-200, 1.0, -3.0},
          LorenzPunkt{-0x1.6014f1ed5d5abp-1014, 1.0, 0x1.0000000000113p+0}}) {
        const double soll = MpfrZiv(p.a, p.b, p.x);
        ASSERT_FALSE(std::isnan(soll));
        EXPECT_EQ(ErsterFalscherWeg(p, soll), "") << std::hexfloat << "a " << p.a << " b " << p.b
                                                  << " x " << p.x << ": exactly " << soll;
    }
#endif
}

// Each far corner, thousands of points, correctly rounded on every path.
TEST(LorenzEcken, KlassenGegenMpfr) {
#ifndef ZYKLOR_MPFR
    GTEST_SKIP() << "MPFR not found (Debian's libmpfr-dev; tools/einrichten)";
#else
    for (int ecke = 0; ecke < anzahl_ecken; ++ecke) {
        const std::vector<LorenzPunkt> punkte = FerneEcken(ecke, 4000, 7);
        int falsch = 0;
        for (const LorenzPunkt& p : punkte) {
            const double soll = MpfrZiv(p.a, p.b, p.x);
            ASSERT_FALSE(std::isnan(soll)) << std::hexfloat << "a " << p.a << " b " << p.b << " x "
                                           << p.x << ": 2^17 bits do not decide";
            const std::string fehler = ErsterFalscherWeg(p, soll);
            if (fehler.empty()) continue;
            if (++falsch <= 5)
                ADD_FAILURE() << EckenName(ecke) << std::hexfloat << ": a " << p.a << " b " << p.b
                              << " x " << p.x << ": " << fehler << ", exactly " << soll;
        }
        EXPECT_EQ(falsch, 0) << EckenName(ecke) << " of " << punkte.size();
    }
#endif
}
