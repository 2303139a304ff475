// Two options on one file: found before anything is written.
#include "ausgaben/kollisionen.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "ausgaben/bilder.h"
#include "ausgaben/datei.h"

namespace fs = std::filesystem;

namespace {

struct Kennung {
    bool da = false;  // exists: geraet and knoten say which file
    dev_t geraet = 0;
    ino_t knoten = 0;
    dev_t terminal = 0;    // a terminal: its device, whatever node names it
    bool teilbar = false;  // /dev/null, /dev/zero, /dev/full: any number may write there
    int strom = -1;        // a descriptor ("-", /dev/stdout, /dev/fd/N): its number
    std::string pfad;      // resolved, where it does not exist
};

// Where a write to pfad lands when pfad does not exist: through dangling
// links too, which the write would follow.
std::string Aufloesen(const std::string& pfad) {
    std::error_code fehler;
    fs::path p = fs::absolute(pfad, fehler);
    for (int tiefe = 0; tiefe < 40 && fs::is_symlink(fs::symlink_status(p, fehler)); ++tiefe) {
        const fs::path ziel = fs::read_symlink(p, fehler);
        if (fehler) break;
        p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
    }
    const fs::path echt = fs::weakly_canonical(p, fehler);
    return fehler ? p.lexically_normal().string() : echt.string();
}

// The memory devices (major 1) take every write and keep none: several
// outputs may go there. A terminal is one stream, like a pipe.
bool Teilbar(const struct stat& info) {
    return S_ISCHR(info.st_mode) && major(info.st_rdev) == 1;
}

// /dev/tty is the controlling terminal of whoever opens it: the device of
// that terminal (0 when there is none).
dev_t SteuerTerminal() {
    std::ifstream datei("/proc/self/stat");
    std::string stat;
    std::getline(datei, stat);
    // The name in parentheses may hold spaces: the fields count from after it.
    const size_t klammer = stat.rfind(')');
    if (klammer == std::string::npos) return 0;
    std::istringstream felder(stat.substr(klammer + 1));
    std::string feld;
    long long nr = 0;
    for (int i = 3; i <= 7 && felder >> feld; ++i)
        if (i == 7) nr = std::atoll(feld.c_str());
    return nr > 0 ? static_cast<dev_t>(nr) : 0;
}

// A terminal's device: the consoles and serial lines (majors 3 and 4),
// /dev/tty and /dev/console (5), the pseudo-terminals (136 to 143).
dev_t TerminalVon(const struct stat& info) {
    if (!S_ISCHR(info.st_mode)) return 0;
    const unsigned haupt = major(info.st_rdev);
    if (haupt == 5 && minor(info.st_rdev) == 0) return SteuerTerminal();
    const bool terminal = haupt == 3 || haupt == 4 || haupt == 5 || (haupt >= 136 && haupt <= 143);
    return terminal ? info.st_rdev : 0;
}

Kennung KennungVon(const std::string& pfad) {
    Kennung k;
    const DateiZiel ziel = datei_ziel(pfad);
    struct stat info;
    int ok = -1;
    if (ziel.art == DateiZiel::strom) {
        k.strom = ziel.fd;
        ok = fstat(ziel.fd, &info);
    } else {
        // A folder (of --frames) is no target of a write: found as it is.
        ok = stat(ziel.art == DateiZiel::fehler ? pfad.c_str() : ziel.pfad.c_str(), &info);
    }
    if (ok == 0) {
        k.da = true;
        k.geraet = info.st_dev;
        k.knoten = info.st_ino;
        k.teilbar = Teilbar(info);
        k.terminal = TerminalVon(info);
    } else if (ziel.art == DateiZiel::strom) {
        k.pfad = "descriptor " + std::to_string(ziel.fd);
    } else {
        k.pfad = ziel.art == DateiZiel::datei ? ziel.pfad : Aufloesen(pfad);
    }
    return k;
}

bool Gleich(const Kennung& a, const Kennung& b) {
    if (a.strom >= 0 && a.strom == b.strom) return true;  // /dev/null too: one stream
    if (a.da != b.da) return false;
    if (!a.da) return a.pfad == b.pfad;
    if (a.terminal && a.terminal == b.terminal) return true;
    return a.geraet == b.geraet && a.knoten == b.knoten && !a.teilbar;
}

// The folder a write to pfad lands in, and the name it has there.
void OrtVon(const std::string& pfad, std::string* ordner, std::string* name) {
    std::error_code fehler;
    fs::path echt = fs::canonical(pfad, fehler);
    if (fehler) echt = Aufloesen(pfad);
    *ordner = echt.parent_path().string();
    *name = echt.filename().string();
}

// A file that --frames (in ordner) would write or replace.
bool IstBild(const DateiNutzung& datei, const Kennung& ordner) {
    if (datei.art == DateiArt::ausgabe && datei_ziel(datei.pfad).art == DateiZiel::strom)
        return false;
    std::string sein_ordner, name;
    OrtVon(datei.pfad, &sein_ordner, &name);
    return ist_bild_datei(name) && Gleich(KennungVon(sein_ordner), ordner);
}

bool Trifft(const DateiNutzung& a, const DateiNutzung& b) {
    if (a.art == DateiArt::eingabe && b.art == DateiArt::eingabe) return false;
    if (Gleich(KennungVon(a.pfad), KennungVon(b.pfad))) return true;
    if (a.art == DateiArt::bilder) return IstBild(b, KennungVon(a.pfad));
    if (b.art == DateiArt::bilder) return IstBild(a, KennungVon(b.pfad));
    return false;
}

std::string Beschreibung(const DateiNutzung& a, const DateiNutzung& b) {
    const std::string erste = std::string(a.option) + " " + a.pfad;
    const std::string zweite = std::string(b.option) + " " + b.pfad;
    if (a.art == DateiArt::bilder || b.art == DateiArt::bilder)
        return erste + " and " + zweite + " meet in one file: --frames writes its frames there";
    return erste + " and " + zweite + " are the same file";
}

}  // namespace

bool kollisionen_finden(const std::vector<DateiNutzung>& nutzungen, std::string* fehler) {
    for (size_t i = 0; i < nutzungen.size(); ++i) {
        for (size_t j = i + 1; j < nutzungen.size(); ++j) {
            if (!Trifft(nutzungen[i], nutzungen[j])) continue;
            *fehler = Beschreibung(nutzungen[i], nutzungen[j]);
            return false;
        }
    }
    return true;
}
