// The icon in the title bar and the task switcher.
#include "symbol.h"

#include "bildschirm/bildschirm.h"
#include "fenster_intern.h"

namespace {

Uint32 punkt(const SDL_PixelFormat* format, char zeichen) {
    if (zeichen == '.') return SDL_MapRGBA(format, 0, 0, 0, 0);
    const int index = zeichen <= '9' ? zeichen - '0' : zeichen - 'A' + 10;
    const Farbe& farbe = bild_palette[index & 15];
    return SDL_MapRGBA(format, farbe.r, farbe.g, farbe.b, 255);
}

}  // namespace

void symbol_setzen(SDL_Window* fenster) {
    const int n = symbol_groesse;
    SDL_Surface* bild = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!bild) return;  // a window without an icon is still a window
    for (int y = 0; y < n; ++y) {
        Uint32* zeile =
            reinterpret_cast<Uint32*>(static_cast<char*>(bild->pixels) + y * bild->pitch);
        for (int x = 0; x < n; ++x) zeile[x] = punkt(bild->format, symbol_zeilen[y][x]);
    }
    SDL_SetWindowIcon(fenster, bild);
    SDL_FreeSurface(bild);
}
