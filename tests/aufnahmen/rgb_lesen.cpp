/*
 * Decodes a PNG chunk by chunk into 0xRRGGBB values, leaving only the inflating to zlib.
 * RgbPngLesen takes size and pixel format from IHDR, joins the IDAT data, inflates it and has
 * Entfiltern restore the rows. A failed check on the way returns an empty picture.
 */
#include "rgb_lesen.h"

#include <zlib.h>

#include <cstdlib>

#include "gemeinsam/lauf.h"

namespace {

uint32_t Gross32(const std::string& s, size_t i) {
    // Without the uint8_t casts a signed char from 0x80 up would spill ones into the higher bytes.
    return uint32_t(uint8_t(s[i])) << 24 | uint32_t(uint8_t(s[i + 1])) << 16 |
           uint32_t(uint8_t(s[i + 2])) << 8 | uint8_t(s[i + 3]);
}

// Picks the neighbour nearest to a + b - c, ties going to a, then b. For 10, 20, 12 the target is
// 18, the distances are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the row filters in place; bpp bytes a pixel.
bool Entfiltern(std::vector<uint8_t>* roh, int breite, int hoehe, int bpp) {
    const size_t zeile = size_t(breite) * bpp + 1;
    for (int y = 0; y < hoehe; ++y) {
        uint8_t* z = roh->data() + y * zeile;
        const uint8_t* oben = y ? z - zeile : nullptr;
        for (size_t x = 1; x < zeile; ++x) {
            // Both neighbours must already be restored, hence top to bottom and left to right. The
            // first bpp bytes have no left neighbour and take 0.
            const int a = x > size_t(bpp) ? z[x - bpp] : 0, b = oben ? oben[x] : 0;
            const int c = oben && x > size_t(bpp) ? oben[x - bpp] : 0;
            int v = 0;
            switch (z[0]) {
                case 0:
                    break;
                case 1:
                    v = a;
                    break;
                case 2:
                    v = b;
                    break;
                case 3:
                    v = (a + b) / 2;
                    break;
                case 4:
                    v = Paeth(a, b, c);
                    break;
                default:
                    return false;
            }
            // Sums wrap modulo 256: 200 + 100 gives 44.
            z[x] = uint8_t(z[x] + v);
        }
    }
    return true;
}

}  // namespace

RgbBild RgbPngLesen(const std::string& pfad) {
    const std::string s = DateiLesen(pfad);
    if (s.size() < 8 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    RgbBild bild;
    std::string idat;
    int bpp = 0;
    for (size_t i = 8; i + 12 <= s.size();) {
        const uint32_t laenge = Gross32(s, i);
        if (i + 12 + laenge > s.size()) return {};
        const std::string typ = s.substr(i + 4, 4);
        if (typ == "IHDR") {
            bild.breite = int(Gross32(s, i + 8));
            bild.hoehe = int(Gross32(s, i + 12));
            // Other depths or colour types leave bpp at 0, which is refused after the loop.
            if (s[i + 16] == 8) bpp = s[i + 17] == 6 ? 4 : s[i + 17] == 2 ? 3 : 0;
        } else if (typ == "IDAT") {
            // One zlib stream may be split over several chunks, so it is joined before inflating.
            idat += s.substr(i + 8, laenge);
        }
        i += 12 + laenge;
    }
    if (!bpp || bild.breite <= 0 || bild.hoehe <= 0) return {};
    std::vector<uint8_t> roh((size_t(bild.breite) * bpp + 1) * bild.hoehe);
    uLongf laenge = roh.size();
    if (uncompress(roh.data(), &laenge, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) !=
            Z_OK ||
        laenge != roh.size() || !Entfiltern(&roh, bild.breite, bild.hoehe, bpp))
        return {};
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x) {
            const uint8_t* p = roh.data() + y * (size_t(bild.breite) * bpp + 1) + 1 + x * bpp;
            bild.punkte.push_back(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return bild;
}
