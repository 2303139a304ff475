// The key notation as plain bytes, for callers that take no timing.
#include "tasten/tasten_bytes.h"

#include "tasten/tastenfolge.h"

namespace {

// The test is on art, since a hold is stored as byte 0 too, just like the real key \x00: "a\w\x00"
// gives two bytes, 'a' and 0.
void NurTasten(const Tastenfolge& folge, std::string* ziel) {
    for (const TastenSchritt& s : folge)
        if (s.art == TastenSchritt::taste) ziel->push_back(static_cast<char>(s.wert));
}

}  // namespace

bool tasten_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, std::string* ziel,
                      std::string* fehler) {
    // A bad escape leaves the steps before it in folge, so ziel stays unchanged on failure.
    Tastenfolge folge;
    if (!tastenfolge_aufloesen(text, zeilenumbrueche_weglassen, &folge, fehler)) return false;
    NurTasten(folge, ziel);
    return true;
}

bool tasten_datei_lesen(const char* pfad, std::string* ziel, std::string* fehler) {
    Tastenfolge folge;
    // Starting from 0 gives each call the full tasten_datei_grenze, whatever was read before.
    uint64_t bytes = 0;
    if (!tastenfolge_datei_lesen(pfad, &folge, &bytes, fehler)) return false;
    NurTasten(folge, ziel);
    return true;
}
