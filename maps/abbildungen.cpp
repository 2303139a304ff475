// The three maps, the dispatcher and the k-fold iterate.
#include "maps/abbildungen.h"

#include "abbildungen_intern.h"
#include "maps/lorenz.h"

datentyp AufDatentyp(long double wert) {
    return AlsDatentyp(wert);
}

datentyp LorenzAbbildung(datentyp a, datentyp b, datentyp x) {
    const LorenzParameter p = LorenzVorbereiten(a, b);
    return Avx2Fma() ? LorenzFma(p, x) : LorenzPortabel(p, x);
}

datentyp LogistischeParabel(datentyp a, datentyp x) {
    return LogistischWert(a, x);
}

datentyp VanDerPolAbbildung(datentyp x) {
    return VanDerPolWert(x);
}

datentyp Fkt(int16_t map_nr, datentyp a, datentyp b, datentyp x) {
    switch (map_nr) {
        case map_lorenz:
            return LorenzAbbildung(a, b, x);
        case map_logistisch:
            return LogistischeParabel(a, x);
        case map_van_der_pol:
            return VanDerPolAbbildung(x);
        default:
            return 17.0;
    }
}

datentyp IterierteFkt(int16_t map_nr, datentyp a, datentyp b, int32_t k, datentyp x) {
    if (map_nr == map_lorenz) {
        // The parameters prepared once for the whole chain.
        datentyp y = x;
        IterierteFktFeld(map_nr, a, b, k, &y, 1);
        return y;
    }
    datentyp y = x;
    for (int32_t zaehl = 1; zaehl <= k; ++zaehl) {
        y = Fkt(map_nr, a, b, y);
        // With k = INT32_MAX the counter must stop here, not step past it.
        if (zaehl == k) break;
    }
    return y;
}
