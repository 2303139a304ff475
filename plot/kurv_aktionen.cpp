// The drawing actions of the open plot, in world coordinates.
#include <cmath>
#include <cstring>

#include "platform/cp437.h"
#include "platform/grafik.h"
#include "plot/kurv.h"
#include "plot/kurv_intern.h"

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

// Blocks in the background colour blank exactly the 8 x 8 cells the new
// text takes (left/bottom justified at the point), then the text itself.
int16_t TextAktion(const KurvAufruf& a) {
    int px = 0, py = 0;
    bool da = Spalte(a.x1, a.minx, true, &px) && Zeile(a.y1, a.miny, true, &py);
    size_t laenge = strlen(a.xytext);
    if (laenge > loesch_hoechstens) laenge = loesch_hoechstens;
    char loeschtext[100];
    memcpy(loeschtext, loeschvorrat, laenge);
    loeschtext[laenge] = '\0';
    gr_setcolor(0);
    if (da) gr_outtextxy(px, py, loeschtext);
    gr_setcolor(a.xytextfarbe);
    if (da) gr_outtextxy(px, py, a.xytext);
    return ergebnis_ok;
}

}  // namespace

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
