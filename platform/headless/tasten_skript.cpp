// The key notation of the headless command line.
#include "platform/headless/tasten_skript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Returns 0 to 15 for a digit in either case; -1 marks any other character, which lets Escape test
// both digits of \xNN with a simple sign check.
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

// The escape after the backslash at text[i]; its length (without the
// backslash) in *laenge, or -1 when it is bad.
int Escape(std::string_view text, size_t i, size_t* laenge, std::string* fehler) {
    if (i + 1 >= text.size()) {
        *fehler = "'\\' at the end";
        return -1;
    }
    const char art = text[i + 1];
    if (art == 'x') {
        // The length is checked before each read, so a text that ends early, such as "\x4", gives
        // -1 and fails like a wrong digit.
        const int hoch = i + 2 < text.size() ? HexWert(text[i + 2]) : -1;
        const int tief = i + 3 < text.size() ? HexWert(text[i + 3]) : -1;
        if (hoch < 0 || tief < 0) {
            *fehler = "'\\x' needs two hex digits";
            return -1;
        }
        *laenge = 3;
        // "\x1B" gives 1 * 16 + 11 = 27. The result stays within 0 to 255, so it can't be mistaken
        // for the -1 of an error.
        return hoch * 16 + tief;
    }
    const int taste = EinfachesEscape(art);
    if (taste < 0) {
        // Unsigned, so that a byte from 0x80 up prints as two hex digits rather than as a
        // sign-extended negative int.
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

bool tasten_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, std::string* ziel,
                      std::string* fehler) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only raw line breaks are dropped; the escapes \r and \n still give keys. A backslash
        // directly before a line break is a bad escape, since Escape sees that byte first.
        if (zeilenumbrueche_weglassen && (c == '\n' || c == '\r')) continue;
        if (c != '\\') {
            ziel->push_back(c);
            continue;
        }
        size_t laenge = 0;
        const int taste = Escape(text, i, &laenge, fehler);
        // Keys appended before the bad escape stay in ziel.
        if (taste < 0) return false;
        ziel->push_back(static_cast<char>(taste));
        // The loop's own ++i passes the backslash: for "\x41" at i = 0, laenge 3 makes i 3, and
        // the next round starts at 4.
        i += laenge;
    }
    return true;
}

bool tasten_datei_lesen(const char* pfad, std::string* ziel, std::string* fehler) {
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
    // Kept before fclose, which may change errno.
    const int grund = errno;
    std::fclose(datei);
    if (!gelesen) {
        *fehler = std::strerror(grund);
        return false;
    }
    // The loop still reads at exactly the limit, so a file of 4 MiB passes and one byte more is
    // noticed.
    if (inhalt.size() > tasten_datei_grenze) {
        *fehler = "longer than 4 MiB, the limit of a key file";
        return false;
    }
    return tasten_aufloesen(inhalt, true, ziel, fehler);
}
