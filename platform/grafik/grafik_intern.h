#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "grafik/grafik.h"
#include "grafik/grafik_ops.h"
#include "grafik/grafik_texte.h"
#include "grund/linie.h"
#include "schriften/schriften.h"

// What the files of the graphics library share.

constexpr int gr_nicht_offen = -1;  // drawing while graphics is off
constexpr int gr_ungueltig = -11;   // an argument out of range

struct GrafikZustand {
    bool an = false;  // graphics mode
    int fehler = gr_ok;
    int farbe = 15;
    bool dick = false;  // line thickness 3 instead of 1
    int font = 0, richtung = gr_horizontal, groesse = 1;
    int just_h = gr_links, just_v = gr_oben;
    int vp_links = 0, vp_oben = 0, vp_rechts = gr_breite - 1, vp_unten = gr_hoehe - 1;
    bool vp_clip = true;
};

extern GrafikZustand gr_zustand;
extern uint8_t gr_puffer[gr_hoehe][gr_breite];
// Nothing drawn since the buffer was last cleared: opening graphics clears
// it and the plot clears it again at once, which need not cost twice.
extern bool gr_puffer_leer;

// A rectangle of screen pixels, edges included.
struct GrFenster {
    int links, oben, rechts, unten;
};
// The rectangle that holds no pixel.
constexpr GrFenster gr_fenster_leer{1, 1, 0, 0};

// The watched rectangles (grafik_wachen.cpp) and the box around them all.
struct GrWachen {
    GrFenster alle = gr_fenster_leer;
    GrFenster fenster[gr_wachen_anzahl];
    uint64_t stand[gr_wachen_anzahl] = {};
    bool scharf[gr_wachen_anzahl] = {};
    int bis = 0;  // watches 0..bis-1 hold all rectangles
    constexpr GrWachen() {
        for (GrFenster& f : fenster) f = gr_fenster_leer;
    }
};
extern GrWachen gr_wachen;
// Every watch resting over nothing, with nothing saved, as at program start.
void gr_wachen_zuruecksetzen();
void gr_wachen_treffen(int64_t links, int64_t oben, int64_t rechts, int64_t unten);

// Every operation that may change pixels tells the watches the screen
// rectangle it may change (more is harmless, less is not), before it
// changes any.
inline void gr_gezeichnet(int64_t links, int64_t oben, int64_t rechts, int64_t unten) {
    const GrFenster& a = gr_wachen.alle;
    if (rechts < a.links || links > a.rechts || unten < a.oben || oben > a.unten) return;
    gr_wachen_treffen(links, oben, rechts, unten);
}

// Counts every change of the screen's pixels or mode (gr_version).
extern uint64_t gr_aenderungen;
inline void gr_geaendert() { ++gr_aenderungen; }

// Where drawing may go: the viewport when it clips, else the whole screen.
GrFenster gr_clipfenster();

// The list of operations (grafik_ops.cpp), kept only while gr_ops_an.
extern bool gr_ops_an;
void gr_ops_leeren();
// A new operation, which owns the pixels that gr_punkt paints from now on.
void gr_op_beginnen(const GrOp& op);
// An operation of this kind in the current colour and clip window.
GrOp gr_op_vorlage(GrOp::Art art);
void gr_ops_besitz(int64_t x, int64_t y);
// The list with its owners, taken away (a cleared list stays) and put back,
// for a view that draws in the program's place.
struct GrOpsStand {
    std::vector<GrOp> ops;
    std::vector<uint32_t> besitz;
    std::vector<int32_t> besitzer;
    int32_t aktuell;
    size_t unsichtbar;
};
GrOpsStand gr_ops_nehmen();
void gr_ops_zurueckgeben(GrOpsStand&& stand);
// The operations from now on draw character nr (code) of a text call,
// until gr_text_beenden.
void gr_zeichen_beginnen(int nr, unsigned char code);
void gr_text_beenden();

// besitzen: gr_ops_an, read once by a caller that sets many pixels (a
// store into the framebuffer could change any byte, so the flag would be
// read again after every pixel).
inline void gr_punkt_setzen(const GrFenster& f, int64_t x, int64_t y, int farbe, bool besitzen) {
    if (x >= f.links && x <= f.rechts && y >= f.oben && y <= f.unten) {
        gr_puffer[y][x] = uint8_t(farbe);
        gr_puffer_leer = false;
        if (besitzen) gr_ops_besitz(x, y);
    }
}

inline void gr_punkt(const GrFenster& f, int64_t x, int64_t y, int farbe) {
    gr_punkt_setzen(f, x, y, farbe, gr_ops_an);
}

// True in graphics mode; else the drawing call is dropped with gr_nicht_offen.
bool gr_zeichnen_erlaubt();

// The pixels of the line from (x1, y1) to (x2, y2) where no clipping cuts
// it, in order, each given to punkt(x, y): q(t) by its remainder from t = 0.
// As a line's pixels depend only on the difference of its ends, a list of
// them holds wherever the line lies wholly inside the window.
template <class Punkt>
inline void gr_linie_schritte(int x1, int y1, int x2, int y2, Punkt&& punkt) {
    LinienSchritte(x1, y1, x2, y2, punkt);
}

// A line between two screen points, one pixel wide or, dick, three pixels
// across its main direction; only the part inside f is visited.
void gr_linie_absolut(const GrFenster& f, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool dick,
                      int farbe);

// The texts for a screen reader (grafik_texte.cpp), kept only while
// gr_texte_an.
struct GrText {
    int64_t x0, y0;  // the top left corner of the text's box on the screen
    bool vertikal;
    // Pixels from one character to the next where each is a cell of the
    // bitmap font standing horizontally (a later text can overwrite some of
    // them); 0 for any other text, which only a text at its place replaces.
    int zelle;
    int laenge;
    unsigned char zeichen[gr_text_zeichen];
};
struct GrTexte {
    int anzahl = 0;
    GrText text[gr_texte_anzahl];
};
extern bool gr_texte_an;
extern GrTexte gr_texte_liste;
void gr_text_merken(int64_t x0, int64_t y0, bool vertikal, int zelle, const char* text);
void gr_texte_leeren();
// The list was put back as it was (grafik_sichern.cpp).
void gr_texte_erneuert();

// The glyphs the text is drawn with (grafik_schriften.cpp): the fonts compiled
// in, or in the page what came with the first graphics.
const uint8_t (*gr_acht())[8];
const StrichZeichen* gr_strich();
const int8_t (*gr_strich_punkte())[2];
