// The numbers of the runs, streamed into the table as they come.
#include "ausgaben/werte.h"

#include <cstdio>

#include "ausgaben/csv.h"
#include "ausgaben/datei.h"

namespace {

Entwurf* entwurf = nullptr;
FILE* datei = nullptr;
int lauf = 0;
int modus = 0;
bool zwei_orbits = false;
CsvArt art = CsvArt::standard;
LaufEndeHaken lauf_ende_haken = nullptr;

// One line: run, mode, n and the three values (nullptr: an empty field).
void Zeile(int32_t n, const double* x, const double* fx, const double* x2) {
    char zahlen[3][csv_zahl_platz] = {};
    if (x) csv_zahl(*x, art, zahlen[0]);
    if (fx) csv_zahl(*fx, art, zahlen[1]);
    if (x2) csv_zahl(*x2, art, zahlen[2]);
    const char t = csv_trenner(art);
    std::fprintf(datei, "%d%c%d%c%ld%c%s%c%s%c%s\n", lauf, t, modus, t, static_cast<long>(n), t,
                 zahlen[0], t, zahlen[1], t, zahlen[2]);
}

}  // namespace

bool werte_oeffnen(const std::string& pfad, CsvArt csv_art) {
    werte_schliessen();
    lauf = 0;
    art = csv_art;
    entwurf = entwurf_anlegen(pfad);
    if (!entwurf) return false;
    datei = entwurf_datei(entwurf);
    const char t = csv_trenner(art);
    std::fprintf(datei, "%srun%cmode%cn%cx_n%cf(x_n)%cx2_n\n", csv_anfang(art), t, t, t, t, t);
    return true;
}

bool werte_schliessen() {
    if (!entwurf) return true;
    Entwurf* fertig = entwurf;
    entwurf = nullptr;
    datei = nullptr;
    return entwurf_abschliessen(fertig);
}

void werte_verwerfen() {
    entwurf_verwerfen(entwurf);
    entwurf = nullptr;
    datei = nullptr;
}

void werte_lauf(int darstellung, bool mit_zweitem_orbit) {
    if (!datei) return;
    ++lauf;
    modus = darstellung;
    zwei_orbits = mit_zweitem_orbit;
}

// Full double precision: the numbers read back exactly.
void werte_treppe(int32_t n, double x, double fx) {
    if (!datei) return;
    Zeile(n, &x, &fx, nullptr);
}

void werte_orbit(int32_t n, double x, double x2) {
    if (!datei) return;
    Zeile(n, &x, nullptr, zwei_orbits ? &x2 : nullptr);
}

void werte_lauf_ende_haken_setzen(LaufEndeHaken haken) {
    lauf_ende_haken = haken;
}

void werte_lauf_ende() {
    if (lauf_ende_haken) lauf_ende_haken();
}
