// The GIF encoding is giflib's; this file only feeds it frames.
#include "gif_datei.h"

#include <gif_lib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ausgaben/datei.h"
#include "grafik/grafik.h"

// Feeds frames to a giflib encoder whose output lands in an Entwurf, so the target file is
// replaced only when the recording is complete. gif_datei_anlegen writes the header,
// gif_datei_bild then adds frames in playing order, and exactly one of gif_datei_abschliessen or
// gif_datei_verwerfen ends the recording and frees everything. giflib hands its bytes back through
// Schreiben, which finds this struct in UserData. A failure sticks in ok, so later frames are
// skipped and the end discards the draft.
struct GifDatei {
    std::string pfad;
    Entwurf* entwurf = nullptr;
    GifFileType* gif = nullptr;
    bool ok = true;
    bool verworfen = false;  // dropped: giflib's last bytes go nowhere
    int grund = 0;           // errno of the first failed write
    int mal = 1;             // each pixel a mal x mal block
    std::vector<GifPixelType> zeile;
};

namespace {

// giflib takes a return value below laenge as a failed write. A dropped recording therefore claims
// full success without touching the draft.
int Schreiben(GifFileType* gif, const GifByteType* daten, int laenge) {
    auto* datei = static_cast<GifDatei*>(gif->UserData);
    if (datei->verworfen) return laenge;
    // Cleared so that an old errno is not recorded as the cause; a failure that sets none becomes
    // EIO below.
    errno = 0;
    FILE* ziel = entwurf_datei(datei->entwurf);
    const size_t n = std::fwrite(daten, 1, static_cast<size_t>(laenge), ziel);
    if ((n != static_cast<size_t>(laenge) || std::ferror(ziel)) && !datei->grund)
        datei->grund = errno ? errno : EIO;
    return static_cast<int>(n);
}

void Pruefen(GifDatei* datei, int ergebnis) {
    if (ergebnis != GIF_OK) datei->ok = false;
}

// The screen and its colours, then how often it plays. Viewers play a GIF
// once and then repeat it as often as its loop block says (0: without end);
// without the block they play it once.
bool Kopf(GifDatei* datei, const Farbe* palette, unsigned mal) {
    GifColorType farben[16];
    for (int i = 0; i < 16; ++i) farben[i] = {palette[i].r, palette[i].g, palette[i].b};
    ColorMapObject* karte = GifMakeMapObject(16, farben);
    if (!karte) return false;
    // Extension blocks need GIF89a, and the version goes out with the screen descriptor, so it is
    // chosen first.
    EGifSetGifVersion(datei->gif, true);
    Pruefen(datei, EGifPutScreenDesc(datei->gif, gr_breite * datei->mal, gr_hoehe * datei->mal, 4, 0,
                                     karte));
    // giflib keeps its own copy of the map.
    GifFreeMapObject(karte);
    if (mal == 1) return datei->ok;
    static const GifByteType netscape[] = "NETSCAPE2.0";
    // The block counts repeats after the first play: mal 3 gives 2, and 65536 gives 65535, the
    // most its two bytes hold.
    const unsigned wiederholungen = mal == 0 ? 0 : (mal - 1) & 0xFFFF;
    // Low byte first: mal 300 gives 299, written as 1, 0x2B, 0x01.
    const GifByteType schleife[] = {1, GifByteType(wiederholungen & 0xFF),
                                    GifByteType(wiederholungen >> 8)};
    Pruefen(datei, EGifPutExtensionLeader(datei->gif, APPLICATION_EXT_FUNC_CODE));
    // 11 leaves out the string's closing zero.
    Pruefen(datei, EGifPutExtensionBlock(datei->gif, 11, netscape));
    Pruefen(datei, EGifPutExtensionBlock(datei->gif, 3, schleife));
    Pruefen(datei, EGifPutExtensionTrailer(datei->gif));
    return datei->ok;
}

}  // namespace

GifDatei* gif_datei_anlegen(const std::string& pfad, const Farbe* palette, unsigned mal,
                            int skalierung) {
    auto* datei = new GifDatei;
    datei->pfad = pfad;
    datei->mal = skalierung > 1 ? skalierung : 1;
    datei->entwurf = entwurf_anlegen(pfad);
    if (!datei->entwurf) {
        delete datei;
        return nullptr;
    }
    int fehler = 0;
    datei->gif = EGifOpen(datei, Schreiben, &fehler);
    if (!datei->gif || !Kopf(datei, palette, mal)) {
        std::fprintf(stderr, "zyklor: cannot write %s: %s\n", datei_anzeigename(pfad).c_str(),
                     datei->grund ? std::strerror(datei->grund) : GifErrorString(fehler));
        // Closing may still write through Schreiben, so it comes before the draft goes.
        if (datei->gif) EGifCloseFile(datei->gif, &fehler);
        entwurf_verwerfen(datei->entwurf);
        delete datei;
        return nullptr;
    }
    return datei;
}

void gif_datei_bild(GifDatei* datei, const uint8_t* punkte, int links, int oben, int breite,
                    int hoehe, unsigned hundertstel, int durchsichtig) {
    if (!datei->ok) return;
    GraphicsControlBlock steuerung{DISPOSE_DO_NOT, false, static_cast<int>(hundertstel),
                                   durchsichtig >= 0 ? durchsichtig : NO_TRANSPARENT_COLOR};
    GifByteType erweiterung[4];
    EGifGCBToExtension(&steuerung, erweiterung);
    // Applies to the image that follows, so it must precede the image descriptor.
    Pruefen(datei, EGifPutExtension(datei->gif, GRAPHICS_EXT_FUNC_CODE, 4, erweiterung));
    const int n = datei->mal;
    Pruefen(datei, EGifPutImageDesc(datei->gif, links * n, oben * n, breite * n, hoehe * n, false,
                                    nullptr));
    std::vector<GifPixelType>& zeile = datei->zeile;
    zeile.resize(static_cast<size_t>(breite) * n);
    for (int y = 0; y < hoehe && datei->ok; ++y) {
        const uint8_t* quelle = punkte + static_cast<size_t>(y) * breite;
        // With n = 2, pixel x = 2 fills entries 4 and 5. The mask keeps each index inside the
        // 16-colour map.
        for (int x = 0; x < breite; ++x)
            for (int i = 0; i < n; ++i) zeile[static_cast<size_t>(x) * n + i] = quelle[x] & 0x0F;
        // The same widened row goes out n times, which gives the blocks their height.
        for (int i = 0; i < n && datei->ok; ++i)
            Pruefen(datei, EGifPutLine(datei->gif, zeile.data(), breite * n));
    }
}

bool gif_datei_abschliessen(GifDatei* datei) {
    int fehler = 0;
    // Closing writes the GIF's last byte, so it must happen before the draft is renamed, and its
    // failure still counts.
    if (EGifCloseFile(datei->gif, &fehler) != GIF_OK) datei->ok = false;
    const bool ok = datei->ok ? entwurf_abschliessen(datei->entwurf) : false;
    // Tests datei->ok, not ok: entwurf_abschliessen has already freed the draft and reported its
    // own failure, so neither may happen twice.
    if (!datei->ok) {
        std::fprintf(stderr, "zyklor: cannot write %s: %s\n",
                     datei_anzeigename(datei->pfad).c_str(),
                     std::strerror(datei->grund ? datei->grund : EIO));
        entwurf_verwerfen(datei->entwurf);
    }
    delete datei;
    return ok;
}

void gif_datei_verwerfen(GifDatei* datei) {
    int fehler = 0;
    // Must be set before the close, which calls Schreiben again.
    datei->verworfen = true;
    EGifCloseFile(datei->gif, &fehler);  // frees giflib's state; what it writes is dropped
    entwurf_verwerfen(datei->entwurf);
    delete datei;
}

int gif_datei_fehler(const GifDatei* datei) {
    return datei->ok ? 0 : (datei->grund ? datei->grund : EIO);
}

bool gif_datei_passt(GifDatei* datei, uint64_t bytes, uint64_t* frei) {
    return entwurf_passt(datei->entwurf, bytes, frei);
}

// The reference is valid only until datei is freed.
const std::string& gif_datei_pfad(const GifDatei* datei) {
    return datei->pfad;
}
