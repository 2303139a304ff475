// The numbers of the runs, streamed into the table as they come.
#include "ausgaben/werte.h"

#include <cerrno>
#include <cstdio>

#include "ausgaben/csv.h"
#include "ausgaben/datei.h"

namespace {

Entwurf* entwurf = nullptr;
FILE* datei = nullptr;
std::string pfad;  // for the messages
int lauf = 0;
int modus = 0;
bool zwei_orbits = false;
int fehler = 0;  // errno of the first line that could not be written
CsvArt art = CsvArt::standard;
LaufEndeHaken lauf_ende_haken = nullptr;
uint64_t zeilen = 0;  // written so far, the header included
bool lange_tabelle = false;
bool englisch = false;
WerteStand stand{0, 0};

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
    ++zeilen;
    Pruefen(std::fprintf(datei, "%d%c%d%c%ld%c%s%c%s%c%s\n", lauf, t, modus, t,
                         static_cast<long>(n), t, zahlen[0], t, zahlen[1], t, zahlen[2]));
}

}  // namespace

bool werte_oeffnen(const std::string& name, CsvArt csv_art) {
    werte_schliessen();
    pfad = name;
    lauf = 0;
    fehler = 0;
    zeilen = 1;
    art = csv_art;
    entwurf = entwurf_anlegen(name);
    if (!entwurf) return false;
    datei = entwurf_datei(entwurf);
    const char t = csv_trenner(art);
    Pruefen(std::fprintf(datei, "run%cmode%cn%cx_n%cf(x_n)%cx2_n\n", t, t, t, t, t));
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

void werte_grenze_setzen(bool lang, bool auf_englisch) {
    lange_tabelle = lang;
    englisch = auf_englisch;
}

namespace {

// A line at the rate the table is written: a value of the iteration takes
// its 17 digits, a point and often a sign or an exponent.
constexpr uint64_t zeichen_je_wert = 20;

uint64_t Stellen(int64_t zahl) {
    uint64_t stellen = 1;
    for (; zahl >= 10; zahl /= 10) ++stellen;
    return stellen;
}

// The run's rows would take the table past what a spreadsheet keeps: said
// before the first of them is written.
bool ZuLang(int64_t schritte) {
    const uint64_t neu = static_cast<uint64_t>(schritte < 0 ? 0 : schritte) + 1;
    if (lange_tabelle || zeilen + neu <= csv_zeilen_hoechstens) return false;
    const unsigned long long alle = zeilen + neu;
    const unsigned long long grenze = csv_zeilen_hoechstens;
    const long long n = schritte;
    if (englisch)
        std::fprintf(stderr,
                     "zyklor: --values %s: run %d with %lld steps would make %llu rows, more than "
                     "the %llu a spreadsheet keeps: give fewer iterations (i in the menu) or "
                     "--long-table\n",
                     datei_anzeigename(pfad).c_str(), lauf, n, alle, grenze);
    else
        std::fprintf(stderr,
                     "zyklor: --values %s: Lauf %d mit %lld Schritten ergäbe %llu Zeilen, mehr als "
                     "die %llu, die eine Tabellenkalkulation behält: weniger Iterationen (i im "
                     "Menü) oder --long-table\n",
                     datei_anzeigename(pfad).c_str(), lauf, n, alle, grenze);
    return true;
}

}  // namespace

void werte_lauf(int darstellung, bool mit_zweitem_orbit, int64_t schritte) {
    stand = {darstellung, 0};
    if (!datei) return;
    ++lauf;
    modus = darstellung;
    zwei_orbits = mit_zweitem_orbit;
    if (fehler) return;
    if (ZuLang(schritte)) {
        fehler = werte_passt_nicht;
        return;
    }
    if (schritte < 0) return;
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

// The shortest digits that read back exactly.
void werte_treppe(int32_t n, double x, double fx) {
    stand.n = n;
    if (!datei) return;
    Zeile(n, &x, &fx, nullptr);
}

void werte_orbit(int32_t n, double x, double x2) {
    stand.n = n;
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

WerteStand werte_stand() {
    return stand;
}
