// The view's zooms and its computation in the background. Only the
// computation runs on the other thread, into a diagram of its own; drawing,
// zooming and reading out stay on the window's thread.
#include "feigenbaum/feigenbaum_sicht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/vorgabe.h"
#include "grafik/grafik.h"
#include "grafik/grafik_sichern.h"
#include "maschine/arbeiter.h"
#include "maschine/sicht_haken.h"
#include "texte/texte.h"

namespace {

constexpr int bild_rechts = feigenbaum_bild_links + feigenbaum_bildbreite - 1;
constexpr int bild_unten = feigenbaum_bild_oben + feigenbaum_bildhoehe - 1;
constexpr int streifen_unten = feigenbaum_streifen_oben + feigenbaum_streifen_hoehe - 1;

// One computation and what it computes into.
struct Rechnung {
    FeigenbaumVorgabe v;
    FeigenbaumDiagramm d;
    FeigenbaumSteuerung steuerung;
    std::atomic<bool> fertig{false};
#ifndef __EMSCRIPTEN__
    std::thread faden;
#endif
};

struct Sicht {
    GrSicherung* sicherung = nullptr;  // the program's screen while the view is up
    bool begonnen = false;
    bool angehalten = false;  // stopped by the user: nothing computed until the next command
    FeigenbaumVorgabe eingang{};         // what it was opened with
    std::vector<FeigenbaumVorgabe> zooms;  // the last one is the current view
    bool gezeigt = false;                // a diagram is on the screen
    FeigenbaumVorgabe gezeigt_v{};
    FeigenbaumDiagramm gezeigt_d;
    // On the heap and never freed at the end: a thread that still runs when
    // the process ends must find its data.
    Rechnung* rechnung = nullptr;
    int32_t gitter = 0;  // the grid, drawn over every picture whatever the zooms say
    // The parameter cursor: shown once a key moved it; its parameter once
    // set (the middle column before).
    bool marke_gezeigt = false;
    bool marke_gesetzt = false;
    datentyp marke = 0;
    int marke_px = -1;                 // the screen column of the line drawn, -1: none
    uint8_t unter_marke[feigenbaum_bildhoehe + feigenbaum_streifen_hoehe];  // the pixels it covers
};

Sicht sicht;

bool GleicherWert(datentyp a, datentyp b) {
    return GleicheBits(a, b);
}

bool Gleich(const FeigenbaumVorgabe& p, const FeigenbaumVorgabe& q) {
    return p.map_nr == q.map_nr && p.parameter == q.parameter && GleicherWert(p.von, q.von) &&
           GleicherWert(p.bis, q.bis) && GleicherWert(p.ymin, q.ymin) &&
           GleicherWert(p.ymax, q.ymax) && GleicherWert(p.start, q.start) &&
           p.vorlauf == q.vorlauf && p.punkte == q.punkte && GleicherWert(p.a, q.a) &&
           GleicherWert(p.b, q.b) && p.breite == q.breite && p.hoehe == q.hoehe;
}

void Beenden(Rechnung* r) {
    r->steuerung.abbrechen = true;
#ifndef __EMSCRIPTEN__
    if (r->faden.joinable()) r->faden.join();
#endif
    delete r;
}

void Anhalten() {
    if (!sicht.rechnung) return;
    Beenden(sicht.rechnung);
    sicht.rechnung = nullptr;
}

// The cursor's line: over the area and the strip, in a colour the picture
// has nowhere else.
constexpr int marke_farbe = farbe_hellmagenta;

bool ImBereich(const FeigenbaumVorgabe& v, datentyp p) {
    return v.von <= p && p <= v.bis;
}

// The column of v whose parameter is nearest p (within the range).
int32_t NaechsteSpalte(const FeigenbaumVorgabe& v, datentyp p) {
    if (v.breite <= 1 || !(v.von < v.bis)) return 0;
    const double t = (p - v.von) / (v.bis - v.von);
    if (!(t > 0.0)) return 0;
    if (!(t < 1.0)) return v.breite - 1;
    return static_cast<int32_t>(t * (v.breite - 1) + 0.5);
}

// The cursor's column in v: at its parameter where v holds it, else in the
// middle.
int32_t MarkeSpalte(const FeigenbaumVorgabe& v) {
    if (sicht.marke_gesetzt && ImBereich(v, sicht.marke)) return NaechsteSpalte(v, sicht.marke);
    return std::max(0, (v.breite - 1) / 2);
}

// The screen rows the line covers: the area's, then the strip's.
template <typename Tun>
void MarkeZeilen(Tun tun) {
    for (int y = feigenbaum_bild_oben; y <= bild_unten; ++y) tun(y);
    for (int y = feigenbaum_streifen_oben; y <= streifen_unten; ++y) tun(y);
}

void MarkeWeg() {
    if (sicht.marke_px < 0) return;
    size_t i = 0;
    MarkeZeilen([&](int y) { gr_putpixel(sicht.marke_px, y, sicht.unter_marke[i++]); });
    sicht.marke_px = -1;
}

// Over the picture shown, at the pixel whose middle lies on the cursor's
// column (as the strip draws the columns).
void MarkeZeichnen() {
    if (!sicht.marke_gezeigt || !sicht.gezeigt || !sicht.sicherung) return;
    const FeigenbaumVorgabe& v = sicht.gezeigt_v;
    if (v.breite <= 0) return;
    const int64_t c = MarkeSpalte(v);
    const int px = feigenbaum_bild_links +
                   static_cast<int>((2 * c + 1) * feigenbaum_bildbreite / (int64_t{2} * v.breite));
    gr_setviewport(0, 0, gr_breite - 1, gr_hoehe - 1, 1);
    size_t i = 0;
    MarkeZeilen([&](int y) {
        sicht.unter_marke[i++] = static_cast<uint8_t>(gr_getpixel_absolut(px, y));
        gr_putpixel(px, y, marke_farbe);
    });
    sicht.marke_px = px;
}

void Zeigen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    FeigenbaumVorgabe mit = v;
    mit.gitter = sicht.gitter;
    sicht.marke_px = -1;  // drawn over
    FeigenbaumZeichnen(mit, d);
    MarkeZeichnen();
}

#ifndef __EMSCRIPTEN__
// The computation on the view's own thread.
void Nebenher(void* kontext) {
    Rechnung* r = static_cast<Rechnung*>(kontext);
    FeigenbaumRechnen(r->v, &r->d, nullptr, nullptr, &r->steuerung);
    r->fertig.store(true, std::memory_order_release);
}
#endif

// The current view computed anew, the old computation called off; until it
// is done the last picture stays, or, at first, the empty axes.
void Rechnen() {
    Anhalten();
    sicht.angehalten = false;
    const FeigenbaumVorgabe& v = sicht.zooms.back();
    if (!sicht.gezeigt) {
        FeigenbaumDiagramm leer;
        leer.breite = v.breite;
        leer.hoehe = v.hoehe;
        leer.treffer.assign(static_cast<size_t>(v.breite) * v.hoehe, 0);
        leer.lyapunov.assign(static_cast<size_t>(v.breite), NAN);
        Zeigen(v, leer);
    }
    Rechnung* r = new Rechnung;
    r->v = v;
    sicht.rechnung = r;
#ifndef __EMSCRIPTEN__
    // On a thread of its own; when none is to be had, here as in the page.
    if (arbeiter_faden_starten(&r->faden, Nebenher, r)) return;
#endif
    // On the program's thread the driver gets its turns meanwhile, and what
    // it brings (a zoom, a command, closing) stops the computation, whose
    // picture never shows; FeigenbaumSichtPflegen takes it up again when
    // nothing replaced it.
    r->steuerung.zwischendurch = sicht_zwischendurch;
    FeigenbaumRechnen(r->v, &r->d, nullptr, nullptr, &r->steuerung);
    if (r->steuerung.abbrechen) {
        sicht.rechnung = nullptr;
        delete r;
        return;
    }
    r->fertig = true;
}

void Fertig() {
    Rechnung* r = sicht.rechnung;
    sicht.rechnung = nullptr;
#ifndef __EMSCRIPTEN__
    if (r->faden.joinable()) r->faden.join();
#endif
    sicht.gezeigt_v = r->v;
    sicht.gezeigt_d = std::move(r->d);
    sicht.gezeigt = true;
    delete r;
    Zeigen(sicht.gezeigt_v, sicht.gezeigt_d);
}

// Value at the top edge of a row of the area (row hoehe: the bottom edge).
datentyp Zeilenwert(const FeigenbaumVorgabe& v, int zeile) {
    const long double t = static_cast<long double>(zeile) / feigenbaum_bildhoehe;
    return AufDatentyp(v.ymax - (static_cast<long double>(v.ymax) - v.ymin) * t);
}

// Column of the diagram at the pixel's left edge (of its first cell).
int32_t ErsteSpalte(const FeigenbaumVorgabe& v, int px) {
    return static_cast<int32_t>(int64_t{px} * v.breite / feigenbaum_bildbreite);
}

void Neu(const FeigenbaumVorgabe& v) {
    sicht.zooms.push_back(v);
    Rechnen();
}

void AlleAendern(int32_t FeigenbaumVorgabe::*feld, int32_t wert) {
    for (FeigenbaumVorgabe& z : sicht.zooms) z.*feld = wert;
    Rechnen();
}

const char* ParameterName(const FeigenbaumVorgabe& v) {
    if (v.map_nr == map_lorenz) return v.parameter == 'b' ? "b" : "a";
    return "\xC2\xB5";  // µ in UTF-8
}

// The current view is still to be computed (not stopped by the user).
bool Faellig() {
    return !sicht.angehalten && sicht.sicherung && !sicht.zooms.empty() &&
           (!sicht.gezeigt || !Gleich(sicht.gezeigt_v, sicht.zooms.back()));
}

}  // namespace

void FeigenbaumSichtOeffnen(const FeigenbaumVorgabe& v) {
    if (!sicht.sicherung) sicht.sicherung = gr_sichern();
    if (!sicht.begonnen || !Gleich(v, sicht.eingang)) {
        sicht.begonnen = true;
        sicht.eingang = v;
        sicht.zooms.assign(1, v);
        sicht.gezeigt = false;
        sicht.gitter = v.gitter;
        sicht.marke_gezeigt = sicht.marke_gesetzt = false;
    }
    if (sicht.gezeigt) Zeigen(sicht.gezeigt_v, sicht.gezeigt_d);
    if (!sicht.gezeigt || !Gleich(sicht.gezeigt_v, sicht.zooms.back())) Rechnen();
}

bool FeigenbaumSichtPflegen() {
    if (!sicht.rechnung && Faellig()) Rechnen();
    if (!sicht.rechnung) return false;
    if (!sicht.rechnung->fertig.load(std::memory_order_acquire)) return true;
    Fertig();
    return false;
}

bool FeigenbaumSichtAnhalten() {
    if (!sicht.rechnung && !Faellig()) return false;
    Anhalten();
    sicht.angehalten = true;
    if (!sicht.gezeigt) return true;
    // The zooms as the picture is: a changed transient or number of points
    // is the shown one again, a zoom not computed is taken back.
    for (FeigenbaumVorgabe& z : sicht.zooms) {
        z.vorlauf = sicht.gezeigt_v.vorlauf;
        z.punkte = sicht.gezeigt_v.punkte;
    }
    if (Gleich(sicht.zooms.back(), sicht.gezeigt_v)) return true;
    if (sicht.zooms.size() >= 2 && Gleich(sicht.zooms[sicht.zooms.size() - 2], sicht.gezeigt_v))
        sicht.zooms.pop_back();
    else
        sicht.zooms.back() = sicht.gezeigt_v;
    return true;
}

void FeigenbaumSichtAbwarten() {
    if (sicht.rechnung) Fertig();
}

bool FeigenbaumSichtZoomen(int x1, int y1, int x2, int y2) {
    if (sicht.zooms.empty()) return false;
    const FeigenbaumVorgabe& alt = sicht.zooms.back();
    FeigenbaumVorgabe v = alt;
    const int links = std::clamp(std::min(x1, x2), feigenbaum_bild_links, bild_rechts);
    const int rechts = std::clamp(std::max(x1, x2), feigenbaum_bild_links, bild_rechts);
    const int32_t c0 = ErsteSpalte(alt, links - feigenbaum_bild_links);
    const int32_t c1 =
        std::max(c0, ErsteSpalte(alt, rechts - feigenbaum_bild_links + 1) - 1);
    if (c1 - c0 < 1) return false;
    v.von = SpaltenParameter(alt, c0);
    v.bis = SpaltenParameter(alt, c1);
    const int oben = std::min(y1, y2), unten = std::max(y1, y2);
    if (oben <= bild_unten && unten >= feigenbaum_bild_oben) {
        const int z0 = std::clamp(oben, feigenbaum_bild_oben, bild_unten) - feigenbaum_bild_oben;
        const int z1 = std::clamp(unten, feigenbaum_bild_oben, bild_unten) - feigenbaum_bild_oben;
        if (z1 - z0 < 1) return false;
        v.ymax = Zeilenwert(alt, z0);
        v.ymin = Zeilenwert(alt, z1 + 1);
    }
    // The numbers ran out: no narrower range between neighbouring doubles.
    if (!(v.von < v.bis) || !(v.ymin < v.ymax)) return false;
    Neu(v);
    return true;
}

bool FeigenbaumSichtZurueck() {
    if (sicht.zooms.size() < 2) return false;
    sicht.zooms.pop_back();
    Rechnen();
    return true;
}

void FeigenbaumSichtAnfang() {
    if (sicht.zooms.empty()) return;
    FeigenbaumVorgabe v = sicht.eingang;
    v.vorlauf = sicht.zooms.back().vorlauf;
    v.punkte = sicht.zooms.back().punkte;
    sicht.zooms.assign(1, v);
    Rechnen();
}

void FeigenbaumSichtVorlauf(bool mehr) {
    if (sicht.zooms.empty()) return;
    const int32_t alt = sicht.zooms.back().vorlauf;
    const int32_t neu = mehr ? (alt == 0 ? 1 : std::min(feigenbaum_vorlauf_hoechstens / 2, alt) * 2)
                             : alt / 2;
    if (neu != alt) AlleAendern(&FeigenbaumVorgabe::vorlauf, neu);
}

void FeigenbaumSichtPunkte(bool mehr) {
    if (sicht.zooms.empty()) return;
    const int32_t alt = sicht.zooms.back().punkte;
    const int32_t neu = mehr ? std::min(feigenbaum_punkte_hoechstens, alt * 2) : std::max(1, alt / 2);
    if (neu != alt) AlleAendern(&FeigenbaumVorgabe::punkte, neu);
}

void FeigenbaumSichtGitter() {
    sicht.gitter = !sicht.gitter;
    // The picture on the screen drawn again; one still computed takes it up.
    if (sicht.gezeigt && sicht.sicherung) Zeigen(sicht.gezeigt_v, sicht.gezeigt_d);
}

void FeigenbaumSichtMarkeSchieben(int32_t schritte) {
    if (sicht.zooms.empty()) return;
    const FeigenbaumVorgabe& v = sicht.zooms.back();
    int64_t spalte = MarkeSpalte(v);
    if (sicht.marke_gezeigt) spalte = std::clamp<int64_t>(spalte + schritte, 0, std::max(0, v.breite - 1));
    sicht.marke_gezeigt = true;
    sicht.marke_gesetzt = true;
    sicht.marke = SpaltenParameter(v, static_cast<int32_t>(spalte));
    MarkeWeg();
    MarkeZeichnen();
}

int32_t FeigenbaumSichtSprung() {
    if (sicht.zooms.empty()) return 1;
    return std::max(1, sicht.zooms.back().breite / 10);
}

bool FeigenbaumSichtMarkeZoomen(bool hinein) {
    if (sicht.zooms.empty()) return false;
    const FeigenbaumVorgabe& alt = sicht.zooms.back();
    const int32_t spalte = MarkeSpalte(alt);
    const datentyp p = SpaltenParameter(alt, spalte);
    sicht.marke_gezeigt = true;
    sicht.marke_gesetzt = true;
    sicht.marke = p;
    // Where the cursor is across the columns stays.
    const double t = alt.breite > 1 ? static_cast<double>(spalte) / (alt.breite - 1) : 0.5;
    const double breite = alt.bis - alt.von;
    const double neu = hinein ? breite / 2 : breite * 2;
    double von = p - t * neu, bis = von + neu;
    if (!hinein) {
        const FeigenbaumVorgabe gewohnt = FeigenbaumVorgabeStandard(alt.map_nr, alt.parameter);
        const double unten = std::min(sicht.eingang.von, gewohnt.von);
        const double oben = std::max(sicht.eingang.bis, gewohnt.bis);
        if (neu >= oben - unten || neu == 0.0) {
            von = unten;
            bis = oben;
        } else if (von < unten) {
            von = unten;
            bis = unten + neu;
        } else if (bis > oben) {
            bis = oben;
            von = oben - neu;
        }
    }
    FeigenbaumVorgabe v = alt;
    v.von = von;
    v.bis = bis;
    if (!std::isfinite(v.von) || !std::isfinite(v.bis) || !(v.von < v.bis)) return false;
    // The columns must still be told apart: at least one double a column.
    const datentyp gross = std::max(std::fabs(v.von), std::fabs(v.bis));
    const double ulp = std::nextafter(gross, HUGE_VAL) - gross;
    if (hinein && v.bis - v.von < ulp * std::max(1, v.breite - 1)) return false;
    if (GleicheBits(v.von, alt.von) && GleicheBits(v.bis, alt.bis)) return false;
    Neu(v);
    return true;
}

bool FeigenbaumSichtMarkeSpalte(int32_t* spalte, datentyp* lyapunov) {
    if (!sicht.marke_gezeigt || !sicht.gezeigt || sicht.gezeigt_v.breite <= 0) return false;
    *spalte = MarkeSpalte(sicht.gezeigt_v);
    *lyapunov = sicht.gezeigt_d.lyapunov[static_cast<size_t>(*spalte)];
    return true;
}

const FeigenbaumVorgabe& FeigenbaumSichtVorgabe() {
    if (sicht.gezeigt) return sicht.gezeigt_v;
    return sicht.zooms.empty() ? sicht.eingang : sicht.zooms.back();
}

FeigenbaumVorgabe FeigenbaumSichtZoomVorgabe() {
    FeigenbaumVorgabe v = sicht.zooms.empty() ? sicht.eingang : sicht.zooms.back();
    v.gitter = sicht.gitter;
    return v;
}

bool FeigenbaumSichtSpalte(int x, int y, int32_t* spalte, datentyp* lyapunov) {
    if (!sicht.gezeigt || !FeigenbaumMoeglich(sicht.gezeigt_v.map_nr)) return false;
    if (x < feigenbaum_bild_links || x > bild_rechts) return false;
    const bool im_bild = y >= feigenbaum_bild_oben && y <= bild_unten;
    const bool im_streifen = y >= feigenbaum_streifen_oben && y <= streifen_unten;
    if (!im_bild && !im_streifen) return false;
    const FeigenbaumVorgabe& v = sicht.gezeigt_v;
    // The column under the pixel's middle, as the strip draws it.
    const int64_t px = x - feigenbaum_bild_links;
    *spalte = std::min<int32_t>(
        v.breite - 1,
        static_cast<int32_t>((2 * px + 1) * v.breite / (int64_t{2} * feigenbaum_bildbreite)));
    *lyapunov = sicht.gezeigt_d.lyapunov[static_cast<size_t>(*spalte)];
    return true;
}

void FeigenbaumSichtTitel(int x, int y, std::string* titel) {
    *titel = Texte().fb_fenster;
    char text[160];
    if (sicht.rechnung) {
        const int32_t breite = std::max(1, sicht.rechnung->v.breite);
        const int32_t fertig = sicht.rechnung->steuerung.fertig.load(std::memory_order_relaxed);
        std::snprintf(text, sizeof text, Texte().fb_rechnet,
                      static_cast<int>(int64_t{fertig} * 100 / breite));
        *titel += text;
        return;
    }
    if (!sicht.gezeigt) return;
    if (!Faellig()) *titel += Texte().fb_fertig;
    int32_t spalte = 0;
    datentyp lyapunov = 0;
    const FeigenbaumVorgabe& v = sicht.gezeigt_v;
    if (!FeigenbaumSichtSpalte(x, y, &spalte, &lyapunov)) {
        // Not over the diagram: the cursor's column, shown or not.
        if (!FeigenbaumMoeglich(v.map_nr) || v.breite <= 0) return;
        spalte = MarkeSpalte(v);
        lyapunov = sicht.gezeigt_d.lyapunov[static_cast<size_t>(spalte)];
        y = -1;
    }
    std::snprintf(text, sizeof text, "  %s = %.12g  \xCE\xBB = %.6g", ParameterName(v),
                  SpaltenParameter(v, spalte), lyapunov);
    *titel += text;
    if (y >= feigenbaum_bild_oben && y <= bild_unten) {
        // The value at the pointer's row, from the row's middle.
        const long double t = (y - feigenbaum_bild_oben + 0.5L) / feigenbaum_bildhoehe;
        std::snprintf(text, sizeof text, "  x = %.6g",
                      AufDatentyp(v.ymax - (static_cast<long double>(v.ymax) - v.ymin) * t));
        *titel += text;
    }
}

void FeigenbaumSichtSchliessen() {
    Anhalten();
    sicht.marke_px = -1;
    if (!sicht.sicherung) return;
    gr_zuruecklegen(sicht.sicherung);
    sicht.sicherung = nullptr;
}
