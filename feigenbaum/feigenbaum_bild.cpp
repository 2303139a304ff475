// The diagram as a picture: the hits summed into the area's pixels and
// coloured by how many they are against an even spread, the exponent's
// strip, axes and captions in the 8 x 8 font, laid out for any size; the
// marked parameter's cobweb and the cascade's marks beside. On the graphics
// screen it is the picture at 640 x 480.
#include "feigenbaum/feigenbaum_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "einstellungen/darstellungen.h"
#include "bild_masse.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "grafik/grafik.h"
#include "grund/cp437.h"
#include "grund/farben.h"
#include "grund/linie.h"
#include "schriften/schriften.h"
#include "texte/texte.h"

namespace {

#ifdef ZYKLOR_FEIGENBAUM_MODUL
// In the page's module the glyphs are those the page fetched for the
// graphics (schriften.bin): the same 8 x 8 font, not a copy of its own.
extern "C" __attribute__((import_module("zyklor"), import_name("glyphe"))) uint8_t SeitenGlyphe(
    int32_t code, int32_t zeile);
uint8_t GlyphenZeile(unsigned char code, int zeile) {
    return SeitenGlyphe(code, zeile);
}
#else
uint8_t GlyphenZeile(unsigned char code, int zeile) {
    return schrift_8x8[code][zeile];
}
#endif

constexpr int rahmenfarbe = farbe_gruen;  // the program's frame and text colours
constexpr int textfarbe = farbe_gruen;
constexpr int titelfarbe = farbe_weiss;
// The strip shows at least this much on each side of zero, and below zero
// at most twice what it shows above (the exponent falls to -inf where the
// orbit is superstable).
constexpr double streifen_mindestens = 0.25;
constexpr double streifen_unten_faktor = 2.0;
// Ramp steps: hits of a pixel against those of an even spread over the
// column's height, in steps of four from a half.
constexpr double stufe_erste = 0.5;
constexpr double stufe_faktor = 4.0;
// The marked parameter: its line, the cobweb's graph, diagonal and orbit,
// the boxes' frame; the lit column; the cascade's marks.
constexpr int farbe_marke = farbe_gelb;
constexpr int farbe_graph = farbe_hellgruen;
constexpr int farbe_diagonale = farbe_hellgrau;
constexpr int farbe_bahn = farbe_gelb;
constexpr int farbe_kasten = farbe_gruen;
constexpr int farbe_hell = farbe_magenta;
constexpr int farbe_kaskade = farbe_hellmagenta;
// The cobweb's last steps.
constexpr int32_t bahn_schritte = 48;
constexpr int32_t kaskade_strich = 5;   // a mark's length above the frame, at mass 1

// The picture while it is put together.
struct Maler {
    const FeigenbaumLage& lage;
    VektorBild bild;

    void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int farbe,
               VektorKante clip = {}) {
        VektorElement e;
        e.art = VektorElement::linie;
        e.farbe = uint8_t(farbe);
        e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
        e.clip = clip;
        bild.elemente.push_back(std::move(e));
    }
    // The rectangle's outline, edges included (as the screen's rectangle).
    void Umriss(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int farbe) {
        Linie(links, oben, rechts, oben, farbe);
        Linie(rechts, oben, rechts, unten, farbe);
        Linie(rechts, unten, links, unten, farbe);
        Linie(links, unten, links, oben, farbe);
    }
    void Flaeche(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int farbe) {
        VektorElement e;
        e.art = VektorElement::flaeche;
        e.farbe = uint8_t(farbe);
        e.x1 = links, e.y1 = oben, e.x2 = rechts, e.y2 = unten;
        bild.elemente.push_back(std::move(e));
    }
    // A text placed as the screen places it: left from x, centred on x
    // (from x - w/2) or ending on x - 1; its top on y.
    void Text(int32_t x, int32_t y, int ausrichtung, int farbe, const char* text) {
        const int32_t w = static_cast<int32_t>(std::strlen(text)) * lage.zeichen;
        VektorElement e;
        e.art = VektorElement::text;
        e.farbe = uint8_t(farbe);
        e.x1 = ausrichtung == gr_links ? x : ausrichtung == gr_mitte ? x - w / 2 : x - w;
        e.y1 = y;
        e.mass = lage.mass;
        e.inhalt = text;
        bild.elemente.push_back(std::move(e));
    }
};

int32_t TextBreite(const FeigenbaumLage& lage, const char* text) {
    return static_cast<int32_t>(std::strlen(text)) * lage.zeichen;
}

void Rahmen(Maler* m, int32_t oben, int32_t hoehe) {
    const FeigenbaumLage& l = m->lage;
    m->Umriss(l.bild_links - 1, oben - 1, l.bild_links + l.bild_breite, oben + hoehe, rahmenfarbe);
}

// Cells erster to letzter-1 (of anzahl) that pixel i of pixel_anzahl covers:
// at least one.
void Bereich(int32_t i, int32_t pixel_anzahl, int32_t anzahl, int32_t* erster, int32_t* letzter) {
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

// The hits as a block of the area's pixels, 0 where none. The cells of a
// pixel column are summed row by row down the column (both ranges only
// grow), so each cell is read about once.
void Treffer(Maler* m, const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    const FeigenbaumLage& l = m->lage;
    VektorElement e;
    e.art = VektorElement::block;
    e.x1 = l.bild_links, e.y1 = l.bild_oben;
    e.breite = l.bild_breite, e.hoehe = l.bild_hoehe;
    e.punkte_idx.assign(static_cast<size_t>(e.breite) * e.hoehe, 0);
    std::vector<uint64_t> zeile(static_cast<size_t>(d.hoehe));
    for (int32_t px = 0; px < l.bild_breite && d.breite > 0 && d.hoehe > 0; ++px) {
        int32_t c0 = 0, c1 = 0;
        Bereich(px, l.bild_breite, d.breite, &c0, &c1);
        // The column's cells summed over its pixel's columns.
        const uint32_t* erste = d.treffer.data() + static_cast<size_t>(c0) * d.hoehe;
        if (c1 - c0 == 1) {
            for (int32_t r = 0; r < d.hoehe; ++r) zeile[r] = erste[r];
        } else {
            std::fill(zeile.begin(), zeile.end(), 0);
            for (int32_t c = c0; c < c1; ++c) {
                const uint32_t* spalte = d.treffer.data() + static_cast<size_t>(c) * d.hoehe;
                for (int32_t r = 0; r < d.hoehe; ++r) zeile[r] += spalte[r];
            }
        }
        for (int32_t py = 0; py < l.bild_hoehe; ++py) {
            int32_t r0 = 0, r1 = 0;
            Bereich(py, l.bild_hoehe, d.hoehe, &r0, &r1);
            uint64_t summe = 0;
            for (int32_t r = r0; r < r1; ++r) summe += zeile[r];
            if (summe == 0) continue;
            const double gleich = double(v.punkte) * (c1 - c0) * (r1 - r0) / d.hoehe;
            e.punkte_idx[static_cast<size_t>(py) * e.breite + px] =
                uint8_t(feigenbaum_rampe[Stufe(double(summe) / gleich)]);
        }
    }
    m->bild.elemente.push_back(std::move(e));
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
int32_t StreifenZeile(const FeigenbaumLage& lage, double l, double unten, double oben) {
    const int32_t hoehe = lage.streifen_hoehe;
    const double t = (oben - l) / (oben - unten) * (hoehe - 1);
    if (!(t > 0)) return 0;
    if (t >= hoehe - 1) return hoehe - 1;
    return static_cast<int32_t>(std::lround(t));
}

// The ticks of the three axes and the strip's range, found once.
struct Teilung {
    FeigenbaumStriche spalten, zeilen, lambda;
    double unten, oben, tiefster;
};

// The column under the pixel's middle.
int32_t MittlereSpalte(const FeigenbaumLage& lage, const FeigenbaumDiagramm& d, int32_t px) {
    return std::min<int32_t>(d.breite - 1,
                             static_cast<int32_t>((int64_t{2} * px + 1) * d.breite /
                                                  (int64_t{2} * lage.bild_breite)));
}

// Pixel (from 0) of value w in a range drawn over anzahl pixels, the first
// pixel at `anfang`, the last at `ende`; w lies within the range (else it
// is clamped to it).
int32_t Stelle(double w, double anfang, double ende, int32_t anzahl) {
    const double t = (w - anfang) / (ende - anfang) * (anzahl - 1);
    if (!(t > 0)) return 0;
    if (t >= anzahl - 1) return anzahl - 1;
    return static_cast<int32_t>(std::lround(t));
}

// The parameter axis' ticks: as many as 8 whose texts stand apart, fewer
// when the texts are long.
FeigenbaumStriche ParameterStriche(const FeigenbaumLage& lage, const FeigenbaumVorgabe& v) {
    FeigenbaumStriche striche;
    for (int hoechstens = feigenbaum_striche_hoechstens; hoechstens >= 2; --hoechstens) {
        striche = FeigenbaumTeilen(v.von, v.bis, hoechstens);
        if (striche.anzahl < 2) break;
        int32_t breiteste = 0;
        for (int i = 0; i < striche.anzahl; ++i)
            breiteste = std::max(breiteste, TextBreite(lage, striche.strich[i].text));
        const double abstand = (striche.strich[1].wert - striche.strich[0].wert) / (v.bis - v.von) *
                               (lage.bild_breite - 1);
        if (breiteste + lage.zeichen <= abstand) return striche;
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

int32_t ParameterSpalte(const FeigenbaumLage& lage, const FeigenbaumVorgabe& v, double w) {
    return lage.bild_links + Stelle(w, v.von, v.bis, lage.bild_breite);
}

int32_t WertZeile(const FeigenbaumLage& lage, const FeigenbaumVorgabe& v, double w) {
    return lage.bild_oben + Stelle(w, v.ymax, v.ymin, lage.bild_hoehe);
}

// The grid at the ticks, before the hits and bars, which cover it: lines
// across the area at the parameter's and the value's ticks, across the
// strip at the parameter's and the exponent's.
void Gitter(Maler* m, const FeigenbaumVorgabe& v, const Teilung& t) {
    const FeigenbaumLage& l = m->lage;
    const FeigenbaumStriche& spalten = t.spalten;
    const int32_t rechts = l.bild_links + l.bild_breite - 1;
    const int32_t streifen_unten = l.streifen_oben + l.streifen_hoehe - 1;
    for (int i = 0; i < spalten.anzahl; ++i) {
        const int32_t x = ParameterSpalte(l, v, spalten.strich[i].wert);
        m->Linie(x, l.bild_oben, x, l.bild_oben + l.bild_hoehe - 1, feigenbaum_farbe_gitter);
        m->Linie(x, l.streifen_oben, x, streifen_unten, feigenbaum_farbe_gitter);
    }
    for (int i = 0; i < t.zeilen.anzahl; ++i) {
        const int32_t y = WertZeile(l, v, t.zeilen.strich[i].wert);
        m->Linie(l.bild_links, y, rechts, y, feigenbaum_farbe_gitter);
    }
    for (int i = 0; i < t.lambda.anzahl; ++i) {
        const int32_t y =
            l.streifen_oben + StreifenZeile(l, t.lambda.strich[i].wert, t.unten, t.oben);
        m->Linie(l.bild_links, y, rechts, y, feigenbaum_farbe_gitter);
    }
}

// A tick left of the frame at row y and its text beside it, centred on it.
void LinkerStrich(Maler* m, int32_t y, const char* text) {
    const FeigenbaumLage& l = m->lage;
    const int32_t x = l.bild_links - 1;
    m->Linie(x - l.strich, y, x - 1, y, feigenbaum_farbe_strich);
    m->Text(x - l.strich - 1, y - l.zeichen / 2, gr_rechts, textfarbe, text);
}

void Streifen(Maler* m, const FeigenbaumDiagramm& d, const Teilung& t) {
    const FeigenbaumLage& l = m->lage;
    const double unten = t.unten, oben = t.oben;
    const int32_t null = StreifenZeile(l, 0.0, unten, oben);
    VektorElement e;
    e.art = VektorElement::block;
    e.x1 = l.bild_links, e.y1 = l.streifen_oben;
    e.breite = l.bild_breite, e.hoehe = l.streifen_hoehe;
    e.punkte_idx.assign(static_cast<size_t>(e.breite) * e.hoehe, 0);
    for (int32_t px = 0; px < l.bild_breite && d.breite > 0; ++px) {
        const double wert = d.lyapunov[static_cast<size_t>(MittlereSpalte(l, d, px))];
        if (std::isnan(wert)) continue;
        const int32_t y = StreifenZeile(l, wert, unten, oben);
        const uint8_t farbe =
            uint8_t(wert < 0 ? feigenbaum_farbe_ordnung : feigenbaum_farbe_chaos);
        for (int32_t r = std::min(null, y); r <= std::max(null, y); ++r)
            e.punkte_idx[static_cast<size_t>(r) * e.breite + px] = farbe;
    }
    m->bild.elemente.push_back(std::move(e));
    m->Linie(l.bild_links, l.streifen_oben + null, l.bild_links + l.bild_breite - 1,
             l.streifen_oben + null, feigenbaum_farbe_null);
    Rahmen(m, l.streifen_oben, l.streifen_hoehe);
    for (int i = 0; i < t.lambda.anzahl; ++i)
        LinkerStrich(m, l.streifen_oben + StreifenZeile(l, t.lambda.strich[i].wert, unten, oben),
                     t.lambda.strich[i].text);
    m->Text(l.bild_links, l.streifen_text_y, gr_links, textfarbe, Texte().fb_lyapunov);
    if (t.tiefster < unten) {
        // The bars below are cut off: the lowest named.
        char text[80];
        std::snprintf(text, sizeof text, Texte().fb_minimum, t.tiefster);
        m->Text(l.bild_links + l.bild_breite, l.streifen_text_y, gr_rechts, textfarbe, text);
    }
}

const char* MapName(int16_t map_nr) {
    const MapEintrag* eintrag = MapKatalog(map_nr);
    return eintrag ? eintrag->name : "";
}

const char* ParameterName(const FeigenbaumVorgabe& v) {
    return v.map_nr == map_lorenz ? (v.parameter == 'b' ? "b" : "a") : CP437_MY;
}

void Achsen(Maler* m, const FeigenbaumVorgabe& v, const Teilung& t) {
    const FeigenbaumLage& l = m->lage;
    const FeigenbaumStriche& spalten = t.spalten;
    Rahmen(m, l.bild_oben, l.bild_hoehe);
    const int32_t rand = l.bild_links - 1 - l.strich - 1;  // right of the left texts
    // (A value window too narrow for round ticks has none: the title tells x.)
    for (int i = 0; i < t.zeilen.anzahl; ++i)
        LinkerStrich(m, WertZeile(l, v, t.zeilen.strich[i].wert), t.zeilen.strich[i].text);
    m->Text(rand, l.titel_y, gr_rechts, textfarbe, "x_n");
    int32_t erster_links = l.bild_links;  // where the parameter's texts begin
    const int32_t unter = l.bild_oben + l.bild_hoehe;  // the frame's bottom line
    int32_t frei = 0;  // the first pixel that a next text may take
    for (int i = 0; i < spalten.anzahl; ++i) {
        const FeigenbaumStrich& s = spalten.strich[i];
        const int32_t x = ParameterSpalte(l, v, s.wert);
        m->Linie(x, unter + 1, x, unter + l.strich, feigenbaum_farbe_strich);
        const int32_t breite = TextBreite(l, s.text);
        const int32_t links = std::clamp(x - breite / 2, 0, l.breite - breite);
        if (links < frei) continue;  // it would run into the one before
        m->Text(links, l.achse_y, gr_links, textfarbe, s.text);
        frei = links + breite + l.zeichen;
        if (i == 0) erster_links = links;
    }
    // The parameter's name at the start of the row of its numbers.
    m->Text(std::min(rand, erster_links - l.zeichen), l.achse_y, gr_rechts, textfarbe,
            ParameterName(v));
}

// The shades from rare to often, at the right end of the caption's line,
// each a full block of the font.
void Rampe(Maler* m, int32_t y) {
    const FeigenbaumLage& l = m->lage;
    const Textsatz& t = Texte();
    int32_t x = l.bild_links + l.bild_breite - TextBreite(l, t.fb_oft);
    m->Text(x, y, gr_links, textfarbe, t.fb_oft);
    x -= l.zeichen;
    for (int s = feigenbaum_stufen - 1; s >= 0; --s) {
        x -= l.zeichen + 2 * l.mass;
        m->Text(x, y, gr_links, feigenbaum_rampe[s], CP437_BLOCK);
    }
    m->Text(x - l.zeichen, y, gr_rechts, textfarbe, t.fb_selten);
}

void Beschriftung(Maler* m, const FeigenbaumVorgabe& v) {
    const FeigenbaumLage& l = m->lage;
    const Textsatz& t = Texte();
    char text[200];
    const int laenge = std::snprintf(text, sizeof text, t.fb_titel, MapName(v.map_nr));
    // The parameter that stays fixed goes behind the title, as far as it fits.
    const size_t voll = laenge < 0 ? 0 : std::min(static_cast<size_t>(laenge), sizeof text - 1);
    if (v.map_nr == map_lorenz && v.parameter == 'b')
        std::snprintf(text + voll, sizeof text - voll, " (a=%.10g)", v.a);
    else if (v.map_nr == map_lorenz)
        std::snprintf(text + voll, sizeof text - voll, " (b=%.10g)", v.b);
    m->Text(l.breite / 2, l.titel_y, gr_mitte, titelfarbe, text);
    std::snprintf(text, sizeof text, t.fb_legende, v.start, static_cast<long>(v.vorlauf),
                  static_cast<long>(v.punkte), static_cast<long>(v.breite),
                  static_cast<long>(v.hoehe));
    m->Text(l.bild_links, l.legende_y, gr_links, textfarbe, text);
    m->Text(l.bild_links, l.unterschrift_y, gr_links, textfarbe, t.fb_helligkeit);
    Rampe(m, l.unterschrift_y);
}

// A box in the corner of the area that hides the fewest hits: the four
// corners in turn (top left first), leaving out one that would cover the
// column x_frei or meet the box belegt, unless every one does.
VektorKante Ecke(const FeigenbaumLage& l, const VektorElement& treffer, int32_t breite,
                 int32_t hoehe, int32_t x_frei, const VektorKante& belegt) {
    breite = std::min(breite, l.bild_breite);
    hoehe = std::min(hoehe, l.bild_hoehe);
    VektorKante beste;
    int64_t wenigste = -1;
    bool beste_frei = false;
    for (int ecke = 0; ecke < 4; ++ecke) {
        VektorKante k;
        k.links = ecke % 2 == 0 ? l.bild_links : l.bild_links + l.bild_breite - breite;
        k.oben = ecke < 2 ? l.bild_oben : l.bild_oben + l.bild_hoehe - hoehe;
        k.rechts = k.links + breite - 1;
        k.unten = k.oben + hoehe - 1;
        const bool trifft_belegt = belegt.rechts >= belegt.links && k.links <= belegt.rechts &&
                                   belegt.links <= k.rechts && k.oben <= belegt.unten &&
                                   belegt.oben <= k.unten;
        const bool frei = !trifft_belegt && (x_frei < k.links || x_frei > k.rechts);
        int64_t gesetzt = 0;
        for (int32_t y = k.oben; y <= k.unten; ++y) {
            const uint8_t* zeile = treffer.punkte_idx.data() +
                                   static_cast<size_t>(y - treffer.y1) * treffer.breite;
            for (int32_t x = k.links; x <= k.rechts; ++x) gesetzt += zeile[x - treffer.x1] != 0;
        }
        if (wenigste < 0 || (frei && !beste_frei) || (frei == beste_frei && gesetzt < wenigste)) {
            beste = k;
            wenigste = gesetzt;
            beste_frei = frei;
        }
    }
    return beste;
}

// A box: cleared, framed.
void Kasten(Maler* m, const VektorKante& k) {
    m->Flaeche(k.links, k.oben, k.rechts, k.unten, farbe_schwarz);
    m->Umriss(k.links, k.oben, k.rechts, k.unten, farbe_kasten);
}

// The pixel of a value in n pixels from anfang (at 0) to ende (at n - 1),
// not clamped but kept within a few boxes of it, for lines that the clip
// cuts.
int32_t Ort(double w, double anfang, double ende, int32_t n) {
    const double t = (w - anfang) / (ende - anfang) * (n - 1);
    const double grenze = 4.0 * n + 4;
    if (std::isnan(t)) return -static_cast<int32_t>(grenze);
    return static_cast<int32_t>(std::lround(std::clamp(t, -grenze, grenze)));
}

// The text of the period found.
std::string PeriodeText(const FeigenbaumPunkt& p) {
    const Textsatz& t = Texte();
    char text[80];
    if (p.periode > 0)
        std::snprintf(text, sizeof text, t.fb_periode, static_cast<int>(p.periode));
    else if (p.periode == feigenbaum_periode_divergiert)
        std::snprintf(text, sizeof text, "%s", t.fb_divergiert);
    else if (p.lyapunov > 0)
        std::snprintf(text, sizeof text, "%s", t.fb_chaotisch);
    else
        std::snprintf(text, sizeof text, t.fb_keine_periode,
                      static_cast<int>(feigenbaum_periode_hoechstens));
    return text;
}

// The marked parameter's box: the cobweb of f over the value window (both
// axes ymin..ymax) with the diagonal and the orbit's last steps, and under
// it the readout.
void Einsatz(Maler* m, const FeigenbaumVorgabe& v, const VektorKante& k, datentyp marke) {
    const FeigenbaumLage& l = m->lage;
    const int32_t rand = kasten_rand * l.mass;
    Kasten(m, k);
    const int32_t text_hoehe = einsatz_zeilen * zeilen_abstand * l.mass;
    const int32_t s = std::max<int32_t>(
        2, std::min(k.rechts - k.links + 1 - 2 * rand, k.unten - k.oben + 1 - 3 * rand - text_hoehe));
    VektorKante feld;
    feld.links = k.links + (k.rechts - k.links + 1 - s) / 2;
    feld.oben = k.oben + rand;
    feld.rechts = feld.links + s - 1;
    feld.unten = feld.oben + s - 1;
    const auto X = [&](double x) { return feld.links + Ort(x, v.ymin, v.ymax, s); };
    const auto Y = [&](double y) { return feld.oben + Ort(y, v.ymax, v.ymin, s); };
    m->Umriss(feld.links, feld.oben, feld.rechts, feld.unten, farbe_dunkelgrau);
    m->Linie(feld.links, feld.unten, feld.rechts, feld.oben, farbe_diagonale, feld);
    datentyp a = v.a, b = v.b;
    if (v.map_nr == map_lorenz && v.parameter == 'b')
        b = marke;
    else
        a = marke;
    // The graph, one sample a pixel; broken where f has no finite value.
    VektorElement graph;
    graph.art = VektorElement::polylinie;
    graph.farbe = uint8_t(farbe_graph);
    graph.clip = feld;
    const auto GraphAbschliessen = [&]() {
        if (graph.punkte.size() >= 4) {
            m->bild.elemente.push_back(std::move(graph));
            graph.punkte = std::vector<int32_t>();
        }
        graph.punkte.clear();
    };
    for (int32_t i = 0; i < s; ++i) {
        const datentyp x = v.ymin + (v.ymax - v.ymin) * (static_cast<double>(i) / (s - 1));
        const datentyp y = Fkt(v.map_nr, a, b, x);
        if (!std::isfinite(y)) {
            GraphAbschliessen();
            continue;
        }
        graph.punkte.push_back(feld.links + i);
        graph.punkte.push_back(Y(y));
    }
    GraphAbschliessen();
    const FeigenbaumPunkt punkt = FeigenbaumPunktRechnen(v, marke, bahn_schritte + 1);
    // The cobweb: from (x_i, x_i) up or down to (x_i, x_(i+1)), across to
    // (x_(i+1), x_(i+1)).
    VektorElement bahn;
    bahn.art = VektorElement::polylinie;
    bahn.farbe = uint8_t(farbe_bahn);
    bahn.clip = feld;
    for (size_t i = 0; i + 1 < punkt.bahn.size(); ++i) {
        const datentyp x = punkt.bahn[i], y = punkt.bahn[i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) break;
        if (bahn.punkte.empty()) {
            bahn.punkte.push_back(X(x));
            bahn.punkte.push_back(Y(x));
        }
        for (const int32_t ort : {X(x), Y(y), X(y), Y(y)}) bahn.punkte.push_back(ort);
    }
    if (!bahn.punkte.empty()) m->bild.elemente.push_back(std::move(bahn));
    // The readout.
    char text[80];
    int32_t y = feld.unten + 1 + rand;
    std::snprintf(text, sizeof text, "%s=%.10g", ParameterName(v), marke);
    m->Text(k.links + rand, y, gr_links, titelfarbe, text);
    y += zeilen_abstand * l.mass;
    m->Text(k.links + rand, y, gr_links, titelfarbe, PeriodeText(punkt).c_str());
    y += zeilen_abstand * l.mass;
    std::snprintf(text, sizeof text, Texte().fb_exponent, punkt.lyapunov);
    m->Text(k.links + rand, y, gr_links, titelfarbe, text);
}

// The cascade's table: n, R_n and delta_n a row.
constexpr int32_t kaskade_zeichen = 27;
void KaskadeTabelle(Maler* m, const std::vector<Bifurkation>& zeilen, const VektorKante& k) {
    const FeigenbaumLage& l = m->lage;
    const int32_t rand = kasten_rand * l.mass;
    Kasten(m, k);
    int32_t y = k.oben + rand;
    m->Text(k.links + rand, y, gr_links, titelfarbe, " n  R_n             delta_n");
    for (const Bifurkation& b : zeilen) {
        y += zeilen_abstand * l.mass;
        char text[80];
        if (b.mit_delta)
            std::snprintf(text, sizeof text, "%2d  %-16.13g%.7g", static_cast<int>(b.n), b.parameter,
                          b.delta);
        else
            std::snprintf(text, sizeof text, "%2d  %.13g", static_cast<int>(b.n), b.parameter);
        m->Text(k.links + rand, y, gr_links, textfarbe, text);
    }
}

// A short line above the frame at the parameter's column.
void ObenMarke(Maler* m, const FeigenbaumVorgabe& v, double wert, int farbe) {
    const FeigenbaumLage& l = m->lage;
    const int32_t x = ParameterSpalte(l, v, wert);
    m->Linie(x, l.bild_oben - 2, x, l.bild_oben - 1 - kaskade_strich * l.mass, farbe);
}

// A column of the area and the strip lit under the hits.
void Spalte(Maler* m, int32_t x, int farbe) {
    const FeigenbaumLage& l = m->lage;
    m->Linie(x, l.bild_oben, x, l.bild_oben + l.bild_hoehe - 1, farbe);
    m->Linie(x, l.streifen_oben, x, l.streifen_oben + l.streifen_hoehe - 1, farbe);
}

bool ImBereich(const FeigenbaumVorgabe& v, double wert) {
    return wert >= v.von && wert <= v.bis;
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


VektorBild FeigenbaumVektorbild(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d_ein,
                                const FeigenbaumZusatz& zusatz, const FeigenbaumLage& lage) {
    Maler m{lage, {}};
    m.bild.breite = lage.breite;
    m.bild.hoehe = lage.hoehe;
    if (!FeigenbaumMoeglich(v.map_nr)) {
        char text[120];
        std::snprintf(text, sizeof text, Texte().fb_kein, MapName(v.map_nr));
        m.Text(lage.breite / 2, lage.hoehe / 2 - lage.zeichen / 2, gr_mitte, titelfarbe, text);
        return std::move(m.bild);
    }
    // A diagram whose parts do not fit together is drawn as none.
    FeigenbaumDiagramm leer;
    const bool gueltig =
        d_ein.breite > 0 && d_ein.hoehe > 0 &&
        d_ein.treffer.size() == static_cast<size_t>(d_ein.breite) * d_ein.hoehe &&
        d_ein.lyapunov.size() == static_cast<size_t>(d_ein.breite);
    const FeigenbaumDiagramm& d = gueltig ? d_ein : leer;
    Teilung t;
    t.spalten = ParameterStriche(lage, v);
    t.zeilen = FeigenbaumTeilen(v.ymin, v.ymax, feigenbaum_striche_hoechstens);
    StreifenBereich(d, &t.unten, &t.oben, &t.tiefster);
    t.lambda = FeigenbaumTeilen(t.unten, t.oben, feigenbaum_striche_streifen);
    if (v.gitter) Gitter(&m, v, t);
    if (zusatz.spalte_hell >= 0 && zusatz.spalte_hell < d.breite)
        Spalte(&m,
               lage.bild_links + static_cast<int32_t>((int64_t{2} * zusatz.spalte_hell + 1) *
                                                      lage.bild_breite / (int64_t{2} * d.breite)),
               farbe_hell);
    const bool markiert = zusatz.markiert && ImBereich(v, zusatz.marke);
    const int32_t x_marke = markiert ? ParameterSpalte(lage, v, zusatz.marke) : -1;
    if (markiert) Spalte(&m, x_marke, farbe_marke);
    const size_t treffer = m.bild.elemente.size();
    Treffer(&m, v, d);
    Achsen(&m, v, t);
    Streifen(&m, d, t);
    Beschriftung(&m, v);
    std::vector<Bifurkation> kaskade;
    for (const Bifurkation& b : zusatz.bifurkationen)
        if (ImBereich(v, b.parameter)) kaskade.push_back(b);
    for (const Bifurkation& b : kaskade) ObenMarke(&m, v, b.parameter, farbe_kaskade);
    if (markiert) ObenMarke(&m, v, zusatz.marke, farbe_marke);
    // The boxes where they hide the least, the cobweb's first.
    VektorKante einsatz, tabelle;
    if (markiert)
        einsatz = Ecke(lage, m.bild.elemente[treffer], lage.einsatz_breite, lage.einsatz_hoehe,
                       x_marke, VektorKante{});
    if (!kaskade.empty()) {
        const int32_t rand = kasten_rand * lage.mass;
        const int32_t zeilen = static_cast<int32_t>(kaskade.size());
        tabelle = Ecke(lage, m.bild.elemente[treffer], kaskade_zeichen * lage.zeichen + 2 * rand,
                       2 * rand + zeilen * zeilen_abstand * lage.mass + lage.zeichen, x_marke,
                       einsatz);
        KaskadeTabelle(&m, kaskade, tabelle);
    }
    if (markiert) Einsatz(&m, v, einsatz, zusatz.marke);
    return std::move(m.bild);
}

void VektorbildMalen(const VektorBild& bild, FeigenbaumRaster* raster) {
    const int32_t breite = std::max<int32_t>(bild.breite, 0), hoehe = std::max<int32_t>(bild.hoehe, 0);
    raster->breite = breite;
    raster->hoehe = hoehe;
    raster->pixel.assign(static_cast<size_t>(breite) * hoehe, 0);
    uint8_t* p = raster->pixel.data();
    for (const VektorElement& e : bild.elemente) {
        // The element's clip on the picture.
        int64_t links = 0, oben = 0, rechts = breite - 1, unten = hoehe - 1;
        if (e.clip.rechts >= e.clip.links && e.clip.unten >= e.clip.oben) {
            links = std::max<int64_t>(links, e.clip.links);
            oben = std::max<int64_t>(oben, e.clip.oben);
            rechts = std::min<int64_t>(rechts, e.clip.rechts);
            unten = std::min<int64_t>(unten, e.clip.unten);
        }
        const uint8_t farbe = e.farbe & 15;
        const auto Punkt = [&](int64_t x, int64_t y) {
            if (x >= links && x <= rechts && y >= oben && y <= unten)
                p[static_cast<size_t>(y) * breite + static_cast<size_t>(x)] = farbe;
        };
        switch (e.art) {
            case VektorElement::block: {
                if (e.breite <= 0 || e.hoehe <= 0 ||
                    e.punkte_idx.size() != static_cast<size_t>(e.breite) * e.hoehe)
                    break;
                const int64_t x0 = std::max<int64_t>(links, e.x1);
                const int64_t x1 = std::min<int64_t>(rechts, int64_t{e.x1} + e.breite - 1);
                for (int64_t y = std::max<int64_t>(oben, e.y1);
                     y <= std::min<int64_t>(unten, int64_t{e.y1} + e.hoehe - 1); ++y) {
                    const uint8_t* quelle =
                        e.punkte_idx.data() + static_cast<size_t>(y - e.y1) * e.breite;
                    uint8_t* ziel = p + static_cast<size_t>(y) * breite;
                    for (int64_t x = x0; x <= x1; ++x)
                        if (const uint8_t q = quelle[x - e.x1]) ziel[x] = q & 15;
                }
                break;
            }
            case VektorElement::flaeche:
                for (int64_t y = std::max<int64_t>(oben, std::min(e.y1, e.y2));
                     y <= std::min<int64_t>(unten, std::max(e.y1, e.y2)); ++y)
                    for (int64_t x = std::max<int64_t>(links, std::min(e.x1, e.x2));
                         x <= std::min<int64_t>(rechts, std::max(e.x1, e.x2)); ++x)
                        p[static_cast<size_t>(y) * breite + static_cast<size_t>(x)] = farbe;
                break;
            case VektorElement::linie:
                LinienSchritte(e.x1, e.y1, e.x2, e.y2, Punkt);
                break;
            case VektorElement::polylinie:
                for (size_t i = 0; i + 3 < e.punkte.size(); i += 2)
                    LinienSchritte(e.punkte[i], e.punkte[i + 1], e.punkte[i + 2], e.punkte[i + 3],
                                   Punkt);
                break;
            case VektorElement::text: {
                const int64_t k = std::max<int32_t>(1, e.mass);
                int64_t x = e.x1;
                for (unsigned char code : e.inhalt) {
                    for (int r = 0; r < 8; ++r)
                        for (int c = 0; c < 8; ++c)
                            if (GlyphenZeile(code, r) & (0x80 >> c))
                                for (int64_t j = 0; j < k; ++j)
                                    for (int64_t i = 0; i < k; ++i)
                                        Punkt(x + c * k + i, int64_t{e.y1} + r * k + j);
                    x += 8 * k;
                }
                break;
            }
        }
    }
}

void FeigenbaumMalen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d,
                     const FeigenbaumZusatz& zusatz, const FeigenbaumLage& lage,
                     FeigenbaumRaster* raster) {
    VektorbildMalen(FeigenbaumVektorbild(v, d, zusatz, lage), raster);
}
