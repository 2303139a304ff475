// Texts: the 8 x 8 bitmap font (0) and the stroked triplex font (1).
//
// Placement around (x, y), w the text's length and h its cell height:
//   horizontal: left -> columns x .. x+w-1, centre -> from x - w/2,
//     right -> ending on x-1; top -> rows y .. y+h-1, centre -> from y - h/2,
//     bottom -> rows y-h+1 .. y.
//   vertical (the horizontal text turned a quarter to the left, reading
//     upwards): top -> rows y .. y+w-1, centre -> from y - w/2, bottom -> ending
//     on row y; left -> columns x-h .. x-1, centre -> from x - h/2, right ->
//     columns x .. x+h-1.
// Font 0 has h = 8 * size. The stroked cell reaches from the top of its
// brackets down to the baseline, so bottom puts the baseline on y and only the
// descenders hang below; its strokes are drawn as one-pixel lines.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "grafik_intern.h"
#include "grund/cp437.h"
#include "schriften/schriften.h"

namespace {

constexpr int font_bitmap = 0, font_triplex = 1;

bool Strich() { return gr_zustand.font == font_triplex; }

// Source units of the stroked font to pixels: 3/10 pixel a unit at size 1,
// rounded with halves up: at size 2 the capitals span 14 rows.
int64_t Skaliert(int einheiten) {
    int64_t zaehler = 2 * int64_t(einheiten) * 3 * gr_zustand.groesse + 10;
    return zaehler >= 0 ? zaehler / 20 : -((-zaehler + 19) / 20);
}

int Zellenhoehe() {
    if (Strich()) return int(Skaliert(strich_grundlinie - strich_oberlinie)) + 1;
    return 8 * gr_zustand.groesse;
}

// Scale of a bitmap glyph that stands in for a glyph the stroked font lacks.
int Ersatzgroesse() {
    int k = Zellenhoehe() / 8;
    return k < 1 ? 1 : k;
}

int64_t Vorschub(unsigned char code) {
    if (!Strich()) return 8 * gr_zustand.groesse;
    const StrichZeichen& z = gr_strich()[code];
    return z.vorhanden ? Skaliert(z.rechts - z.links) : 8 * Ersatzgroesse();
}

int64_t Laenge(const char* text) {
    int64_t laenge = 0;
    for (const char* p = text; *p; ++p) laenge += Vorschub(static_cast<unsigned char>(*p));
    return laenge;
}

void StrichAufzeichnen(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool vertikal) {
    GrOp op = gr_op_vorlage(GrOp::strich);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.vertikal = vertikal;
    gr_op_beginnen(op);
}

// From the text's own coordinates (u along it, v across it from its top) to
// the screen.
struct Textlage {
    GrFenster f;
    bool vertikal;
    int64_t x0, y0, w;  // top left corner of the text's box, and its length
    int farbe;

    int64_t X(int64_t u, int64_t v) const { return vertikal ? x0 + v : x0 + u; }
    int64_t Y(int64_t u, int64_t v) const { return vertikal ? y0 + w - 1 - u : y0 + v; }
    void Punkt(int64_t u, int64_t v) const { gr_punkt(f, X(u, v), Y(u, v), farbe); }
    void Linie(int64_t u1, int64_t v1, int64_t u2, int64_t v2) const {
        if (gr_ops_an) StrichAufzeichnen(X(u1, v1), Y(u1, v1), X(u2, v2), Y(u2, v2), vertikal);
        gr_linie_absolut(f, X(u1, v1), Y(u1, v1), X(u2, v2), Y(u2, v2), false, farbe);
    }
};

Textlage Platzieren(int64_t x, int64_t y, int64_t w, int64_t h) {
    const GrafikZustand& z = gr_zustand;
    Textlage a{gr_clipfenster(), z.richtung == gr_vertikal, 0, 0, w, z.farbe};
    int64_t laengs = z.just_h == gr_links ? 0 : z.just_h == gr_mitte ? w / 2 : w;
    int64_t quer = z.just_v == gr_oben ? 0 : z.just_v == gr_mitte ? h / 2 : h - 1;
    if (!a.vertikal) {
        a.x0 = x - laengs;
        a.y0 = y - quer;
    } else {
        a.x0 = z.just_h == gr_links ? x - h : z.just_h == gr_mitte ? x - h / 2 : x;
        a.y0 = z.just_v == gr_oben ? y : z.just_v == gr_mitte ? y - w / 2 : y - w + 1;
    }
    return a;
}

// The eight pixels of a glyph row: 0xFF where its bit is set, the leftmost
// pixel first (bytes, so that it holds in either byte order).
struct Zeilenmasken {
    uint8_t maske[256][8];
    constexpr Zeilenmasken() : maske() {
        for (int bits = 0; bits < 256; ++bits)
            for (int c = 0; c < 8; ++c) maske[bits][c] = bits & (0x80 >> c) ? 0xFF : 0;
    }
};
constexpr Zeilenmasken zeilenmasken;

void ZeileBesitzen(uint8_t bits, int64_t x, int64_t y) {
    for (int c = 0; c < 8; ++c)
        if (bits & (0x80 >> c)) gr_ops_besitz(x + c, y);
}

// The readout's case, a glyph at size 1 standing horizontally wholly inside
// the clip window: eight pixels of a row at once straight into the
// framebuffer. False when the glyph is not such a one.
bool BitmapZeichenGanz(const Textlage& a, const uint8_t* zeilen, int64_t u0, int64_t v0) {
    const int64_t x = a.x0 + u0, y = a.y0 + v0;
    if (a.vertikal || x < a.f.links || x + 7 > a.f.rechts || y < a.f.oben || y + 7 > a.f.unten)
        return false;
    const uint64_t farbe = uint64_t{0x0101010101010101} * uint8_t(a.farbe);
    for (int r = 0; r < 8; ++r) {
        if (zeilen[r] == 0) continue;
        uint64_t maske, punkte;
        std::memcpy(&maske, zeilenmasken.maske[zeilen[r]], sizeof maske);
        uint8_t* ziel = &gr_puffer[y + r][x];
        std::memcpy(&punkte, ziel, sizeof punkte);
        punkte = (punkte & ~maske) | (farbe & maske);
        std::memcpy(ziel, &punkte, sizeof punkte);
    }
    gr_puffer_leer = false;
    // Apart from the loop above, which stays the plain one.
    if (gr_ops_an)
        for (int r = 0; r < 8; ++r) ZeileBesitzen(zeilen[r], x, y + r);
    return true;
}

// Cells n of a text at size 1 standing horizontally from (x, y), wholly
// inside the clip window, each filled with the block in colour hintergrund
// and then the character in colour farbe: eight pixels of a row at once.
void ZellenGanz(const uint8_t* text, int64_t n, int64_t x, int64_t y, int hintergrund, int farbe) {
    const uint8_t* block = gr_acht()[static_cast<unsigned char>(CP437_BLOCK[0])];
    const uint64_t vorne = uint64_t{0x0101010101010101} * uint8_t(farbe);
    const uint64_t hinten = uint64_t{0x0101010101010101} * uint8_t(hintergrund);
    for (int r = 0; r < 8; ++r) {
        uint64_t b;
        std::memcpy(&b, zeilenmasken.maske[block[r]], sizeof b);
        uint8_t* ziel = &gr_puffer[y + r][x];
        if (b == ~uint64_t{0}) {
            // A full block row: what was there before does not show.
            for (int64_t i = 0; i < n; ++i, ziel += 8) {
                uint64_t g;
                std::memcpy(&g, zeilenmasken.maske[gr_acht()[text[i]][r]], sizeof g);
                const uint64_t punkte = (hinten & ~g) | (vorne & g);
                std::memcpy(ziel, &punkte, sizeof punkte);
            }
            continue;
        }
        for (int64_t i = 0; i < n; ++i, ziel += 8) {
            uint64_t g, punkte;
            std::memcpy(&g, zeilenmasken.maske[gr_acht()[text[i]][r]], sizeof g);
            std::memcpy(&punkte, ziel, sizeof punkte);
            punkte = (punkte & ~(b | g)) | (hinten & b & ~g) | (vorne & g);
            std::memcpy(ziel, &punkte, sizeof punkte);
        }
    }
    gr_puffer_leer = false;
}

void GlypheAufzeichnen(const Textlage& a, unsigned char code, int64_t u0, int64_t v0, int k) {
    GrOp op = gr_op_vorlage(GrOp::glyphe);
    op.vertikal = a.vertikal, op.code = code, op.k = uint8_t(k);
    op.x1 = a.X(u0, v0), op.y1 = a.Y(u0, v0);
    gr_op_beginnen(op);
}

// A bitmap glyph with its top left corner at (u0, v0), each pixel k x k.
void BitmapZeichen(const Textlage& a, unsigned char code, int64_t u0, int64_t v0, int k) {
    const uint8_t* zeilen = gr_acht()[code];
    if (gr_ops_an) GlypheAufzeichnen(a, code, u0, v0, k);
    if (k == 1 && BitmapZeichenGanz(a, zeilen, u0, v0)) return;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (zeilen[r] & (0x80 >> c))
                for (int i = 0; i < k; ++i)
                    for (int j = 0; j < k; ++j) a.Punkt(u0 + c * k + i, v0 + r * k + j);
}

// The pixels of a stroked glyph at one size and direction, as offsets from
// the screen point of its pen (u0, 0), with their bounding box: strokes are
// lines, whose pixels are the same wherever they lie wholly inside the clip
// window. The plot writes its title at every opening; stroke by stroke,
// that cost the fuzzer a tenth of its time.
struct StrichBild {
    bool fertig = false;
    int links = 0, oben = 0, rechts = -1, unten = -1;
    std::vector<std::pair<int16_t, int16_t>> punkte;
};
StrichBild strich_bilder[2][10][256];  // vertical, size - 1, code

const StrichBild& StrichBildFuer(const StrichZeichen& z, unsigned char code, bool vertikal,
                                 int64_t grundzeile) {
    StrichBild& b = strich_bilder[vertikal][gr_zustand.groesse - 1][code];
    if (b.fertig) return b;
    const auto versatz = [&](const int8_t* p) {
        const int u = int(Skaliert(p[0] - z.links));
        const int v = int(grundzeile + Skaliert(p[1] - strich_grundlinie));
        return vertikal ? std::pair<int, int>{v, -u} : std::pair<int, int>{u, v};
    };
    bool abgesetzt = true;
    std::pair<int, int> vor{};
    for (int i = 0; i < z.paare; ++i) {
        const int8_t* p = gr_strich_punkte()[z.anfang + i];
        if (p[0] == strich_absetzen) {
            abgesetzt = true;
            continue;
        }
        const std::pair<int, int> jetzt = versatz(p);
        if (!abgesetzt) {
            gr_linie_schritte(vor.first, vor.second, jetzt.first, jetzt.second, [&](int x, int y) {
                if (b.punkte.empty()) b.links = b.rechts = x, b.oben = b.unten = y;
                b.links = std::min(b.links, x), b.rechts = std::max(b.rechts, x);
                b.oben = std::min(b.oben, y), b.unten = std::max(b.unten, y);
                b.punkte.push_back({int16_t(x), int16_t(y)});
            });
        }
        vor = jetzt, abgesetzt = false;
    }
    b.fertig = true;
    return b;
}

// The glyph's pixels from its list where they all lie inside the clip
// window and no operation list is kept; false when not.
bool StrichBildZeichnen(const Textlage& a, const StrichZeichen& z, unsigned char code, int64_t u0,
                        int64_t grundzeile) {
    if (gr_ops_an) return false;
    const StrichBild& b = StrichBildFuer(z, code, a.vertikal, grundzeile);
    const int64_t x0 = a.X(u0, 0), y0 = a.Y(u0, 0);
    if (x0 + b.links < a.f.links || x0 + b.rechts > a.f.rechts || y0 + b.oben < a.f.oben ||
        y0 + b.unten > a.f.unten)
        return false;
    const uint8_t farbe = uint8_t(a.farbe);
    for (const auto& [x, y] : b.punkte) gr_puffer[y0 + y][x0 + x] = farbe;
    if (!b.punkte.empty()) gr_puffer_leer = false;
    return true;
}

// A stroked glyph whose pen stands at u0; the baseline is the cell's last row.
void StrichZeichnen(const Textlage& a, const StrichZeichen& z, unsigned char code, int64_t u0,
                    int64_t grundzeile) {
    if (StrichBildZeichnen(a, z, code, u0, grundzeile)) return;
    bool abgesetzt = true;
    int64_t u_vor = 0, v_vor = 0;
    for (int i = 0; i < z.paare; ++i) {
        const int8_t* p = gr_strich_punkte()[z.anfang + i];
        if (p[0] == strich_absetzen) {
            abgesetzt = true;
            continue;
        }
        int64_t u = u0 + Skaliert(p[0] - z.links);
        int64_t v = grundzeile + Skaliert(p[1] - strich_grundlinie);
        if (!abgesetzt) a.Linie(u_vor, v_vor, u, v);
        u_vor = u, v_vor = v, abgesetzt = false;
    }
}

void ZeichenZeichnen(const Textlage& a, unsigned char code, int64_t u0, int h) {
    if (!Strich()) {
        BitmapZeichen(a, code, u0, 0, gr_zustand.groesse);
    } else if (gr_strich()[code].vorhanden) {
        StrichZeichnen(a, gr_strich()[code], code, u0, h - 1);
    } else {
        // Rows 0..6 of the bitmap glyph stand on the baseline, row 7 below it.
        int k = Ersatzgroesse();
        BitmapZeichen(a, code, u0, h - 7 * k, k);
    }
}

}  // namespace

void gr_settextstyle(int font, int richtung, int groesse) {
    GrafikZustand& z = gr_zustand;
    if (font != font_bitmap && font != font_triplex) {
        font = font_bitmap;
        groesse = 1;
        z.fehler = gr_schrift_fehlt;
    }
    z.font = font;
    z.richtung = richtung == gr_vertikal ? gr_vertikal : gr_horizontal;
    z.groesse = groesse < 1 ? 1 : groesse > 10 ? 10 : groesse;
}

void gr_settextjustify(int horizontal, int vertikal) {
    if (horizontal < gr_links || horizontal > gr_rechts || vertikal < gr_unten ||
        vertikal > gr_oben) {
        gr_zustand.fehler = gr_ungueltig;
        return;
    }
    gr_zustand.just_h = horizontal;
    gr_zustand.just_v = vertikal;
}

int gr_textwidth(const char* text) {
    if (!text) return 0;
    int64_t laenge = Laenge(text);
    return laenge > INT_MAX ? INT_MAX : int(laenge);
}

void gr_outtextxy(int x, int y, const char* text) {
    if (!gr_zeichnen_erlaubt() || !text || !*text) return;
    int h = Zellenhoehe();
    Textlage a = Platzieren(int64_t(x) + gr_zustand.vp_links, int64_t(y) + gr_zustand.vp_oben,
                             Laenge(text), h);
    if (gr_texte_an)
        gr_text_merken(a.x0, a.y0, a.vertikal, Strich() || a.vertikal ? 0 : 8 * gr_zustand.groesse,
                       text);
    // Whatever the font and direction: all of the clip window.
    gr_gezeichnet(a.f.links, a.f.oben, a.f.rechts, a.f.unten);
    int64_t u = 0;
    int nr = 0;
    for (const char* p = text; *p; ++p, ++nr) {
        unsigned char code = static_cast<unsigned char>(*p);
        if (gr_ops_an) gr_zeichen_beginnen(nr, code);
        ZeichenZeichnen(a, code, u, h);
        u += Vorschub(code);
    }
    if (gr_ops_an) gr_text_beenden();
    gr_geaendert();
}

void gr_outtextxy_zellen(int x, int y, const char* text, int hintergrund) {
    const int farbe = gr_zustand.farbe;
    const GrafikZustand& z = gr_zustand;
    // The operations for --svg come from the two passes.
    if (text && *text && gr_zustand.an && !gr_ops_an && !Strich() && z.groesse == 1 &&
        z.richtung == gr_horizontal) {
        const int64_t n = int64_t(std::strlen(text));
        Textlage a = Platzieren(int64_t(x) + z.vp_links, int64_t(y) + z.vp_oben, 8 * n, 8);
        if (a.x0 >= a.f.links && a.x0 + 8 * n - 1 <= a.f.rechts && a.y0 >= a.f.oben &&
            a.y0 + 7 <= a.f.unten) {
            gr_gezeichnet(a.x0, a.y0, a.x0 + 8 * n - 1, a.y0 + 7);
            if (gr_texte_an) gr_text_merken(a.x0, a.y0, false, 8, text);
            ZellenGanz(reinterpret_cast<const uint8_t*>(text), n, a.x0, a.y0, hintergrund & 15,
                       farbe);
            gr_geaendert();
            return;
        }
    }
    const size_t n = text ? std::strlen(text) : 0;
    std::vector<char> bloecke(n + 1, CP437_BLOCK[0]);
    bloecke[n] = '\0';
    gr_setcolor(hintergrund);
    gr_outtextxy(x, y, bloecke.data());
    gr_setcolor(farbe);
    gr_outtextxy(x, y, text);
}
