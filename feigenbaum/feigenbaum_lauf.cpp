// The diagram on the headless machine: its tables through the file writer,
// its picture on the screen for the machine's outputs.
#include "feigenbaum/feigenbaum_lauf.h"

#include <cstdio>

#include "ausgaben/csv.h"
#include "ausgaben/datei.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/vorgabe.h"

namespace {

struct WerteDatei {
    FILE* datei;
    CsvArt art;
};

// Two numbers in full double precision (they read back exactly) as a line.
void Zeile(char* ziel, size_t platz, double a, double b, CsvArt art) {
    char x[csv_zahl_platz], y[csv_zahl_platz];
    csv_zahl(a, art, x);
    csv_zahl(b, art, y);
    std::snprintf(ziel, platz, "%s%c%s\n", x, csv_trenner(art), y);
}

void WerteSchreiben(void* kontext, int32_t, datentyp parameter, const datentyp* werte,
                    int32_t anzahl) {
    const WerteDatei* w = static_cast<const WerteDatei*>(kontext);
    char zeile[2 * csv_zahl_platz + 2];
    for (int32_t i = 0; i < anzahl; ++i) {
        Zeile(zeile, sizeof zeile, parameter, werte[i], w->art);
        std::fputs(zeile, w->datei);
    }
}

std::string Kopf(const char* a, const char* b, CsvArt art) {
    return std::string(csv_anfang(art)) + a + csv_trenner(art) + b + "\n";
}

std::string LyapunovTabelle(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d, CsvArt art) {
    std::string tabelle = Kopf("param", "lyapunov", art);
    if (!FeigenbaumMoeglich(v.map_nr)) return tabelle;
    char zeile[2 * csv_zahl_platz + 2];
    for (int32_t c = 0; c < d.breite; ++c) {
        Zeile(zeile, sizeof zeile, SpaltenParameter(v, c), d.lyapunov[static_cast<size_t>(c)], art);
        tabelle += zeile;
    }
    return tabelle;
}

}  // namespace

bool FeigenbaumPruefen(const std::string& vorgabe, std::string* fehler) {
    FeigenbaumVorgabe v;
    return FeigenbaumVorgabeLesen(vorgabe, &v, fehler);
}

int FeigenbaumHeadless(const std::string& vorgabe, const std::string& werte,
                       const std::string& lyapunov, bool csv_de) {
    const CsvArt art = csv_de ? CsvArt::deutsch : CsvArt::standard;
    FeigenbaumVorgabe v;
    std::string fehler;
    if (!FeigenbaumVorgabeLesen(vorgabe, &v, &fehler)) {
        std::fprintf(stderr, "zyklor: bad --feigenbaum: %s\n", fehler.c_str());
        return 2;
    }
    Entwurf* entwurf = nullptr;
    if (!werte.empty()) {
        entwurf = entwurf_anlegen(werte);
        if (!entwurf) return 1;
        std::fputs(Kopf("param", "x", art).c_str(), entwurf_datei(entwurf));
    }
    WerteDatei w = {entwurf ? entwurf_datei(entwurf) : nullptr, art};
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, entwurf ? WerteSchreiben : nullptr, &w);
    // The exponent's table first: when it fails, the values are not left
    // behind alone.
    if (!lyapunov.empty() && !datei_schreiben(lyapunov, LyapunovTabelle(v, d, art))) {
        entwurf_verwerfen(entwurf);
        return 1;
    }
    if (entwurf && !entwurf_abschliessen(entwurf)) return 1;
    if (!FeigenbaumZeichnen(v, d)) {
        std::fputs("zyklor: the diagram needs graphics\n", stderr);
        return 1;
    }
    return 0;
}
