// The numbers of the runs, streamed into the table as they come.
#include "ausgaben/werte.h"

#include <cerrno>
#include <cstdio>

#include "ausgaben/csv.h"
#include "ausgaben/datei.h"

namespace {

Entwurf* entwurf = nullptr;
FILE* datei = nullptr;
int lauf = 0;
int modus = 0;
bool zwei_orbits = false;
int fehler = 0;  // errno of the first line that could not be written
CsvArt art = CsvArt::standard;
LaufEndeHaken lauf_ende_haken = nullptr;

void Pruefen(int n) {
    if ((n < 0 || std::ferror(datei)) && !fehler) fehler = errno ? errno : EIO;
}

// One line: run, mode, n and the three values (nullptr: an empty field).
void Zeile(int32_t n, const double* x, const double* fx, const double* x2) {
    char zahlen[3][csv_zahl_platz] = {};
    if (x) csv_zahl(*x, art, zahlen[0]);
    if (fx) csv_zahl(*fx, art, zahlen[1]);
    if (x2) csv_zahl(*x2, art, zahlen[2]);
    const char t = csv_trenner(art);
    Pruefen(std::fprintf(datei, "%d%c%d%c%ld%c%s%c%s%c%s\n", lauf, t, modus, t,
                         static_cast<long>(n), t, zahlen[0], t, zahlen[1], t, zahlen[2]));
}

}  // namespace

bool werte_oeffnen(const std::string& pfad, CsvArt csv_art) {
    werte_schliessen();
    lauf = 0;
    fehler = 0;
    art = csv_art;
    entwurf = entwurf_anlegen(pfad);
    if (!entwurf) return false;
    datei = entwurf_datei(entwurf);
    const char t = csv_trenner(art);
    Pruefen(std::fprintf(datei, "%srun%cmode%cn%cx_n%cf(x_n)%cx2_n\n", csv_anfang(art), t, t, t, t,
                         t));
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

int werte_fehler() {
    return fehler;
}
