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

// A line at the rate the table is written: a value of the iteration takes
// its 17 digits, a point and often a sign or an exponent.
constexpr uint64_t zeichen_je_wert = 20;

uint64_t Stellen(int64_t zahl) {
    uint64_t stellen = 1;
    for (; zahl >= 10; zahl /= 10) ++stellen;
    return stellen;
}

void werte_lauf(int darstellung, bool mit_zweitem_orbit, int64_t schritte) {
    if (!datei) return;
    ++lauf;
    modus = darstellung;
    zwei_orbits = mit_zweitem_orbit;
    if (schritte < 0 || fehler) return;
    // Run, mode and n with their commas and the line end, and a value (a
    // second orbit's too): rather too little than a run refused that fits.
    const uint64_t werte_je_zeile = mit_zweitem_orbit ? 2 : 1;
    const uint64_t zeile = Stellen(lauf) + Stellen(darstellung) + Stellen(schritte) + 6 +
                           werte_je_zeile * zeichen_je_wert;
    const uint64_t bytes = (static_cast<uint64_t>(schritte) + 1) * zeile;
    uint64_t frei = 0;
    if (entwurf_passt(entwurf, bytes, &frei)) return;
    platz_fehlt_melden(entwurf, "--values", bytes, schritte, frei);
    fehler = werte_passt_nicht;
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
