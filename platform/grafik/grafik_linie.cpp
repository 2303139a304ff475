// Lines and rectangles.
//
// A line steps along its main axis, t = 0 .. n; the other coordinate moves by
// q(t) = floor((2 t d + n) / 2n), t d / n rounded with halves up. That closed
// form lets the clipping compute the visible range of t exactly and start
// there, so a clipped line lights the same pixels as the unclipped one, and
// coordinates anywhere in the int range cost only the visible part.
#include "grafik_intern.h"

namespace {

using Gross = __int128;  // 2 t d reaches 2^66 for lines across the whole int range

Gross AbDiv(Gross a, Gross b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0
Gross AufDiv(Gross a, Gross b) { return -AbDiv(-a, b); }

struct Bereich {
    Gross von, bis;  // empty when von > bis
};

Bereich Schnitt(Bereich a, Bereich b) {
    return {a.von > b.von ? a.von : b.von, a.bis < b.bis ? a.bis : b.bis};
}

// The t where anfang + schritt * t lies in [lo, hi], schritt +1 or -1.
Bereich HauptBereich(int64_t anfang, int schritt, int64_t lo, int64_t hi) {
    if (schritt > 0) return {Gross(lo) - anfang, Gross(hi) - anfang};
    return {Gross(anfang) - hi, Gross(anfang) - lo};
}

// The t where q(t) lies in [qa, qb].
Bereich NebenBereich(int64_t n, int64_t d, Gross qa, Gross qb) {
    if (d == 0) return qa <= 0 && qb >= 0 ? Bereich{0, n} : Bereich{1, 0};
    Gross zwei_n = Gross(2) * n, zwei_d = Gross(2) * d;
    return {AufDiv(zwei_n * qa - n, zwei_d), AbDiv(zwei_n * (qb + 1) - n - 1, zwei_d)};
}

struct Achse {
    int64_t anfang;
    int schritt;
    int64_t lo, hi;  // the window along this axis
};

// q-range of the window on the minor axis, widened by rand pixels.
Bereich QFenster(const Achse& a, int rand) {
    if (a.schritt > 0) return {Gross(a.lo) - rand - a.anfang, Gross(a.hi) + rand - a.anfang};
    return {Gross(a.anfang) - a.hi - rand, Gross(a.anfang) - a.lo + rand};
}

// Plots one step: the pixel, and for thick lines its neighbours across.
// besitzen is a constant, so that the loop without the operation list is
// the plain one.
template <bool besitzen>
void Setzen(const GrFenster& f, bool x_haupt, int64_t haupt, int64_t neben, bool dick, int farbe) {
    for (int k = dick ? -1 : 0; k <= (dick ? 1 : 0); ++k) {
        if (x_haupt) gr_punkt_setzen(f, haupt, neben + k, farbe, besitzen);
        else gr_punkt_setzen(f, neben + k, haupt, farbe, besitzen);
    }
}

struct Lauf {
    Gross von, bis;
    int64_t haupt_anfang, neben_anfang;
    int haupt_schritt, neben_schritt;
    int64_t qt, rest, zwei_n, zwei_d;
};

template <bool besitzen>
void Laufen(const GrFenster& f, Lauf l, bool x_haupt, bool dick, int farbe) {
    for (Gross i = l.von; i <= l.bis; ++i) {
        int64_t hpos = l.haupt_anfang + l.haupt_schritt * int64_t(i);
        Setzen<besitzen>(f, x_haupt, hpos, l.neben_anfang + l.neben_schritt * l.qt, dick, farbe);
        l.rest += l.zwei_d;
        if (l.rest >= l.zwei_n) l.rest -= l.zwei_n, ++l.qt;
    }
}

// A line whose pixels, thick ones included, all lie inside the window:
// the same steps as Laufen from t = 0, in screen-sized integers and
// without a test per pixel. Most lines of a plot, and every stroke of its
// title, are short and wholly inside.
void Innen(int x1, int y1, int x2, int y2, bool dick, uint8_t farbe) {
    const int dx = x2 - x1, dy = y2 - y1;
    // A thick line's neighbours, across its main direction.
    const int quer = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy) ? gr_breite : 1;
    if (dick) {
        gr_linie_schritte(x1, y1, x2, y2, [&](int x, int y) {
            uint8_t* p = &gr_puffer[y][x];
            p[-quer] = p[0] = p[quer] = farbe;
        });
    } else {
        gr_linie_schritte(x1, y1, x2, y2, [&](int x, int y) { gr_puffer[y][x] = farbe; });
    }
    gr_puffer_leer = false;
}

}  // namespace

void gr_linie_absolut(const GrFenster& f, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool dick,
                      int farbe) {
    const int64_t rand = dick ? 1 : 0;
    gr_gezeichnet((x1 < x2 ? x1 : x2) - rand, (y1 < y2 ? y1 : y2) - rand,
                  (x1 < x2 ? x2 : x1) + rand, (y1 < y2 ? y2 : y1) + rand);
    const auto drin = [&](int64_t x, int64_t y) {
        return x - rand >= f.links && x + rand <= f.rechts && y - rand >= f.oben &&
               y + rand <= f.unten;
    };
    if (!gr_ops_an && drin(x1, y1) && drin(x2, y2)) {
        Innen(int(x1), int(y1), int(x2), int(y2), dick, uint8_t(farbe));
        return;
    }
    int64_t dx = x2 - x1, dy = y2 - y1;
    int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    bool x_haupt = adx >= ady;
    int64_t n = x_haupt ? adx : ady, d = x_haupt ? ady : adx;
    Achse ax{x1, dx < 0 ? -1 : 1, f.links, f.rechts}, ay{y1, dy < 0 ? -1 : 1, f.oben, f.unten};
    const Achse& haupt = x_haupt ? ax : ay;
    const Achse& neben = x_haupt ? ay : ax;
    Bereich t = Schnitt({0, n}, HauptBereich(haupt.anfang, haupt.schritt, haupt.lo, haupt.hi));
    Bereich q = QFenster(neben, dick ? 1 : 0);
    t = Schnitt(t, NebenBereich(n, d, q.von, q.bis));
    if (t.von > t.bis) return;
    // Step from t.von: q and its remainder of (2 t d + n) / 2n.
    int64_t zwei_n = 2 * (n ? n : 1), zwei_d = 2 * d;
    Gross zaehler = Gross(2) * t.von * d + (n ? n : 1);
    int64_t qt = int64_t(zaehler / zwei_n), rest = int64_t(zaehler % zwei_n);
    const Lauf l{t.von, t.bis, haupt.anfang, neben.anfang, haupt.schritt, neben.schritt, qt, rest,
                 zwei_n, zwei_d};
    if (gr_ops_an) {
        Laufen<true>(f, l, x_haupt, dick, farbe);
    } else {
        Laufen<false>(f, l, x_haupt, dick, farbe);
    }
}

void gr_line(int x1, int y1, int x2, int y2) {
    if (!gr_zeichnen_erlaubt()) return;
    const GrafikZustand& z = gr_zustand;
    const int64_t ax = int64_t(x1) + z.vp_links, ay = int64_t(y1) + z.vp_oben;
    const int64_t bx = int64_t(x2) + z.vp_links, by = int64_t(y2) + z.vp_oben;
    if (gr_ops_an) {
        GrOp op = gr_op_vorlage(GrOp::linie);
        op.dick = z.dick, op.x1 = ax, op.y1 = ay, op.x2 = bx, op.y2 = by;
        gr_op_beginnen(op);
    }
    gr_linie_absolut(gr_clipfenster(), ax, ay, bx, by, z.dick, z.farbe);
    gr_geaendert();
}

void gr_rectangle(int links, int oben, int rechts, int unten) {
    if (!gr_zeichnen_erlaubt()) return;
    gr_line(links, oben, rechts, oben);
    gr_line(rechts, oben, rechts, unten);
    gr_line(rechts, unten, links, unten);
    gr_line(links, unten, links, oben);
}
