// The Lorenz map against MPFR on a million random points over the ranges
// people use (a in [0.05, 5], b in [0.5, 3], |x| in [1e-300, 1e3], binades
// uniform) plus half a million with x in [-1, 1], and the named points:
// how many are correctly rounded, the largest distance in ulps, and the time
// per value of the vector paths (AVX-512, AVX2), the FMA and portable paths;
// then each class of hard inputs (tests/bits/schwere_punkte.h: near the zero
// x0, near +-1, tiny t, huge and subnormal x, extreme b), a million points a
// class by default,
// against MPFR at 2400 bits. bench/run prints it.
//   zyklor_genauigkeit [POINTS] [HARD_POINTS_PER_CLASS]
#include <mpfr.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "maps/bits/bitvergleich.h"
#include "maps/bits/schwere_punkte.h"
#include "maps/abbildungen.h"
#include "maps/bits/mpfr_genau.h"
#include "maps/bits/punkte.h"
#include "maps/lorenz.h"

namespace {


double Sekunden(std::chrono::steady_clock::time_point seit) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - seit).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 500000;
    const std::vector<LorenzPunkt> punkte = LorenzPunkte(n, 2026);
    mpfr_t v, w;
    mpfr_init2(v, 600);
    mpfr_init2(w, 600);
    long gerundet = 0, gezaehlt = 0;
    int64_t weitest = 0;
    for (const LorenzPunkt& p : punkte) {
        if (p.x == 0) continue;  // the map's value there is 0 by definition
        const double soll = MpfrGenau(v, w, p.a, p.b, p.x);
        const double ist = LorenzAbbildung(p.a, p.b, p.x);
        ++gezaehlt;
        if (std::memcmp(&soll, &ist, sizeof soll) == 0) {
            ++gerundet;
            continue;
        }
        const int64_t abstand = std::llabs(Ordnung(ist) - Ordnung(soll));
        if (abstand > weitest) weitest = abstand;
        std::printf("not correctly rounded: a %a b %a x %a: %a, exact %a\n", p.a, p.b, p.x, ist,
                    soll);
    }
    mpfr_clear(v);
    mpfr_clear(w);
    std::printf("{\"punkte\": %ld, \"korrekt\": %ld, \"hoechstens_ulp\": %" PRId64 "", gezaehlt,
                gerundet, weitest);
    // Time per value at the default parameters over [-1, 1]: 602 points, k steps.
    constexpr double a0 = 0.5138205128, b0 = 1.95;
    const LorenzParameter par = LorenzVorbereiten(a0, b0);
    std::vector<double> x(602);
    for (int i = 0; i < 602; ++i) x[i] = -1.0 + 2.0 * i / 601;
    for (int weg = -1; weg < 3; ++weg) {
        if (weg == -1 && !Avx512()) continue;
        if (weg == 0 && !Avx2Fma()) continue;
        std::vector<double> y = x;
        const int k = 2000;
        const auto anfang = std::chrono::steady_clock::now();
        if (weg == -1)
            LorenzFeldAvx512(par, k, y.data(), 602);
        else if (weg == 0)
            LorenzFeldAvx2(par, k, y.data(), 602);
        else if (weg == 1 && Avx2Fma())
            for (double& z : y) z = LorenzKetteFma(par, k, z);
        else
            LorenzFeldPortabel(par, k, y.data(), 602);
        const double ns = Sekunden(anfang) / (602.0 * k) * 1e9;
        std::printf(", \"%s\": %.2f",
                    weg == -1  ? "ns_vektor512"
                    : weg == 0 ? "ns_vektor"
                    : weg == 1 ? "ns_kette"
                               : "ns_portabel",
                    ns);
    }
    // The hard classes; MPFR at 2400 bits, as t goes down to 2^-1085.
    const int schwer = argc > 2 ? std::atoi(argv[2]) : 1000000;
    mpfr_init2(v, 2400);
    mpfr_init2(w, 2400);
    for (int klasse = 0; klasse < anzahl_klassen; ++klasse) {
        long richtig = 0;
        int64_t am_weitesten = 0;
        const auto anfang = std::chrono::steady_clock::now();
        const std::vector<LorenzPunkt> hart = SchwerePunkte(klasse, schwer, 2026);
        for (const LorenzPunkt& p : hart) {
            const double soll = MpfrGenau(v, w, p.a, p.b, p.x);
            const double ist = LorenzAbbildung(p.a, p.b, p.x);
            if (std::memcmp(&soll, &ist, sizeof soll) == 0) {
                ++richtig;
                continue;
            }
            const int64_t abstand = std::llabs(Ordnung(ist) - Ordnung(soll));
            if (abstand > am_weitesten) am_weitesten = abstand;
            std::printf("not correctly rounded (%s): a %a b %a x %a: %a, exact %a\n",
                        KlassenName(klasse), p.a, p.b, p.x, ist, soll);
        }
        std::printf(", \"%s\": {\"punkte\": %zu, \"korrekt\": %ld, \"hoechstens_ulp\": %" PRId64
                    ", \"sekunden\": %.1f}",
                    KlassenName(klasse), hart.size(), richtig, am_weitesten, Sekunden(anfang));
        std::fflush(stdout);
    }
    mpfr_clear(v);
    mpfr_clear(w);
    std::printf("}\n");
    return 0;
}
