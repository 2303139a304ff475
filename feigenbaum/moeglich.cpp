// Whether a map has a diagram, and the parameters of its columns: what the
// view and its picture ask without computing one (in the page the columns
// are computed by a module of their own).
#include "feigenbaum/feigenbaum.h"

bool FeigenbaumMoeglich(int16_t map_nr) {
    return map_nr == map_lorenz || map_nr == map_logistisch;
}

datentyp SpaltenParameter(const FeigenbaumVorgabe& v, int32_t spalte) {
    if (spalte <= 0 || v.breite <= 1) return v.von;
    if (spalte >= v.breite - 1) return v.bis;
    const long double t = static_cast<long double>(spalte) / (v.breite - 1);
    return AufDatentyp(v.von + (static_cast<long double>(v.bis) - v.von) * t);
}

void SpaltenAb(const FeigenbaumVorgabe& v, int32_t spalte, datentyp* a, datentyp* b) {
    *a = v.a;
    *b = v.b;
    if (v.map_nr == map_lorenz && v.parameter == 'b')
        *b = SpaltenParameter(v, spalte);
    else
        *a = SpaltenParameter(v, spalte);
}
