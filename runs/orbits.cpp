// The orbit run of display modes 3 to 6: x_n over n, one or two orbits.
#include "ausgaben/fortschritt.h"
#include "ausgaben/werte.h"
#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "lauf_intern.h"
#include "lautsprecher/lautsprecher.h"
#include "plot/kurv.h"
#include "runs/laeufe.h"
#include "sound/ton.h"

namespace {

constexpr int16_t dickpunkt = aktion_rahmen + aktion_dickpunkt;
constexpr int16_t linie = aktion_rahmen + aktion_linie;
constexpr int16_t text = aktion_rahmen + aktion_text;
constexpr int ohne_taste = -1;

bool ZweiOrbits() {
    return ::ZweiOrbits(einstellungen.darst_nr);
}
bool Polygon() {
    return ::Polygon(einstellungen.darst_nr);
}

// x is the step number; y runs from the lowered ymin.
Fenster OrbitFenster() {
    const Einstellungen& e = einstellungen;
    return {0.0, static_cast<double>(e.iter), e.ymin, e.ymax};
}

void Vorbereiten() {
    Einstellungen& e = einstellungen;
    e.ymin_speicher = e.ymin;
    e.abstand = ZweiOrbits() ? (e.ymax - e.ymin) * e.prozabstand : 0.0;
    e.ymin = e.ymin - e.abstand;
    const double hoehe = e.ymax - e.ymin;
    e.x_xytext1 = static_cast<double>(e.iter) * 0.015;
    e.x_xytext2 = e.x_xytext3 = e.x_xytext1;
    e.y_xytext1 = e.ymax - hoehe * 0.035;
    e.y_xytext2 = e.y_xytext1 - hoehe * 0.025;
    e.y_xytext3 = e.y_xytext1 - hoehe * 2 * 0.025;
    TextSetzen(e.xachsentext, "n");
    TextSetzen(e.yachsentext, "x_n = f^n(x_0)");
    TitelSetzen();
}

int16_t Zeile(double x, double y) {
    const Einstellungen& e = einstellungen;
    return LaufPlot(OrbitFenster(), x, y, 0, 0, text, e.treppenfarbe, e.linienbreite);
}

// The readout of step n: n and x_n, in modes 5 and 6 also orbit 2 with the
// distance by which it is drawn lowered.
int16_t Anzeige() {
    Einstellungen& e = einstellungen;
    const int stellen = e.stellenzahl_xn;
    TextSetzen(e.xytext, "n  =");
    GanzzahlAnhaengen(e.xytext, e.n);
    if (Zeile(e.x_xytext1, e.y_xytext1) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    TextSetzen(e.xytext, "x_n=");
    ZahlAnhaengen(e.xytext, e.yneu, stellen);
    TextAnhaengen(e.xytext, "     ");
    if (Zeile(e.x_xytext2, e.y_xytext2) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    if (!ZweiOrbits()) return ergebnis_ok;
    TextSetzen(e.xytext, "x_n=");
    ZahlAnhaengen(e.xytext, e.yneu2, stellen);
    TextAnhaengen(e.xytext, "-");
    ZahlAnhaengen(e.xytext, e.abstand, stellen);
    TextAnhaengen(e.xytext, "     ");
    return Zeile(e.x_xytext3, e.y_xytext3);
}

void Werte() {
    Einstellungen& e = einstellungen;
    if (e.n == 0) {
        e.zeichenmodus = dickpunkt;
        e.schnell = 0;
        e.yneu = e.xstart;
        if (ZweiOrbits()) e.yneu2 = e.xstart2;
        return;
    }
    if (e.n == 1) e.zeichenmodus = Polygon() ? linie : dickpunkt;
    e.yalt = e.yneu;
    e.yneu = Fkt(e.map_nr, e.a, e.b, e.yalt);
    if (ZweiOrbits()) {
        e.yalt2 = e.yneu2;
        e.yneu2 = Fkt(e.map_nr, e.a, e.b, e.yalt2);
    }
}

// Point or line of each orbit; the line comes from the previous point
// (n = 0 has none and passes 0, 0).
int16_t Orbits() {
    const Einstellungen& e = einstellungen;
    const bool anfang = e.n == 0;
    const double n = static_cast<double>(e.n);
    const double n_vorher = anfang ? 0.0 : n - 1.0;
    const Fenster f = OrbitFenster();
    int16_t r = LaufPlot(f, n, e.yneu, n_vorher, anfang ? 0.0 : e.yalt, e.zeichenmodus,
                         e.orbitfarbe1, e.linienbreite);
    if (r == ergebnis_grafikfehler || !ZweiOrbits()) return r;
    return LaufPlot(f, n, e.yneu2 - e.abstand, n_vorher, anfang ? 0.0 : e.yalt2 - e.abstand,
                    e.zeichenmodus, e.orbitfarbe2, e.linienbreite);
}

// Step n: values, tone, drawing, readout; -1 when graphics failed.
int16_t Schritt() {
    Einstellungen& e = einstellungen;
    Werte();
    werte_orbit(e.n, e.yneu, e.yneu2);
    if (e.tonausgabe == 1) Ton(e.yneu);
    if (Orbits() == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    if (Anzeige() == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    if (e.tonausgabe == 1) {
        ls_delay(e.wartezeit);
        Ton(ton_stille);
    }
    return 0;
}

enum class Folge { weiter, ende, fehler };

// The key after a step; a wipe closes graphics, the next step reopens them.
Folge TasteAusfuehren(bool& offen) {
    Einstellungen& e = einstellungen;
    int taste = LaufTaste();
    if (taste == ohne_taste) return Folge::weiter;
    if (taste == 'e') return Folge::ende;
    if (taste == 'c') e.schnell = !e.schnell;
    if (taste == 't') e.tonausgabe = !e.tonausgabe;
    if (taste == ' ') {
        LaufSchliessen();
        offen = false;
    }
    return Folge::weiter;
}

// Steps 0 to iter; "offen" tells whether graphics are open after them.
// Fast steps tell their progress (a step mode's time is the user's).
Folge SchritteGehen(bool& offen) {
    Einstellungen& e = einstellungen;
    // Ends on iter itself rather than counting past it: iter = INT32_MAX
    // must not overflow n.
    for (e.n = 0; e.n <= e.iter; ++e.n) {
        if (Schritt() == ergebnis_grafikfehler) return Folge::fehler;
        // An empty window (iter 0) leaves the plot service closed.
        offen = e.fehler != ergebnis_massstab;
        Folge folge = TasteAusfuehren(offen);
        if (folge != Folge::weiter) return folge;
        if (e.n == e.iter) break;
        if (e.schnell) fortschritt_melden(static_cast<uint64_t>(e.n), static_cast<uint64_t>(e.iter));
    }
    return Folge::weiter;
}

Folge Schritte(bool& offen) {
    fortschritt_anfang();
    const Folge folge = SchritteGehen(offen);
    fortschritt_ende();
    return folge;
}

// The end message needs an open plot. After a wipe at the last step an
// empty readout text opens an empty frame for it; with no step done
// (iter < 0) the same call is tried, though an empty window stays closed.
int16_t EndbildOeffnen() {
    Einstellungen& e = einstellungen;
    e.xytext[0] = '\0';
    return Zeile(e.x_xytext1, e.y_xytext1);
}

}  // namespace

void OrbitsZeichnen() {
    Einstellungen& e = einstellungen;
    const LaufStandHalten stand(e.iter < 0 ? LaufStand::fertig : LaufStand::schritte);
    werte_lauf(e.darst_nr, ZweiOrbits(), e.iter);
    LaufPlanen(int64_t{e.iter} + 1);
    Vorbereiten();
    bool offen = false;
    Folge folge = Schritte(offen);
    LaufStandSetzen(LaufStand::fertig);
    if (folge != Folge::fehler && !offen && EndbildOeffnen() == ergebnis_grafikfehler)
        folge = Folge::fehler;
    if (folge == Folge::fehler)
        Ton(ton_stille);
    else {
        werte_lauf_ende();
        LaufBeenden();
    }
    e.ymin = e.ymin_speicher;
}
