// The indexed PNG writer on libpng, into memory: IHDR, PLTE, IDAT, IEND.
#include "ausgaben/png.h"

#include <png.h>

#include <algorithm>
#include <new>

#include "ausgaben/datei.h"
#include "bildschirm/bildschirm.h"

namespace {

// zlib's Z_BEST_SPEED: a picture of the screen is written at every frame and
// at the end of every headless run, and it is small at any level.
constexpr int schnellste_stufe = 1;

// libpng hands over the encoded bytes here. No exception may pass through
// libpng, so a full memory is reported with png_error once the catch is left.
void anhaengen(png_structp png, png_bytep daten, size_t laenge) {
    auto* datei = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool voll = false;
    try {
        datei->insert(datei->end(), daten, daten + laenge);
    } catch (const std::bad_alloc&) {
        voll = true;
    }
    if (voll) png_error(png, "out of memory");
}

void nicht_leeren(png_structp) {}

// An index beyond the 16 colours would make the file invalid, so only its
// low four bits are kept.
std::vector<uint8_t> indizes(const uint8_t* punkte, int breite, int hoehe) {
    std::vector<uint8_t> roh(punkte, punkte + static_cast<size_t>(breite) * hoehe);
    for (uint8_t& p : roh) p &= 0x0F;
    return roh;
}

// libpng reports a failure by longjmp to the setjmp here, so every object
// with a destructor lives in the caller. Rows go unfiltered: the README's
// pictures are compared row by row, filter bytes included, and "none" is
// the fastest.
bool kodieren(png_structp png, png_infop info, png_bytepp zeilen, int breite, int hoehe,
              const Farbe* palette, bool durchsichtig, std::vector<uint8_t>* datei) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, datei, anhaengen, nicht_leeren);
    png_set_IHDR(png, info, static_cast<png_uint_32>(breite), static_cast<png_uint_32>(hoehe), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color farben[16];
    for (int i = 0; i < 16; ++i) farben[i] = {palette[i].r, palette[i].g, palette[i].b};
    png_set_PLTE(png, info, farben, 16);
    png_byte alpha[1] = {0};
    if (durchsichtig) png_set_tRNS(png, info, alpha, 1, nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, schnellste_stufe);
    png_write_info(png, info);
    png_write_image(png, zeilen);
    png_write_end(png, nullptr);
    return true;
}

std::vector<uint8_t> Kodieren(const uint8_t* punkte, int breite, int hoehe, const Farbe* palette,
                              bool durchsichtig) {
    if (breite <= 0 || hoehe <= 0) return {};
    std::vector<uint8_t> roh = indizes(punkte, breite, hoehe);
    std::vector<png_bytep> zeilen(static_cast<size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y) zeilen[y] = roh.data() + static_cast<size_t>(y) * breite;
    std::vector<uint8_t> datei;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool gut =
        info && kodieren(png, info, zeilen.data(), breite, hoehe, palette, durchsichtig, &datei);
    png_destroy_write_struct(&png, &info);
    if (!gut) return {};
    return datei;
}

}  // namespace

std::vector<uint8_t> png_kodieren(const uint8_t* punkte, int breite, int hoehe,
                                  const Farbe* palette) {
    return Kodieren(punkte, breite, hoehe, palette, false);
}

std::vector<uint8_t> png_kodieren_durchsichtig(const uint8_t* punkte, int breite, int hoehe,
                                               const Farbe* palette) {
    return Kodieren(punkte, breite, hoehe, palette, true);
}

bool png_schreiben(const char* pfad, const uint8_t* punkte, int breite, int hoehe,
                   const Farbe* palette) {
    const std::vector<uint8_t> datei = png_kodieren(punkte, breite, hoehe, palette);
    if (datei.empty()) return false;
    return datei_schreiben(pfad, datei.data(), datei.size());
}

std::vector<uint8_t> punkte_vergroessern(const uint8_t* punkte, int breite, int hoehe, int mal) {
    if (breite <= 0 || hoehe <= 0 || mal < 1) return {};
    const size_t neu_breite = static_cast<size_t>(breite) * static_cast<size_t>(mal);
    std::vector<uint8_t> gross(neu_breite * static_cast<size_t>(hoehe) * static_cast<size_t>(mal));
    for (int y = 0; y < hoehe; ++y) {
        uint8_t* zeile = gross.data() + static_cast<size_t>(y) * mal * neu_breite;
        const uint8_t* quelle = punkte + static_cast<size_t>(y) * breite;
        for (int x = 0; x < breite; ++x)
            for (int i = 0; i < mal; ++i) zeile[static_cast<size_t>(x) * mal + i] = quelle[x];
        for (int i = 1; i < mal; ++i)
            std::copy(zeile, zeile + neu_breite, zeile + static_cast<size_t>(i) * neu_breite);
    }
    return gross;
}
