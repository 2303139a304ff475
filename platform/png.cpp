// A minimal PNG encoder: IHDR, PLTE, one IDAT deflated by zlib, IEND.
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>

#include "platform/bildschirm.h"
#include "platform/datei.h"

namespace {

void gross32(std::vector<uint8_t>* ziel, uint32_t wert) {
    for (int schiebe = 24; schiebe >= 0; schiebe -= 8)
        ziel->push_back(static_cast<uint8_t>(wert >> schiebe));
}

// Length, type, data and the CRC over type and data.
void abschnitt(std::vector<uint8_t>* ziel, const char* typ, const uint8_t* daten, size_t laenge) {
    gross32(ziel, static_cast<uint32_t>(laenge));
    const size_t anfang = ziel->size();
    ziel->insert(ziel->end(), typ, typ + 4);
    if (laenge) ziel->insert(ziel->end(), daten, daten + laenge);
    const uLong crc = crc32(0, ziel->data() + anfang, static_cast<uInt>(laenge + 4));
    gross32(ziel, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> kopf(int breite, int hoehe) {
    std::vector<uint8_t> k;
    gross32(&k, static_cast<uint32_t>(breite));
    gross32(&k, static_cast<uint32_t>(hoehe));
    // 8 bits, palette, deflate, filter method 0, no interlace.
    k.insert(k.end(), {8, 3, 0, 0, 0});
    return k;
}

std::vector<uint8_t> palette_bytes(const Farbe* farben) {
    std::vector<uint8_t> p;
    for (int i = 0; i < 16; ++i) p.insert(p.end(), {farben[i].r, farben[i].g, farben[i].b});
    return p;
}

// Every row with filter 0 in front; an index beyond the 16 colours would make
// the file invalid, so only its low four bits are kept.
std::vector<uint8_t> zeilen(const uint8_t* punkte, int breite, int hoehe) {
    std::vector<uint8_t> roh(static_cast<size_t>(breite + 1) * hoehe);
    for (int y = 0; y < hoehe; ++y) {
        uint8_t* ziel = roh.data() + static_cast<size_t>(y) * (breite + 1);
        const uint8_t* zeile = punkte + static_cast<size_t>(y) * breite;
        ziel[0] = 0;
        for (int x = 0; x < breite; ++x) ziel[x + 1] = zeile[x] & 0x0F;
    }
    return roh;
}

}  // namespace

std::vector<uint8_t> png_kodieren(const uint8_t* punkte, int breite, int hoehe,
                                  const Farbe* palette) {
    if (breite <= 0 || hoehe <= 0) return {};
    const std::vector<uint8_t> roh = zeilen(punkte, breite, hoehe);
    uLongf gepackt_laenge = compressBound(roh.size());
    std::vector<uint8_t> gepackt(gepackt_laenge);
    // The fastest level: a picture of the screen is written at every frame
    // and at the end of every headless run, and it is small at any level.
    if (compress2(gepackt.data(), &gepackt_laenge, roh.data(), roh.size(), Z_BEST_SPEED) != Z_OK)
        return {};
    std::vector<uint8_t> datei = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::vector<uint8_t> ihdr = kopf(breite, hoehe), plte = palette_bytes(palette);
    abschnitt(&datei, "IHDR", ihdr.data(), ihdr.size());
    abschnitt(&datei, "PLTE", plte.data(), plte.size());
    abschnitt(&datei, "IDAT", gepackt.data(), gepackt_laenge);
    abschnitt(&datei, "IEND", nullptr, 0);
    return datei;
}

bool png_schreiben(const char* pfad, const uint8_t* punkte, int breite, int hoehe,
                   const Farbe* palette) {
    const std::vector<uint8_t> datei = png_kodieren(punkte, breite, hoehe, palette);
    if (datei.empty()) return false;
    return datei_schreiben(pfad, datei.data(), datei.size());
}
