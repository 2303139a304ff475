#pragma once
// The Lorenz map's hard inputs, class by class, for the accuracy test and
// the million-point benchmark: where b|x|^a - 1 cancels (x within a few ulp
// of the zero x0 = b^(-1/a), also for extreme b), where log2|x| is near 0
// (x near +-1), where t = a log2|x| is tiny (with b - 1 halfway between two
// doubles), and huge and subnormal x.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "maps/bits/punkte.h"

enum SchwereKlasse {
    klasse_nahe_null,    // x within 3 ulp of x0, a in [0.05, 5], b in [0.5, 3]
    klasse_nahe_eins,    // |x| within 1000 ulp of 1
    klasse_winziges_t,   // |a| in [2^-1074, 2^-40], b = 2^53 + 2j or in [0.5, 3]
    klasse_gross_klein,  // |x| huge (2^900 and up) or subnormal
    klasse_extremes_b,   // b from 2^-1000 to 2^1000, x within 3 ulp of x0
    anzahl_klassen
};

inline const char* KlassenName(int klasse) {
    static const char* const namen[] = {"nahe_null", "nahe_eins", "winziges_t", "gross_klein",
                                        "extremes_b"};
    return namen[klasse];
}

// x moved by k ulp (k small).
inline double UlpWeiter(double x, int k) {
    for (; k > 0; --k) x = std::nextafter(x, HUGE_VAL);
    for (; k < 0; ++k) x = std::nextafter(x, -HUGE_VAL);
    return x;
}

inline std::vector<LorenzPunkt> SchwerePunkte(int klasse, int anzahl, uint64_t saat) {
    std::vector<LorenzPunkt> p;
    uint64_t z = saat * 1000003u + static_cast<uint64_t>(klasse);
    const auto vorzeichen = [&z](double v) { return SplitMix(z) & 1 ? -v : v; };
    const auto ulps = [&z](int weit) { return static_cast<int>(SplitMix(z) % (2 * weit + 1)) - weit; };
    while (static_cast<int>(p.size()) < anzahl) {
        double a = 0.05 + 4.95 * Gleich01(z);
        double b = 0.5 + 2.5 * Gleich01(z);
        double x = 0;
        switch (klasse) {
            case klasse_nahe_null:
                x = vorzeichen(UlpWeiter(std::pow(b, -1.0 / a), ulps(3)));
                break;
            case klasse_nahe_eins: {
                if (SplitMix(z) & 1) a = vorzeichen(8.0 + 1000.0 * Gleich01(z));
                const int k = 1 + static_cast<int>(SplitMix(z) % 1000);
                x = vorzeichen(UlpWeiter(1.0, SplitMix(z) & 1 ? k : -k));
                break;
            }
            case klasse_winziges_t:
                a = vorzeichen(std::ldexp(1.0 + Gleich01(z), -40 - static_cast<int>(SplitMix(z) % 1034)));
                if (SplitMix(z) & 1) b = 0x1p53 + 2.0 * static_cast<double>(SplitMix(z) % (1u << 20));
                x = ZufallsX(z);
                break;
            case klasse_gross_klein: {
                a = vorzeichen(0.001 + 3.0 * Gleich01(z));
                uint64_t bits = SplitMix(z) & 0x000fffffffffffffu;
                if (SplitMix(z) & 1) bits |= (900 + 1023 + SplitMix(z) % 124) << 52;
                if (bits == 0) bits = 1;
                std::memcpy(&x, &bits, sizeof x);
                x = vorzeichen(x);
                break;
            }
            case klasse_extremes_b: {
                if (SplitMix(z) & 1) a = 1.0;
                b = std::ldexp(1.0 + Gleich01(z), -1000 + static_cast<int>(SplitMix(z) % 2001));
                const double x0 = std::pow(b, -1.0 / a);
                if (!(std::isfinite(x0) && x0 > 0x1p-1020)) continue;
                x = vorzeichen(UlpWeiter(x0, ulps(3)));
                break;
            }
            default:
                return p;
        }
        if (x == 0 || !std::isfinite(x)) continue;
        p.push_back({a, b, x});
    }
    return p;
}
