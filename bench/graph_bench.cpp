// The graph of f^k at k = 40000 (display mode 2, a wipe redraws it), and
// what makes it fast: the double-double core, the points side by side, the cores.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "einstellungen/einstellungen.h"
#include "grafik/grafik.h"
#include "plot/kurv.h"
#include "maps/lorenz.h"
#include "runs/laeufe.h"

namespace {

constexpr int32_t k_gross = 40000;
constexpr int32_t punkte = 602;  // the graph's samples, the gap's extra one included

// The maps with the parameters of the numpy script: the defaults for map 1,
// mu = 3.7 for map 2.
void Einstellen(int16_t map_nr, int32_t k) {
    EinstellungenVorgeben();
    Einstellungen& e = einstellungen;
    e.map_nr = map_nr;
    e.darst_nr = 2;
    e.k = k;
    if (map_nr == 2) e.a = 3.7;
    if (map_nr != 1) e.xmin = 0.0;
}

std::vector<double> Stellen() {
    const Einstellungen& e = einstellungen;
    std::vector<double> x(punkte);
    for (int32_t i = 0; i < punkte; ++i) x[i] = e.xmin + (e.xmax - e.xmin) * i / (punkte - 1);
    return x;
}

// The whole background as the cobweb run draws it: opening, diagonal, the
// 602 samples of f^k on all cores, 601 pieces.
void Graph(benchmark::State& state) {
    Einstellen(static_cast<int16_t>(state.range(0)), k_gross);
    for (auto _ : state) {
        gr_zuruecksetzen();
        kurv_zuruecksetzen();
        benchmark::DoNotOptimize(WinkelhalbierendeUndFunktionZeic());
    }
    state.counters["ns/f"] = benchmark::Counter(
        double(punkte) * k_gross * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(Graph)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// One thread, one point after the other (the graph before it got fast).
void EinzelnIteriert(benchmark::State& state) {
    const int16_t map_nr = static_cast<int16_t>(state.range(0));
    Einstellen(map_nr, k_gross / 10);
    const Einstellungen& e = einstellungen;
    const std::vector<double> x = Stellen();
    for (auto _ : state)
        for (double p : x) benchmark::DoNotOptimize(IterierteFkt(map_nr, e.a, e.b, e.k, p));
    state.SetItemsProcessed(state.iterations() * punkte * e.k);
}
BENCHMARK(EinzelnIteriert)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// One thread, eight points side by side.
void Verschraenkt(benchmark::State& state) {
    const int16_t map_nr = static_cast<int16_t>(state.range(0));
    Einstellen(map_nr, k_gross / 10);
    const Einstellungen& e = einstellungen;
    const std::vector<double> x = Stellen();
    for (auto _ : state) {
        std::vector<double> y = x;
        IterierteFktFeld(map_nr, e.a, e.b, e.k, y.data(), punkte);
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * punkte * e.k);
}
BENCHMARK(Verschraenkt)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The Lorenz map alone along one chain of dependent values, as in an orbit
// or the cobweb run of f^k: the FMA path and the portable one.
void LorenzKette(benchmark::State& state) {
    const LorenzParameter p = LorenzVorbereiten(0.5138205128, 1.95);
    double x = 0.1;
    for (auto _ : state) {
        x = state.range(0) == 0 && Avx2Fma() ? LorenzKetteFma(p, 1000, x)
                                             : LorenzKettePortabel(p, 1000, x);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(LorenzKette)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
