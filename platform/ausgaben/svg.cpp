// The vector picture, written as SVG text.
#include "ausgaben/svg.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ausgaben/datei.h"
#include "grafik/grafik.h"
#include "grafik/grafik_ops.h"
#include "konsole/konsole.h"
#include "schriften/schriften.h"
#include "svg_texte.h"

namespace {

#ifdef ZYKLOR_SVG_MODUL
// In the page's picture writer the glyphs are the program's, asked of the
// page: the fonts once, not a copy in each module.
extern "C" __attribute__((import_module("zyklor"), import_name("glyphe8"))) uint8_t SeitenGlyphe8(
    int32_t code, int32_t zeile);
extern "C" __attribute__((import_module("zyklor"), import_name("glyphe16"))) uint8_t SeitenGlyphe16(
    int32_t code, int32_t zeile);
uint8_t Zeile8(unsigned char code, int zeile) {
    return SeitenGlyphe8(code, zeile);
}
uint8_t Zeile16(unsigned char code, int zeile) {
    return SeitenGlyphe16(code, zeile);
}
#else
uint8_t Zeile8(unsigned char code, int zeile) {
    return schrift_8x8[code][zeile];
}
uint8_t Zeile16(unsigned char code, int zeile) {
    return schrift_8x16[code][zeile];
}
#endif

struct Svg {
    std::string text;
    const Farbe* palette;
};

void Anhaengen(Svg* svg, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Anhaengen(Svg* svg, const char* format, ...) {
    char puffer[256];
    va_list argumente;
    va_start(argumente, format);
    const int n = std::vsnprintf(puffer, sizeof puffer, format, argumente);
    va_end(argumente);
    if (n > 0)
        svg->text.append(puffer,
                         static_cast<size_t>(n) < sizeof puffer ? size_t(n) : sizeof puffer - 1);
}

void Farbcode(const Svg& svg, int farbe, char* ziel) {
    const Farbe& f = svg.palette[farbe & 15];
    std::snprintf(ziel, 8, "#%02x%02x%02x", f.r, f.g, f.b);
}

void Kopf(Svg* svg, int breite, int hoehe) {
    char grund[8];
    Farbcode(*svg, 0, grund);
    Anhaengen(svg,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
              "viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n",
              breite, hoehe, breite, hoehe);
    Anhaengen(svg, "<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", breite, hoehe, grund);
}

// One cell of k x k pixels, or a run of them, as a closed sub-path.
void Zelle(Svg* svg, int64_t x, int64_t y, int64_t breite, int64_t hoehe) {
    Anhaengen(svg, "M%lld %lldh%lldv%lldh%lldz", static_cast<long long>(x),
              static_cast<long long>(y), static_cast<long long>(breite),
              static_cast<long long>(hoehe), static_cast<long long>(-breite));
}

// The runs of lit pixels in a glyph row, each from c up to ende (exclusive).
template <class Tun>
void Laeufe(uint8_t bits, Tun tun) {
    for (int c = 0; c < 8;) {
        if (!(bits & (0x80 >> c))) {
            ++c;
            continue;
        }
        int ende = c;
        while (ende < 8 && (bits & (0x80 >> ende))) ++ende;
        tun(c, ende);
        c = ende;
    }
}

// A glyph of the 8 x 8 font: its lit pixels as runs along each glyph row.
void Glyphe(Svg* svg, const GrOp& op) {
    const int64_t k = op.k;
    for (int r = 0; r < 8; ++r)
        Laeufe(Zeile8(static_cast<unsigned char>(op.code), r), [&](int c, int ende) {
            if (!op.vertikal)
                Zelle(svg, op.x1 + c * k, op.y1 + r * k, (ende - c) * k, k);
            else
                Zelle(svg, op.x1 + r * k, op.y1 - (ende * k - 1), k, (ende - c) * k);
        });
}

// A line as the band of pixels it lights: along its main axis from pixel
// to pixel, across it 1 (or 3) pixels about the exact line. Cut to the clip
// window first, so that far-off ends stay in the range of the numbers.
void Linie(Svg* svg, const GrOp& op) {
    const double dx = double(op.x2 - op.x1), dy = double(op.y2 - op.y1);
    const bool x_haupt = std::fabs(dx) >= std::fabs(dy);
    const double n = x_haupt ? dx : dy, steigung = n == 0 ? 0 : (x_haupt ? dy : dx) / n;
    const double lo = x_haupt ? op.clip_links - 2 : op.clip_oben - 2;
    const double hi = x_haupt ? op.clip_rechts + 2 : op.clip_unten + 2;
    const double m1 = double(x_haupt ? op.x1 : op.y1), q1 = double(x_haupt ? op.y1 : op.x1);
    const double richtung = n < 0 ? -1.0 : 1.0;
    double a = m1 - 0.5 * richtung + 0.5, b = m1 + n + 0.5 * richtung + 0.5;
    if (a > b) std::swap(a, b);
    a = std::fmax(a, lo), b = std::fmin(b, hi);
    if (a > b) return;
    const double halb = op.dick ? 1.5 : 0.5;
    // A pixel centre half way between two rows goes the way the line
    // travels (halves round up along it): the band sits a hair that way.
    const double neben = double(x_haupt ? op.y2 - op.y1 : op.x2 - op.x1);
    const double haar = neben < 0 ? -1.0 / 256 : 1.0 / 256;  // a renderer's finest step
    auto Q = [&](double m) { return q1 + 0.5 + (m - m1 - 0.5) * steigung + haar; };
    const double p[4][2] = {{a, Q(a) - halb}, {b, Q(b) - halb}, {b, Q(b) + halb}, {a, Q(a) + halb}};
    char farbe[8];
    Farbcode(*svg, op.farbe, farbe);
    Anhaengen(svg, "<path fill=\"%s\" d=\"", farbe);
    for (int i = 0; i < 4; ++i)
        Anhaengen(svg, "%c%.3f %.3f", i ? 'L' : 'M', x_haupt ? p[i][0] : p[i][1],
                  x_haupt ? p[i][1] : p[i][0]);
    Anhaengen(svg, "z\"/>\n");
}

bool GleicherClip(const GrOp& a, const GrOp& b) {
    return a.clip_links == b.clip_links && a.clip_oben == b.clip_oben &&
           a.clip_rechts == b.clip_rechts && a.clip_unten == b.clip_unten;
}

// The strokes of the title font that join up, as one stroked path.
size_t Striche(Svg* svg, const std::vector<GrOp>& ops, size_t i) {
    char farbe[8];
    Farbcode(*svg, ops[i].farbe, farbe);
    Anhaengen(svg,
              "<path fill=\"none\" stroke=\"%s\" stroke-width=\"1\" stroke-linecap=\"square\" "
              "stroke-linejoin=\"round\" d=\"M%lld.5 %lld.5",
              farbe, static_cast<long long>(ops[i].x1), static_cast<long long>(ops[i].y1));
    size_t j = i;
    for (;;) {
        Anhaengen(svg, "L%lld.5 %lld.5", static_cast<long long>(ops[j].x2),
                  static_cast<long long>(ops[j].y2));
        if (j + 1 >= ops.size()) break;
        const GrOp& weiter = ops[j + 1];
        if (weiter.art != GrOp::strich || weiter.farbe != ops[i].farbe ||
            !GleicherClip(weiter, ops[i]))
            break;
        ++j;
        if (weiter.x1 != ops[j - 1].x2 || weiter.y1 != ops[j - 1].y2)
            Anhaengen(svg, "M%lld.5 %lld.5", static_cast<long long>(weiter.x1),
                      static_cast<long long>(weiter.y1));
    }
    Anhaengen(svg, "\"/>\n");
    return j;
}

// One operation (or a run of strokes); the index of the last one used.
size_t Operation(Svg* svg, const std::vector<GrOp>& ops, size_t i) {
    const GrOp& op = ops[i];
    char farbe[8];
    Farbcode(*svg, op.farbe, farbe);
    switch (op.art) {
        case GrOp::punkt:
            Anhaengen(svg, "<rect x=\"%lld\" y=\"%lld\" width=\"1\" height=\"1\" fill=\"%s\"/>\n",
                      static_cast<long long>(op.x1), static_cast<long long>(op.y1), farbe);
            break;
        case GrOp::linie:
            Linie(svg, op);
            break;
        case GrOp::glyphe:
            Anhaengen(svg, "<path fill=\"%s\" d=\"", farbe);
            Glyphe(svg, op);
            Anhaengen(svg, "\"/>\n");
            break;
        case GrOp::strich:
            return Striche(svg, ops, i);
    }
    return i;
}

// The graphics screen: the operations in order, in groups of one clip window.
void Grafik(Svg* svg, const std::vector<GrOp>& ops) {
    int gruppe = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        const GrOp& op = ops[i];
        if (i == 0 || !GleicherClip(op, ops[i - 1])) {
            if (i > 0) Anhaengen(svg, "</g>\n");
            ++gruppe;
            Anhaengen(svg,
                      "<clipPath id=\"c%d\"><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>"
                      "</clipPath>\n<g clip-path=\"url(#c%d)\">\n",
                      gruppe, op.clip_links, op.clip_oben, op.clip_rechts - op.clip_links + 1,
                      op.clip_unten - op.clip_oben + 1, gruppe);
        }
        i = Operation(svg, ops, i);
        if (i + 1 == ops.size()) Anhaengen(svg, "</g>\n");
    }
}

// The text screen: each cell's glyph of the 8 x 16 font, light grey.
void Text(Svg* svg, const unsigned char* zellen) {
    char farbe[8];
    Farbcode(*svg, 7, farbe);
    Anhaengen(svg, "<path fill=\"%s\" d=\"", farbe);
    for (int zeile = 0; zeile < kon_zeilen; ++zeile)
        for (int spalte = 0; spalte < kon_spalten; ++spalte)
            for (int r = 0; r < 16; ++r)
                Laeufe(Zeile16(zellen[zeile * kon_spalten + spalte], r), [&](int c, int ende) {
                    Zelle(svg, spalte * 8 + c, zeile * 16 + r, ende - c, 1);
                });
    Anhaengen(svg, "\"/>\n");
}

}  // namespace

SvgBild svg_bild() {
    SvgBild bild;
    bild.grafik = gr_grafikmodus();
    bild.breite = gr_breite;
    bild.hoehe = gr_hoehe;
    if (bild.grafik) bild.ops = gr_ops();
    const unsigned char* zellen = kon_zellen();
    bild.zellen.assign(zellen, zellen + kon_zeilen * kon_spalten);
    return bild;
}

std::string svg_text(const SvgBild& bild, const Farbe* palette) {
    Svg svg{std::string(), palette};
    char papier[8];
    Farbcode(svg, 0, papier);
    if (bild.grafik) {
        Kopf(&svg, bild.breite, bild.hoehe);
        svg.text += svg_texte_grafik(bild.ops, papier);
        Grafik(&svg, bild.ops);
    } else if (bild.zellen.size() == size_t(kon_zeilen) * kon_spalten) {
        Kopf(&svg, kon_spalten * 8, kon_zeilen * 16);
        svg.text += svg_texte_textbildschirm(bild.zellen.data(), papier);
        Text(&svg, bild.zellen.data());
    } else {
        return {};
    }
    svg.text += "</svg>\n";
    return svg.text;
}

bool svg_schreiben(const std::string& pfad, const Farbe* palette) {
    return datei_schreiben(pfad, svg_text(svg_bild(), palette));
}

namespace {

// The bytes: four words (graphics or text, width, height, the number of
// operations), the operations as they lie in memory (both modules are
// built by one compiler for one target, so their layout is one), the cells.
constexpr size_t kopf_worte = 4;
// Far beyond any screen, yet every sum of the drawing stays in range.
constexpr int64_t weiteste_koordinate = int64_t{1} << 40;

bool Vernuenftig(const GrOp& op) {
    for (const int64_t k : {op.x1, op.y1, op.x2, op.y2})
        if (k < -weiteste_koordinate || k > weiteste_koordinate) return false;
    return op.art <= GrOp::strich;
}

}  // namespace

std::vector<uint8_t> svg_bild_packen(const SvgBild& bild) {
    const uint32_t kopf[kopf_worte] = {bild.grafik ? 1u : 0u, static_cast<uint32_t>(bild.breite),
                                       static_cast<uint32_t>(bild.hoehe),
                                       static_cast<uint32_t>(bild.ops.size())};
    std::vector<uint8_t> daten(sizeof kopf + bild.ops.size() * sizeof(GrOp) + bild.zellen.size());
    std::memcpy(daten.data(), kopf, sizeof kopf);
    if (!bild.ops.empty())
        std::memcpy(daten.data() + sizeof kopf, bild.ops.data(), bild.ops.size() * sizeof(GrOp));
    if (!bild.zellen.empty())
        std::memcpy(daten.data() + sizeof kopf + bild.ops.size() * sizeof(GrOp), bild.zellen.data(),
                    bild.zellen.size());
    return daten;
}

bool svg_bild_entpacken(const uint8_t* daten, size_t laenge, SvgBild* bild) {
    uint32_t kopf[kopf_worte];
    if (laenge < sizeof kopf) return false;
    std::memcpy(kopf, daten, sizeof kopf);
    const size_t zellen = size_t(kon_zeilen) * kon_spalten;
    if (kopf[0] > 1 || kopf[1] > uint32_t(bild_max_breite) || kopf[2] > uint32_t(bild_max_hoehe) ||
        kopf[3] > (laenge - sizeof kopf) / sizeof(GrOp) ||
        laenge - sizeof kopf - kopf[3] * sizeof(GrOp) != zellen)
        return false;
    bild->grafik = kopf[0] == 1;
    bild->breite = static_cast<int>(kopf[1]);
    bild->hoehe = static_cast<int>(kopf[2]);
    bild->ops.resize(kopf[3]);
    if (kopf[3] > 0) std::memcpy(bild->ops.data(), daten + sizeof kopf, kopf[3] * sizeof(GrOp));
    for (const GrOp& op : bild->ops)
        if (!Vernuenftig(op)) return false;
    const uint8_t* z = daten + sizeof kopf + kopf[3] * sizeof(GrOp);
    bild->zellen.assign(z, z + zellen);
    return true;
}
