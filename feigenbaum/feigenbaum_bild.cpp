// The diagram on the graphics screen: the hits summed into the area's pixels
// and coloured by how many they are against an even spread, the exponent's
// strip, axes and captions in the 8 x 8 font.
#include "feigenbaum/feigenbaum_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "einstellungen/darstellungen.h"
#include "grafik/grafik.h"
#include "grund/cp437.h"
#include "grund/farben.h"

namespace {

constexpr int rahmenfarbe = farbe_gruen;  // the program's frame and text colours
constexpr int textfarbe = farbe_gruen;
constexpr int titelfarbe = farbe_weiss;
constexpr int zeichen = 8;        // font 0: 8 x 8 pixels
constexpr int rand_rechts = 4;    // of the labels left of the area
constexpr int titel_y = 6;
constexpr int achse_y = feigenbaum_bild_oben + feigenbaum_bildhoehe + 5;
constexpr int streifen_text_y = feigenbaum_streifen_oben - 12;
constexpr int legende_y = feigenbaum_streifen_oben + feigenbaum_streifen_hoehe + 10;
constexpr int unterschrift_y = legende_y + 14;
// The strip shows at least this much on each side of zero, and below zero
// at most twice what it shows above (the exponent falls to -inf where the
// orbit is superstable).
constexpr double streifen_mindestens = 0.25;
constexpr double streifen_unten_faktor = 2.0;
// Ramp steps: hits of a pixel against those of an even spread over the
// column's height, in steps of four from a half.
constexpr double stufe_erste = 0.5;
constexpr double stufe_faktor = 4.0;

void Text(int x, int y, int ausrichtung, int farbe, const char* text) {
    gr_setcolor(farbe);
    gr_settextjustify(ausrichtung, gr_oben);
    gr_outtextxy(x, y, text);
}

void Rahmen(int oben, int hoehe) {
    gr_setcolor(rahmenfarbe);
    gr_rectangle(feigenbaum_bild_links - 1, oben - 1, feigenbaum_bild_links + feigenbaum_bildbreite,
                 oben + hoehe);
}

// Cells erster to letzter-1 (of anzahl) that pixel i of pixel_anzahl covers:
// at least one.
void Bereich(int i, int pixel_anzahl, int32_t anzahl, int32_t* erster, int32_t* letzter) {
    *erster = static_cast<int32_t>(int64_t{i} * anzahl / pixel_anzahl);
    *letzter = std::max(*erster + 1,
                        static_cast<int32_t>(int64_t{i + 1} * anzahl / pixel_anzahl));
}

int Stufe(double verhaeltnis) {
    double grenze = stufe_erste;
    for (int s = 0; s < feigenbaum_stufen - 1; ++s, grenze *= stufe_faktor)
        if (verhaeltnis < grenze) return s;
    return feigenbaum_stufen - 1;
}

void Treffer(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    for (int px = 0; px < feigenbaum_bildbreite; ++px) {
        int32_t c0 = 0, c1 = 0;
        Bereich(px, feigenbaum_bildbreite, d.breite, &c0, &c1);
        for (int py = 0; py < feigenbaum_bildhoehe; ++py) {
            int32_t r0 = 0, r1 = 0;
            Bereich(py, feigenbaum_bildhoehe, d.hoehe, &r0, &r1);
            uint64_t summe = 0;
            for (int32_t c = c0; c < c1; ++c)
                for (int32_t r = r0; r < r1; ++r)
                    summe += d.treffer[static_cast<size_t>(c) * d.hoehe + r];
            if (summe == 0) continue;
            const double gleich = double(v.punkte) * (c1 - c0) * (r1 - r0) / d.hoehe;
            gr_putpixel(feigenbaum_bild_links + px, feigenbaum_bild_oben + py,
                        feigenbaum_rampe[Stufe(double(summe) / gleich)]);
        }
    }
}

// The range of the strip: every finite exponent, within the limits above.
void StreifenBereich(const FeigenbaumDiagramm& d, double* unten, double* oben) {
    double hoch = streifen_mindestens, tief = -streifen_mindestens;
    for (double l : d.lyapunov) {
        if (!std::isfinite(l)) continue;
        hoch = std::max(hoch, l);
        tief = std::min(tief, l);
    }
    *oben = hoch;
    *unten = std::max(tief, -streifen_unten_faktor * hoch);
}

// Row of the strip for value l (clamped to it; -inf at the bottom).
int StreifenZeile(double l, double unten, double oben) {
    const double t = (oben - l) / (oben - unten) * (feigenbaum_streifen_hoehe - 1);
    if (!(t > 0)) return 0;
    if (t >= feigenbaum_streifen_hoehe - 1) return feigenbaum_streifen_hoehe - 1;
    return static_cast<int>(std::lround(t));
}

void Streifen(const FeigenbaumDiagramm& d) {
    double unten = 0, oben = 0;
    StreifenBereich(d, &unten, &oben);
    const int null = feigenbaum_streifen_oben + StreifenZeile(0.0, unten, oben);
    for (int px = 0; px < feigenbaum_bildbreite; ++px) {
        // The column under the pixel's middle.
        const int32_t c = std::min<int32_t>(
            d.breite - 1, static_cast<int32_t>((int64_t{2} * px + 1) * d.breite /
                                               (int64_t{2} * feigenbaum_bildbreite)));
        const double l = d.lyapunov[static_cast<size_t>(c)];
        if (std::isnan(l)) continue;
        const int y = feigenbaum_streifen_oben + StreifenZeile(l, unten, oben);
        gr_setcolor(l < 0 ? feigenbaum_farbe_ordnung : feigenbaum_farbe_chaos);
        gr_line(feigenbaum_bild_links + px, null, feigenbaum_bild_links + px, y);
    }
    gr_setcolor(feigenbaum_farbe_null);
    gr_line(feigenbaum_bild_links, null, feigenbaum_bild_links + feigenbaum_bildbreite - 1, null);
    Rahmen(feigenbaum_streifen_oben, feigenbaum_streifen_hoehe);
    char text[40];
    const int x = feigenbaum_bild_links - rand_rechts;
    std::snprintf(text, sizeof text, "%.3g", oben);
    Text(x, feigenbaum_streifen_oben, gr_rechts, textfarbe, text);
    Text(x, null - zeichen / 2, gr_rechts, textfarbe, "0");
    std::snprintf(text, sizeof text, "%.3g", unten);
    Text(x, feigenbaum_streifen_oben + feigenbaum_streifen_hoehe - zeichen, gr_rechts, textfarbe,
         text);
    Text(feigenbaum_bild_links, streifen_text_y, gr_links, textfarbe,
         Texte().fb_lyapunov);
}

const char* MapName(int16_t map_nr) {
    const MapEintrag* eintrag = MapKatalog(map_nr);
    return eintrag ? eintrag->name : "";
}

void Achsen(const FeigenbaumVorgabe& v) {
    Rahmen(feigenbaum_bild_oben, feigenbaum_bildhoehe);
    char text[120];
    const int x = feigenbaum_bild_links - rand_rechts;
    std::snprintf(text, sizeof text, "%.4g", v.ymax);
    Text(x, feigenbaum_bild_oben, gr_rechts, textfarbe, text);
    Text(x, feigenbaum_bild_oben + feigenbaum_bildhoehe / 2 - zeichen / 2, gr_rechts, textfarbe,
         "x_n");
    std::snprintf(text, sizeof text, "%.4g", v.ymin);
    Text(x, feigenbaum_bild_oben + feigenbaum_bildhoehe - zeichen, gr_rechts, textfarbe, text);
    std::snprintf(text, sizeof text, "%.10g", v.von);
    Text(feigenbaum_bild_links, achse_y, gr_links, textfarbe, text);
    std::snprintf(text, sizeof text, "%.10g", v.bis);
    Text(feigenbaum_bild_links + feigenbaum_bildbreite, achse_y, gr_rechts, textfarbe, text);
    const char* name = v.map_nr == map_lorenz ? (v.parameter == 'b' ? "b" : "a") : CP437_MY;
    Text(feigenbaum_bild_links + feigenbaum_bildbreite / 2, achse_y, gr_mitte, textfarbe, name);
}

void Beschriftung(const FeigenbaumVorgabe& v) {
    const Textsatz& t = Texte();
    char text[200];
    const int laenge = std::snprintf(text, sizeof text, t.fb_titel, MapName(v.map_nr));
    // The parameter that stays fixed goes behind the title, as far as it fits.
    const size_t voll = laenge < 0 ? 0 : std::min(static_cast<size_t>(laenge), sizeof text - 1);
    if (v.map_nr == map_lorenz && v.parameter == 'b')
        std::snprintf(text + voll, sizeof text - voll, " (a=%.10g)", v.a);
    else if (v.map_nr == map_lorenz)
        std::snprintf(text + voll, sizeof text - voll, " (b=%.10g)", v.b);
    Text(gr_breite / 2, titel_y, gr_mitte, titelfarbe, text);
    std::snprintf(text, sizeof text, t.fb_legende,
                  v.start, static_cast<long>(v.vorlauf), static_cast<long>(v.punkte),
                  static_cast<long>(v.breite), static_cast<long>(v.hoehe));
    Text(feigenbaum_bild_links, legende_y, gr_links, textfarbe, text);
    Text(feigenbaum_bild_links, unterschrift_y, gr_links, textfarbe,
         t.fb_helligkeit);
}

}  // namespace

bool FeigenbaumZeichnen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    if (gr_graphresult() != gr_ok) return false;
    gr_cleardevice();
    gr_settextstyle(0, gr_horizontal, 1);
    if (!FeigenbaumMoeglich(v.map_nr)) {
        char text[120];
        std::snprintf(text, sizeof text, Texte().fb_kein, MapName(v.map_nr));
        Text(gr_breite / 2, gr_hoehe / 2 - zeichen / 2, gr_mitte, titelfarbe, text);
        return true;
    }
    Treffer(v, d);
    Achsen(v);
    Streifen(d);
    Beschriftung(v);
    return true;
}
