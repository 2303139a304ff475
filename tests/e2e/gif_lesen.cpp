/*
 * Turns a GIF into a list of full-size frames of palette indices. GifLesen() slurps the whole file
 * through giflib, takes over the size and colour table and asks Wiederholungen() for the loop
 * count. One canvas then lives through the frame loop: Zeichnen() paints each image onto it, and a
 * copy goes into the film next to that frame's delay.
 */
#include "gif_lesen.h"

#include <gif_lib.h>

#include <cstring>

namespace {

void Zeichnen(const SavedImage& bild, int durchsichtig, int breite, std::vector<uint8_t>* flaeche) {
    const GifImageDesc& d = bild.ImageDesc;
    for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
            const int p = bild.RasterBits[y * d.Width + x];
            // A skipped pixel keeps what earlier frames left on the canvas.
            if (p != durchsichtig) (*flaeche)[size_t(d.Top + y) * breite + d.Left + x] = uint8_t(p);
        }
}

// The NETSCAPE loop block's count, -1 when there is none. giflib keeps the
// block and its sub-block as two entries, the second CONTINUE_EXT_FUNC_CODE.
int Wiederholungen(const GifFileType* gif) {
    if (gif->ImageCount == 0) return -1;
    const SavedImage& erstes = gif->SavedImages[0];
    for (int i = 0; i < erstes.ExtensionBlockCount; ++i) {
        const ExtensionBlock& b = erstes.ExtensionBlocks[i];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
            if (i + 1 >= erstes.ExtensionBlockCount) return 0;
            const ExtensionBlock& zahl = erstes.ExtensionBlocks[i + 1];
            if (zahl.ByteCount < 3) return 0;
            // Low byte first, after the sub-block's id byte: 1, 5, 0 gives 5.
            return zahl.Bytes[1] | zahl.Bytes[2] << 8;
        }
    }
    return -1;
}

}  // namespace

bool GifLesen(const std::string& pfad, GifFilm* film, std::string* fehler) {
    int code = 0;
    GifFileType* gif = DGifOpenFileName(pfad.c_str(), &code);
    // With no handle the reason is in code, otherwise in gif->Error, which must be read before
    // closing frees gif.
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        *fehler = GifErrorString(gif ? gif->Error : code);
        if (gif) DGifCloseFile(gif, &code);
        return false;
    }
    *film = GifFilm{};
    film->breite = gif->SWidth;
    film->hoehe = gif->SHeight;
    if (gif->SColorMap)
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType& c = gif->SColorMap->Colors[i];
            film->farben.push_back(uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue);
        }
    film->wiederholungen = Wiederholungen(gif);
    film->schleife = film->wiederholungen >= 0;
    std::vector<uint8_t> flaeche(size_t(film->breite) * film->hoehe, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock gcb{};
        // Stays in force for a frame without a control block; being -1, it equals no index, so
        // every pixel is drawn.
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        Zeichnen(gif->SavedImages[i], gcb.TransparentColor, film->breite, &flaeche);
        film->bilder.push_back(flaeche);
        film->hundertstel.push_back(gcb.DelayTime);
    }
    DGifCloseFile(gif, &code);
    return true;
}
