// The k-fold iterate at many points at once.
#include "abbildungen_intern.h"
#include "maps/abbildungen.h"
#include "maps/lorenz.h"

namespace {

// Points iterated side by side: their chains of dependent operations
// overlap in the processor.
constexpr int32_t spuren = 8;

// f applied k times to each of the n <= spuren values, one step of all of
// them before the next.
template <typename F>
void Spuren(F f, int32_t k, datentyp* werte, int32_t n) {
    datentyp y[spuren];
    for (int32_t i = 0; i < n; ++i) y[i] = werte[i];
    if (n == spuren) {
        for (int32_t schritt = 0; schritt < k; ++schritt)
            for (int32_t i = 0; i < spuren; ++i) y[i] = f(y[i]);
    } else {
        for (int32_t schritt = 0; schritt < k; ++schritt)
            for (int32_t i = 0; i < n; ++i) y[i] = f(y[i]);
    }
    for (int32_t i = 0; i < n; ++i) werte[i] = y[i];
}

template <typename F>
void Feld(F f, int32_t k, datentyp* werte, int32_t anzahl) {
    for (int32_t anfang = 0; anfang < anzahl; anfang += spuren) {
        const int32_t rest = anzahl - anfang;
        Spuren(f, k, werte + anfang, rest < spuren ? rest : spuren);
    }
}

// Fewer points than this go one by one: a vector of four would only repeat
// them, and one chain is faster without the vector's table gathers.
constexpr int32_t vektor_ab = 4;
// Likewise for the vectors of eight.
constexpr int32_t breit_ab = 8;

}  // namespace

void IterierteFktFeld(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp* werte,
                      int32_t anzahl) {
    if (k <= 0) return;
    const bool vektor = Avx2Fma();
    const bool breit = Avx512();
    switch (map_nr) {
        case map_lorenz: {
            const LorenzParameter p = LorenzVorbereiten(a, b);
            if (breit && anzahl >= breit_ab) {
                LorenzFeldAvx512(p, k, werte, anzahl);
            } else if (vektor && anzahl >= vektor_ab) {
                LorenzFeldAvx2(p, k, werte, anzahl);
            } else if (vektor) {
                for (int32_t i = 0; i < anzahl; ++i) werte[i] = LorenzKetteFma(p, k, werte[i]);
            } else if (anzahl == 1) {
                werte[0] = LorenzKettePortabel(p, k, werte[0]);
            } else {
                LorenzFeldPortabel(p, k, werte, anzahl);
            }
            break;
        }
        case map_logistisch:
            if (breit && anzahl >= breit_ab && a != 0)
                LogistischFeldAvx512(a, k, werte, anzahl);
            else if (vektor && anzahl >= vektor_ab && a != 0)
                LogistischFeldAvx2(a, k, werte, anzahl);
            else
                Feld([a](datentyp x) { return LogistischWert(a, x); }, k, werte, anzahl);
            break;
        case map_van_der_pol:
            if (breit && anzahl >= breit_ab)
                VanDerPolFeldAvx512(k, werte, anzahl);
            else if (vektor && anzahl >= vektor_ab)
                VanDerPolFeldAvx2(k, werte, anzahl);
            else
                Feld([](datentyp x) { return VanDerPolWert(x); }, k, werte, anzahl);
            break;
        default:
            for (int32_t i = 0; i < anzahl; ++i) werte[i] = 17.0;
            break;
    }
}
