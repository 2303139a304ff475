// The view's link to the settings record: the diagram the settings give,
// and the keys that set the settings to a column of the diagram.
#include "app/feigenbaum_fenster.h"

#include <cmath>
#include <cstring>

#include "app/einstellungen_tasten.h"
#include "app/menue.h"
#include "einstellungen/einstellungen.h"
#include "feigenbaum/feigenbaum_sicht.h"
#include "feigenbaum/vorgabe.h"
#include "maschine/sicht_haken.h"
#include "runs/laeufe.h"
#include "texte/texte.h"

namespace {

// The diagram over the program's parameter: for the Lorenz map over a, at
// its b; from the program's start value; the rest as the defaults have it.
FeigenbaumVorgabe AusEinstellungen() {
    const Einstellungen& e = einstellungen;
    const int16_t map_nr = MapGueltig(e.map_nr) ? e.map_nr : map_logistisch;
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_nr, 'a');
    v.start = e.xstart;
    if (map_nr == map_lorenz) {
        v.a = e.a;
        v.b = e.b;
    }
    return v;
}

bool Anders(datentyp a, datentyp b) {
    return !GleicheBits(a, b);
}

void Oeffnen(const char* vorgabe) {
    FeigenbaumVorgabe v = AusEinstellungen();
    std::string fehler;
    if (vorgabe && !FeigenbaumVorgabeLesen(vorgabe, &v, &fehler)) v = AusEinstellungen();
    FeigenbaumSichtOeffnen(v);
}

bool Pruefen(const char* vorgabe, std::string* fehler) {
    FeigenbaumVorgabe v{};
    if (!FeigenbaumVorgabeLesen(vorgabe, &v, fehler)) return false;
    if (FeigenbaumMoeglich(v.map_nr)) return true;
    *fehler = "map 3 (Van der Pol) has no parameter for a diagram";
    return false;
}

void Beschreiben(std::string* vorgabe) {
    *vorgabe = FeigenbaumVorgabeText(FeigenbaumSichtZoomVorgabe());
}

void Befehl(int befehl) {
    switch (befehl) {
        case sicht_zurueck:
            FeigenbaumSichtZurueck();
            break;
        case sicht_anfang:
            FeigenbaumSichtAnfang();
            break;
        case sicht_vorlauf_mehr:
        case sicht_vorlauf_weniger:
            FeigenbaumSichtVorlauf(befehl == sicht_vorlauf_mehr);
            break;
        case sicht_punkte_mehr:
        case sicht_punkte_weniger:
            FeigenbaumSichtPunkte(befehl == sicht_punkte_mehr);
            break;
        case sicht_anhalten:
            FeigenbaumSichtAnhalten();
            break;
        case sicht_gitter:
            FeigenbaumSichtGitter();
            break;
        case sicht_marke_links:
        case sicht_marke_rechts:
            FeigenbaumSichtMarkeSchieben(befehl == sicht_marke_links ? -1 : 1);
            break;
        case sicht_sprung_links:
        case sicht_sprung_rechts:
            FeigenbaumSichtMarkeSchieben(befehl == sicht_sprung_links ? -FeigenbaumSichtSprung()
                                                                       : FeigenbaumSichtSprung());
            break;
        case sicht_hinein:
        case sicht_hinaus:
            FeigenbaumSichtMarkeZoomen(befehl == sicht_hinein);
            break;
        case sicht_bifurkationen:
            FeigenbaumSichtBifurkationen();
            break;
        default:
            break;
    }
}

void Zoomen(int x1, int y1, int x2, int y2) {
    FeigenbaumSichtZoomen(x1, y1, x2, y2);
}

// A parameter beyond this (or not finite) is no lesson's parameter: a zoom
// far out gives it, and typing it would only mislead.
constexpr datentyp groesster_parameter = 1e15;

bool Uebernehmbar(datentyp wert) {
    return std::isfinite(wert) && std::fabs(wert) <= groesster_parameter;
}

// The keys that bring the program from where it waits back to its main
// menu, as the user would type them: a run ends on "e" (the cobweb's first
// wait straight to the menu, later ones at "Fertig!"), and "Fertig!" goes on
// with any key. False at a prompt or a selection: what is half typed there
// is the user's, and no key finishes it for them.
bool ZumMenue(std::string* tasten) {
    if (HauptmenueWartet()) return true;
    switch (LaufStandJetzt()) {
        case LaufStand::schritt_null:
        case LaufStand::fertig:
            *tasten += 'e';
            return true;
        case LaufStand::schritte:
            *tasten += "ee";
            return true;
        case LaufStand::keiner:
            break;
    }
    return false;
}

// Only what differs is typed: the map first (the prompts of a and s depend
// on it), then the column's a and b, then the start value.
bool SpalteUebernehmen(int32_t spalte, std::string* tasten) {
    const Einstellungen& e = einstellungen;
    const FeigenbaumVorgabe& v = FeigenbaumSichtVorgabe();
    datentyp a = 0, b = 0;
    SpaltenAb(v, spalte, &a, &b);
    const bool mit_a = Anders(e.a, a);
    const bool mit_b = MitParameterB(v.map_nr) && Anders(e.b, b);
    const bool mit_start = Anders(e.xstart, v.start);
    if ((mit_a && !Uebernehmbar(a)) || (mit_b && !Uebernehmbar(b)) ||
        (mit_start && !Uebernehmbar(v.start))) {
        *tasten = Texte().fb_ausser_bereich;
        return false;
    }
    tasten->clear();
    if (!ZumMenue(tasten)) {
        *tasten = Texte().fb_bei_eingabe;
        return false;
    }
    if (e.map_nr != v.map_nr) GanzzahlAlsTasten(tasten, 'm', v.map_nr);
    if (mit_a) RealAlsTasten(tasten, 'a', a);
    if (mit_b) RealAlsTasten(tasten, 'b', b);
    if (mit_start) RealAlsTasten(tasten, 's', v.start);
    return true;
}

bool Uebernehmen(int x, int y, std::string* tasten) {
    int32_t spalte = 0;
    datentyp lyapunov = 0;
    if (!FeigenbaumSichtSpalte(x, y, &spalte, &lyapunov)) {
        *tasten = Texte().fb_kein_parameter;
        return false;
    }
    return SpalteUebernehmen(spalte, tasten);
}

bool Eingabe(int x, int y, std::string* tasten) {
    int32_t spalte = 0;
    datentyp lyapunov = 0;
    if (FeigenbaumSichtMarkeSpalte(&spalte, &lyapunov)) return SpalteUebernehmen(spalte, tasten);
    return Uebernehmen(x, y, tasten);
}

void Ablesen(int x, int y, std::string* titel) {
    FeigenbaumSichtTitel(x, y, titel);
}

void Groesse(int breite, int hoehe) {
    FeigenbaumSichtGroesse(breite, hoehe);
}

const uint8_t* Bild(int* breite, int* hoehe, uint64_t* version) {
    const FeigenbaumRaster& r = FeigenbaumSichtBild(version);
    *breite = r.breite;
    *hoehe = r.hoehe;
    return r.pixel.data();
}

}  // namespace

const FensterSicht feigenbaum_fenster = {
    Oeffnen,     FeigenbaumSichtPflegen,    Zoomen,  Befehl,      Ablesen, Uebernehmen,
    Eingabe,     FeigenbaumSichtSchliessen, Pruefen, Beschreiben, Groesse, Bild,
    FeigenbaumSichtZeiger};
