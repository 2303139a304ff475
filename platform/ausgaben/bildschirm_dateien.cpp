// The screen written to files: as text and as PNG.
#include "ausgaben/bildschirm_dateien.h"

#include <cstdio>
#include <vector>

#include "ausgaben/datei.h"
#include "ausgaben/png.h"
#include "ausgaben/zellen_text.h"
#include "bildschirm/bildschirm.h"
#include "konsole/konsole.h"

std::string bildschirm_text() {
    return zellen_text(kon_zellen());
}

bool bildschirm_text_schreiben(const std::string& pfad) {
    return datei_schreiben(pfad, bildschirm_text());
}

bool bildschirm_png_schreiben(const std::string& pfad, const Farbe* palette, int skalierung) {
    std::vector<uint8_t> punkte(static_cast<size_t>(bild_max_breite) * bild_max_hoehe);
    int breite = 0, hoehe = 0;
    // No cursor: a picture of the machine should not depend on a blink phase.
    bild_rendern(punkte.data(), &breite, &hoehe, false);
    if (skalierung <= 1) return png_schreiben(pfad.c_str(), punkte.data(), breite, hoehe, palette);
    const std::vector<uint8_t> gross = punkte_vergroessern(punkte.data(), breite, hoehe, skalierung);
    return png_schreiben(pfad.c_str(), gross.data(), breite * skalierung, hoehe * skalierung,
                         palette);
}
