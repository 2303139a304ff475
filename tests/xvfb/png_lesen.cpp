// A PNG reader for 8-bit palette images: chunks, inflate, the five row filters.
#include "png_lesen.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

uint32_t gross32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the filter of every row; roh holds filter byte + breite bytes per row.
bool entfiltern(const std::vector<uint8_t>& roh, IndexBild* bild) {
    const int b = bild->breite;
    bild->punkte.assign(static_cast<size_t>(b) * bild->hoehe, 0);
    for (int y = 0; y < bild->hoehe; ++y) {
        const uint8_t filter = roh[static_cast<size_t>(y) * (b + 1)];
        const uint8_t* ein = &roh[static_cast<size_t>(y) * (b + 1) + 1];
        uint8_t* aus = &bild->punkte[static_cast<size_t>(y) * b];
        const uint8_t* oben = y ? aus - b : nullptr;
        for (int x = 0; x < b; ++x) {
            const int a = x ? aus[x - 1] : 0, o = oben ? oben[x] : 0;
            const int c = (x && oben) ? oben[x - 1] : 0;
            const int vorhersage = filter == 1   ? a
                                   : filter == 2 ? o
                                   : filter == 3 ? (a + o) / 2
                                   : filter == 4 ? paeth(a, o, c)
                                                 : 0;
            if (filter > 4) return false;
            aus[x] = static_cast<uint8_t>(ein[x] + vorhersage);
        }
    }
    return true;
}

}  // namespace

bool png_lesen(const std::string& pfad, IndexBild* bild, std::string* fehler) {
    std::ifstream ein(pfad, std::ios::binary);
    const std::vector<uint8_t> datei((std::istreambuf_iterator<char>(ein)),
                                     std::istreambuf_iterator<char>());
    if (datei.size() < 8 + 25 || datei[1] != 'P' || datei[2] != 'N' || datei[3] != 'G') {
        *fehler = "no PNG: " + pfad;
        return false;
    }
    std::vector<uint8_t> gepackt;
    for (size_t p = 8; p + 12 <= datei.size();) {
        const uint32_t laenge = gross32(&datei[p]);
        const std::string typ(datei.begin() + p + 4, datei.begin() + p + 8);
        if (p + 12 + laenge > datei.size()) break;
        const uint8_t* daten = &datei[p + 8];
        if (typ == "IHDR") {
            bild->breite = static_cast<int>(gross32(daten));
            bild->hoehe = static_cast<int>(gross32(daten + 4));
            if (daten[8] != 8 || daten[9] != 3 || daten[12] != 0) {
                *fehler = "not an 8-bit indexed PNG: " + pfad;
                return false;
            }
        }
        if (typ == "IDAT") gepackt.insert(gepackt.end(), daten, daten + laenge);
        p += 12 + laenge;
    }
    std::vector<uint8_t> roh(static_cast<size_t>(bild->breite + 1) * bild->hoehe);
    uLongf roh_laenge = roh.size();
    if (bild->breite <= 0 || bild->hoehe <= 0 ||
        uncompress(roh.data(), &roh_laenge, gepackt.data(), gepackt.size()) != Z_OK ||
        roh_laenge != roh.size() || !entfiltern(roh, bild)) {
        *fehler = "broken PNG: " + pfad;
        return false;
    }
    return true;
}
