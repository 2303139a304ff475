// libFuzzer target: every input is the address fragment of a link to the
// page, decoded as the page decodes it at the start.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tasten/tasten_fragment.h"

namespace {

// Any keys, written as a link would write them (every key \xNN, the
// backslash URL-encoded), come back as they were.
void RueckwegPruefen(std::string_view tasten) {
    if (tasten.size() > fragment_tasten_platz) return;
    std::string fragment = "#keys=";
    char zeichen[16];
    for (unsigned char taste : tasten) {
        std::snprintf(zeichen, sizeof zeichen, "%%5Cx%02X", taste);
        fragment += zeichen;
    }
    std::string zurueck, fehler;
    if (!fragment_tasten(fragment, &zurueck, &fehler) || zurueck != tasten) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    std::string tasten = "x", fehler;
    const bool ok = fragment_tasten(text, &tasten, &fehler);
    // Bounded, and all or nothing: a bad fragment types no key. Counted
    // repetitions may spell out more keys than the link holds as written.
    if (ok && (tasten.size() > 1 + fragment_tasten_wiederholt_platz || !fehler.empty())) std::abort();
    if (ok && text.find('{') == std::string_view::npos && text.find("%7") == std::string_view::npos &&
        tasten.size() > 1 + fragment_tasten_platz)
        std::abort();
    if (!ok && (tasten != "x" || fehler.empty())) std::abort();
    RueckwegPruefen(text);
    return 0;
}
