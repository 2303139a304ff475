/*
 * Both checks scan front to back and stop at the first offence; only the sound check describes it.
 */
#include "im_prozess.h"

#include <cstring>

#include "ausgaben/ton_ausgaben.h"

bool TextSauber(const char* text, size_t groesse) {
    const size_t laenge = strnlen(text, groesse);
    if (laenge == groesse) return false;
    // Compared unsigned: where char is signed, CP437 bytes above 127 would be negative and fail.
    for (size_t i = 0; i < laenge; ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20) return false;
    return true;
}

bool TonlogSauber(std::string* text) {
    uint64_t vorher = 0;
    for (const WavEreignis& e : ton_ausgaben_ereignisse()) {
        // Changes within the same millisecond pass.
        if (e.ms < vorher || (e.hz != 0 && (e.hz < 19 || e.hz > 65535))) {
            *text = std::to_string(e.ms) + " ms: " + std::to_string(e.hz) + " Hz";
            return false;
        }
        vorher = e.ms;
    }
    return true;
}
