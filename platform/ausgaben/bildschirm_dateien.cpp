// The screen written to files: as text and as PNG.
#include "ausgaben/bildschirm_dateien.h"

#include <cstdio>
#include <vector>

#include "ausgaben/datei.h"
#include "ausgaben/png.h"
#include "bildschirm/bildschirm.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"

namespace {

void Utf8Anhaengen(std::string* ziel, char32_t zeichen) {
    if (zeichen < 0x80) {
        ziel->push_back(static_cast<char>(zeichen));
    } else if (zeichen < 0x800) {
        ziel->push_back(static_cast<char>(0xC0 | (zeichen >> 6)));
        ziel->push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    } else {
        // The code page has nothing beyond the basic plane.
        ziel->push_back(static_cast<char>(0xE0 | (zeichen >> 12)));
        ziel->push_back(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
        ziel->push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    }
}

}  // namespace

std::string bildschirm_text() {
    const unsigned char* zellen = kon_zellen();
    std::string text;
    for (int zeile = 0; zeile < kon_zeilen; ++zeile) {
        const unsigned char* anfang = zellen + zeile * kon_spalten;
        int laenge = kon_spalten;
        while (laenge > 0 && cp437_nach_unicode(anfang[laenge - 1]) == U' ') --laenge;
        for (int i = 0; i < laenge; ++i) Utf8Anhaengen(&text, cp437_nach_unicode(anfang[i]));
        text.push_back('\n');
    }
    return text;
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
