// The diagram on the graphics screen: the hits summed into the area's pixels
// and coloured by how many they are against an even spread, the exponent's
// strip, axes and captions in the 8 x 8 font.
#include "feigenbaum/feigenbaum_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "einstellungen/darstellungen.h"
#include "grafik/grafik.h"
#include "grund/cp437.h"
#include "grund/farben.h"

namespace {

constexpr int rahmenfarbe = farbe_gruen;  // the program's frame and text colours
constexpr int textfarbe = farbe_gruen;
constexpr int titelfarbe = farbe_weiss;
constexpr int zeichen = 8;        // font 0: 8 x 8 pixels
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
// Also the lowest exponent (-inf where the orbit is superstable).
void StreifenBereich(const FeigenbaumDiagramm& d, double* unten, double* oben, double* tiefster) {
    double hoch = streifen_mindestens, tief = -streifen_mindestens;
    *tiefster = INFINITY;
    for (double l : d.lyapunov) {
        if (!std::isnan(l)) *tiefster = std::min(*tiefster, l);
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

// The ticks of the three axes and the strip's range, found once.
struct Teilung {
    FeigenbaumStriche spalten, zeilen, lambda;
    double unten, oben, tiefster;
};

// The column under the pixel's middle.
int32_t MittlereSpalte(const FeigenbaumDiagramm& d, int px) {
    return std::min<int32_t>(d.breite - 1,
                             static_cast<int32_t>((int64_t{2} * px + 1) * d.breite /
                                                  (int64_t{2} * feigenbaum_bildbreite)));
}

// Pixel (from 0) of value w in a range drawn over anzahl pixels, the first
// pixel at `anfang`, the last at `ende`; w lies within the range.
int Stelle(double w, double anfang, double ende, int anzahl) {
    const double t = (w - anfang) / (ende - anfang) * (anzahl - 1);
    if (!(t > 0)) return 0;
    if (t >= anzahl - 1) return anzahl - 1;
    return static_cast<int>(std::lround(t));
}

int TextBreite(const char* text) {
    return static_cast<int>(std::strlen(text)) * zeichen;
}

// The parameter axis' ticks: as many as 8 whose texts stand apart, fewer
// when the texts are long.
FeigenbaumStriche ParameterStriche(const FeigenbaumVorgabe& v) {
    FeigenbaumStriche striche;
    for (int hoechstens = feigenbaum_striche_hoechstens; hoechstens >= 2; --hoechstens) {
        striche = FeigenbaumTeilen(v.von, v.bis, hoechstens);
        if (striche.anzahl < 2) break;
        int breiteste = 0;
        for (int i = 0; i < striche.anzahl; ++i)
            breiteste = std::max(breiteste, TextBreite(striche.strich[i].text));
        const double abstand = (striche.strich[1].wert - striche.strich[0].wert) / (v.bis - v.von) *
                               (feigenbaum_bildbreite - 1);
        if (breiteste + zeichen <= abstand) return striche;
    }
    if (striche.anzahl >= 2) return striche;
    // A single parameter, or a range too narrow for round ticks: its ends
    // (one, when they are the same).
    striche.anzahl = 2;
    striche.strich[0].wert = v.von;
    striche.strich[1].wert = v.bis;
    for (int i = 0; i < 2; ++i)
        std::snprintf(striche.strich[i].text, sizeof striche.strich[i].text, "%.10g",
                      striche.strich[i].wert);
    return striche;
}

int ParameterSpalte(const FeigenbaumVorgabe& v, double w) {
    return feigenbaum_bild_links + Stelle(w, v.von, v.bis, feigenbaum_bildbreite);
}

int WertZeile(const FeigenbaumVorgabe& v, double w) {
    return feigenbaum_bild_oben + Stelle(w, v.ymax, v.ymin, feigenbaum_bildhoehe);
}

// The grid at the ticks, before the hits and bars, which cover it: lines
// across the area at the parameter's and the value's ticks, across the
// strip at the parameter's and the exponent's.
void Gitter(const FeigenbaumVorgabe& v, const Teilung& t) {
    const FeigenbaumStriche& spalten = t.spalten;
    const int rechts = feigenbaum_bild_links + feigenbaum_bildbreite - 1;
    const int streifen_unten = feigenbaum_streifen_oben + feigenbaum_streifen_hoehe - 1;
    gr_setcolor(feigenbaum_farbe_gitter);
    for (int i = 0; i < spalten.anzahl; ++i) {
        const int x = ParameterSpalte(v, spalten.strich[i].wert);
        gr_line(x, feigenbaum_bild_oben, x, feigenbaum_bild_oben + feigenbaum_bildhoehe - 1);
        gr_line(x, feigenbaum_streifen_oben, x, streifen_unten);
    }
    for (int i = 0; i < t.zeilen.anzahl; ++i) {
        const int y = WertZeile(v, t.zeilen.strich[i].wert);
        gr_line(feigenbaum_bild_links, y, rechts, y);
    }
    for (int i = 0; i < t.lambda.anzahl; ++i) {
        const int y =
            feigenbaum_streifen_oben + StreifenZeile(t.lambda.strich[i].wert, t.unten, t.oben);
        gr_line(feigenbaum_bild_links, y, rechts, y);
    }
}

// A tick left of the frame at row y and its text beside it, centred on it.
void LinkerStrich(int y, const char* text) {
    const int x = feigenbaum_bild_links - 1;
    gr_setcolor(feigenbaum_farbe_strich);
    gr_line(x - feigenbaum_strich, y, x - 1, y);
    Text(x - feigenbaum_strich - 1, y - zeichen / 2, gr_rechts, textfarbe, text);
}

void Streifen(const FeigenbaumDiagramm& d, const Teilung& t) {
    const double unten = t.unten, oben = t.oben;
    const int null = feigenbaum_streifen_oben + StreifenZeile(0.0, unten, oben);
    for (int px = 0; px < feigenbaum_bildbreite; ++px) {
        const double l = d.lyapunov[static_cast<size_t>(MittlereSpalte(d, px))];
        if (std::isnan(l)) continue;
        const int x = feigenbaum_bild_links + px;
        const int y = feigenbaum_streifen_oben + StreifenZeile(l, unten, oben);
        gr_setcolor(l < 0 ? feigenbaum_farbe_ordnung : feigenbaum_farbe_chaos);
        gr_line(x, null, x, y);
    }
    gr_setcolor(feigenbaum_farbe_null);
    gr_line(feigenbaum_bild_links, null, feigenbaum_bild_links + feigenbaum_bildbreite - 1, null);
    Rahmen(feigenbaum_streifen_oben, feigenbaum_streifen_hoehe);
    for (int i = 0; i < t.lambda.anzahl; ++i)
        LinkerStrich(feigenbaum_streifen_oben + StreifenZeile(t.lambda.strich[i].wert, unten, oben),
                     t.lambda.strich[i].text);
    Text(feigenbaum_bild_links, streifen_text_y, gr_links, textfarbe, Texte().fb_lyapunov);
    if (t.tiefster < unten) {
        // The bars below are cut off: the lowest named.
        char text[80];
        std::snprintf(text, sizeof text, Texte().fb_minimum, t.tiefster);
        Text(feigenbaum_bild_links + feigenbaum_bildbreite, streifen_text_y, gr_rechts, textfarbe,
             text);
    }
}

const char* MapName(int16_t map_nr) {
    const MapEintrag* eintrag = MapKatalog(map_nr);
    return eintrag ? eintrag->name : "";
}

void Achsen(const FeigenbaumVorgabe& v, const Teilung& t) {
    const FeigenbaumStriche& spalten = t.spalten;
    Rahmen(feigenbaum_bild_oben, feigenbaum_bildhoehe);
    const int rand = feigenbaum_bild_links - 1 - feigenbaum_strich - 1;  // right of the left texts
    // (A value window too narrow for round ticks has none: the title tells x.)
    for (int i = 0; i < t.zeilen.anzahl; ++i)
        LinkerStrich(WertZeile(v, t.zeilen.strich[i].wert), t.zeilen.strich[i].text);
    Text(rand, titel_y, gr_rechts, textfarbe, "x_n");
    int erster_links = feigenbaum_bild_links;  // where the parameter's texts begin
    const int unter = feigenbaum_bild_oben + feigenbaum_bildhoehe;  // the frame's bottom line
    int frei = 0;  // the first pixel that a next text may take
    for (int i = 0; i < spalten.anzahl; ++i) {
        const FeigenbaumStrich& s = spalten.strich[i];
        const int x = ParameterSpalte(v, s.wert);
        gr_setcolor(feigenbaum_farbe_strich);
        gr_line(x, unter + 1, x, unter + feigenbaum_strich);
        const int breite = TextBreite(s.text);
        const int links = std::clamp(x - breite / 2, 0, gr_breite - breite);
        if (links < frei) continue;  // it would run into the one before
        Text(links, achse_y, gr_links, textfarbe, s.text);
        frei = links + breite + zeichen;
        if (i == 0) erster_links = links;
    }
    // The parameter's name at the start of the row of its numbers.
    const char* name = v.map_nr == map_lorenz ? (v.parameter == 'b' ? "b" : "a") : CP437_MY;
    Text(std::min(rand, erster_links - zeichen), achse_y, gr_rechts, textfarbe, name);
}

// The shades from rare to often, at the right end of the caption's line,
// each a full block of the font.
void Rampe(int y) {
    const Textsatz& t = Texte();
    int x = feigenbaum_bild_links + feigenbaum_bildbreite - TextBreite(t.fb_oft);
    Text(x, y, gr_links, textfarbe, t.fb_oft);
    x -= zeichen;
    for (int s = feigenbaum_stufen - 1; s >= 0; --s) {
        x -= zeichen + 2;
        Text(x, y, gr_links, feigenbaum_rampe[s], CP437_BLOCK);
    }
    Text(x - zeichen, y, gr_rechts, textfarbe, t.fb_selten);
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
    Rampe(unterschrift_y);
}

// 10^n for n >= 0 (exact up to 10^22).
double Zehnhoch(int n) {
    double z = 1;
    for (int i = 0; i < n; ++i) z *= 10;
    return z;
}

// The steps' powers of ten stay within the doubles' normal numbers; the
// ticks' multiples of the step within the whole numbers a double holds.
constexpr int zehner_hoechstens = 300;
constexpr double ganz_hoechstens = 9007199254740992.0;  // 2^53

// A step of faktor * 10^zehner; its tick k is the double nearest the
// decimal (one rounding: k * faktor is a whole number a double holds).
struct Schritt {
    int faktor;
    int zehner;
    double zehn;  // 10^|zehner|
    double Wert(double k) const { return zehner >= 0 ? k * faktor * zehn : k * faktor / zehn; }
};

// The decimal exponent of w > 0, exactly: from its 17 digits, d.(16)e+XX.
int Zehnerstelle(double w) {
    char text[40];
    std::snprintf(text, sizeof text, "%.16e", w);
    int zehner = 0;
    for (const char* z = text + 20; *z >= '0' && *z <= '9'; ++z) zehner = zehner * 10 + (*z - '0');
    return text[19] == '-' ? -zehner : zehner;
}

}  // namespace

FeigenbaumStriche FeigenbaumTeilen(double von, double bis, int hoechstens) {
    FeigenbaumStriche striche;
    hoechstens = std::min(hoechstens, feigenbaum_striche_hoechstens);
    const double tief = std::min(von, bis), hoch = std::max(von, bis);
    const double weite = hoch - tief;
    if (hoechstens < 1 || !std::isfinite(weite) || !(weite > 0)) return striche;
    // From a decade below the step that would give hoechstens ticks.
    const int grob = Zehnerstelle(weite / hoechstens);
    if (std::abs(grob) > zehner_hoechstens) return striche;
    static constexpr int faktoren[] = {1, 2, 5};
    // The steps in turn, 1, 2, 5, 10, 20 ... times 10^(grob - 1).
    const int erster = std::max(grob - 1, -zehner_hoechstens);
    for (int stufe = 0; erster + stufe / 3 <= zehner_hoechstens; ++stufe) {
        const int zehner = erster + stufe / 3;
        const Schritt schritt{faktoren[stufe % 3], zehner, Zehnhoch(std::abs(zehner))};
        // The multiples from one below to one above the range, for the
        // quotients' rounding.
        const double k0 = std::floor(tief / schritt.Wert(1)) - 1;
        const double k1 = std::ceil(hoch / schritt.Wert(1)) + 1;
        if (!(std::fabs(k0 * schritt.faktor) < ganz_hoechstens &&
              std::fabs(k1 * schritt.faktor) < ganz_hoechstens))
            return striche;  // the doubles cannot tell such ticks apart
        if (k1 - k0 > hoechstens + 2) continue;
        int n = 0;
        for (double k = k0; k <= k1 && n <= hoechstens; ++k) {
            const double wert = schritt.Wert(k);
            if (wert < tief || wert > hoch || (n > 0 && !(wert > striche.strich[n - 1].wert)))
                continue;
            if (n < hoechstens) striche.strich[n].wert = wert == 0 ? 0.0 : wert;
            ++n;
        }
        if (n > hoechstens) continue;
        // As many digits as the step needs at the largest tick; whole
        // numbers below a million in full.
        const double groesster =
            n > 0 ? std::max(-striche.strich[0].wert, striche.strich[n - 1].wert) : 0.0;
        int stellen = 1;
        if (groesster > 0) {
            const int oben = Zehnerstelle(groesster);
            stellen = oben - zehner + 1;
            if (oben >= 0 && oben < 6) stellen = std::max(stellen, oben + 1);
            stellen = std::clamp(stellen, 1, 17);
        }
        for (int i = 0; i < n; ++i) {
            FeigenbaumStrich& st = striche.strich[i];
            std::snprintf(st.text, sizeof st.text, "%.*g", stellen, st.wert);
        }
        striche.anzahl = n;
        return striche;
    }
    return striche;
}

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
    Teilung t;
    t.spalten = ParameterStriche(v);
    t.zeilen = FeigenbaumTeilen(v.ymin, v.ymax, feigenbaum_striche_hoechstens);
    StreifenBereich(d, &t.unten, &t.oben, &t.tiefster);
    t.lambda = FeigenbaumTeilen(t.unten, t.oben, feigenbaum_striche_streifen);
    if (v.gitter) Gitter(v, t);
    Treffer(v, d);
    Achsen(v, t);
    Streifen(d, t);
    Beschriftung(v);
    return true;
}
