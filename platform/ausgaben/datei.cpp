// Writing a file whole: mkstemp beside the target, write, close, rename.
// What the user did not name is never replaced: a link is followed to its
// file (or the output refused), a descriptor is written as it stands.
#include "ausgaben/datei.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

struct Entwurf {
    std::string name;  // as the user wrote it, for the messages
    std::string ziel;
    std::string vorlaeufig;
    FILE* datei = nullptr;
    int platz = -1;  // slot in offene, -1: none
    bool direkt = false;  // a descriptor, a pipe or a device: no temporary file
};

namespace {

// The temporary names a signal handler must remove; plain C strings, since
// the handler may neither allocate nor lock.
constexpr int plaetze = 64;
std::atomic<char*> offene[plaetze];

// Descriptors 0 to 2 that were closed when the program started (now on
// /dev/null): an output to them has nowhere to go.
bool standard_geschlossen[3];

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

// grund 0: the target is write-protected (no errno says so for root).
bool Melden(const std::string& pfad, int grund) {
    const std::string name = datei_anzeigename(pfad);
    if (grund == 0) {
        std::fprintf(stderr, "zyklor: cannot write %s: it is write-protected\n", name.c_str());
    } else {
        std::fprintf(stderr, "zyklor: cannot write %s: %s\n", name.c_str(), std::strerror(grund));
    }
    errno = grund ? grund : EACCES;  // for a caller that says it once more (a window's title)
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

bool Ziffern(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// /proc/<this process>/fd/N or /proc/<this process>/task/<thread>/fd/N (what
// /dev/stdout, /dev/fd/N, /proc/self/fd/N and /proc/thread-self/fd/N come to
// once their folder is resolved): N, else -1.
int DeskriptorVon(const std::string& voll) {
    const std::string eigen = "/proc/" + std::to_string(getpid()) + "/";
    if (voll.rfind(eigen, 0) != 0) return -1;
    std::string rest = voll.substr(eigen.size());
    if (rest.rfind("task/", 0) == 0) {
        const size_t schraeg = rest.find('/', 5);
        if (schraeg == std::string::npos || !Ziffern(rest.substr(5, schraeg - 5))) return -1;
        rest = rest.substr(schraeg + 1);
    }
    if (rest.rfind("fd/", 0) != 0 || !Ziffern(rest.substr(3))) return -1;
    return std::atoi(rest.c_str() + 3);
}

DateiZiel Fehler(int grund) {
    DateiZiel ziel;
    ziel.art = DateiZiel::fehler;
    ziel.grund = grund;
    return ziel;
}

// An existing file no one may write: refused as cp refuses it (for root,
// who may write anything, by its mode).
bool Schreibgeschuetzt(const std::string& pfad, const struct stat& info) {
    if ((info.st_mode & 0222) == 0) return true;
    return faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// A descriptor that takes writes; false with errno set.
bool DeskriptorSchreibbar(int fd) {
    if (fd >= 0 && fd <= 2 && standard_geschlossen[fd]) {
        errno = EBADF;
        return false;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    if ((flags & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return false;
    }
    return true;
}

}  // namespace

std::string datei_anzeigename(const std::string& pfad) {
    return pfad == "-" ? "standard output" : pfad;
}

// Follows the links one at a time, with the folder of each resolved first,
// so that a descriptor's link in /proc is recognised before it is read (its
// "target" is no file: "pipe:[...]", "/tmp/log (deleted)").
DateiZiel datei_ziel(const std::string& pfad) {
    DateiZiel ziel;
    if (pfad == "-") {
        ziel.art = DateiZiel::strom;
        ziel.fd = STDOUT_FILENO;
        return ziel;
    }
    std::string p = pfad;
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        std::string ordner = Ordner(p);
        const std::string name = Name(p);
        if (ordner.empty()) ordner = ".";
        if (name.empty() || name == "." || name == "..") {
            struct stat info;
            if (stat(p.c_str(), &info) != 0) return Fehler(errno);
            return Fehler(S_ISDIR(info.st_mode) ? EISDIR : ENOTDIR);
        }
        char echt[PATH_MAX];
        if (!realpath(ordner.c_str(), echt)) return Fehler(errno);
        const std::string voll =
            (std::strcmp(echt, "/") == 0 ? "" : std::string(echt)) + "/" + name;
        if (const int fd = DeskriptorVon(voll); fd >= 0) {
            ziel.art = DateiZiel::strom;
            ziel.fd = fd;
            return ziel;
        }
        struct stat info;
        if (lstat(voll.c_str(), &info) != 0) {
            if (errno != ENOENT) return Fehler(errno);
            ziel.art = DateiZiel::datei;  // a new file
            ziel.pfad = voll;
            return ziel;
        }
        if (S_ISLNK(info.st_mode)) {
            char verweis[PATH_MAX];
            const ssize_t n = readlink(voll.c_str(), verweis, sizeof verweis - 1);
            if (n < 0) return Fehler(errno);
            verweis[n] = '\0';
            p = verweis[0] == '/' ? std::string(verweis) : std::string(echt) + "/" + verweis;
            continue;
        }
        if (S_ISDIR(info.st_mode)) return Fehler(EISDIR);
        ziel.art = S_ISREG(info.st_mode) ? DateiZiel::datei : DateiZiel::geraet;
        ziel.pfad = voll;
        ziel.vorhanden = true;
        ziel.rechte = info.st_mode & 07777;
        ziel.schreibgeschuetzt = S_ISREG(info.st_mode) && Schreibgeschuetzt(voll, info);
        return ziel;
    }
    return Fehler(ELOOP);
}

void datei_standard_sichern() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int neu = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (neu < 0) continue;
        if (neu != fd) {
            dup2(neu, fd);
            close(neu);
        }
        standard_geschlossen[fd] = true;
    }
}

namespace {

// A temporary file beside the target: its descriptor, with its name noted
// for the signal handler in *platz (or removed again when pruefen).
int VorlaeufigAnlegen(const std::string& ziel, std::string* muster, int* platz) {
    *muster = Ordner(ziel) + "." + Name(ziel) + ".zyklor-XXXXXX";
    SignaleAufgeschoben aufgeschoben;
    const int fd = mkstemp(muster->data());
    if (fd >= 0 && platz) *platz = PlatzBelegen(*muster);
    return fd;
}

// Whether pfad can be written as entwurf_anlegen will write it; the reason
// in *grund (0: write-protected).
bool Schreibbar(const std::string& pfad, const DateiZiel& ziel, int* grund) {
    switch (ziel.art) {
        case DateiZiel::fehler:
            *grund = ziel.grund;
            return false;
        case DateiZiel::strom:
            if (DeskriptorSchreibbar(ziel.fd)) return true;
            *grund = errno;
            return false;
        case DateiZiel::geraet:
            if (faccessat(AT_FDCWD, ziel.pfad.c_str(), W_OK, AT_EACCESS) == 0) return true;
            *grund = errno;
            return false;
        case DateiZiel::datei:
            break;
    }
    if (ziel.schreibgeschuetzt) {
        *grund = 0;
        return false;
    }
    (void)pfad;
    std::string muster;
    const int fd = VorlaeufigAnlegen(ziel.pfad, &muster, nullptr);
    if (fd < 0) {
        *grund = errno;
        return false;
    }
    close(fd);
    unlink(muster.c_str());
    return true;
}

// A descriptor (standard output too), a pipe, a terminal, a device: written
// as it comes, since a file renamed over them would replace what the user
// meant. A descriptor keeps its position and its appending.
FILE* DirektOeffnen(const DateiZiel& ziel) {
    if (ziel.art == DateiZiel::geraet) return std::fopen(ziel.pfad.c_str(), "wb");
    if (!DeskriptorSchreibbar(ziel.fd)) return nullptr;
    if (ziel.fd == STDOUT_FILENO) return stdout;
    const int kopie = fcntl(ziel.fd, F_DUPFD_CLOEXEC, 3);
    if (kopie < 0) return nullptr;
    FILE* datei = fdopen(kopie, "wb");
    if (!datei) {
        const int grund = errno;
        close(kopie);
        errno = grund;
    }
    return datei;
}

}  // namespace

bool datei_pruefen(const std::string& pfad) {
    int grund = 0;
    return Schreibbar(pfad, datei_ziel(pfad), &grund) || Melden(pfad, grund);
}

bool ordner_pruefen(const std::string& ordner) {
    // The nearest folder that exists: the rest is made there.
    std::string da = ordner;
    struct stat info;
    const bool vorhanden = stat(ordner.c_str(), &info) == 0;
    while (stat(da.c_str(), &info) != 0) {
        if (errno != ENOENT) break;
        while (da.size() > 1 && da.back() == '/') da.pop_back();
        const size_t schraeg = da.rfind('/');
        if (schraeg == std::string::npos) {
            da = ".";
        } else {
            da = schraeg == 0 ? "/" : da.substr(0, schraeg);
        }
    }
    std::string muster = da + (da.back() == '/' ? "" : "/") + ".zyklor-XXXXXX";
    int fd = -1;
    {
        SignaleAufgeschoben aufgeschoben;
        fd = mkstemp(muster.data());
        if (fd >= 0) {
            close(fd);
            unlink(muster.c_str());
        }
    }
    if (fd >= 0) return true;
    std::fprintf(stderr, "zyklor: cannot %s the folder %s: %s\n",
                 vorhanden ? "write into" : "create", ordner.c_str(), std::strerror(errno));
    return false;
}

Entwurf* entwurf_anlegen(const std::string& pfad) {
    const DateiZiel ziel = datei_ziel(pfad);
    int grund = 0;
    if (ziel.art == DateiZiel::fehler || (ziel.art == DateiZiel::datei && ziel.schreibgeschuetzt)) {
        Schreibbar(pfad, ziel, &grund);
        Melden(pfad, grund);
        return nullptr;
    }
    auto* entwurf = new Entwurf;
    entwurf->name = pfad;
    entwurf->ziel = ziel.pfad;
    if (ziel.art != DateiZiel::datei) {
        entwurf->direkt = true;
        entwurf->datei = DirektOeffnen(ziel);
        if (entwurf->datei) return entwurf;
        Melden(pfad, errno);
        delete entwurf;
        return nullptr;
    }
    std::string muster;
    const int fd = VorlaeufigAnlegen(ziel.pfad, &muster, &entwurf->platz);
    if (fd < 0) {
        Melden(pfad, errno);
        delete entwurf;
        return nullptr;
    }
    entwurf->vorlaeufig = muster;
    // A file replaced keeps its permissions; a new one has what fopen gives.
    (void)fchmod(fd, ziel.vorhanden ? ziel.rechte : NeueRechte());
    entwurf->datei = fdopen(fd, "wb");
    if (!entwurf->datei) {
        grund = errno;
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
bool platz_pruefen = true;
}

void datei_platzpruefung_setzen(bool an) {
    platz_pruefen = an;
}

// What is written already counts as used: the file system's free bytes are
// what is left for the rest.
bool entwurf_passt(Entwurf* entwurf, uint64_t bytes, uint64_t* frei) {
    if (!platz_pruefen || !entwurf || !entwurf->datei) return true;
    const int fd = fileno(entwurf->datei);
    struct stat art;
    struct statvfs info;
    if (fd < 0 || fstat(fd, &art) != 0 || !S_ISREG(art.st_mode) || fstatvfs(fd, &info) != 0)
        return true;  // a pipe or a terminal: no disk to fill
    *frei = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
    return bytes <= *frei;
}

void platz_fehlt_melden(const Entwurf* entwurf, const char* option, uint64_t bytes, int64_t schritte,
                        uint64_t frei) {
    std::fprintf(stderr,
                 "zyklor: %s %s needs about %.1f MB for the run's %lld steps, but its file system "
                 "has %.1f MB free (--no-space-check runs it anyway)\n",
                 option, datei_anzeigename(entwurf->name).c_str(), static_cast<double>(bytes) / 1e6,
                 static_cast<long long>(schritte), static_cast<double>(frei) / 1e6);
}

namespace {

bool DirektAbschliessen(Entwurf* entwurf) {
    FILE* datei = entwurf->datei;
    const std::string name = entwurf->name;
    delete entwurf;
    int grund = 0;
    if (std::fflush(datei) != 0 || std::ferror(datei)) grund = errno ? errno : EIO;
    if (datei != stdout && std::fclose(datei) != 0 && !grund) grund = errno ? errno : EIO;
    return grund ? Melden(name, grund) : true;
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
    const std::string name = entwurf->name;
    if (grund) {
        entwurf_verwerfen(entwurf);
        return Melden(name, grund);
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
