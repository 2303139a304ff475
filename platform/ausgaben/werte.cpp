// The numbers of the runs, streamed into the table as they come.
#include "ausgaben/werte.h"

#include <cerrno>
#include <cstdio>

#include "ausgaben/datei.h"

namespace {

Entwurf* entwurf = nullptr;
FILE* datei = nullptr;
int lauf = 0;
int modus = 0;
bool zwei_orbits = false;
int fehler = 0;  // errno of the first line that could not be written

void Pruefen(int n) {
    if ((n < 0 || std::ferror(datei)) && !fehler) fehler = errno ? errno : EIO;
}

}  // namespace

bool werte_oeffnen(const std::string& pfad) {
    werte_schliessen();
    lauf = 0;
    fehler = 0;
    entwurf = entwurf_anlegen(pfad);
    if (!entwurf) return false;
    datei = entwurf_datei(entwurf);
    Pruefen(std::fputs("run,mode,n,x_n,f(x_n),x2_n\n", datei));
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
    Pruefen(
        std::fprintf(datei, "%d,%d,%ld,%.17g,%.17g,\n", lauf, modus, static_cast<long>(n), x, fx));
}

void werte_orbit(int32_t n, double x, double x2) {
    if (!datei) return;
    if (zwei_orbits) {
        Pruefen(std::fprintf(datei, "%d,%d,%ld,%.17g,,%.17g\n", lauf, modus, static_cast<long>(n),
                             x, x2));
    } else {
        Pruefen(std::fprintf(datei, "%d,%d,%ld,%.17g,,\n", lauf, modus, static_cast<long>(n), x));
    }
}

int werte_fehler() {
    return fehler;
}
