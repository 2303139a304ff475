// The drawing actions of the open plot, in world coordinates.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "grafik/grafik.h"
#include "grund/cp437.h"
#include "grund/farben.h"
#include "kurv_intern.h"
#include "plot/kurv.h"

namespace {

constexpr size_t loesch_hoechstens = 70;
constexpr char loeschvorrat[] =
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK
    CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK CP437_BLOCK;
static_assert(sizeof loeschvorrat == loesch_hoechstens + 1);

// Rounded: T(q + 0.5), so every quotient from -1.5 to 0.5 gives 0;
// truncated: T(q). The quotient stays a double until it is known to fit.
bool Spalte(double x, double minx, bool gerundet, int* px) {
    double q = (x - minx) / kurv_zustand().dpx;
    return kurv_abschneiden(gerundet ? q + 0.5 : q, px);
}

// Rows grow downwards: world miny lies on row maxpy.
bool Zeile(double y, double miny, bool gerundet, int* py) {
    const KurvZustand& z = kurv_zustand();
    double q = (y - miny) / z.dpy;
    int t = 0;
    if (!kurv_abschneiden(gerundet ? q + 0.5 : q, &t)) return false;
    *py = z.maxpy - t;
    return *py <= INT16_MAX;
}

bool Innen(int p, int max) { return 0 < p && p < max; }

int16_t Punkt(const KurvAufruf& a, int16_t farbe) {
    const KurvZustand& z = kurv_zustand();
    int px = 0, py = 0;
    if (!Spalte(a.x1, a.minx, true, &px) || !Zeile(a.y1, a.miny, true, &py)) {
        return ergebnis_ausserhalb;
    }
    if (!Innen(px, z.maxpx) || !Innen(py, z.maxpy)) return ergebnis_ausserhalb;
    gr_putpixel(px, py, farbe);
    return ergebnis_ok;
}

// Column 0 counts as inside; the second pixel may fall on the right frame.
int16_t Doppelpunkt(const KurvAufruf& a, int16_t farbe) {
    const KurvZustand& z = kurv_zustand();
    int px = 0, py = 0;
    if (!Spalte(a.x1, a.minx, false, &px) || !Zeile(a.y1, a.miny, true, &py)) {
        return ergebnis_ausserhalb;
    }
    if (!(0 <= px && px < z.maxpx) || !Innen(py, z.maxpy)) return ergebnis_ausserhalb;
    gr_putpixel(px, py, farbe);
    gr_putpixel(px + 1, py, farbe);
    return ergebnis_ok;
}

// Only the top left pixel is tested: the dot may reach the right or bottom frame.
int16_t Dickpunkt(const KurvAufruf& a, int16_t farbe) {
    const KurvZustand& z = kurv_zustand();
    int px = 0, py = 0;
    if (!Spalte(a.x1, a.minx, false, &px) || !Zeile(a.y1, a.miny, false, &py)) {
        return ergebnis_ausserhalb;
    }
    if (!(0 <= px && px < z.maxpx) || !(0 <= py && py < z.maxpy)) return ergebnis_ausserhalb;
    gr_putpixel(px, py, farbe);
    gr_putpixel(px + 1, py, farbe);
    gr_putpixel(px, py + 1, farbe);
    gr_putpixel(px + 1, py + 1, farbe);
    return ergebnis_ok;
}

// q + 0.5 of one line end; recomputed in long double only where the double
// quotient overflowed, so that ends inside keep their exact pixel.
long double LinienKoordinate(double w, double minw, double dpw) {
    double u = (w - minw) / dpw + 0.5;
    if (std::isfinite(u) || !std::isfinite(w) || !std::isfinite(minw)) return u;
    return (static_cast<long double>(w) - minw) / dpw + 0.5L;
}

void LinieGekappt(const KurvAufruf& a) {
    const KurvZustand& z = kurv_zustand();
    kurv_linie_gekappt(LinienKoordinate(a.x1, a.minx, z.dpx), LinienKoordinate(a.y1, a.miny, z.dpy),
                       LinienKoordinate(a.x2, a.minx, z.dpx), LinienKoordinate(a.y2, a.miny, z.dpy));
}

// Drawn in any case, cut by the viewport; the result only tells whether
// both ends lay strictly inside.
int16_t Linie(const KurvAufruf& a) {
    const KurvZustand& z = kurv_zustand();
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    if (!Spalte(a.x1, a.minx, true, &px1) || !Zeile(a.y1, a.miny, true, &py1) ||
        !Spalte(a.x2, a.minx, true, &px2) || !Zeile(a.y2, a.miny, true, &py2)) {
        LinieGekappt(a);
        return ergebnis_ausserhalb;
    }
    gr_line(px1, py1, px2, py2);
    bool innen = Innen(px1, z.maxpx) && Innen(py1, z.maxpy) && Innen(px2, z.maxpx) &&
                 Innen(py2, z.maxpy);
    return innen ? ergebnis_ok : ergebnis_ausserhalb;
}

// The cells of the last texts written at a few points, their characters and
// colours: the readout is rewritten at every step of a run, and mostly only
// its last digits change.
struct TextStelle {
    int px = 0, py = 0;
    int laenge = 0;  // cells known
    uint32_t benutzt = 0;
    unsigned char zeichen[loesch_hoechstens];
    uint8_t farbe[loesch_hoechstens];
    bool gueltig[loesch_hoechstens];  // wholly on the plot area when written
    // The graphics library's watch over the cells known, armed when they
    // were last written: while its stand stays, nothing was drawn on them;
    // else it still has what they showed then.
    uint64_t stand = 0;
    int x0 = 0, y0 = 0;  // on the screen, when last looked at
    int gewacht = 0;     // cells the watch covers from x0, y0
};
constexpr int stellen_anzahl = gr_wachen_anzahl;
constexpr int luecke_hoechstens = 4;
TextStelle text_stellen[stellen_anzahl];
uint32_t text_uhr = 0;
bool text_merken = true;

TextStelle& StelleFuer(int px, int py) {
    TextStelle* alt = &text_stellen[0];
    for (TextStelle& s : text_stellen) {
        if (s.laenge > 0 && s.px == px && s.py == py) return s;
        if (s.benutzt < alt->benutzt) alt = &s;
    }
    alt->px = px;
    alt->py = py;
    alt->laenge = 0;
    gr_wache_leeren(static_cast<int>(alt - text_stellen));
    return *alt;
}

// How many cells of a text at (px, py), left/bottom justified, counted from
// its first, lie wholly inside the plot area and the screen (no clipping
// touches them); *x, *y the screen position of the first.
int Sichtbar(int px, int py, int n, int* x, int* y) {
    const KurvZustand& z = kurv_zustand();
    *x = z.vp_links + px;
    *y = z.vp_oben + py - 7;
    if (px < 0 || py - 7 < 0 || py > z.maxpy || *x < 0 || *y < 0 || *y + 7 >= gr_hoehe) return 0;
    int k = (z.maxpx - px + 1) / 8;
    const int k_schirm = (gr_breite - *x) / 8;
    if (k_schirm < k) k = k_schirm;
    return k < 0 ? 0 : k < n ? k : n;
}

// Cells from..bis-1 of the text: blocks in the background colour, then the
// characters, each as one run.
void Abschnitt(int px, int py, const char* text, int von, int bis, int farbe) {
    char teil[loesch_hoechstens + 1];
    const int n = bis - von;
    memcpy(teil, text + von, n);
    teil[n] = '\0';
    gr_setcolor(farbe);
    gr_outtextxy_zellen(px + 8 * von, py, teil, 0);
}

// One text written at a remembered point: its cells, its watch and what is
// known of them before the writing.
struct TextSchrift {
    TextStelle& stelle;
    int nr;  // the point's watch
    int px, py;
    const char* xytext;
    const unsigned char* text;
    int n;  // characters, at most loesch_hoechstens
    int farbe;
    uint8_t f;         // farbe as the cells remember it
    int x0, y0;        // the first cell on the screen
    int sichtbar;      // cells of the text wholly on the screen
    bool unberuehrt;   // nothing drawn on the known cells since
    int bekannt;       // cells whose remembered state may be trusted
    bool geschrieben;  // a cell was written
};

// Nothing drawn there since: every cell known still shows what it showed.
bool Unberuehrt(const TextStelle& stelle, int nr, int x0, int y0) {
    return stelle.laenge > 0 && gr_wache_stand(nr) == stelle.stand && stelle.x0 == x0 &&
           stelle.y0 == y0;
}

// Cell j has the same character in the same colour, and showed exactly what
// writing it left. (Bitwise: one branch per cell, not four; every index is
// in range.)
bool GleichGemerkt(const TextSchrift& t, int j) {
    const TextStelle& s = t.stelle;
    return (j < t.bekannt) & s.gueltig[j] & (s.zeichen[j] == t.text[j]) & (s.farbe[j] == t.f);
}

// Writes cells von..bis-1. The watch rests meanwhile: this writing is known,
// and saving the cells before it would be wasted.
void ZellenSchreiben(TextSchrift& t, int von, int bis) {
    if (!t.geschrieben) gr_wache_ruhen(t.nr);
    t.geschrieben = true;
    Abschnitt(t.px, t.py, t.xytext, von, bis, t.farbe);
    memcpy(t.stelle.zeichen + von, t.text + von, bis - von);
    memset(t.stelle.farbe + von, t.f, bis - von);
    for (int i = von; i < bis; ++i) t.stelle.gueltig[i] = i < t.sichtbar;
}

// All kept cells show what writing them leaves, so writing one again
// changes nothing: one run from the first cell to change to the last.
void EinLaufSchreiben(TextSchrift& t) {
    int erste = 0, letzte = t.n - 1;
    while (erste < t.n && GleichGemerkt(t, erste)) ++erste;
    while (letzte > erste && GleichGemerkt(t, letzte)) --letzte;
    if (erste < t.n) ZellenSchreiben(t, erste, letzte + 1);
}

// Something was drawn there: the cells that still show what their watch
// saw are kept, the rest written in runs.
void LaeufeSchreiben(TextSchrift& t) {
    bool bleibt[loesch_hoechstens];
    for (int j = 0; j < t.n; ++j)
        bleibt[j] = GleichGemerkt(t, j) && gr_wache_zelle_gleich(t.nr, j, t.x0 + 8 * j, t.y0);
    // A gap of a few cells between two runs is written with them: one call
    // costs more than the cells.
    for (int j = 0, letzte = -1; j < t.n; ++j) {
        if (bleibt[j]) continue;
        if (letzte >= 0 && j - letzte <= luecke_hoechstens)
            for (int i = letzte + 1; i < j; ++i) bleibt[i] = false;
        letzte = j;
    }
    int lauf = -1;  // start of the run of cells to write
    for (int j = 0; j <= t.n; ++j) {
        if (j < t.n && !bleibt[j]) {
            if (lauf < 0) lauf = j;
            continue;
        }
        if (lauf >= 0) ZellenSchreiben(t, lauf, j);
        lauf = -1;
    }
}

// The watch over all cells known, also those beyond this text, armed again
// where the writing or the cells changed.
void WacheErneuern(TextSchrift& t) {
    TextStelle& stelle = t.stelle;
    if (t.n > stelle.laenge) stelle.laenge = t.n;
    int x0 = 0, y0 = 0;
    const int gemerkt = Sichtbar(t.px, t.py, stelle.laenge, &x0, &y0);
    if (t.geschrieben || !t.unberuehrt || gemerkt != stelle.gewacht) {
        gr_wache_setzen(t.nr, x0, y0, x0 + 8 * gemerkt - 1, y0 + 7);
        stelle.gewacht = gemerkt;
    }
    stelle.stand = gr_wache_stand(t.nr);
    stelle.x0 = x0, stelle.y0 = y0;
}

// The text at a point of the cache: only the cells that change are written.
void TextGemerkt(const KurvAufruf& a, int px, int py, int n) {
    TextStelle& stelle = StelleFuer(px, py);
    stelle.benutzt = ++text_uhr;
    const int nr = static_cast<int>(&stelle - text_stellen);
    int x0 = 0, y0 = 0;
    const int sichtbar = Sichtbar(px, py, n, &x0, &y0);
    const bool unberuehrt = Unberuehrt(stelle, nr, x0, y0);
    // Else the cells beyond the new text are no longer known.
    if (!unberuehrt && stelle.laenge > n) stelle.laenge = n;
    int bekannt = stelle.laenge < sichtbar ? stelle.laenge : sichtbar;
    if (!unberuehrt && stelle.gewacht < bekannt) bekannt = stelle.gewacht;
    TextSchrift t{stelle,
                  nr,
                  px,
                  py,
                  a.xytext,
                  reinterpret_cast<const unsigned char*>(a.xytext),
                  n,
                  a.xytextfarbe,
                  static_cast<uint8_t>(a.xytextfarbe & 15),
                  x0,
                  y0,
                  sichtbar,
                  unberuehrt,
                  bekannt,
                  false};
    if (unberuehrt)
        EinLaufSchreiben(t);
    else
        LaeufeSchreiben(t);
    WacheErneuern(t);
    // The colour the full writing leaves set.
    gr_setcolor(farbe_schwarz);
    gr_setcolor(a.xytextfarbe);
}

// The text written whole: blocks over as many cells (at most
// loesch_hoechstens), then the text.
void TextGanz(const KurvAufruf& a, bool da, int px, int py, size_t laenge) {
    if (laenge > loesch_hoechstens) laenge = loesch_hoechstens;
    char loeschtext[loesch_hoechstens + 1];
    memcpy(loeschtext, loeschvorrat, laenge);
    loeschtext[laenge] = '\0';
    gr_setcolor(farbe_schwarz);
    if (da) gr_outtextxy(px, py, loeschtext);
    gr_setcolor(a.xytextfarbe);
    if (da) gr_outtextxy(px, py, a.xytext);
}

// Blocks in the background colour blank exactly the 8 x 8 cells the new
// text takes (left/bottom justified at the point), then the text itself.
// A cell that shows, pixel for pixel, what writing its character in its
// colour left there last time is not written again: writing it would
// change no pixel. The rest is written in runs of neighbouring cells.
int16_t TextAktion(const KurvAufruf& a) {
    int px = 0, py = 0;
    const bool da = Spalte(a.x1, a.minx, true, &px) && Zeile(a.y1, a.miny, true, &py);
    const size_t laenge = strlen(a.xytext);
    if (da && laenge <= loesch_hoechstens && text_merken)
        TextGemerkt(a, px, py, static_cast<int>(laenge));
    else
        TextGanz(a, da, px, py, laenge);
    return ergebnis_ok;
}

}  // namespace

void kurv_text_merken(bool an) {
    text_merken = an;
    for (TextStelle& s : text_stellen) s.laenge = 0;
}

void kurv_texte_zuruecksetzen() {
    for (TextStelle& s : text_stellen) s = TextStelle{};
    text_uhr = 0;
    text_merken = true;
}

bool kurv_abschneiden(double v, int* ziel) {
    if (!(v > INT16_MIN - 1.0 && v < INT16_MAX + 1.0)) return false;
    *ziel = static_cast<int>(v);
    return true;
}

int16_t kurv_aktion(const KurvAufruf& a) {
    gr_setlinestyle(0, 0, a.linienbreite);
    gr_setcolor(a.punktundlinienfarbe);
    // 10 itself stays 10, 21 becomes 11: both no action.
    int aktion = a.aktion > aktion_rahmen ? a.aktion - aktion_rahmen : a.aktion;
    switch (aktion) {
        case aktion_punkt: return Punkt(a, a.punktundlinienfarbe);
        case aktion_doppelpunkt: return Doppelpunkt(a, a.punktundlinienfarbe);
        case aktion_dickpunkt: return Dickpunkt(a, a.punktundlinienfarbe);
        case aktion_linie: return Linie(a);
        case aktion_text: return TextAktion(a);
        default: return ergebnis_unbekannt;
    }
}
