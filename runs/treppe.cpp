// The cobweb run of display modes 1 and 2.
#include "ausgaben/fortschritt.h"
#include "ausgaben/werte.h"
#include "einstellungen/darstellungen.h"
#include "einstellungen/einstellungen.h"
#include "konsole/konsole.h"
#include "lauf_intern.h"
#include "lautsprecher/lautsprecher.h"
#include "plot/kurv.h"
#include "runs/laeufe.h"
#include "sound/ton.h"

namespace {

constexpr int16_t linie = aktion_rahmen + aktion_linie;
constexpr int16_t text = aktion_rahmen + aktion_text;
constexpr int ohne_taste = -1;

bool Iteriert() {
    return IteriertFk(einstellungen.darst_nr);
}

// Labels of the readout, padded so that the equals signs of the three lines
// stand one below the other: 7 characters in mode 1; in mode 2 as long as
// "f^k(x_n)=" for a k of one, two or three digits.
const char* Marke(int zeile) {
    static const char* const marken[4][2] = {
        {"n     =", "x_n   ="},
        {"n       =", "x_n     ="},
        {"n        =", "x_n      ="},
        {"n         =", "x_n       ="},
    };
    const long_t k = einstellungen.k;
    int spalte = !Iteriert() ? 0 : k < 10 ? 1 : k < 100 ? 2 : 3;
    return marken[spalte][zeile - 1];
}

void Beschriftungen() {
    Einstellungen& e = einstellungen;
    const double breite = e.xmax - e.xmin, hoehe = e.ymax - e.ymin;
    e.x_xytext1 = e.xmin + breite * 0.015;
    e.x_xytext2 = e.x_xytext3 = e.x_xytext1;
    e.y_xytext1 = e.ymax - hoehe * 0.035;
    e.y_xytext2 = e.y_xytext1 - hoehe * 0.025;
    e.y_xytext3 = e.y_xytext1 - hoehe * 2 * 0.025;
    TextSetzen(e.xachsentext, "x_n");
    if (Iteriert()) {
        TextSetzen(e.yachsentext, "x_n+1 = f^");
        GanzzahlAnhaengen(e.yachsentext, e.k);
        TextAnhaengen(e.yachsentext, "(x_n)");
    } else {
        TextSetzen(e.yachsentext, "x_n+1 = f(x_n)");
    }
    TitelSetzen();
}

int16_t Zeile(double x, double y) {
    const Einstellungen& e = einstellungen;
    return LaufPlot(TreppenFenster(), x, y, 0, 0, text, e.treppenfarbe, e.linienbreite);
}

// The three readout lines of step n; -1 when graphics failed.
int16_t Anzeige(bool schritt_null) {
    Einstellungen& e = einstellungen;
    const int stellen = e.stellenzahl_xn;
    TextSetzen(e.xytext, Marke(1));
    if (schritt_null)
        TextAnhaengen(e.xytext, "0");
    else
        GanzzahlAnhaengen(e.xytext, e.n);
    if (Zeile(e.x_xytext1, e.y_xytext1) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    TextSetzen(e.xytext, Marke(2));
    ZahlAnhaengen(e.xytext, e.xneu, stellen);
    TextAnhaengen(e.xytext, "     ");
    if (Zeile(e.x_xytext2, e.y_xytext2) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    if (Iteriert()) {
        TextSetzen(e.xytext, "f^");
        GanzzahlAnhaengen(e.xytext, e.k);
        TextAnhaengen(e.xytext, "(x_n)=");
    } else {
        TextSetzen(e.xytext, "f(x_n)=");
    }
    ZahlAnhaengen(e.xytext, e.yneu, stellen);
    TextAnhaengen(e.xytext, "     ");
    return Zeile(e.x_xytext3, e.y_xytext3);
}

int16_t Strich(double x1, double y1, double x2, double y2) {
    const Einstellungen& e = einstellungen;
    return LaufPlot(TreppenFenster(), x1, y1, x2, y2, linie, e.treppenfarbe, e.linienbreite);
}

// Step 0: the vertical segment from the bottom of the window to f(x_0).
int16_t SchrittNull() {
    Einstellungen& e = einstellungen;
    e.xneu = e.xstart;
    e.yneu = DargestellteFkt(e.xneu);
    werte_treppe(0, e.xneu, e.yneu);
    if (e.tonausgabe == 1) Ton(e.yneu);
    if (Strich(e.xneu, e.ymin, e.xneu, e.yneu) == ergebnis_grafikfehler)
        return ergebnis_grafikfehler;
    if (Anzeige(true) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    if (e.tonausgabe == 1) {
        ls_delay(e.wartezeit);
        Ton(ton_stille);
    }
    return 0;
}

// Step n: to the diagonal, up or down to the graph, the readout.
int16_t Schritt() {
    Einstellungen& e = einstellungen;
    e.xalt = e.xneu;
    e.yalt = e.yneu;
    e.xneu = e.yalt;
    e.yneu = DargestellteFkt(e.xneu);
    werte_treppe(e.n, e.xneu, e.yneu);
    if (e.tonausgabe == 1) Ton(e.yneu);
    if (Strich(e.xalt, e.yalt, e.xneu, e.xneu) == ergebnis_grafikfehler)
        return ergebnis_grafikfehler;
    if (Strich(e.xneu, e.xneu, e.xneu, e.yneu) == ergebnis_grafikfehler)
        return ergebnis_grafikfehler;
    if (Anzeige(false) == ergebnis_grafikfehler) return ergebnis_grafikfehler;
    if (e.tonausgabe == 1) {
        ls_delay(e.wartezeit);
        Ton(ton_stille);
    }
    return 0;
}

enum class Folge { weiter, ende, fehler };

// Acts on a key read after a step; "e" is left to the caller.
Folge TasteAusfuehren(int taste) {
    Einstellungen& e = einstellungen;
    if (taste == 'c') e.schnell = !e.schnell;
    if (taste == 't') e.tonausgabe = !e.tonausgabe;
    if (taste == ' ') {
        LaufSchliessen();
        e.fehler = WinkelhalbierendeUndFunktionZeic();
        if (e.fehler == ergebnis_grafikfehler) return Folge::fehler;
    }
    return Folge::weiter;
}

// Steps 1 to iter; ends early on "e" or a failed drawing. Fast steps tell
// their progress (a step mode's time is the user's).
Folge SchritteGehen() {
    Einstellungen& e = einstellungen;
    if (e.iter < 1) return Folge::weiter;
    // Ends on iter itself rather than counting past it: iter = INT32_MAX
    // must not overflow n.
    for (e.n = 1;; ++e.n) {
        if (Schritt() == ergebnis_grafikfehler) return Folge::fehler;
        int taste = LaufTaste();
        if (taste == 'e') return Folge::ende;
        if (taste != ohne_taste && TasteAusfuehren(taste) == Folge::fehler) return Folge::fehler;
        if (e.n == e.iter) return Folge::weiter;
        if (e.schnell) fortschritt_melden(static_cast<uint64_t>(e.n), static_cast<uint64_t>(e.iter));
    }
}

Folge Schritte() {
    fortschritt_anfang();
    const Folge folge = SchritteGehen();
    fortschritt_ende();
    return folge;
}

}  // namespace

void TreppeZeichnen() {
    Einstellungen& e = einstellungen;
    const LaufStandHalten stand(LaufStand::schritt_null);
    werte_lauf(e.darst_nr, false, e.iter);
    LaufPlanen(int64_t{e.iter} + 1);
    Beschriftungen();
    e.fehler = WinkelhalbierendeUndFunktionZeic();
    if (e.fehler == ergebnis_grafikfehler) return;
    if (SchrittNull() == ergebnis_grafikfehler) {
        Ton(ton_stille);
        return;
    }
    e.schnell = 0;
    e.chweiter = static_cast<unsigned char>(kon_getch());
    LaufStandSetzen(e.iter < 1 ? LaufStand::fertig : LaufStand::schritte);
    if (e.chweiter == 'e') {
        LaufSchliessen();
        return;
    }
    Folge folge = TasteAusfuehren(e.chweiter);
    if (folge == Folge::weiter) folge = Schritte();
    LaufStandSetzen(LaufStand::fertig);
    if (folge == Folge::fehler) {
        Ton(ton_stille);
        return;
    }
    werte_lauf_ende();
    LaufBeenden();
}
