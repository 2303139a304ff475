// Links to the page: the keys of the "#keys=" fragment typed at the start,
// the page's language, and the menu's settings handed to the page for its
// "Link" button (by the program's function for them, which main hands down),
// in a run with the keys read since the menu, which the page asks for only
// when it makes a link.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser_intern.h"
#include "grafik/grafik.h"
#include "tasten/tasten_fragment.h"
#include "tasten/tastenskript.h"

namespace {

bool (*einstellungen_geber)(std::string*) = nullptr;

// The keys read since the last wait in text mode: in a run its "l" and every
// key of it, so that the menu's settings and these open the run where it is.
// A key that came again and again (a long run in steps) is kept once with
// its count, and written so (\{N}): the link stays short.
struct Gleiche {
    unsigned char code;
    uint32_t anzahl;
};
std::vector<Gleiche> lauf_tasten;
std::string lauf_notation;  // for the page, written when it asks
// The notation's count has at most nine digits.
constexpr uint32_t anzahl_hoechstens = 999999999;

void NotationAnhaengen(std::string* ziel, int code) {
    static const char ziffern[] = "0123456789ABCDEF";
    if (code == '\\') {
        *ziel += "\\\\";
    } else if (code == '\r') {
        *ziel += "\\r";
    } else if (code >= ' ' && code < 127) {
        ziel->push_back(static_cast<char>(code));
    } else {
        *ziel += "\\x";
        ziel->push_back(ziffern[code >> 4 & 15]);
        ziel->push_back(ziffern[code & 15]);
    }
}

// Every key the program reads, from the link's script or the page's queue.
void TasteGelesen(int code) {
    const auto byte = static_cast<unsigned char>(code);
    if (!lauf_tasten.empty() && lauf_tasten.back().code == byte &&
        lauf_tasten.back().anzahl < anzahl_hoechstens) {
        ++lauf_tasten.back().anzahl;
    } else {
        lauf_tasten.push_back({byte, 1});
    }
}

}  // namespace

// The run's keys for the page's "Link", in the key notation; empty in the
// menu. Called by the page while the program is suspended: it only reads.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zyklor_lauf_tasten() {
    lauf_notation.clear();
    if (gr_grafikmodus()) {
        for (const Gleiche& g : lauf_tasten) {
            NotationAnhaengen(&lauf_notation, g.code);
            if (g.anzahl > 1) lauf_notation += "\\{" + std::to_string(g.anzahl) + "}";
        }
    }
    return lauf_notation.c_str();
}

void web_einstellungen_geber_setzen(bool (*geber)(std::string* tasten)) {
    einstellungen_geber = geber;
}

void link_tasten_laden() {
    // Room for the longest fragment that is decoded ("#keys=" and the
    // guard's length), and one byte more; the keys are counted decoded.
    std::string fragment(fragment_laenge_grenze + 16, '\0');
    const int laenge = web_fragment_holen(fragment.data(), static_cast<int>(fragment.size()));
    if (laenge < 0) {
        web_fragment_fehler("the link is longer than 1 MiB");
        return;
    }
    fragment.resize(static_cast<size_t>(laenge));
    std::string fehler;
    Tastenfolge folge;
    // A bad link types nothing: the menu as at any start, and a note. A good
    // one is the script the console reads before the page's own keys.
    bool mit_sicht = false;
    if (!sicht_link_abtrennen(&fragment, &mit_sicht, &fehler) ||
        !fragment_tastenfolge(fragment, &folge, &fehler)) {
        web_fragment_fehler(fehler.c_str());
        return;
    }
    skript_setzen(folge, 0);
    if (mit_sicht) sicht_link_wuenschen();
}

void link_tasten_verfolgen() {
    skript_gelesen_setzen(TasteGelesen);
}

std::string web_sprache() {
    char kuerzel[8] = {};
    web_sprache_holen(kuerzel, sizeof kuerzel);
    return kuerzel;
}

void link_einstellungen_melden() {
    // In a run the orbit run's y_min is lowered: the menu's settings are
    // those of the last wait in the menu, and the run's keys go beside them.
    if (gr_grafikmodus()) return;
    lauf_tasten.clear();
    std::string skript;
    if (einstellungen_geber && einstellungen_geber(&skript)) web_einstellungen(skript.c_str());
}
