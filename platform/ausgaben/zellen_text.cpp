// The text screen's cells as UTF-8 lines.
#include "ausgaben/zellen_text.h"

#include "konsole/cp437.h"
#include "konsole/konsole.h"

namespace {

// Picks the length by value: below 0x80 one byte, below 0x800 two, else three. U+2588 becomes E2
// 96 88: the top 4 bits, then two groups of 6.
void Utf8Anhaengen(std::string* ziel, char32_t zeichen) {
    if (zeichen < 0x80) {
        ziel->push_back(static_cast<char>(zeichen));
    } else if (zeichen < 0x800) {
        ziel->push_back(static_cast<char>(0xC0 | (zeichen >> 6)));
        ziel->push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    } else {
        // The code page has nothing beyond the basic plane.
        ziel->push_back(static_cast<char>(0xE0 | (zeichen >> 12)));
        ziel->push_back(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
        ziel->push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    }
}

}  // namespace

// Yields kon_zeilen lines, each ended by a newline, so a blank row is still an empty line and row
// numbers hold. Blanks are judged after conversion, and only trailing ones go.
std::string zellen_text(const unsigned char* zellen) {
    std::string text;
    for (int zeile = 0; zeile < kon_zeilen; ++zeile) {
        const unsigned char* anfang = zellen + zeile * kon_spalten;
        int laenge = kon_spalten;
        while (laenge > 0 && cp437_nach_unicode(anfang[laenge - 1]) == U' ') --laenge;
        for (int i = 0; i < laenge; ++i) Utf8Anhaengen(&text, cp437_nach_unicode(anfang[i]));
        text.push_back('\n');
    }
    return text;
}
