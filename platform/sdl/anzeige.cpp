// The window's picture: the screen of the program (text or graphics) as a
// texture of palette colours, scaled by whole multiples without smoothing;
// while a view shows its own picture, that one in a texture of its own,
// one pixel an output pixel.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bildschirm/bildschirm.h"
#include "fenster_intern.h"
#include "grafik/grafik.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The cursor flips once per interval, so a full blink, on and off, takes 540 ms.
constexpr milliseconds blinktakt{270};
constexpr int titelleiste = 64;  // what a window manager takes off the desktop's height

SDL_Window* fenster;
SDL_Renderer* renderer;
SDL_Texture* textur;
// One palette index a pixel, with room for the largest picture. Rows are packed at bild_breite,
// not at the maximum width.
uint8_t indizes[bild_max_hoehe * bild_max_breite];
// Size of the picture last rendered. The texture keeps the maximum size, so only its top left part
// of this size is valid and gets copied.
int bild_breite = bild_max_breite, bild_hoehe = bild_max_hoehe;
Uint32 farben[16];

uint64_t textur_version;  // what the texture holds
bool textur_cursor, textur_gueltig;
bool neu_zeigen;  // the window needs the picture again
Uhr::duration bildtakt = milliseconds(16);
Uhr::time_point letztes_zeigen;
bool cursor_an = true;
Uhr::time_point naechstes_blinken;
bool rahmen_an;  // a selection outlined over the picture
SDL_Rect rahmen;  // in picture pixels

// A view's picture shown in the screen's place (sicht_an): its indices, and
// the texture they went into.
bool sicht_an;
std::vector<uint8_t> sicht_indizes;
int sicht_breite, sicht_hoehe;
uint64_t sicht_version;
SDL_Texture* sicht_textur;
int sicht_textur_breite, sicht_textur_hoehe;
bool sicht_textur_gueltig;

// The picture shown: its size and where it goes in the output.
int quelle_breite() {
    return sicht_an ? sicht_breite : bild_max_breite;
}
int quelle_hoehe() {
    return sicht_an ? sicht_hoehe : bild_max_hoehe;
}
SDL_Rect ziel_fuer(int breite, int hoehe) {
    if (!sicht_an) return anzeige_bildrechteck(breite, hoehe);
    // The view's picture 1:1 when it fits (it is drawn for the output), else
    // (a resize, until the view has drawn anew) shrunk or grown to fit.
    int b = sicht_breite, h = sicht_hoehe;
    if (b != breite || h != hoehe) {
        if (int64_t{breite} * sicht_hoehe <= int64_t{hoehe} * sicht_breite) {
            b = breite;
            h = static_cast<int>(int64_t{breite} * sicht_hoehe / (sicht_breite > 0 ? sicht_breite : 1));
        } else {
            h = hoehe;
            b = static_cast<int>(int64_t{hoehe} * sicht_breite / (sicht_hoehe > 0 ? sicht_hoehe : 1));
        }
    }
    return SDL_Rect{(breite - b) / 2, (hoehe - h) / 2, b, h};
}

bool cursor_sichtbar() {
    return cursor_an && !gr_grafikmodus();
}

bool faellig() {
    if (sicht_an) return neu_zeigen || !sicht_textur_gueltig;
    return neu_zeigen || !textur_gueltig || bild_version() != textur_version ||
           cursor_sichtbar() != textur_cursor;
}

// The view's indices into its texture, made anew at another size.
void sicht_textur_fuellen() {
    if (!sicht_textur || sicht_textur_breite != sicht_breite || sicht_textur_hoehe != sicht_hoehe) {
        if (sicht_textur) SDL_DestroyTexture(sicht_textur);
        sicht_textur = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, sicht_breite, sicht_hoehe);
        sicht_textur_breite = sicht_breite;
        sicht_textur_hoehe = sicht_hoehe;
        if (!sicht_textur) return;
        SDL_SetTextureScaleMode(sicht_textur, SDL_ScaleModeNearest);
    }
    void* pixel;
    int zeilenlaenge;
    if (SDL_LockTexture(sicht_textur, nullptr, &pixel, &zeilenlaenge) != 0) return;
    for (int y = 0; y < sicht_hoehe; ++y) {
        Uint32* zeile = reinterpret_cast<Uint32*>(static_cast<char*>(pixel) + y * zeilenlaenge);
        const uint8_t* quelle = sicht_indizes.data() + static_cast<size_t>(y) * sicht_breite;
        for (int x = 0; x < sicht_breite; ++x) zeile[x] = farben[quelle[x] & 15];
    }
    SDL_UnlockTexture(sicht_textur);
    sicht_textur_gueltig = true;
}

void textur_fuellen() {
    const bool cursor = cursor_sichtbar();
    textur_version = bild_version();
    bild_rendern(indizes, &bild_breite, &bild_hoehe, cursor);
    void* pixel;
    int zeilenlaenge;
    if (SDL_LockTexture(textur, nullptr, &pixel, &zeilenlaenge) != 0) {
        // Staying invalid keeps faellig() true, so a later anzeige_pflegen tries the fill again.
        textur_gueltig = false;
        return;
    }
    for (int y = 0; y < bild_hoehe; ++y) {
        // zeilenlaenge counts bytes and may include padding, so the row is found through a char
        // pointer, not by multiplying pixels.
        Uint32* zeile = reinterpret_cast<Uint32*>(static_cast<char*>(pixel) + y * zeilenlaenge);
        const uint8_t* quelle = indizes + y * bild_breite;
        for (int x = 0; x < bild_breite; ++x) zeile[x] = farben[quelle[x] & 15];
    }
    SDL_UnlockTexture(textur);
    textur_cursor = cursor;
    textur_gueltig = true;
}

// The selection in the picture's scale, one output pixel wide, in the
// palette's white.
void rahmen_zeichnen(const SDL_Rect& ziel) {
    const int qb = quelle_breite() > 0 ? quelle_breite() : 1;
    const int qh = quelle_hoehe() > 0 ? quelle_hoehe() : 1;
    const SDL_Rect r{static_cast<int>(ziel.x + int64_t{rahmen.x} * ziel.w / qb),
                     static_cast<int>(ziel.y + int64_t{rahmen.y} * ziel.h / qh),
                     static_cast<int>(int64_t{rahmen.w} * ziel.w / qb),
                     static_cast<int>(int64_t{rahmen.h} * ziel.h / qh)};
    SDL_SetRenderDrawColor(renderer, 0xFF, 0xFF, 0xFF, 255);
    SDL_RenderDrawRect(renderer, &r);
}

void zeigen() {
    if (sicht_an) {
        if (!sicht_textur_gueltig) sicht_textur_fuellen();
    } else if (!textur_gueltig || bild_version() != textur_version ||
               cursor_sichtbar() != textur_cursor) {
        textur_fuellen();
    }
    int breite = 0, hoehe = 0;
    SDL_GetRendererOutputSize(renderer, &breite, &hoehe);
    // Text mode (640 x 400) fills the same 4:3 area as graphics: stretched.
    const SDL_Rect quelle{0, 0, bild_breite, bild_hoehe};
    const SDL_Rect ziel = ziel_fuer(breite, hoehe);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!sicht_an)
        SDL_RenderCopy(renderer, textur, &quelle, &ziel);
    else if (sicht_textur && sicht_textur_gueltig)
        SDL_RenderCopy(renderer, sicht_textur, nullptr, &ziel);
    if (rahmen_an) rahmen_zeichnen(ziel);
    SDL_RenderPresent(renderer);
    letztes_zeigen = Uhr::now();
    neu_zeigen = false;
}

void blinken(Uhr::time_point jetzt) {
    if (jetzt < naechstes_blinken) return;
    cursor_an = !cursor_an;
    // Counted from now, not from the missed moment: after a long pause the cursor flips once
    // instead of catching up.
    naechstes_blinken = jetzt + blinktakt;
}

// SDL falls back to drivers that draw nowhere (offscreen, dummy) when there
// is no display: that is no window for a user, unless asked for by name.
bool zeigt_nichts() {
    const char* treiber = SDL_GetCurrentVideoDriver();
    const char* gewuenscht = SDL_getenv("SDL_VIDEODRIVER");
    if (!treiber) return true;
    if (gewuenscht && SDL_strcasecmp(gewuenscht, treiber) == 0) return false;
    for (const char* nirgends : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(treiber, nirgends) == 0) return true;
    return false;
}

bool video_starten() {
    // The libraries SDL tries (Wayland, X11) complain on stderr on their own;
    // the caller says in one line what failed.
    const int gesichert = stderr_still();
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    stderr_zurueck(gesichert);
    if (ok && zeigt_nichts()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Set after the shutdown, so that this is the error the caller finds.
        SDL_SetError("no display");
        return false;
    }
    return ok;
}

// --scale, or what fits the desktop: a bigger window would open off the screen.
int skalierung_fuer(const FensterOptionen& optionen) {
    const int gewuenscht = optionen.skalierung < fenster_skalierung_hoechstens
                               ? optionen.skalierung
                               : fenster_skalierung_hoechstens;
    SDL_Rect frei;
    if (SDL_GetDisplayUsableBounds(0, &frei) != 0) return gewuenscht > 0 ? gewuenscht : 1;
    const int passend = anzeige_passende_skalierung(frei.w, frei.h);
    if (gewuenscht <= 0) return passend;
    if (gewuenscht <= passend) return gewuenscht;
    std::fprintf(stderr, "zyklor: --scale %d does not fit the desktop (%d x %d); using %d\n",
                 gewuenscht, frei.w, frei.h, passend);
    return passend;
}

// At 60 Hz this gives 16666 microseconds. When SDL knows no rate (0), the previous value stays.
void bildtakt_bestimmen() {
    SDL_DisplayMode modus;
    int anzeige = SDL_GetWindowDisplayIndex(fenster);
    if (anzeige >= 0 && SDL_GetCurrentDisplayMode(anzeige, &modus) == 0 && modus.refresh_rate > 0)
        bildtakt = std::chrono::microseconds(1000000 / modus.refresh_rate);
}

// On false, whatever was already created stays in the globals; anzeige_oeffnen then releases it
// through anzeige_schliessen.
bool zeichenflaeche_anlegen() {
    renderer = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    textur = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               bild_max_breite, bild_max_hoehe);
    if (!textur) return false;
    SDL_SetTextureScaleMode(textur, SDL_ScaleModeNearest);
    // Packed once as ARGB with full alpha, so that filling the texture is a plain lookup: red 170
    // alone becomes 0xFFAA0000.
    for (int i = 0; i < 16; ++i)
        farben[i] =
            0xFF000000u | bild_palette[i].r << 16 | bild_palette[i].g << 8 | bild_palette[i].b;
    return true;
}

}  // namespace

// Takes the largest whole multiple that fits both ways and centres it. For a 640 x 480 maximum, a
// 1500 x 1000 window gives s = 2, hence 1280 x 960 at (110, 20).
SDL_Rect anzeige_bildrechteck(int breite, int hoehe) {
    int s = breite / bild_max_breite < hoehe / bild_max_hoehe ? breite / bild_max_breite
                                                              : hoehe / bild_max_hoehe;
    int b = bild_max_breite * s, h = bild_max_hoehe * s;
    if (s < 1) {
        // Smaller than the picture: shrink it, 4:3 kept.
        if (breite * bild_max_hoehe <= hoehe * bild_max_breite) {
            // The width is the tighter side: with the same maximum, 600 x 480 gives 600 x 450.
            b = breite;
            h = breite * bild_max_hoehe / bild_max_breite;
        } else {
            h = hoehe;
            b = hoehe * bild_max_breite / bild_max_hoehe;
        }
    }
    return SDL_Rect{(breite - b) / 2, (hoehe - h) / 2, b, h};
}

void anzeige_bildpunkt(int x, int y, int* bild_x, int* bild_y) {
    int fenster_b = 0, fenster_h = 0, breite = 0, hoehe = 0;
    if (fenster) SDL_GetWindowSize(fenster, &fenster_b, &fenster_h);
    if (renderer) SDL_GetRendererOutputSize(renderer, &breite, &hoehe);
    // On a high-density display the output has more pixels than the window
    // has points.
    if (fenster_b > 0 && fenster_h > 0) {
        x = static_cast<int>(int64_t{x} * breite / fenster_b);
        y = static_cast<int>(int64_t{y} * hoehe / fenster_h);
    }
    const SDL_Rect ziel = ziel_fuer(breite, hoehe);
    const int64_t w = ziel.w > 0 ? ziel.w : 1, h = ziel.h > 0 ? ziel.h : 1;
    // Rounded down, also left of and above the picture.
    const int64_t dx = int64_t{x - ziel.x} * quelle_breite(), dy = int64_t{y - ziel.y} * quelle_hoehe();
    *bild_x = static_cast<int>(dx >= 0 ? dx / w : -((-dx + w - 1) / w));
    *bild_y = static_cast<int>(dy >= 0 ? dy / h : -((-dy + h - 1) / h));
}

void anzeige_rahmen(bool an, int links, int oben, int rechts, int unten) {
    const SDL_Rect neu{links, oben, rechts - links + 1, unten - oben + 1};
    if (an == rahmen_an && (!an || SDL_RectEquals(&neu, &rahmen))) return;
    rahmen_an = an;
    rahmen = neu;
    neu_zeigen = true;
}

// For a 640 x 480 maximum, 1920 x 1080 allows 3 across but (1080 - 64) / 480 = 2 down, so 2. The
// result is at least 1, even on a desktop too small for that.
int anzeige_passende_skalierung(int breite, int hoehe) {
    int s = breite / bild_max_breite;
    int s_hoch = (hoehe - titelleiste) / bild_max_hoehe;
    if (s_hoch < s) s = s_hoch;
    return s > 1 ? s : 1;
}

// The hints come first because SDL reads them while starting video and creating the window and
// renderer.
bool anzeige_oeffnen(const FensterOptionen& optionen) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the program sets the pace, not the display
    // A desktop tool, not a game: the screensaver and the compositor stay on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!video_starten()) return false;
    const int s = skalierung_fuer(optionen);
    Uint32 art = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (optionen.vollbild) art |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fenster = SDL_CreateWindow("Zyklor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               bild_max_breite * s, bild_max_hoehe * s, art);
    if (!fenster || !zeichenflaeche_anlegen()) {
        anzeige_schliessen();
        return false;
    }
    SDL_SetWindowMinimumSize(fenster, bild_max_breite / 2, bild_max_hoehe / 2);
    symbol_setzen(fenster);
    bildtakt_bestimmen();
    naechstes_blinken = Uhr::now() + blinktakt;
    // Shown at once, without waiting for the first anzeige_pflegen.
    zeigen();
    return true;
}

void anzeige_ausgabe(int* breite, int* hoehe) {
    *breite = *hoehe = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, breite, hoehe);
}

void anzeige_sicht_bild(const uint8_t* pixel, int breite, int hoehe, uint64_t version) {
    const bool an = pixel && breite > 0 && hoehe > 0;
    if (!an) {
        if (sicht_an) neu_zeigen = true;
        sicht_an = false;
        sicht_indizes.clear();
        sicht_indizes.shrink_to_fit();
        if (sicht_textur) SDL_DestroyTexture(sicht_textur);
        sicht_textur = nullptr;
        sicht_textur_gueltig = false;
        return;
    }
    if (sicht_an && version == sicht_version && breite == sicht_breite && hoehe == sicht_hoehe) return;
    sicht_an = true;
    sicht_version = version;
    sicht_breite = breite;
    sicht_hoehe = hoehe;
    sicht_indizes.assign(pixel, pixel + static_cast<size_t>(breite) * hoehe);
    sicht_textur_gueltig = false;
}

bool anzeige_sicht_foto(const uint8_t** pixel, int* breite, int* hoehe) {
    if (!sicht_an) return false;
    *pixel = sicht_indizes.data();
    *breite = sicht_breite;
    *hoehe = sicht_hoehe;
    return true;
}

void anzeige_schliessen() {
    if (sicht_textur) SDL_DestroyTexture(sicht_textur);
    sicht_textur = nullptr;
    sicht_an = false;
    if (textur) SDL_DestroyTexture(textur);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (fenster) SDL_DestroyWindow(fenster);
    textur = nullptr;
    renderer = nullptr;
    fenster = nullptr;
    textur_gueltig = false;
}

void anzeige_pflegen() {
    if (!fenster) return;
    const Uhr::time_point jetzt = Uhr::now();
    // Before faellig(), so that a flip counts in this same pass.
    blinken(jetzt);
    titel_pflegen(fenster);
    zeiger_pflegen(fenster);
    // Changes that come faster than bildtakt are merged into one picture.
    if (faellig() && jetzt - letztes_zeigen >= bildtakt) zeigen();
}

// How long the caller may sleep before anzeige_pflegen has work: until the next blink or, if a
// picture is due, until bildtakt has passed. Graphics mode shows no cursor, so 250 ms serves
// there.
int anzeige_frist_ms() {
    using std::chrono::duration_cast;
    const Uhr::time_point jetzt = Uhr::now();
    Uhr::time_point frist = gr_grafikmodus() ? jetzt + milliseconds(250) : naechstes_blinken;
    if (faellig() && letztes_zeigen + bildtakt < frist) frist = letztes_zeigen + bildtakt;
    // The cast drops fractions, so one is added to avoid waking early: 4.6 ms becomes 5. A
    // deadline already past yields 1.
    long ms = static_cast<long>(duration_cast<milliseconds>(frist - jetzt).count()) + 1;
    return ms < 1 ? 1 : ms > 250 ? 250 : static_cast<int>(ms);
}

void anzeige_erneuern() {
    neu_zeigen = true;
    textur_gueltig = false;  // after a device reset the texture is blank
    sicht_textur_gueltig = false;
}

void anzeige_cursor_zeigen() {
    cursor_an = true;
    // A full interval starts anew, so the cursor stays visible for at least 270 ms.
    naechstes_blinken = Uhr::now() + blinktakt;
}

void anzeige_vollbild_wechseln() {
    if (!fenster) return;
    // SDL's desktop fullscreen flag contains this bit, so the test recognises both kinds.
    const bool voll = SDL_GetWindowFlags(fenster) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(fenster, voll ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    neu_zeigen = true;
}
