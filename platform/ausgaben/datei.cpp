// Writing a file whole: mkstemp beside the target, write, close, rename.
#include "ausgaben/datei.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

struct Entwurf {
    std::string ziel;
    std::string vorlaeufig;
    FILE* datei = nullptr;
    int platz = -1;  // slot in offene, -1: none
    bool direkt = false;  // standard output, a pipe or a device: no temporary file
};

namespace {

// The temporary names a signal handler must remove; plain C strings, since
// the handler may neither allocate nor lock.
constexpr int plaetze = 64;
std::atomic<char*> offene[plaetze];

// A signal between making a temporary file and noting its name (or between
// forgetting and freeing it) would leave the file or read freed memory.
class SignaleAufgeschoben {
   public:
    SignaleAufgeschoben() {
        sigset_t alle;
        sigfillset(&alle);
        pthread_sigmask(SIG_BLOCK, &alle, &vorher_);
    }
    ~SignaleAufgeschoben() { pthread_sigmask(SIG_SETMASK, &vorher_, nullptr); }
    SignaleAufgeschoben(const SignaleAufgeschoben&) = delete;
    SignaleAufgeschoben& operator=(const SignaleAufgeschoben&) = delete;

   private:
    sigset_t vorher_;
};

int PlatzBelegen(const std::string& name) {
    char* kopie = strdup(name.c_str());
    if (!kopie) return -1;
    for (int i = 0; i < plaetze; ++i) {
        char* leer = nullptr;
        if (offene[i].compare_exchange_strong(leer, kopie)) return i;
    }
    std::free(kopie);
    return -1;
}

void PlatzFreigeben(int platz) {
    SignaleAufgeschoben aufgeschoben;
    if (platz >= 0) std::free(offene[platz].exchange(nullptr));
}

bool Melden(const std::string& pfad, int grund) {
    std::fprintf(stderr, "zyklor: cannot write %s: %s\n", pfad.c_str(), std::strerror(grund));
    return false;
}

// What fopen(..., "w") would give a new file: 0666 less the umask.
mode_t NeueRechte() {
    static const mode_t rechte = [] {
        const mode_t maske = umask(022);
        umask(maske);
        return static_cast<mode_t>(0666 & ~maske);
    }();
    return rechte;
}

std::string Ordner(const std::string& pfad) {
    const size_t schraeg = pfad.rfind('/');
    if (schraeg == std::string::npos) return "";
    return pfad.substr(0, schraeg + 1);
}

std::string Name(const std::string& pfad) {
    const size_t schraeg = pfad.rfind('/');
    return schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1);
}

}  // namespace

std::string datei_ziel(const std::string& pfad) {
    struct stat info;
    if (lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return pfad;
    std::error_code fehler;
    const std::filesystem::path echt = std::filesystem::weakly_canonical(pfad, fehler);
    return fehler ? pfad : echt.string();
}

namespace {

// "-", a pipe, a terminal, /dev/null: written as it comes, since a file
// renamed over them would replace what the user meant. A folder is refused.
bool Direkt(const std::string& pfad, Entwurf* entwurf) {
    struct stat info;
    if (pfad == "-") {
        entwurf->datei = stdout;
    } else if (stat(pfad.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return false;
    } else if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
    } else {
        entwurf->datei = std::fopen(pfad.c_str(), "wb");
    }
    entwurf->direkt = true;
    entwurf->ziel = pfad == "-" ? "standard output" : pfad;
    return true;
}

}  // namespace

Entwurf* entwurf_anlegen(const std::string& pfad) {
    auto* entwurf = new Entwurf;
    if (Direkt(pfad, entwurf)) {
        if (entwurf->datei) return entwurf;
        Melden(pfad, errno);
        delete entwurf;
        return nullptr;
    }
    entwurf->ziel = datei_ziel(pfad);
    std::string muster = Ordner(entwurf->ziel) + "." + Name(entwurf->ziel) + ".zyklor-XXXXXX";
    int fd = -1;
    {
        SignaleAufgeschoben aufgeschoben;
        fd = mkstemp(muster.data());
        if (fd >= 0) entwurf->platz = PlatzBelegen(muster);
    }
    if (fd < 0) {
        Melden(pfad, errno);
        delete entwurf;
        return nullptr;
    }
    entwurf->vorlaeufig = muster;
    (void)fchmod(fd, NeueRechte());
    entwurf->datei = fdopen(fd, "wb");
    if (!entwurf->datei) {
        const int grund = errno;
        close(fd);
        entwurf_verwerfen(entwurf);
        Melden(pfad, grund);
        return nullptr;
    }
    return entwurf;
}

FILE* entwurf_datei(Entwurf* entwurf) {
    return entwurf->datei;
}

namespace {

bool DirektAbschliessen(Entwurf* entwurf) {
    FILE* datei = entwurf->datei;
    const std::string ziel = entwurf->ziel;
    delete entwurf;
    int grund = 0;
    if (std::fflush(datei) != 0 || std::ferror(datei)) grund = errno ? errno : EIO;
    if (datei != stdout && std::fclose(datei) != 0 && !grund) grund = errno ? errno : EIO;
    return grund ? Melden(ziel, grund) : true;
}

}  // namespace

bool entwurf_abschliessen(Entwurf* entwurf) {
    if (entwurf->direkt) return DirektAbschliessen(entwurf);
    int grund = 0;
    if (std::ferror(entwurf->datei)) grund = errno ? errno : EIO;
    if (std::fclose(entwurf->datei) != 0 && !grund) grund = errno ? errno : EIO;
    entwurf->datei = nullptr;
    if (!grund && std::rename(entwurf->vorlaeufig.c_str(), entwurf->ziel.c_str()) != 0)
        grund = errno;
    const std::string ziel = entwurf->ziel;
    if (grund) {
        entwurf_verwerfen(entwurf);
        return Melden(ziel, grund);
    }
    PlatzFreigeben(entwurf->platz);
    delete entwurf;
    return true;
}

void entwurf_verwerfen(Entwurf* entwurf) {
    if (!entwurf) return;
    if (entwurf->datei && entwurf->datei != stdout) std::fclose(entwurf->datei);
    if (!entwurf->vorlaeufig.empty()) unlink(entwurf->vorlaeufig.c_str());
    PlatzFreigeben(entwurf->platz);
    delete entwurf;
}

void entwuerfe_notfalls_loeschen() {
    for (auto& platz : offene) {
        const char* name = platz.load();
        if (name) unlink(name);
    }
}

bool datei_schreiben(const std::string& pfad, const void* daten, size_t laenge) {
    Entwurf* entwurf = entwurf_anlegen(pfad);
    if (!entwurf) return false;
    errno = 0;
    if (laenge && std::fwrite(daten, 1, laenge, entwurf->datei) != laenge) {
        const int grund = errno ? errno : EIO;
        entwurf_verwerfen(entwurf);
        return Melden(pfad, grund);
    }
    return entwurf_abschliessen(entwurf);
}

bool datei_schreiben(const std::string& pfad, const std::string& inhalt) {
    return datei_schreiben(pfad, inhalt.data(), inhalt.size());
}
