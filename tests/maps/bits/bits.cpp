// Prints the bits of the Lorenz map at the points of tests/maps/bits/punkte.h,
// of f^100 at the graph's samples and of the orbit from the defaults for
// 10000 steps - once built natively, once with emscripten for node; the two
// outputs must be the same text. "portabel" turns the vector path off.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "maps/abbildungen.h"
#include "maps/bits/punkte.h"
#include "maps/lorenz.h"

namespace {

void Zeile(const char* was, int n, double wert) {
    uint64_t u;
    std::memcpy(&u, &wert, sizeof u);
    std::printf("%s %d %016" PRIx64 "\n", was, n, u);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "portabel") == 0) VektorwegErlauben(false);
    const std::vector<LorenzPunkt> punkte = LorenzPunkte(2500);
    for (size_t i = 0; i < punkte.size(); ++i)
        Zeile("punkt", static_cast<int>(i), LorenzAbbildung(punkte[i].a, punkte[i].b, punkte[i].x));
    // f^100 side by side at the 601 samples of the default graph.
    constexpr double a = 0.5138205128, b = 1.95;
    std::vector<double> y(601);
    for (int i = 0; i < 601; ++i) y[i] = -1.0 + i * (2.0 / 600.0);
    IterierteFktFeld(1, a, b, 100, y.data(), static_cast<int32_t>(y.size()));
    for (int i = 0; i < 601; ++i) Zeile("graph", i, y[i]);
    double x = 0.1;
    for (int n = 1; n <= 10000; ++n) {
        x = LorenzAbbildung(a, b, x);
        Zeile("orbit", n, x);
    }
    return 0;
}
