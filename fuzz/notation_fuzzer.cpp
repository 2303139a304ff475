// libFuzzer target: the key notation of --keys and --keys-file. Every input
// is read both ways (as typed on the command line and as a script file).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tasten/tasten_bytes.h"

namespace {

// Every byte as \xNN: the notation must give exactly these keys back.
std::string AlsHex(std::string_view tasten) {
    std::string text;
    char zeichen[8];
    for (unsigned char taste : tasten) {
        std::snprintf(zeichen, sizeof zeichen, "\\x%02X", taste);
        text += zeichen;
    }
    return text;
}

void Lesen(std::string_view text, bool datei) {
    const std::string vorher = "vorher";
    std::string tasten = vorher, fehler;
    const bool ok = tasten_aufloesen(text, datei, &tasten, &fehler);
    // What was there stays; a refusal says why.
    if (tasten.compare(0, vorher.size(), vorher) != 0) std::abort();
    if (!ok) {
        if (fehler.empty()) std::abort();
        return;
    }
    const std::string_view neu = std::string_view(tasten).substr(vorher.size());
    // A counted repetition may spell out millions of keys: their way back
    // is checked where it stays quick.
    if (neu.size() > text.size() && neu.size() > (size_t{1} << 16)) return;
    std::string zurueck;
    if (!tasten_aufloesen(AlsHex(neu), datei, &zurueck, &fehler) || zurueck != neu) std::abort();
    // Text without a backslash or a line break is its own keys.
    if (text.find_first_of(datei ? "\\\r\n" : "\\") == std::string_view::npos && neu != text)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    Lesen(text, false);
    Lesen(text, true);
    return 0;
}
