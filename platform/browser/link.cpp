// Links to the page: the keys of the "#keys=" fragment typed at the start,
// the page's language, and the menu's settings handed to the page for its
// "Link" button (by the program's function for them, which main hands down),
// in a run with the keys read since the menu.
#include <string>

#include "browser/browser.h"
#include "browser_intern.h"
#include "grafik/grafik.h"
#include "tasten/tasten_fragment.h"
#include "tasten/tastenskript.h"

namespace {

bool (*einstellungen_geber)(std::string*) = nullptr;
// The keys read since the last wait in text mode, in the key notation: in a
// run its "l" and every key of it, so that the menu's settings and these
// open the run where it is.
std::string lauf_tasten;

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

}  // namespace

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

std::string web_sprache() {
    char kuerzel[8] = {};
    web_sprache_holen(kuerzel, sizeof kuerzel);
    return kuerzel;
}

void link_taste_gelesen(int code) {
    NotationAnhaengen(&lauf_tasten, code);
    // Fast mode reads its keys without a wait: the page hears of each.
    if (gr_grafikmodus()) web_lauf_tasten(lauf_tasten.c_str());
}

void link_einstellungen_melden() {
    // In a run the orbit run's y_min is lowered: the menu's settings are
    // those of the last wait in the menu, and the run's keys go beside them.
    if (gr_grafikmodus()) {
        web_lauf_tasten(lauf_tasten.c_str());
        return;
    }
    lauf_tasten.clear();
    web_lauf_tasten("");
    std::string skript;
    if (einstellungen_geber && einstellungen_geber(&skript)) web_einstellungen(skript.c_str());
}
