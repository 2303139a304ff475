// The diagram's settings read from name=value items.
#include "feigenbaum/vorgabe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "feigenbaum/feigenbaum_bild.h"
#include "grund/ziffern.h"
#include "vorgabe_zahl.h"

namespace {

// An item beyond this limit is refused, while a picture size handed in by the caller is clamped to
// it.
constexpr int32_t seite_hoechstens = 4096;  // width, height

// The items by name: what each sets, and the range of a whole number.
enum class Art { map, parameter, reell, ganz, marke };
struct Eintrag {
    // Of the two member pointers, reell is set for Art::reell and Art::marke and ganz for
    // Art::ganz; map and param have neither. WertLesen dereferences by kind without testing for
    // null, so a new entry must pair its kind with the matching pointer.
    const char* name;
    Art art;
    datentyp FeigenbaumVorgabe::*reell;
    int32_t FeigenbaumVorgabe::*ganz;
    int32_t kleinst, groesst;  // Art::ganz
    char festes;               // map 1's fixed parameter that it sets, else 0
};
// An entry's place here is also its index in every Posten array. The order decides which of
// several bad values is reported first and how FeigenbaumVorgabeText orders its items.
constexpr Eintrag eintraege[] = {
    {"map", Art::map, nullptr, nullptr, 0, 0, 0},
    {"param", Art::parameter, nullptr, nullptr, 0, 0, 0},
    {"from", Art::reell, &FeigenbaumVorgabe::von, nullptr, 0, 0, 0},
    {"to", Art::reell, &FeigenbaumVorgabe::bis, nullptr, 0, 0, 0},
    {"ymin", Art::reell, &FeigenbaumVorgabe::ymin, nullptr, 0, 0, 0},
    {"ymax", Art::reell, &FeigenbaumVorgabe::ymax, nullptr, 0, 0, 0},
    {"start", Art::reell, &FeigenbaumVorgabe::start, nullptr, 0, 0, 0},
    {"transient", Art::ganz, nullptr, &FeigenbaumVorgabe::vorlauf, 0, feigenbaum_vorlauf_hoechstens,
     0},
    {"points", Art::ganz, nullptr, &FeigenbaumVorgabe::punkte, 1, feigenbaum_punkte_hoechstens, 0},
    {"a", Art::reell, &FeigenbaumVorgabe::a, nullptr, 0, 0, 'a'},
    {"b", Art::reell, &FeigenbaumVorgabe::b, nullptr, 0, 0, 'b'},
    {"width", Art::ganz, nullptr, &FeigenbaumVorgabe::breite, 1, seite_hoechstens, 0},
    {"height", Art::ganz, nullptr, &FeigenbaumVorgabe::hoehe, 1, seite_hoechstens, 0},
    {"grid", Art::ganz, nullptr, &FeigenbaumVorgabe::gitter, 0, 1, 0},
    {"mark", Art::marke, &FeigenbaumVorgabe::marke, nullptr, 0, 0, 0},
};
constexpr int anzahl = sizeof eintraege / sizeof eintraege[0];

// Where the item of this name is in the table; a name that is not there
// reads past its end, which does not compile.
consteval int Stelle(std::string_view name) {
    int i = 0;
    while (eintraege[i].name != name) ++i;
    return i;
}

// One item as given: its name's entry and its value's text.
struct Posten {
    std::string text;  // name=value, for the messages
    std::string wert;
    bool gegeben = false;
};

// The constant false lets a reader refuse and return in one statement.
bool Fehler(std::string* fehler, const Posten& p, const char* grund) {
    *fehler = "item '" + p.text + "': " + grund;
    return false;
}

// A whole number of digits alone (no sign, no blanks), within the limits.
bool GanzLesen(const std::string& text, int32_t kleinst, int32_t groesst, int32_t* ziel) {
    // Ten digits make at most 9999999999, which int64_t holds, so the sum cannot overflow and the
    // limits are checked before the narrowing cast. Leading zeros count too: 0000000005 reads as
    // 5, with one more zero it is refused.
    if (text.empty() || text.size() > 10) return false;
    int64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        wert = wert * 10 + (c - '0');
    }
    if (wert < kleinst || wert > groesst) return false;
    *ziel = static_cast<int32_t>(wert);
    return true;
}

bool ReellLesen(const std::string& text, datentyp* ziel) {
    return VorgabeReellLesen(text.data(), text.size(), ziel);
}

// Splits at the commas and files each item under its table index; values stay text here, since how
// they are read depends on the map.
bool Zerlegen(const std::string& text, Posten (&posten)[anzahl], std::string* fehler) {
    // No text means no items, hence the defaults. Without this line the loop would see one empty
    // item and refuse it, as it does for a doubled or trailing comma.
    if (text.empty()) return true;
    size_t anfang = 0;
    for (;;) {
        const size_t komma = text.find(',', anfang);
        Posten p;
        p.text =
            text.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
        // The first equals sign divides: from=1=2 has the value 1=2, which the number reader then
        // refuses.
        const size_t gleich = p.text.find('=');
        if (gleich == std::string::npos) return Fehler(fehler, p, "not name=value");
        const std::string name = p.text.substr(0, gleich);
        p.wert = p.text.substr(gleich + 1);
        int i = 0;
        while (i < anzahl && name != eintraege[i].name) ++i;
        if (i == anzahl) {
            std::string grund = "unknown name (";
            for (int k = 0; k < anzahl; ++k) {
                if (k > 0) grund += ", ";
                grund += eintraege[k].name;
            }
            grund += ')';
            return Fehler(fehler, p, grund.c_str());
        }
        if (posten[i].gegeben) return Fehler(fehler, p, "given twice");
        p.gegeben = true;
        posten[i] = p;
        if (komma == std::string::npos) return true;
        anfang = komma + 1;
    }
}

bool MapLesen(const Posten& p, int16_t* map_nr, std::string* fehler) {
    // The caller's preset map stays.
    if (!p.gegeben) return true;
    if (p.wert == "1" || p.wert == "2" || p.wert == "3") {
        *map_nr = static_cast<int16_t>(p.wert[0] - '0');
        return true;
    }
    return Fehler(fehler, p, "the map is 1 (Lorenz) or 2 (logistic)");
}

// Items of the kinds map and param pass through untouched, because their values were needed before
// v existed.
bool WertLesen(const Eintrag& e, const Posten& p, FeigenbaumVorgabe* v, std::string* fehler) {
    if (e.art == Art::reell || e.art == Art::marke) {
        if (!ReellLesen(p.wert, &(v->*e.reell))) return Fehler(fehler, p, "not a finite number");
    } else if (e.art == Art::ganz) {
        if (!GanzLesen(p.wert, e.kleinst, e.groesst, &(v->*e.ganz))) {
            const std::string grund = "not a whole number from " + std::to_string(e.kleinst) +
                                      " to " + std::to_string(e.groesst);
            return Fehler(fehler, p, grund.c_str());
        }
    }
    // Set only after the number was read, so a marke without markiert is just the default.
    if (e.art == Art::marke) v->markiert = true;
    return true;
}

// What does not fit the map: the parameter and the fixed one are map 1's;
// the fixed one is the other than param.
bool Passend(const FeigenbaumVorgabe& v, const Posten (&posten)[anzahl], std::string* fehler) {
    for (int i = 0; i < anzahl; ++i) {
        const Posten& p = posten[i];
        if (!p.gegeben) continue;
        const Eintrag& e = eintraege[i];
        if ((e.festes || e.art == Art::parameter) && v.map_nr != map_lorenz)
            return Fehler(fehler, p, "only map 1 has param, a and b (map 2 runs over from..to)");
        // Reached for the Lorenz map only. With param left out, v.parameter is 'a': an item a is
        // refused and b accepted; param=b turns this round.
        if (e.festes && e.festes == v.parameter)
            return Fehler(fehler, p, "this parameter runs over from..to; fix the other one");
    }
    return true;
}

}  // namespace

bool FeigenbaumVorgabeLesen(const std::string& text, FeigenbaumVorgabe* ziel, std::string* fehler) {
    return FeigenbaumVorgabeLesen(text, feigenbaum_bildbreite, feigenbaum_bildhoehe, ziel, fehler);
}

// Works on a local copy and writes *ziel only after the last check, so a refusal leaves the
// caller's settings as they were.
bool FeigenbaumVorgabeLesen(const std::string& text, int32_t breite, int32_t hoehe,
                            FeigenbaumVorgabe* ziel, std::string* fehler) {
    Posten posten[anzahl];
    if (!Zerlegen(text, posten, fehler)) return false;
    // Map and param come before everything else, wherever they stand in the text, because they
    // choose the defaults: from..to is 2.8..4 for the logistic map, but 1..2 for Lorenz with
    // param=b.
    int16_t map_nr = map_logistisch;
    if (!MapLesen(posten[Stelle("map")], &map_nr, fehler)) return false;
    char parameter = 'a';
    const Posten& param = posten[Stelle("param")];
    if (param.gegeben) {
        if (param.wert != "a" && param.wert != "b") return Fehler(fehler, param, "param is a or b");
        parameter = param.wert[0];
    }
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_nr, parameter);
    // The caller's size replaces the default one before the items are read, so width and height
    // items still win.
    v.breite = std::clamp<int32_t>(breite, 1, seite_hoechstens);
    v.hoehe = std::clamp<int32_t>(hoehe, 1, seite_hoechstens);
    // Comes before the values are read: a=x without a map item is reported as not fitting the map,
    // not as a bad number.
    if (!Passend(v, posten, fehler)) return false;
    for (int i = 0; i < anzahl; ++i)
        if (posten[i].gegeben && !WertLesen(eintraege[i], posten[i], &v, fehler)) return false;
    // Equal ends are allowed; every column then has the same parameter. The defaults are in order,
    // so at least one end was given, and the message quotes that one: to=2 alone fails against the
    // default 2.8 and is blamed on to.
    if (v.von > v.bis) {
        const Posten& von = posten[Stelle("from")];
        return Fehler(fehler, von.gegeben ? von : posten[Stelle("to")],
                      "from must not be above to");
    }
    // Unlike from and to, equal limits are refused: ymin=1 alone fails against the logistic
    // default ymax of 1.
    if (!(v.ymin < v.ymax)) {
        const Posten& ymin = posten[Stelle("ymin")];
        return Fehler(fehler, ymin.gegeben ? ymin : posten[Stelle("ymax")],
                      "ymin must be below ymax");
    }
    const Posten& marke = posten[Stelle("mark")];
    // Both ends count as inside.
    if (marke.gegeben && !(v.marke >= v.von && v.marke <= v.bis))
        return Fehler(fehler, marke, "the marked parameter lies outside from..to");
    *ziel = v;
    return true;
}

namespace {

// The reading of ReellLesen gives the bits back.
bool LiestZurueck(const char* text, double wert) {
    datentyp gelesen = 0;
    return ReellLesen(text, &gelesen) && GleicheBits(gelesen, wert);
}

}  // namespace

// Writes only what differs from the defaults of the same map and parameter, so untouched settings
// give an empty text and 500 points alone give points=500. The mark is not written.
std::string FeigenbaumVorgabeText(const FeigenbaumVorgabe& v) {
    const FeigenbaumVorgabe standard = FeigenbaumVorgabeStandard(v.map_nr, v.parameter);
    std::string text;
    const auto posten = [&](const char* name, const std::string& wert) {
        if (!text.empty()) text += ',';
        text += name;
        text += '=';
        text += wert;
    };
    // The reader assumes the logistic map and param a when these items are absent, so they can be
    // left out.
    if (v.map_nr != map_logistisch) posten("map", std::to_string(v.map_nr));
    if (v.map_nr == map_lorenz && v.parameter != 'a') posten("param", std::string(1, v.parameter));
    for (const Eintrag& e : eintraege) {
        if (e.art == Art::reell) {
            // Passend would refuse these items on reading, so they are skipped even where their
            // values differ from the defaults.
            if (e.festes && (v.map_nr != map_lorenz || e.festes == v.parameter)) continue;
            const datentyp wert = v.*e.reell;
            if (GleicheBits(wert, standard.*e.reell)) continue;
            char ziffern[40];
            KuerzesteZiffern(wert, ziffern, sizeof ziffern, LiestZurueck);
            posten(e.name, ziffern);
        } else if (e.art == Art::ganz && v.*e.ganz != standard.*e.ganz) {
            posten(e.name, std::to_string(v.*e.ganz));
        }
    }
    return text;
}
