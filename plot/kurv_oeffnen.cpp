// Opening of the plot: graphics on, frame, range labels, title, captions,
// scale and the clipping viewport; and the service's state that it lays
// out, which the actions and the close read.
#include <cstdio>

#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "kurv_intern.h"
#include "plot/kurv.h"
#include "texte/texte.h"

namespace {

KurvZustand zustand{};

// Long enough for "<-- " and any double with the largest digit count.
constexpr int kette_groesse = 100;
constexpr int stellen_hoechstens = 40;

int Stellen(int16_t stellenzahl) {
    if (stellenzahl < 1) return 1;
    return stellenzahl > stellen_hoechstens ? stellen_hoechstens : stellenzahl;
}

// The lower bound with the arrow pointing to the axis's start.
void UntereMarke(char (&kette)[kette_groesse], double wert, int16_t stellenzahl) {
    snprintf(kette, sizeof kette, "<-- %.*g", Stellen(stellenzahl), wert);
}

void ObereMarke(char (&kette)[kette_groesse], double wert, int16_t stellenzahl) {
    snprintf(kette, sizeof kette, "%.*g -->", Stellen(stellenzahl), wert);
}

int16_t Grafikfehler(int errorcode) {
    const Textsatz& t = Texte();
    const char* meldung = gr_grapherrormsg(errorcode);
    if (errorcode == gr_keine_grafik && t.keine_grafikkarte) meldung = t.keine_grafikkarte;
    if (errorcode == gr_schrift_fehlt && t.schrift_fehlt) meldung = t.schrift_fehlt;
    kon_printf("%s", t.grafikfehler);
    kon_printf("%s\n", meldung != nullptr ? meldung : "");
    kon_printf("%s", t.grafik_taste);
    kon_getch();
    return ergebnis_grafikfehler;
}

// Screen bounds of the plot area: the whole screen, or room left for title,
// labels and captions.
void Anordnen(KurvZustand& z, bool gerahmt, int W, int H) {
    z.minpx = static_cast<int16_t>(gerahmt ? 12 : 0);
    z.minpy = static_cast<int16_t>(gerahmt ? 25 : 0);
    z.maxpx = static_cast<int16_t>(W);
    z.maxpy = static_cast<int16_t>(gerahmt ? H - 13 : H);
}

// The x labels start in the library's default text settings (font 0,
// horizontal, left/top); tw is measured in the settings of its own row.
void Bereichsmarken(const KurvAufruf& a, bool gerahmt, int W, int H) {
    char kette[kette_groesse];
    UntereMarke(kette, a.minx, a.stellenzahl);
    gr_outtextxy(gerahmt ? 12 : 10, gerahmt ? H - 8 : H - 9, kette);
    ObereMarke(kette, a.maxx, a.stellenzahl);
    int tw = gr_textwidth(kette);
    gr_outtextxy(gerahmt ? W - tw : W - tw - 9, gerahmt ? H - 8 : H - 10, kette);
    gr_settextstyle(0, gr_vertikal, 1);
    UntereMarke(kette, a.miny, a.stellenzahl);
    tw = gr_textwidth(kette);
    gr_outtextxy(gerahmt ? 8 : 12, gerahmt ? H - 13 - tw : H - tw - 8, kette);
    ObereMarke(kette, a.maxy, a.stellenzahl);
    gr_outtextxy(gerahmt ? 8 : 12, gerahmt ? 25 : 8, kette);
}

// Title and captions centred on the plot area (bounds still screen ones).
void TitelUndAchsen(const KurvAufruf& a, const KurvZustand& z, bool gerahmt, int H) {
    int mitte_x = z.minpx + (z.maxpx - z.minpx) / 2;
    int mitte_y = z.minpy + (z.maxpy - z.minpy) / 2;
    gr_settextstyle(0, gr_horizontal, 1);
    gr_settextjustify(gr_mitte, gr_unten);
    gr_settextstyle(a.titelfont, gr_horizontal, a.titelgroesse);
    gr_outtextxy(mitte_x, gerahmt ? 15 : 22, a.titel);
    gr_settextstyle(0, gr_horizontal, 1);
    gr_settextjustify(gr_mitte, gr_unten);
    gr_outtextxy(mitte_x, gerahmt ? H : H - 2, a.xachsentext);
    gr_settextjustify(gr_links, gr_mitte);
    gr_settextstyle(0, gr_vertikal, 1);
    gr_outtextxy(gerahmt ? 8 : 12, mitte_y, a.yachsentext);
}

// From here on pixel (0, 0) is the frame's top left corner.
void Umbasieren(KurvZustand& z) {
    z.vp_links = z.minpx;
    z.vp_oben = z.minpy;
    z.maxpx = static_cast<int16_t>(z.maxpx - z.minpx);
    z.maxpy = static_cast<int16_t>(z.maxpy - z.minpy);
    z.minpx = 0;
    z.minpy = 0;
    z.grafik_initialisiert = 1;
}

}  // namespace

KurvZustand& kurv_zustand() { return zustand; }

int16_t kurv_oeffnen(const KurvAufruf& a) {
    KurvZustand& z = zustand;
    int gdriver = 0, gmode = 0;
    z.grafik_verlangt = true;
    gr_initgraph(&gdriver, &gmode, "c:.\\");
    int errorcode = gr_graphresult();
    if (errorcode != gr_ok) return Grafikfehler(errorcode);
    gr_cleardevice();
    gr_setlinestyle(0, 0, a.linienbreite);
    const bool gerahmt = a.aktion >= aktion_rahmen;
    const int W = gr_getmaxx(), H = gr_getmaxy();
    Anordnen(z, gerahmt, W, H);
    z.dpx = (a.maxx - a.minx) / static_cast<double>(z.maxpx - z.minpx);
    z.dpy = (a.maxy - a.miny) / static_cast<double>(z.maxpy - z.minpy);
    // A NaN scale is no more positive than a negative one. The screen stays
    // in graphics, cleared, while the service counts itself closed; the close
    // call at the end of the run switches it off.
    if (!(z.dpx > 0.0) || !(z.dpy > 0.0)) return ergebnis_massstab;
    gr_setcolor(a.rahmenfarbe);
    gr_rectangle(z.minpx, z.minpy, z.maxpx, z.maxpy);
    gr_setcolor(a.textfarbe);
    Bereichsmarken(a, gerahmt, W, H);
    TitelUndAchsen(a, z, gerahmt, H);
    gr_settextjustify(gr_links, gr_unten);
    gr_settextstyle(0, gr_horizontal, 1);
    gr_setviewport(z.minpx, z.minpy, z.maxpx, z.maxpy, 1);
    Umbasieren(z);
    return ergebnis_ok;
}
