// Two options on one file: found before anything is written.
#include "ausgaben/kollisionen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "ausgaben/bilder.h"

namespace fs = std::filesystem;

namespace {

struct Kennung {
    bool da = false;  // exists: geraet and knoten say which file
    dev_t geraet = 0;
    ino_t knoten = 0;
    bool zeichengeraet = false;
    bool standardausgabe = false;
    std::string pfad;  // resolved, where it does not exist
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

// An output "-" is standard output: the file it goes to, if it is one.
Kennung KennungVon(const std::string& pfad, bool standardausgabe = false) {
    Kennung k;
    k.standardausgabe = standardausgabe;
    struct stat info;
    const int ok = standardausgabe ? fstat(STDOUT_FILENO, &info) : stat(pfad.c_str(), &info);
    if (ok == 0) {
        k.da = true;
        k.geraet = info.st_dev;
        k.knoten = info.st_ino;
        k.zeichengeraet = S_ISCHR(info.st_mode);
    } else {
        k.pfad = standardausgabe ? "standard output" : Aufloesen(pfad);
    }
    return k;
}

bool Gleich(const Kennung& a, const Kennung& b) {
    if (a.standardausgabe && b.standardausgabe) return true;  // a terminal too: one stream
    if (a.da != b.da) return false;
    if (!a.da) return a.pfad == b.pfad;
    return a.geraet == b.geraet && a.knoten == b.knoten && !a.zeichengeraet;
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
bool IstStandardausgabe(const DateiNutzung& datei) {
    return datei.art == DateiArt::ausgabe && datei.pfad == "-";
}

bool IstBild(const DateiNutzung& datei, const Kennung& ordner) {
    if (IstStandardausgabe(datei)) return false;
    std::string sein_ordner, name;
    OrtVon(datei.pfad, &sein_ordner, &name);
    return ist_bild_datei(name) && Gleich(KennungVon(sein_ordner), ordner);
}

bool Trifft(const DateiNutzung& a, const DateiNutzung& b) {
    if (a.art == DateiArt::eingabe && b.art == DateiArt::eingabe) return false;
    if (Gleich(KennungVon(a.pfad, IstStandardausgabe(a)),
               KennungVon(b.pfad, IstStandardausgabe(b))))
        return true;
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
