// The diagram on the headless machine: its tables through the file writer,
// its picture on the screen for the machine's outputs.
#include "feigenbaum/feigenbaum_lauf.h"

#include <cstdio>

#include "ausgaben/datei.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/vorgabe.h"

namespace {

// Full double precision: the numbers read back exactly.
void WerteSchreiben(void* kontext, int32_t, datentyp parameter, const datentyp* werte,
                    int32_t anzahl) {
    FILE* datei = static_cast<FILE*>(kontext);
    for (int32_t i = 0; i < anzahl; ++i) std::fprintf(datei, "%.17g,%.17g\n", parameter, werte[i]);
}

std::string LyapunovTabelle(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    std::string tabelle = "param,lyapunov\n";
    if (!FeigenbaumMoeglich(v.map_nr)) return tabelle;
    char zeile[64];
    for (int32_t c = 0; c < d.breite; ++c) {
        std::snprintf(zeile, sizeof zeile, "%.17g,%.17g\n", SpaltenParameter(v, c),
                      d.lyapunov[static_cast<size_t>(c)]);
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
                       const std::string& lyapunov) {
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
        std::fputs("param,x\n", entwurf_datei(entwurf));
    }
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, entwurf ? WerteSchreiben : nullptr,
                      entwurf ? entwurf_datei(entwurf) : nullptr);
    // The exponent's table first: when it fails, the values are not left
    // behind alone.
    if (!lyapunov.empty() && !datei_schreiben(lyapunov, LyapunovTabelle(v, d))) {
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
