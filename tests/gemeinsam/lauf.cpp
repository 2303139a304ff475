#include "gemeinsam/lauf.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

Ordner::Ordner() {
    char muster[] = "/tmp/zyklor_e2e_XXXXXX";
    pfad_ = mkdtemp(muster);
}

Ordner::~Ordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
}

std::string DateiLesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

bool DateiDa(const std::string& pfad) {
    return access(pfad.c_str(), F_OK) == 0;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

Lauf Zyklor(const std::vector<std::string>& argumente) {
    Ordner ordner;
    const std::string aus = ordner / "aus", fehler = ordner / "fehler";
    std::vector<std::string> alle = {ZYKLOR_BINARY};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&umleitung, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    Lauf lauf;
    pid_t kind = 0;
    if (posix_spawn(&kind, argv[0], &umleitung, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(kind, &status, 0) == kind)
            lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&umleitung);
    lauf.aus = DateiLesen(aus);
    lauf.fehler = DateiLesen(fehler);
    return lauf;
}

namespace {

uint32_t Gross32(const std::string& s, size_t i) {
    return uint32_t(uint8_t(s[i])) << 24 | uint32_t(uint8_t(s[i + 1])) << 16 |
           uint32_t(uint8_t(s[i + 2])) << 8 | uint32_t(uint8_t(s[i + 3]));
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row filters (one byte per pixel) into bild.
bool Entfiltern(const std::vector<uint8_t>& roh, Bild* bild) {
    const size_t breite = static_cast<size_t>(bild->breite);
    bild->punkte.assign(breite * bild->hoehe, 0);
    for (int y = 0; y < bild->hoehe; ++y) {
        const uint8_t* zeile = &roh[y * (breite + 1)];
        uint8_t* ziel = &bild->punkte[y * breite];
        const uint8_t* oben = y ? ziel - breite : nullptr;
        for (size_t x = 0; x < breite; ++x) {
            const int a = x ? ziel[x - 1] : 0, b = oben ? oben[x] : 0,
                      c = x && oben ? oben[x - 1] : 0;
            int vorhersage = 0;
            switch (zeile[0]) {
                case 0:
                    break;
                case 1:
                    vorhersage = a;
                    break;
                case 2:
                    vorhersage = b;
                    break;
                case 3:
                    vorhersage = (a + b) / 2;
                    break;
                case 4:
                    vorhersage = Paeth(a, b, c);
                    break;
                default:
                    return false;
            }
            ziel[x] = static_cast<uint8_t>(zeile[1 + x] + vorhersage);
        }
    }
    return true;
}

}  // namespace

Bild PngLesen(const std::string& pfad) {
    const std::string s = DateiLesen(pfad);
    if (s.size() < 8 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    Bild bild;
    std::string idat;
    bool indiziert8 = false;
    for (size_t i = 8; i + 12 <= s.size();) {
        const uint32_t laenge = Gross32(s, i);
        if (i + 12 + laenge > s.size()) return {};
        const std::string typ = s.substr(i + 4, 4);
        if (typ == "IHDR") {
            bild.breite = int(Gross32(s, i + 8));
            bild.hoehe = int(Gross32(s, i + 12));
            indiziert8 = s[i + 16] == 8 && s[i + 17] == 3;
        } else if (typ == "IDAT") {
            idat += s.substr(i + 8, laenge);
        }
        i += 12 + laenge;
    }
    if (!indiziert8 || bild.breite <= 0 || bild.hoehe <= 0) return {};
    std::vector<uint8_t> roh(static_cast<size_t>(bild.breite + 1) * bild.hoehe);
    uLongf laenge = roh.size();
    if (uncompress(roh.data(), &laenge, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) !=
            Z_OK ||
        laenge != roh.size() || !Entfiltern(roh, &bild))
        return {};
    return bild;
}
