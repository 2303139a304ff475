// Runs the zyklor binary on the headless machine and reads what it wrote.
#include "maschine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

int Bild::an(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite || y >= hoehe) return -1;
    // The pixels lie row by row, so with a breite of 640 the point (3, 2) is entry 1283.
    return punkte[static_cast<size_t>(y) * breite + x];
}

namespace {

std::string DateiLesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream inhalt;
    // A file that can't be opened inserts nothing here, so a missing output reads as an empty
    // string.
    inhalt << ein.rdbuf();
    return inhalt.str();
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

// Backslashes are doubled and bytes outside 0x20 to 0x7E become two hex digits, so a carriage
// return turns into \x0D. A NUL has to travel this way, since it would end the argument.
std::string Escapen(const std::string& tasten) {
    std::string aus;
    // Unsigned, because as a negative char 0xE1 would be printed with eight hex digits instead of
    // two.
    for (unsigned char c : tasten) {
        if (c == '\\') {
            aus += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            aus += hex;
        } else {
            aus += static_cast<char>(c);
        }
    }
    return aus;
}

// Reads four bytes, highest first: 00 00 01 00 gives 256. The caller makes sure that i + 3 is
// still inside s.
uint32_t Gross(const std::string& s, size_t i) {
    return (uint32_t(uint8_t(s[i])) << 24) | (uint32_t(uint8_t(s[i + 1])) << 16) |
           (uint32_t(uint8_t(s[i + 2])) << 8) | uint32_t(uint8_t(s[i + 3]));
}

// Picks the neighbour nearest to a + b - c; ties go to a, then b. For 5, 9, 4 the estimate is 10
// and b wins with distance 1.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row filters of a PNG with one byte or less per pixel.
bool Entfiltern(std::vector<uint8_t>& daten, size_t zeilenbytes, int hoehe) {
    // The first row has none above it and counts it as zeros.
    std::vector<uint8_t> vorher(zeilenbytes, 0);
    for (int y = 0; y < hoehe; ++y) {
        uint8_t* z = &daten[y * (zeilenbytes + 1)];
        uint8_t filter = z[0];
        uint8_t* p = z + 1;
        for (size_t i = 0; i < zeilenbytes; ++i) {
            // p[i - 1] is already restored, as the row is decoded in place from left to right.
            int a = i ? p[i - 1] : 0, b = vorher[i], c = i ? vorher[i - 1] : 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    p[i] = uint8_t(p[i] + a);
                    break;
                case 2:
                    p[i] = uint8_t(p[i] + b);
                    break;
                case 3:
                    // The sum is formed as int, so 200 and 100 average to 150 before the result
                    // wraps to a byte.
                    p[i] = uint8_t(p[i] + (a + b) / 2);
                    break;
                case 4:
                    p[i] = uint8_t(p[i] + Paeth(a, b, c));
                    break;
                default:
                    return false;
            }
        }
        vorher.assign(p, p + zeilenbytes);
    }
    return true;
}

}  // namespace

Bild PngLesen(const std::string& datei) {
    std::string s = DateiLesen(datei);
    if (s.size() < 8 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    int breite = 0, hoehe = 0, tiefe = 0, art = 0;
    std::string idat;
    // A chunk is length, type, data and checksum, 12 bytes more than its data.
    for (size_t i = 8; i + 8 <= s.size();) {
        uint32_t laenge = Gross(s, i);
        std::string typ = s.substr(i + 4, 4);
        if (i + 12 + laenge > s.size()) return {};
        if (typ == "IHDR") {
            breite = int(Gross(s, i + 8));
            hoehe = int(Gross(s, i + 12));
            tiefe = uint8_t(s[i + 16]);
            art = uint8_t(s[i + 17]);
        } else if (typ == "IDAT") {
            // The IDAT chunks are pieces of a single zlib stream and can only be unpacked once
            // joined.
            idat += s.substr(i + 8, laenge);
        }
        i += 12 + laenge;
    }
    // Without an IHDR the sizes are still 0 and the result is empty here.
    if ((art != 3 && art != 0) || tiefe > 8 || breite <= 0 || hoehe <= 0) return {};
    // Rounded up to whole bytes: 5 pixels of 4 bits take 3.
    size_t zeilenbytes = (size_t(breite) * tiefe + 7) / 8;
    std::vector<uint8_t> daten((zeilenbytes + 1) * hoehe);
    uLongf groesse = daten.size();
    if (uncompress(daten.data(), &groesse, reinterpret_cast<const Bytef*>(idat.data()),
                   idat.size()) != Z_OK ||
        groesse != daten.size() || !Entfiltern(daten, zeilenbytes, hoehe))
        return {};
    Bild bild{breite, hoehe, std::vector<uint8_t>(size_t(breite) * hoehe)};
    for (int y = 0; y < hoehe; ++y) {
        const uint8_t* p = &daten[y * (zeilenbytes + 1) + 1];
        for (int x = 0; x < breite; ++x) {
            int bit = x * tiefe;
            // The leftmost pixel sits in the highest bits: at depth 4, x = 0 shifts by 4 and x = 1
            // by 0.
            int wert = (p[bit / 8] >> (8 - tiefe - bit % 8)) & ((1 << tiefe) - 1);
            bild.punkte[size_t(y) * breite + x] = uint8_t(wert);
        }
    }
    return bild;
}

Ausgabe Starten(const Aufruf& aufruf) {
    char muster[] = "/tmp/zyklor-runs-XXXXXX";
    // mkdtemp writes the name into muster, which therefore has to be a writable array. Each call
    // gets its own directory.
    fs::path ordner = mkdtemp(muster);
    std::vector<std::string> argumente = {ZYKLOR_BINARY, "--headless",
                                          "--keys",      Escapen(aufruf.tasten),
                                          "--png",       (ordner / "bild.png").string(),
                                          "--text",      (ordner / "text.txt").string(),
                                          "--sound-log", (ordner / "ton.log").string()};
    if (aufruf.ohne_grafik) argumente.push_back("--no-graphics");

    Ausgabe aus;
    pid_t kind = fork();
    if (kind == 0) {
        // The pointers refer to the strings in argumente, which must stay unchanged until execv.
        std::vector<char*> argv;
        for (auto& a : argumente) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Only standard output is discarded; error messages still reach the test's log.
        FILE* leer = fopen("/dev/null", "w");
        if (leer) dup2(fileno(leer), 1);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and 127 fails the status check below.
        _exit(127);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    aus.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Every script ends where the program waits with no key left: status 0.
    // Anything else is a crash, a sanitizer report or a bad output.
    EXPECT_EQ(aus.status, 0) << "keys: " << aufruf.tasten;
    aus.text = DateiLesen(ordner / "text.txt");
    aus.bild = PngLesen((ordner / "bild.png").string());
    aus.ton = Zeilen(DateiLesen(ordner / "ton.log"));
    fs::remove_all(ordner);
    return aus;
}
