// The tests' PNG files on libpng. libpng reports a failure by longjmp to the
// setjmp of the function that called it, so those functions hold only plain
// values: every object with a destructor lives in their callers.
#include "gemeinsam/png_datei.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

struct Quelle {
    const char* daten;
    size_t rest;
};

void AusSpeicher(png_structp png, png_bytep ziel, size_t laenge) {
    auto* quelle = static_cast<Quelle*>(png_get_io_ptr(png));
    if (laenge > quelle->rest) png_error(png, "the file ends early");
    std::memcpy(ziel, quelle->daten, laenge);
    quelle->daten += laenge;
    quelle->rest -= laenge;
}

// The read structures, destroyed on every way out.
struct Leser {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Leser() = default;
    Leser(const Leser&) = delete;
    Leser& operator=(const Leser&) = delete;
    ~Leser() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct Kopf {
    int breite = 0, hoehe = 0;
    size_t zeile = 0;  // bytes a row, as read
};

// The header of an 8-bit PNG, indexed or RGB(A); for RGBA, libpng is told
// to drop the alpha. False for any other kind.
bool KopfLesen(png_structp png, png_infop info, Quelle* quelle, bool indiziert, Kopf* kopf) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, quelle, AusSpeicher);
    png_read_info(png, info);
    const int art = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8) return false;
    if (indiziert ? art != PNG_COLOR_TYPE_PALETTE
                  : art != PNG_COLOR_TYPE_RGB && art != PNG_COLOR_TYPE_RGB_ALPHA)
        return false;
    if (art == PNG_COLOR_TYPE_RGB_ALPHA) png_set_strip_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    kopf->breite = static_cast<int>(png_get_image_width(png, info));
    kopf->hoehe = static_cast<int>(png_get_image_height(png, info));
    kopf->zeile = png_get_rowbytes(png, info);
    return true;
}

bool ZeilenLesen(png_structp png, png_infop info, png_bytepp zeilen) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, zeilen);
    png_read_end(png, info);
    return true;
}

// The rows as libpng hands them out; empty when the file is missing or not
// of the kind.
std::vector<uint8_t> Entpacken(const Leser& leser, const std::string& datei, bool indiziert,
                               Kopf* kopf) {
    Quelle quelle{datei.data(), datei.size()};
    if (datei.empty() || !leser.info || !KopfLesen(leser.png, leser.info, &quelle, indiziert, kopf))
        return {};
    std::vector<uint8_t> bytes(kopf->zeile * kopf->hoehe);
    std::vector<png_bytep> zeilen(kopf->hoehe);
    for (int y = 0; y < kopf->hoehe; ++y) zeilen[y] = bytes.data() + y * kopf->zeile;
    if (!ZeilenLesen(leser.png, leser.info, zeilen.data())) return {};
    return bytes;
}

std::string Inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

}  // namespace

Bild PngAusBytes(const std::string& datei, std::vector<uint8_t>* palette) {
    const Leser leser;
    Kopf kopf;
    Bild bild;
    bild.punkte = Entpacken(leser, datei, true, &kopf);
    if (bild.punkte.empty()) return {};
    bild.breite = kopf.breite;
    bild.hoehe = kopf.hoehe;
    png_colorp farben = nullptr;
    int anzahl = 0;
    if (palette && png_get_PLTE(leser.png, leser.info, &farben, &anzahl))
        for (int i = 0; i < anzahl; ++i)
            palette->insert(palette->end(), {farben[i].red, farben[i].green, farben[i].blue});
    return bild;
}

Bild PngLesen(const std::string& pfad) {
    return PngAusBytes(Inhalt(pfad));
}

RgbBild RgbPngLesen(const std::string& pfad) {
    const Leser leser;
    Kopf kopf;
    const std::vector<uint8_t> bytes = Entpacken(leser, Inhalt(pfad), false, &kopf);
    if (bytes.empty()) return {};
    RgbBild bild{kopf.breite, kopf.hoehe, {}};
    for (size_t i = 0; i + 2 < bytes.size(); i += 3)
        bild.punkte.push_back(uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 |
                              bytes[i + 2]);
    return bild;
}

// libpng's simplified interface: it keeps its error handling to itself.
bool RgbPngSchreiben(const std::string& pfad, const RgbBild& bild) {
    std::vector<uint8_t> bytes;
    for (const uint32_t p : bild.punkte)
        bytes.insert(bytes.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    png_image bild_png{};
    bild_png.version = PNG_IMAGE_VERSION;
    bild_png.width = static_cast<png_uint_32>(bild.breite);
    bild_png.height = static_cast<png_uint_32>(bild.hoehe);
    bild_png.format = PNG_FORMAT_RGB;
    const bool gut = bytes.size() == 3 * size_t(bild.breite) * bild.hoehe && !bytes.empty() &&
                     png_image_write_to_file(&bild_png, pfad.c_str(), 0, bytes.data(), 0, nullptr);
    png_image_free(&bild_png);
    return gut;
}
