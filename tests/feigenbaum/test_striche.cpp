// The axes' ticks at round numbers: 1, 2 or 5 times a power of ten, their
// texts with the digits the step needs and no more.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "feigenbaum/feigenbaum_bild.h"

namespace {

struct Fall {
    double von, bis;
    int hoechstens;
    const char* texte;  // the ticks' texts, separated by blanks
};

TEST(FeigenbaumStriche, RundeZahlen) {
    const Fall faelle[] = {
        {2.8, 4, 8, "2.8 3 3.2 3.4 3.6 3.8 4"},
        {2.8, 4, 3, "3 3.5 4"},
        {3.82, 3.86, 8, "3.82 3.83 3.84 3.85 3.86"},
        {0, 1, 8, "0 0.2 0.4 0.6 0.8 1"},
        {-1, 1, 8, "-1 -0.5 0 0.5 1"},
        {0.25, 1, 8, "0.3 0.4 0.5 0.6 0.7 0.8 0.9 1"},
        {1e-7, 1.5e-7, 8, "1e-07 1.1e-07 1.2e-07 1.3e-07 1.4e-07 1.5e-07"},
        {0.5, 0.5000003, 8, "0.5 0.50000005 0.5000001 0.50000015 0.5000002 0.50000025 0.5000003"},
        {-2.877, 0.694, 5, "-2 -1 0"},
        {-1.39, -0.25, 8, "-1.2 -1 -0.8 -0.6 -0.4"},
        {4, 2.8, 8, "2.8 3 3.2 3.4 3.6 3.8 4"},  // either order
        {999.5, 1001.5, 8, "999.5 1000 1000.5 1001 1001.5"},
        {0, 3e6, 8, "0 5e+05 1e+06 1.5e+06 2e+06 2.5e+06 3e+06"},
        {3, 3, 8, ""},                             // no range
        {3.57, std::nextafter(3.57, 4.0), 8, ""},  // no room between the doubles
        {0, INFINITY, 8, ""},
        {NAN, 1, 8, ""},
    };
    for (const Fall& f : faelle) {
        const FeigenbaumStriche s = FeigenbaumTeilen(f.von, f.bis, f.hoechstens);
        std::string texte;
        for (int i = 0; i < s.anzahl; ++i) {
            if (i > 0) {
                texte += ' ';
                EXPECT_LT(s.strich[i - 1].wert, s.strich[i].wert) << f.von << ".." << f.bis;
            }
            texte += s.strich[i].text;
            // The value is its text's double: the tick at the round number.
            EXPECT_EQ(s.strich[i].wert, std::strtod(s.strich[i].text, nullptr)) << s.strich[i].text;
        }
        EXPECT_EQ(texte, f.texte) << f.von << ".." << f.bis << " at most " << f.hoechstens;
    }
}

}  // namespace
