// The view beside the program in the page (the Feigenbaum diagram): on the
// page's button the program stands still where it waits or runs, and the
// view's loop runs right there, taking the page's view events (pointer,
// zooms, commands) instead of keys, until the page closes it. The view puts
// the program's screen aside and back itself; the tone holds meanwhile.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "browser/browser.h"
#include "browser_intern.h"
#include "grafik/grafik.h"
#include "tasten/tasten_bytes.h"

namespace {

// The page's view events (sicht_seite.js) are named in maschine/sicht_namen.h,
// and so is the screen whose pixels they give (the view's own picture, of
// the canvas's size, has its own).
static_assert(sicht_bild_breite == gr_breite && sicht_bild_hoehe == gr_hoehe);
// A computation on the program's thread hands the browser a turn this often.
constexpr double nachgabe_ms = 15;

const FensterSicht* sicht = nullptr;
double letzte_nachgabe;

enum class Ausgang { bleiben, zurueck, uebernommen };

struct Zustand {
    int zeiger_x = -1, zeiger_y = -1;
    std::string tasten;  // of a take-over
    std::string anzeige;
    std::string vorgabe;  // what the view shows, for a link
    bool grund = false;   // the readout says why a take-over was refused
};

Zustand* offen = nullptr;  // while the view is up
// A link's view, once: checked as the link was read, opened at the first turn.
std::string link_vorgabe;
bool link_gewuenscht = false;

// A view that draws its own picture draws it at the canvas's size in device
// pixels, and the canvas shows it when it is new.
uint64_t gezeigte_version;
bool eigenes_gezeigt;

bool EigenesBild() {
    return sicht->groesse && sicht->bild;
}

void GroesseMelden() {
    if (!EigenesBild()) return;
    int breite = 0, hoehe = 0;
    web_sicht_groesse(&breite, &hoehe);
    if (breite > 0 && hoehe > 0) sicht->groesse(breite, hoehe);
}

void BildZeigen() {
    if (!EigenesBild()) {
        anzeige_zeigen();
        return;
    }
    int breite = 0, hoehe = 0;
    uint64_t version = 0;
    const uint8_t* pixel = sicht->bild(&breite, &hoehe, &version);
    if (eigenes_gezeigt && version == gezeigte_version) return;
    if (!pixel || breite <= 0 || hoehe <= 0) return;
    web_bild_zeigen(pixel, breite, hoehe);
    gezeigte_version = version;
    eigenes_gezeigt = true;
}

void Melden(Zustand* z) {
    web_sicht_melden(1, z->anzeige.c_str(), z->vorgabe.c_str());
}

// The readout and the view's range when they changed. A take-over's
// refusal stays until the pointer moves.
void Ablesen(Zustand* z, bool bewegt) {
    std::string anzeige, vorgabe;
    if (bewegt) z->grund = false;
    if (!z->grund) sicht->ablesen(z->zeiger_x, z->zeiger_y, &anzeige);
    else anzeige = z->anzeige;
    sicht->beschreiben(&vorgabe);
    if (anzeige == z->anzeige && vorgabe == z->vorgabe) return;
    z->anzeige = anzeige;
    z->vorgabe = vorgabe;
    Melden(z);
}

// Asked by the view while it computes: the browser paints the progress and
// takes the user's events; any but the pointer's moves stop the computation,
// and the loop below then takes them.
bool Zwischendurch() {
    if (!offen || emscripten_get_now() - letzte_nachgabe < nachgabe_ms) return false;
    Ablesen(offen, false);
    BildZeigen();
    web_nachgeben();
    letzte_nachgabe = emscripten_get_now();
    return web_sicht_dringend();
}

Ausgang Verarbeiten(Zustand* z, int art, const int* feld) {
    switch (art) {
        case sicht_ereignis_zeiger:
            z->zeiger_x = feld[0];
            z->zeiger_y = feld[1];
            if (sicht->zeiger) sicht->zeiger(feld[0] >= 0 && feld[1] >= 0, feld[0], feld[1]);
            break;
        case sicht_ereignis_zoomen:
            sicht->zoomen(feld[0], feld[1], feld[2], feld[3]);
            break;
        case sicht_ereignis_befehl:
            sicht->befehl(feld[0]);
            break;
        case sicht_ereignis_uebernehmen:
        case sicht_ereignis_eingabe: {
            std::string tasten;
            z->zeiger_x = feld[0];
            z->zeiger_y = feld[1];
            const auto nehmen = art == sicht_ereignis_eingabe ? sicht->eingabe : sicht->uebernehmen;
            if (nehmen(feld[0], feld[1], &tasten)) {
                z->tasten = tasten;
                return Ausgang::uebernommen;
            }
            // The reason stays in the readout until the pointer moves.
            z->anzeige = tasten;
            z->grund = true;
            Melden(z);
            return Ausgang::bleiben;
        }
        case sicht_ereignis_schliessen:
            return Ausgang::zurueck;
        default:
            break;
    }
    return Ausgang::bleiben;
}

// The take-over's keys into the page's key queue, where the program waiting
// in its menu reads them as if typed.
void Tippen(const std::string& tasten) {
    std::string bytes, fehler;
    if (!tasten_aufloesen(tasten, false, &bytes, &fehler)) return;
    for (const char taste : bytes) web_taste_ablegen(static_cast<unsigned char>(taste));
}

void Zeigen() {
    // The diagram's code comes with the view's first opening.
    if (!web_feigenbaum_laden()) {
        link_gewuenscht = false;
        return;
    }
    Zustand z;
    offen = &z;
    letzte_nachgabe = emscripten_get_now();
    web_sicht_melden(1, "", "");
    eigenes_gezeigt = false;
    GroesseMelden();
    sicht->oeffnen(link_gewuenscht ? link_vorgabe.c_str() : nullptr);
    link_gewuenscht = false;  // once: the next time from the settings
    Ausgang ausgang = Ausgang::bleiben;
    while (ausgang == Ausgang::bleiben) {
        int feld[4] = {0, 0, 0, 0};
        bool bewegt = false;
        for (int art; ausgang == Ausgang::bleiben && (art = web_sicht_ereignis(feld)) > 0;) {
            bewegt = bewegt || art == sicht_ereignis_zeiger;
            ausgang = Verarbeiten(&z, art, feld);
        }
        if (ausgang != Ausgang::bleiben) break;
        // A resize lays out and computes anew; what gave way above is
        // computed anew, when nothing replaced it; the readout then says it
        // is done.
        GroesseMelden();
        sicht->pflegen();
        Ablesen(&z, bewegt);
        BildZeigen();
        web_taste_warten(anzeige_frist_ms());
        letzte_nachgabe = emscripten_get_now();
    }
    offen = nullptr;
    sicht->schliessen();
    web_sicht_melden(0, "", "");
    if (eigenes_gezeigt) anzeige_erneuern();
    eigenes_gezeigt = false;
    anzeige_zeigen();
    if (ausgang == Ausgang::uebernommen) Tippen(z.tasten);
}

}  // namespace

void web_sicht_setzen(const FensterSicht* s) {
    sicht = s;
    sicht_zwischendurch_setzen(s ? Zwischendurch : nullptr);
}

void sicht_bei_wunsch() {
    if (!sicht) return;
    if (web_sicht_gewuenscht() || link_gewuenscht) Zeigen();
}

bool sicht_link_abtrennen(std::string* fragment, bool* mit_sicht, std::string* fehler) {
    *mit_sicht = false;
    constexpr std::string_view name = "feigenbaum=";
    size_t stelle = fragment->find(name);
    while (stelle != std::string::npos && stelle > 0 && (*fragment)[stelle - 1] != '#' &&
           (*fragment)[stelle - 1] != '&')
        stelle = fragment->find(name, stelle + 1);
    if (stelle == std::string::npos) return true;
    const size_t wert = stelle + name.size();
    const size_t ende = std::min(fragment->find('&', wert), fragment->size());
    const std::string vorgabe = fragment->substr(wert, ende - wert);
    if (!sicht || !sicht->pruefen(vorgabe.c_str(), fehler)) {
        if (!sicht) *fehler = "the link's diagram cannot be shown here";
        *fehler = "the link's diagram: " + *fehler;
        return false;
    }
    // The rest is the link's language and keys, as without the view.
    const bool davor = stelle > 0 && (*fragment)[stelle - 1] == '&';
    const size_t von = davor ? stelle - 1 : stelle;
    const size_t bis = !davor && ende < fragment->size() ? ende + 1 : ende;
    fragment->erase(von, bis - von);
    link_vorgabe = vorgabe;
    *mit_sicht = true;
    return true;
}

void sicht_link_wuenschen() {
    link_gewuenscht = true;
}
