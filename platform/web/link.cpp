// Links to the page: the keys of the "#keys=" fragment typed at the start,
// and the menu's settings handed to the page for its "Link" button (by the
// program's function for them, which main hands down).
#include <string>

#include "grafik/grafik.h"
#include "tasten/tasten_fragment.h"
#include "tasten/tastenskript.h"
#include "web/web.h"
#include "web_intern.h"

namespace {

bool (*einstellungen_geber)(std::string*) = nullptr;

}  // namespace

void web_einstellungen_geber_setzen(bool (*geber)(std::string* tasten)) {
    einstellungen_geber = geber;
}

void link_tasten_laden() {
    // Room for the longest fragment that can be good, and one byte more.
    std::string fragment(fragment_laenge_hoechstens + 16, '\0');
    const int laenge = web_fragment_holen(fragment.data(), static_cast<int>(fragment.size()));
    if (laenge < 0) {
        web_fragment_fehler("too many keys");
        return;
    }
    fragment.resize(static_cast<size_t>(laenge));
    std::string fehler;
    Tastenfolge folge;
    // A bad link types nothing: the menu as at any start, and a note. A good
    // one is the script the console reads before the page's own keys.
    if (!fragment_tastenfolge(fragment, &folge, &fehler)) {
        web_fragment_fehler(fehler.c_str());
        return;
    }
    skript_setzen(folge, 0);
}

void link_einstellungen_melden() {
    // In a run the orbit run's y_min is lowered: the menu's settings are
    // those of the last wait in the menu.
    if (gr_grafikmodus() || !einstellungen_geber) return;
    std::string skript;
    if (einstellungen_geber(&skript)) web_einstellungen(skript.c_str());
}
