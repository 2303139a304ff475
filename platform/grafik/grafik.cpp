// The graphics library: mode, settings, errors, pixels and the viewport.
#include <cstdio>
#include <cstring>

#include "grafik_intern.h"
#include "maschine/backend.h"

// Holds the one graphics state, the framebuffer and the change counter that the drawing functions
// share. gr_initgraph switches drawing on and clears the screen; while graphics is off, drawing
// calls are dropped and leave gr_nicht_offen for gr_graphresult to fetch. A pixel's viewport
// coordinates are shifted to screen coordinates and clipped there; the watches hear of the
// rectangle before it changes, and the change is counted afterwards.
GrafikZustand gr_zustand;
uint8_t gr_puffer[gr_hoehe][gr_breite];
bool gr_puffer_leer = true;
uint64_t gr_aenderungen = 0;

namespace {

// Our own adapter and mode numbers: a VGA at 640 x 480, 16 colours.
constexpr int treiber_vga = 9;
constexpr int modus_vga_hoch = 2;

// The watches are told first, while the old pixels still stand. A buffer already blank skips only
// the memset: the operation and text lists are emptied and the version rises all the same.
void PufferLoeschen() {
    gr_gezeichnet(0, 0, gr_breite - 1, gr_hoehe - 1);
    if (!gr_puffer_leer) std::memset(gr_puffer, 0, sizeof gr_puffer);
    gr_puffer_leer = true;
    gr_ops_leeren();
    gr_texte_leeren();
    gr_geaendert();
}

}  // namespace

GrFenster gr_clipfenster() {
    const GrafikZustand& z = gr_zustand;
    if (z.vp_clip) return {z.vp_links, z.vp_oben, z.vp_rechts, z.vp_unten};
    return {0, 0, gr_breite - 1, gr_hoehe - 1};
}

bool gr_zeichnen_erlaubt() {
    if (!gr_zustand.an) gr_zustand.fehler = gr_nicht_offen;
    return gr_zustand.an;
}

void gr_initgraph(int* treiber, int* modus, const char*) {
    if (!backend().grafik_vorhanden) {
        gr_zustand.fehler = gr_keine_grafik;
        if (treiber) *treiber = gr_keine_grafik;
        return;
    }
    if (backend().grafik_vorbereiten) backend().grafik_vorbereiten();
    // Puts colour, viewport, text style and any pending error back to their defaults, so the mode
    // flag has to be set after it.
    gr_zustand = GrafikZustand{};
    gr_zustand.an = true;
    if (treiber) *treiber = treiber_vga;
    if (modus) *modus = modus_vga_hoch;
    PufferLoeschen();
}

// Reading takes the error away: a second call returns gr_ok unless something failed in between.
int gr_graphresult() {
    int fehler = gr_zustand.fehler;
    gr_zustand.fehler = gr_ok;
    return fehler;
}

const char* gr_grapherrormsg(int fehlercode) {
    switch (fehlercode) {
        case gr_ok: return "Kein Fehler";
        case gr_nicht_offen: return "Grafik nicht initialisiert";
        case gr_keine_grafik: return "Keine Grafikkarte gefunden";
        case gr_schrift_fehlt: return "Zeichensatzdatei nicht gefunden";
        case gr_ungueltig: return "Ung\x81ltiger Parameter";
    }
    // Shared by all calls: the next unknown code overwrites the text returned earlier.
    static char text[32];
    std::snprintf(text, sizeof text, "Grafikfehler (%d)", fehlercode);
    return text;
}

void gr_cleardevice() {
    if (gr_zeichnen_erlaubt()) PufferLoeschen();
}

void gr_closegraph() {
    if (!gr_zustand.an) return;
    // The pixels stay in the buffer; only the mode changes.
    gr_zustand.an = false;
    gr_geaendert();
}

uint64_t gr_version() { return gr_aenderungen; }

int gr_getmaxx() { return gr_breite - 1; }
int gr_getmaxy() { return gr_hoehe - 1; }

// Style 0 (solid) is the only one; thickness 3 draws thick lines, any other thin.
void gr_setlinestyle(int, unsigned, int dicke) { gr_zustand.dick = dicke == 3; }

void gr_setcolor(int farbe) { gr_zustand.farbe = farbe & 15; }

void gr_putpixel(int x, int y, int farbe) {
    if (!gr_zeichnen_erlaubt()) return;
    // Summed in 64 bits, as an x near INT_MAX plus the viewport's origin would overflow an int.
    const int64_t px = int64_t(x) + gr_zustand.vp_links, py = int64_t(y) + gr_zustand.vp_oben;
    if (gr_ops_an) {
        GrOp op = gr_op_vorlage(GrOp::punkt);
        op.farbe = uint8_t(farbe & 15), op.x1 = px, op.y1 = py;
        gr_op_beginnen(op);
    }
    gr_gezeichnet(px, py, px, py);
    gr_punkt(gr_clipfenster(), px, py, farbe & 15);
    gr_geaendert();
}

// A viewport that does not lie on the screen is refused, the old one stays.
void gr_setviewport(int links, int oben, int rechts, int unten, int clip) {
    if (links < 0 || oben < 0 || rechts >= gr_breite || unten >= gr_hoehe || links > rechts ||
        oben > unten) {
        gr_zustand.fehler = gr_ungueltig;
        return;
    }
    GrafikZustand& z = gr_zustand;
    z.vp_links = links, z.vp_oben = oben, z.vp_rechts = rechts, z.vp_unten = unten;
    z.vp_clip = clip != 0;
}

bool gr_grafikmodus() { return gr_zustand.an; }

const uint8_t* gr_bildpuffer() { return &gr_puffer[0][0]; }

int gr_getpixel_absolut(int x, int y) {
    if (x < 0 || x >= gr_breite || y < 0 || y >= gr_hoehe) return -1;
    return gr_puffer[y][x];
}

void gr_zuruecksetzen() {
    gr_zustand = GrafikZustand{};
    // Before the clearing, so that PufferLoeschen meets no watched rectangle.
    gr_wachen_zuruecksetzen();
    PufferLoeschen();
}
