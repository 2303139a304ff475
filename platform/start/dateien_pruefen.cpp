// The files of the command line, checked before the run: shared ones, ones
// that cannot be written, a WAV too long for its disk.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ausgaben/bilder.h"
#include "ausgaben/datei.h"
#include "ausgaben/wav.h"
#include "start_intern.h"

namespace fs = std::filesystem;

namespace {

// Something other than a folder stands at pfad.
bool IstDateiDa(const std::string& pfad) {
    std::error_code fehler;
    const fs::file_status art = fs::status(pfad, fehler);
    return fs::exists(art) && !fs::is_directory(art);
}

// An output into the frames folder, which the first frame will make: that
// folder's check stands for its own until it exists.
bool AusgabePruefen(const std::string& pfad, const std::string& bilder) {
    std::error_code fehler;
    if (!bilder.empty() && !fs::exists(bilder, fehler)) {
        fs::path ordner = fs::absolute(bilder, fehler).lexically_normal();
        if (ordner.filename().empty()) ordner = ordner.parent_path();
        if (fs::absolute(pfad, fehler).lexically_normal().parent_path() == ordner)
            return ordner_pruefen(bilder);
    }
    return datei_pruefen(pfad);
}

// The virtual time the script takes at least: its holds, and the pace
// between its key presses.
uint64_t SkriptMs(const Befehlszeile& bz) {
    return tastenfolge_ms(bz.tasten, 0, bz.takt_ms);
}

// The free bytes of the file system a write to pfad lands on; false where
// that is no file system (a pipe, a terminal) or cannot be found.
bool FreierPlatz(const std::string& pfad, uint64_t* frei) {
    const DateiZiel ziel = datei_ziel(pfad);
    struct statvfs info;
    if (ziel.art == DateiZiel::strom) {
        struct stat art;
        if (fstat(ziel.fd, &art) != 0 || !S_ISREG(art.st_mode) || fstatvfs(ziel.fd, &info) != 0)
            return false;
    } else if (ziel.art != DateiZiel::datei) {
        return false;
    } else {
        const size_t schraeg = ziel.pfad.rfind('/');
        const std::string ordner = schraeg == 0 ? "/" : ziel.pfad.substr(0, schraeg);
        if (statvfs(ordner.c_str(), &info) != 0) return false;
    }
    *frei = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
    return true;
}

}  // namespace

// No file used twice, and a frames folder without frames of an earlier run.
int DateienPruefen(Befehlszeile* bz) {
    const HeadlessOptionen& m = bz->maschine;
    std::string fehler;
    if (m.frames_ueberschreiben && m.frames.empty())
        return Bedienfehler(
            Sprachlich("--overwrite-frames needs --frames", "--overwrite-frames braucht --frames"));
    if (!kollisionen_finden(bz->dateien, &fehler)) return Bedienfehler("%s", fehler.c_str());
    // Every output can be written (its folder exists and takes a temporary
    // file, it is not write-protected, its descriptor is open) before the
    // first key is played, not found out at the end of a long run.
    for (const DateiNutzung& datei : bz->dateien) {
        if (datei.art == DateiArt::ausgabe && !AusgabePruefen(datei.pfad, m.frames)) return 1;
        // A file in its place is a usage error, found next.
        if (datei.art == DateiArt::bilder && !IstDateiDa(datei.pfad) && !ordner_pruefen(datei.pfad))
            return 1;
    }
    if (m.frames.empty()) return weiter;
    const int status = bilder_ordner_vorbereiten(m.frames, m.frames_ueberschreiben, &fehler);
    if (status == 0) return weiter;
    std::fprintf(stderr, "zyklor: %s\n", fehler.c_str());
    return status;
}

// Before the run: a WAV longer than the format holds is refused, and one
// that would not fit its file system at the script's length (its holds and
// pace: the least the run will take) is refused unless --no-space-check.
// The other outputs grow with the run, which the script does not tell; a
// full disk stops them at once.
int PlatzPruefen(const Befehlszeile& bz) {
    const std::string& wav = bz.maschine.wav;
    // With --from-run the menu's part of the script is left out: the rest is
    // checked where the run begins.
    if (wav.empty() || bz.maschine.ab_lauf) return weiter;
    const uint64_t ms = SkriptMs(bz);
    if (ms > wav_grenze_ms()) {
        std::fprintf(stderr,
                     Sprachlich("zyklor: --wav %s: the script's holds and pace make %.1f hours "
                                "of sound, but a WAV file holds at most 4 GiB, 13.5 hours\n",
                                "zyklor: --wav %s: die Halte und das Tempo des Skripts ergeben "
                                "%.1f Stunden Ton, aber eine WAV-Datei fasst h\u00f6chstens "
                                "4 GiB, 13,5 Stunden\n"),
                     wav.c_str(), static_cast<double>(ms) / 3.6e6);
        return 1;
    }
    // A script without holds or pace says nothing of the length.
    uint64_t frei = 0;
    const uint64_t noetig = wav_bytes(ms);
    if (ms == 0 || bz.platz_egal || !FreierPlatz(wav, &frei) || noetig <= frei) return weiter;
    std::fprintf(stderr,
                 Sprachlich("zyklor: --wav %s needs at least %.1f MB for the script's %.0f s of "
                            "sound, but its file system has %.1f MB free (--no-space-check runs "
                            "it anyway)\n",
                            "zyklor: --wav %s braucht mindestens %.1f MB f\u00fcr die %.0f s Ton "
                            "des Skripts, aber sein Dateisystem hat %.1f MB frei "
                            "(--no-space-check l\u00e4sst es trotzdem laufen)\n"),
                 wav.c_str(), static_cast<double>(noetig) / 1e6, static_cast<double>(ms) / 1e3,
                 static_cast<double>(frei) / 1e6);
    return 1;
}
