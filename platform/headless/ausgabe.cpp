// The files the headless machine writes: the screen as text and as PNG, the
// speaker log.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bildschirm.h"
#include "platform/cp437.h"
#include "platform/headless/headless_intern.h"
#include "platform/konsole.h"
#include "platform/png.h"

namespace {

// Turns the machine's state into files: the screen as UTF-8 text or as a picture, and the speaker
// events as a log. Text and log are built whole in memory and go through DateiSchreiben, while the
// picture is rendered to palette points and handed to png_schreiben. Failures end in Melden, which
// prints the reason and returns the false that the caller passes on.
void Utf8Anhaengen(std::string* ziel, char32_t zeichen) {
    if (zeichen < 0x80) {
        ziel->push_back(static_cast<char>(zeichen));
    } else if (zeichen < 0x800) {
        // U+00E9 becomes the bytes C3 A9.
        ziel->push_back(static_cast<char>(0xC0 | (zeichen >> 6)));
        ziel->push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    } else {
        // The code page has nothing beyond the basic plane.
        ziel->push_back(static_cast<char>(0xE0 | (zeichen >> 12)));
        // U+2588, the full block, becomes E2 96 88.
        ziel->push_back(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
        ziel->push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    }
}

bool Melden(const std::string& pfad, int grund) {
    std::fprintf(stderr, "zyklor: cannot write %s: %s\n", pfad.c_str(), std::strerror(grund));
    return false;
}

bool DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
    FILE* datei = std::fopen(pfad.c_str(), "wb");
    if (!datei) return Melden(pfad, errno);
    bool ok = std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size();
    // Kept now because fclose may overwrite errno.
    int grund = errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here. An
    // earlier write error keeps its own reason.
    if (std::fclose(datei) != 0 && ok) {
        ok = false;
        grund = errno;
    }
    return ok || Melden(pfad, grund);
}

}  // namespace

std::string headless_bildschirm_text() {
    const unsigned char* zellen = kon_zellen();
    std::string text;
    for (int zeile = 0; zeile < kon_zeilen; ++zeile) {
        const unsigned char* anfang = zellen + zeile * kon_spalten;
        // Trailing blanks are judged after conversion, so every code that maps to a space is cut.
        // A blank row still gives an empty line, which keeps line numbers equal to screen rows.
        int laenge = kon_spalten;
        while (laenge > 0 && cp437_nach_unicode(anfang[laenge - 1]) == U' ') --laenge;
        for (int i = 0; i < laenge; ++i) Utf8Anhaengen(&text, cp437_nach_unicode(anfang[i]));
        text.push_back('\n');
    }
    return text;
}

bool headless_text_schreiben(const std::string& pfad) {
    return DateiSchreiben(pfad, headless_bildschirm_text());
}

bool headless_png_schreiben(const std::string& pfad) {
    // Sized for the largest picture, as the real width and height are known only after rendering.
    std::vector<uint8_t> punkte(static_cast<size_t>(bild_max_breite) * bild_max_hoehe);
    int breite = 0, hoehe = 0;
    // No cursor: a picture of the machine should not depend on a blink phase.
    bild_rendern(punkte.data(), &breite, &hoehe, false);
    // Cleared so that an old error is not reported as the reason; if it is still 0 after a
    // failure, EIO stands in.
    errno = 0;
    if (png_schreiben(pfad.c_str(), punkte.data(), breite, hoehe)) return true;
    return Melden(pfad, errno ? errno : EIO);
}

bool headless_tonlog_schreiben(const std::string& pfad) {
    std::string log;
    char zeile[48];
    for (const WavEreignis& e : headless_ton_ereignisse()) {
        // A frequency of 0 is written as "off": 440 Hz at 1500 ms gives "1500 440", silence at
        // 1700 ms gives "1700 off".
        if (e.hz) {
            std::snprintf(zeile, sizeof zeile, "%llu %u\n", static_cast<unsigned long long>(e.ms),
                          e.hz);
        } else {
            std::snprintf(zeile, sizeof zeile, "%llu off\n", static_cast<unsigned long long>(e.ms));
        }
        log += zeile;
    }
    return DateiSchreiben(pfad, log);
}
