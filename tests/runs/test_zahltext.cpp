// The readout's number texts of the runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lauf_intern.h"

namespace {

// The readout's numbers: the very text of printf's %.*g and %ld.
TEST(Anzeige, ZahlenWieMitPrintf) {
    // A fixed start gives the same numbers in each run. It must not be 0, which the shifts and
    // xors would never leave.
    uint64_t z = 99;
    auto zufall = [&z] {
        z ^= z << 13;
        z ^= z >> 7;
        z ^= z << 17;
        return z;
    };
    // Some values sit where %g changes its form: 99999.5 with 5 digits rounds up to 1e+05, with 8
    // it stays 99999.5.
    std::vector<double> werte = {0.0, -0.0, 1.0, -1.0, 0.1, 1e-5, 1e-4, 99999.5, 1e15, 1e16,
                                 1e17, 123456789.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                 0.5, 0.125, 9.9999999999999995e-5, 0.00099999999, 999999.95,
                                 HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("")};
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = zufall();
        double d;
        // Random bits as a double reach all magnitudes, while the quotients below stay within a
        // million either way.
        std::memcpy(&d, &bits, sizeof d);
        werte.push_back(d);
        werte.push_back(static_cast<double>(static_cast<int64_t>(zufall() % 2000001) - 1000000) /
                        static_cast<double>(1 + zufall() % 100000));
    }
    for (double w : werte) {
        // printf takes a negative precision as 6 and 0 as 1.
        for (int stellen : {-1, 0, 1, 2, 5, 8, 15, 17, 18, 40}) {
            // The prefix shows that the number is appended, not written over the text.
            char ziel[100] = "x=";
            ZahlAnhaengen(ziel, w, stellen);
            char soll[200];
            std::snprintf(soll, sizeof soll, "x=%.*g", stellen, w);
            soll[99] = '\0';
            ASSERT_STREQ(ziel, soll) << stellen;
        }
    }
    // INT32_MIN has no positive counterpart in 32 bits; 9, 10, 99 and 100 change the digit count.
    for (int32_t n : {0, 1, -1, 9, 10, 99, 100, 123456, -123456, INT32_MAX, INT32_MIN}) {
        char ziel[100] = "n=";
        GanzzahlAnhaengen(ziel, n);
        char soll[100];
        std::snprintf(soll, sizeof soll, "n=%ld", static_cast<long>(n));
        EXPECT_STREQ(ziel, soll);
    }
}

}  // namespace
