// The keys of a link to the page.
#include "tasten/tasten_fragment.h"

#include "tasten/tastenfolge.h"

namespace {

constexpr std::string_view vorsatz = "keys=";
constexpr std::string_view sprach_vorsatz = "lang=";

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX to its byte; everything else as it stands ('+' too: a fragment is no
// form). Only ASCII passes, in the notation's plain text or escaped.
bool ProzentDekodieren(std::string_view text, std::string* ziel, std::string* fehler) {
    for (size_t i = 0; i < text.size(); ++i) {
        int byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const int hoch = i + 1 < text.size() ? HexWert(text[i + 1]) : -1;
            const int tief = i + 2 < text.size() ? HexWert(text[i + 2]) : -1;
            if (hoch < 0 || tief < 0) {
                *fehler = "'%' needs two hex digits";
                return false;
            }
            byte = hoch * 16 + tief;
            i += 2;
        }
        if (byte >= 0x80) {
            *fehler = "a character outside ASCII (write such keys as \\xNN)";
            return false;
        }
        ziel->push_back(static_cast<char>(byte));
    }
    return true;
}

// A leading "lang=de" or "lang=en", alone or before "&keys=": taken off
// fragment, its value in *sprache. False for another language.
bool SpracheAbtrennen(std::string_view* fragment, std::string* sprache, std::string* fehler) {
    if (fragment->substr(0, sprach_vorsatz.size()) != sprach_vorsatz) return true;
    const size_t ende = fragment->find('&');
    const std::string_view wert = fragment->substr(sprach_vorsatz.size(), ende == std::string_view::npos
                                                                             ? std::string_view::npos
                                                                             : ende - sprach_vorsatz.size());
    if (wert != "de" && wert != "en") {
        *fehler = "the link's language is de or en, not \"" +
                  std::string(wert.substr(0, 8)) + "\"";
        return false;
    }
    *sprache = wert;
    fragment->remove_prefix(ende == std::string_view::npos ? fragment->size() : ende + 1);
    return true;
}

}  // namespace

bool fragment_sprache(std::string_view fragment, std::string* sprache) {
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    std::string fehler;
    sprache->clear();
    return SpracheAbtrennen(&fragment, sprache, &fehler);
}

bool fragment_tastenfolge(std::string_view fragment, Tastenfolge* ziel, std::string* fehler) {
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    std::string sprache;
    if (!SpracheAbtrennen(&fragment, &sprache, fehler)) return false;
    if (fragment.empty()) return true;
    if (fragment.substr(0, vorsatz.size()) != vorsatz) {
        *fehler = "the link's fragment does not begin with \"keys=\"";
        return false;
    }
    fragment.remove_prefix(vorsatz.size());
    // Only a guard against a link that no browser carries: the limit that
    // counts is the decoded keys' below.
    if (fragment.size() > fragment_laenge_grenze) {
        *fehler = "the link is longer than 1 MiB";
        return false;
    }
    std::string notation;
    Tastenfolge folge;
    if (!ProzentDekodieren(fragment, &notation, fehler)) return false;
    size_t geschrieben = 0;
    if (!tastenfolge_aufloesen(notation, false, &folge, fehler, &geschrieben)) return false;
    // Holds count as keys, and together they are bounded: a link may not
    // keep the page waiting for long, nor have it type for ever.
    if (geschrieben > fragment_tasten_platz) {
        *fehler = "too many keys";
        return false;
    }
    if (folge.size() > fragment_tasten_wiederholt_platz) {
        *fehler = "too many keys spelt out by the repetitions (at most " +
                  std::to_string(fragment_tasten_wiederholt_platz) + ")";
        return false;
    }
    uint64_t halten_ms = 0;
    for (const Tastenfolge::Halt& halt : folge.halte)
        if (halt.wert != Tastenfolge::halt_wartepunkt) halten_ms += halt.wert;
    if (halten_ms > fragment_halten_grenze_ms) {
        *fehler = "the holds of a link last at most 60 s (\\[60000]) together, not " +
                  std::to_string(halten_ms) + " ms";
        return false;
    }
    ziel->append(folge);
    return true;
}

bool fragment_tasten(std::string_view fragment, std::string* ziel, std::string* fehler) {
    Tastenfolge folge;
    if (!fragment_tastenfolge(fragment, &folge, fehler)) return false;
    for (const TastenSchritt& schritt : folge)
        if (schritt.art == TastenSchritt::taste) ziel->push_back(static_cast<char>(schritt.wert));
    return true;
}
