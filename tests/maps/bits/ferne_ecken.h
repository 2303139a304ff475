#pragma once
// The Lorenz map's far corners, class by class, for the accuracy tests and
// the bits test: a huge |a| with x within a few hundred ulp of +-1 (values
// from +-1 to +-infinity, and finite ones next to the overflow); a huge |a|
// at the map's zero, b = |x|^-a rounded, so that b|x|^a - 1 cancels by about
// 53 bits; b = 1 with a tiny a, where every x lies near the zero. Made from
// exact operations, nextafter and the map itself (whose bits are the same
// everywhere, which the bits test checks), so that the native build and the
// browser build make the same table.
#include <cmath>
#include <cstdint>
#include <vector>

#include "maps/abbildungen.h"
#include "maps/bits/punkte.h"

enum FerneEcke {
    ecke_riesiges_a,  // |a| from 2^50 to 2^64, |x| within 600 ulp of 1, mostly next to the overflow
    ecke_nullstelle,  // |a| in [2^39, 2^62), |x| within 40 ulp of 1, b = |x|^-a (+- 2 ulp of x)
    ecke_b_eins,      // b = 1, |a| in [2^-1074, 2^-19]
    anzahl_ecken
};

inline const char* EckenName(int ecke) {
    static const char* const namen[] = {"riesiges_a", "nullstelle", "b_eins"};
    return namen[ecke];
}

// x moved by k ulp (k small).
inline double UlpSchritte(double x, int k) {
    for (; k > 0; --k) x = std::nextafter(x, HUGE_VAL);
    for (; k < 0; ++k) x = std::nextafter(x, -HUGE_VAL);
    return x;
}

// |x|^a roughly (to a few ulp) where it lies between 2^-1000 and 2^1000:
// from the map at b = 1, |x|^a - 1 and 1 - |x|^-a (0 outside).
inline double BetragHochA(double a, double x) {
    const double p = LorenzAbbildung(a, 1.0, std::fabs(x)) + 1.0;
    if (p >= 0x1p-50 && std::isfinite(p)) return p;
    const double q = LorenzAbbildung(-a, 1.0, std::fabs(x)) + 1.0;
    return q >= 0x1p50 && std::isfinite(q) ? 1.0 / q : 0.0;
}

inline std::vector<LorenzPunkt> FerneEcken(int ecke, int anzahl, uint64_t saat) {
    std::vector<LorenzPunkt> p;
    uint64_t z = saat * 1000033u + static_cast<uint64_t>(ecke);
    const auto vorzeichen = [&z](double v) { return SplitMix(z) & 1 ? -v : v; };
    const auto zahl = [&z](int bis) { return static_cast<int>(SplitMix(z) % static_cast<uint64_t>(bis)); };
    // (1 + U) 2^(unten + an integer below spanne), drawn in this order (the
    // order of a call's arguments is the compiler's).
    const auto binade = [&z, &zahl](int unten, int spanne) {
        const double mantisse = 1.0 + Gleich01(z);
        return std::ldexp(mantisse, unten + zahl(spanne));
    };
    while (static_cast<int>(p.size()) < anzahl) {
        double a = 0, b = 0, x = 0;
        switch (ecke) {
            case ecke_riesiges_a: {
                // Few ulp most often: there log2|x| is tiny, and a bound of
                // it must be as tight as it is small.
                const int k = 1 + (zahl(2) ? zahl(8) : zahl(600));
                const bool oben = zahl(2) != 0;
                x = vorzeichen(UlpSchritte(1.0, oben ? k : -k));
                // ln|x| to a few digits; then a such that |x|^a = 2^t, t
                // near the overflow (990 to 1040) for half of the points, in
                // [-1100, 1100] for the others, or a at random.
                const double ln_x = oben ? k * 0x1p-52 : -k * 0x1p-53;
                const double t = zahl(2) ? 990.0 + 50.0 * Gleich01(z) : -1100.0 + 2200.0 * Gleich01(z);
                a = t * 0.6931471805599453 / ln_x;
                b = 0.5 + 2.5 * Gleich01(z);
                if (zahl(4) == 0) {
                    a = vorzeichen(binade(50, 14));
                    b = vorzeichen(binade(-1000, 2001));
                }
                break;
            }
            case ecke_nullstelle: {
                a = vorzeichen(binade(39, 23));
                const int k = 1 + zahl(40);
                const double naechst = UlpSchritte(1.0, zahl(2) ? k : -k);
                const double potenz = BetragHochA(a, naechst);
                if (!(potenz > 0)) continue;
                b = 1.0 / potenz;
                if (!(std::isfinite(b) && b > 0)) continue;
                // Mostly at the zero itself, the rest a few ulp beside it.
                x = vorzeichen(zahl(4) == 0 ? UlpSchritte(naechst, zahl(5) - 2) : naechst);
                break;
            }
            case ecke_b_eins: {
                b = 1.0;
                a = vorzeichen(binade(-1074, 1056));
                x = zahl(4) == 0 ? vorzeichen(UlpSchritte(1.0, zahl(2001) - 1000)) : ZufallsX(z);
                break;
            }
            default:
                return p;
        }
        if (x == 0 || !std::isfinite(x) || a == 0) continue;
        p.push_back({a, b, x});
    }
    return p;
}
