// Lines with an end far outside the plot: cut in floating point before any
// conversion, so that no huge or infinite value becomes an integer.
#include <cmath>

#include "grafik/grafik.h"
#include "kurv_intern.h"

namespace {

// Far enough out that the cut ends barely bend the visible part, near
// enough that every cut end fits in 16 bits.
constexpr long double rand_breite = 16000.0L;

struct Punkt2 {
    long double u, v;
};

bool Endlich(const Punkt2& p) { return std::isfinite(p.u) && std::isfinite(p.v); }

long double Richtung(long double w) { return std::isinf(w) ? (w > 0 ? 1.0L : -1.0L) : 0.0L; }

// Where the segment leaves or enters the box: its parameter t and, when a
// side of the box fixed it, that side (the cut end lies on it exactly).
struct Schnitt {
    long double t;
    int achse;  // -1 none, 0 a column bound, 1 a row bound
    long double wert;
};

// One side of the box for Liang-Barsky: narrows [s0.t, s1.t] to where
// p * t <= q holds; false when nothing is left.
bool Seite(long double p, long double q, int achse, long double wert, Schnitt* s0,
           Schnitt* s1) {
    if (p == 0.0L) return q >= 0.0L;
    long double r = q / p;
    if (p < 0.0L) {
        if (r > s0->t) *s0 = {r, achse, wert};
    } else if (r < s1->t) {
        *s1 = {r, achse, wert};
    }
    return s0->t <= s1->t;
}

bool Kappen(const Punkt2& a, const Punkt2& d, Schnitt* s0, Schnitt* s1) {
    const KurvZustand& z = kurv_zustand();
    const long double umin = -rand_breite, umax = z.maxpx + rand_breite;
    const long double vmin = -rand_breite, vmax = z.maxpy + rand_breite;
    return Seite(-d.u, a.u - umin, 0, umin, s0, s1) && Seite(d.u, umax - a.u, 0, umax, s0, s1) &&
           Seite(-d.v, a.v - vmin, 1, vmin, s0, s1) && Seite(d.v, vmax - a.v, 1, vmax, s0, s1);
}

// The point at t, measured from the nearer of the two given ends: when an
// end is far out, a + t * d from it would lose the cut point to cancellation.
// The coordinate of the side that cut it is taken as the side itself.
Punkt2 Stelle(const Punkt2& a, const Punkt2& b, const Punkt2& d, const Schnitt& s) {
    Punkt2 p;
    if (s.t <= 0.5L || !Endlich(b)) {
        p = {a.u + s.t * d.u, a.v + s.t * d.v};
    } else if (s.t == 1.0L) {
        p = b;
    } else {
        p = {b.u - (1.0L - s.t) * d.u, b.v - (1.0L - s.t) * d.v};
    }
    if (s.achse == 0) p.u = s.wert;
    if (s.achse == 1) p.v = s.wert;
    return p;
}

// Only for two ends far out in both directions, where the cut point is
// ill-conditioned anyway, can rounding carry it out of the box; keep it in
// so that it converts safely.
long double InBox(long double w, long double oben) {
    if (!(w > -rand_breite)) return -rand_breite;
    return w < oben ? w : oben;
}

int Spalte(long double u) {
    return static_cast<int>(InBox(u, kurv_zustand().maxpx + rand_breite));
}

int Zeile(long double v) {
    const KurvZustand& z = kurv_zustand();
    return z.maxpy - static_cast<int>(InBox(v, z.maxpy + rand_breite));
}

}  // namespace

void kurv_linie_gekappt(long double u1, long double v1, long double u2, long double v2) {
    Punkt2 p1{u1, v1}, p2{u2, v2};
    if (std::isnan(u1) || std::isnan(v1) || std::isnan(u2) || std::isnan(v2)) return;
    if (!Endlich(p1) && !Endlich(p2)) return;
    // From the finite end a towards b along d; an infinite end is a direction.
    Punkt2 a = p1, b = p2, d{p2.u - p1.u, p2.v - p1.v};
    Schnitt s0{0.0L, -1, 0.0L}, s1{1.0L, -1, 0.0L};
    if (!Endlich(p2)) {
        d = {Richtung(p2.u), Richtung(p2.v)};
        s1.t = INFINITY;
    } else if (!Endlich(p1)) {
        a = p2;
        b = p1;
        d = {Richtung(p1.u), Richtung(p1.v)};
        s1.t = INFINITY;
    }
    if (!Kappen(a, d, &s0, &s1) || !std::isfinite(s1.t)) return;
    Punkt2 e0 = Stelle(a, b, d, s0), e1 = Stelle(a, b, d, s1);
    gr_line(Spalte(e0.u), Zeile(e0.v), Spalte(e1.u), Zeile(e1.v));
}
