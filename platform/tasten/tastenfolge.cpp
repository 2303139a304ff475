// The key notation shared by the command line and the browser page.
#include "tasten/tastenfolge.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The key of a one-letter escape, -1 for an unknown one.
int EinfachesEscape(char c) {
    switch (c) {
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'e':
            return 27;
        case 'b':
            return '\b';
        case '\\':
            return '\\';
        default:
            return -1;
    }
}

constexpr int schlecht = -1, zeitschritt = -2;
constexpr size_t ms_stellen = 9;  // up to 999999999 ms, eleven days

// "\[MS]" at text[i]: the hold in *schritt and the escape's length (without
// the backslash) in *laenge; false when it is bad.
bool Halten(std::string_view text, size_t i, TastenSchritt* schritt, size_t* laenge) {
    size_t j = i + 2;
    uint32_t ms = 0;
    while (j < text.size() && j - (i + 2) < ms_stellen && text[j] >= '0' && text[j] <= '9')
        ms = ms * 10 + static_cast<uint32_t>(text[j++] - '0');
    if (j == i + 2 || j >= text.size() || text[j] != ']') return false;
    *schritt = {TastenSchritt::halten_ms, ms};
    *laenge = j - i;
    return true;
}

// A timing escape at text[i] into *schritt: zeitschritt, or schlecht.
int Zeitescape(std::string_view text, size_t i, TastenSchritt* schritt, size_t* laenge,
               std::string* fehler) {
    if (text[i + 1] == 'w') {
        *schritt = {TastenSchritt::bis_wartepunkt, 0};
        *laenge = 1;
        return zeitschritt;
    }
    if (Halten(text, i, schritt, laenge)) return zeitschritt;
    *fehler = "'\\[' needs up to 9 digits of milliseconds and ']', as in \\[500]";
    return schlecht;
}

// The escape after the backslash at text[i]: the key, zeitschritt (with the
// hold in *schritt) or schlecht; its length (without the backslash) in *laenge.
int Escape(std::string_view text, size_t i, TastenSchritt* schritt, size_t* laenge,
           std::string* fehler) {
    if (i + 1 >= text.size()) {
        *fehler = "'\\' at the end";
        return schlecht;
    }
    const char art = text[i + 1];
    if (art == 'w' || art == '[') return Zeitescape(text, i, schritt, laenge, fehler);
    if (art == 'x') {
        const int hoch = i + 2 < text.size() ? HexWert(text[i + 2]) : -1;
        const int tief = i + 3 < text.size() ? HexWert(text[i + 3]) : -1;
        if (hoch < 0 || tief < 0) {
            *fehler = "'\\x' needs two hex digits";
            return -1;
        }
        *laenge = 3;
        return hoch * 16 + tief;
    }
    const int taste = EinfachesEscape(art);
    if (taste < 0) {
        const unsigned char zeichen = static_cast<unsigned char>(art);
        char text_fehler[48];
        if (zeichen >= 0x20 && zeichen < 0x7F) {
            std::snprintf(text_fehler, sizeof text_fehler, "unknown escape '\\%c'", art);
        } else {
            std::snprintf(text_fehler, sizeof text_fehler, "unknown escape '\\' + byte 0x%02X",
                          zeichen);
        }
        *fehler = text_fehler;
        return -1;
    }
    *laenge = 1;
    return taste;
}

}  // namespace

bool tastenfolge_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, Tastenfolge* ziel,
                           std::string* fehler) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (zeilenumbrueche_weglassen && (c == '\n' || c == '\r')) continue;
        if (c != '\\') {
            ziel->push_back({TastenSchritt::taste, static_cast<unsigned char>(c)});
            continue;
        }
        size_t laenge = 0;
        TastenSchritt schritt{};
        const int taste = Escape(text, i, &schritt, &laenge, fehler);
        if (taste == schlecht) return false;
        if (taste != zeitschritt) schritt = {TastenSchritt::taste, static_cast<uint32_t>(taste)};
        ziel->push_back(schritt);
        i += laenge;
    }
    return true;
}

bool tastenfolge_datei_lesen(const char* pfad, Tastenfolge* ziel, std::string* fehler) {
    FILE* datei = std::fopen(pfad, "rb");
    if (!datei) {
        *fehler = std::strerror(errno);
        return false;
    }
    std::string inhalt;
    char puffer[4096];
    // /dev/zero and its kind have no end: past the limit the file is refused.
    for (size_t n; inhalt.size() <= tasten_datei_grenze &&
                   (n = std::fread(puffer, 1, sizeof puffer, datei)) > 0;)
        inhalt.append(puffer, n);
    const bool gelesen = !std::ferror(datei);
    const int grund = errno;
    std::fclose(datei);
    if (!gelesen) {
        *fehler = std::strerror(grund);
        return false;
    }
    static_assert(tasten_datei_grenze == size_t{4} << 20, "the message says 4 MiB");
    if (inhalt.size() > tasten_datei_grenze) {
        *fehler = "longer than 4 MiB, the limit of a key file";
        return false;
    }
    return tastenfolge_aufloesen(inhalt, true, ziel, fehler);
}
