// Writing a file whole: mkstemp beside the target, write, close, rename.
// What the user did not name is never replaced: a link is followed to its
// file (or the output refused), a descriptor is written as it stands.
#include "ausgaben/datei.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#define ZYKLOR_DATEI_ATTRIBUTE 1
#endif

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

struct Entwurf {
    std::string name;  // as the user wrote it, for the messages
    std::string ziel;
    std::string vorlaeufig;
    FILE* datei = nullptr;
    int platz = -1;       // slot in offene, -1: none
    bool direkt = false;  // a descriptor, a pipe or a device: no temporary file
    bool an_ort = false;  // a file with other hard links: copied into it at the end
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

// Why a target is refused where no errno says it well: the texts of the
// reasons below zero, each with the errno a caller is left.
enum Grund {
    schreibgeschuetzt = 0,  // no errno says so for root
    unveraenderlich = -1,
    ordner_nur_anhaengen = -2,
    fremder_besitzer = -3,
    fifo_ohne_leser = -4,
    socket_datei = -5,
    blockgeraet = -6,
    fremdes_geraet = -7,
};

struct GrundText {
    int grund;
    int fehlernummer;
    const char* text;
};

const GrundText grund_texte[] = {
    {schreibgeschuetzt, EACCES, "it is write-protected"},
    {unveraenderlich, EPERM, "it is immutable or append-only (see lsattr)"},
    {ordner_nur_anhaengen, EPERM, "its folder is append-only (see lsattr)"},
    {fremder_besitzer, EPERM,
     "it belongs to another owner or group, which a replacement could not keep"},
    {fifo_ohne_leser, ENXIO, "it is a FIFO that no one reads"},
    {socket_datei, ENXIO, "it is a socket"},
    {blockgeraet, ENXIO, "it is a block device"},
    {fremdes_geraet, ENXIO,
     "it is a device that takes no output (only /dev/null, /dev/zero, /dev/full and terminals do)"},
};

bool Melden(const std::string& pfad, int grund) {
    const std::string name = datei_anzeigename(pfad);
    for (const GrundText& g : grund_texte) {
        if (g.grund != grund) continue;
        std::fprintf(stderr, "zyklor: cannot write %s: %s\n", name.c_str(), g.text);
        errno = g.fehlernummer;  // for a caller that says it once more (a window's title)
        return false;
    }
    std::fprintf(stderr, "zyklor: cannot write %s: %s\n", name.c_str(), datei_fehlertext(grund));
    errno = grund;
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

bool datei_standard_geschlossen(int fd) {
    return fd >= 0 && fd <= 2 && standard_geschlossen[fd];
}

const char* datei_fehlertext(int grund) {
    if (grund == EFBIG)
        return "File too large (the file size limit, ulimit -f, or the largest file its file "
               "system holds)";
    return std::strerror(grund);
}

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
        ziel.besitzer = info.st_uid;
        ziel.gruppe = info.st_gid;
        ziel.verweise = info.st_nlink;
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

// A name of at most grenze bytes that begins with name's beginning: cut
// before a UTF-8 sequence, with a hash of the whole name after it.
std::string Gekuerzt(const std::string& name, size_t grenze) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    char anhang[16];
    std::snprintf(anhang, sizeof anhang, "~%08x", static_cast<unsigned>(hash));
    const size_t anhang_laenge = std::strlen(anhang);
    size_t n = grenze > anhang_laenge ? grenze - anhang_laenge : 0;
    if (n > name.size()) n = name.size();
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return name.substr(0, n) + anhang;
}

// A temporary file beside the target: its descriptor, with its name noted
// for the signal handler in *platz (or removed again when pruefen). The
// name stays within the folder's limit, however long the target's is.
int VorlaeufigAnlegen(const std::string& ziel, std::string* muster, int* platz) {
    const std::string ordner = Ordner(ziel);
    const std::string name = Name(ziel);
    constexpr const char* endung = ".zyklor-XXXXXX";
    const long grenze = pathconf(ordner.empty() ? "." : ordner.c_str(), _PC_NAME_MAX);
    const size_t hoechstens = grenze > 0 ? static_cast<size_t>(grenze) : NAME_MAX;
    const size_t zusatz = 1 + std::strlen(endung);
    const std::string kern = name.size() + zusatz <= hoechstens
                                 ? name
                                 : Gekuerzt(name, hoechstens > zusatz ? hoechstens - zusatz : 0);
    *muster = ordner + "." + kern + endung;
    SignaleAufgeschoben aufgeschoben;
    const int fd = mkstemp(muster->data());
    if (fd >= 0 && platz) *platz = PlatzBelegen(*muster);
    return fd;
}

// FIFOs opened by the check before the run, kept open until their output
// is written: a reader that saw the check's descriptor close would take it
// for the end and go.
struct GehalteneFifo {
    dev_t geraet;
    ino_t knoten;
    int fd;
};
std::vector<GehalteneFifo> gehaltene_fifos;

// Written to as it comes, blocking as a pipe does; opened without waiting
// for a reader, which must be there.
int FifoOeffnen(const std::string& pfad, const struct stat& info, bool halten) {
    for (size_t i = 0; i < gehaltene_fifos.size(); ++i) {
        const GehalteneFifo g = gehaltene_fifos[i];
        if (g.geraet != info.st_dev || g.knoten != info.st_ino) continue;
        if (!halten)
            gehaltene_fifos.erase(gehaltene_fifos.begin() + static_cast<std::ptrdiff_t>(i));
        return g.fd;
    }
    const int fd = open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) errno = 0;  // no reader
        return -1;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int grund = errno;
        close(fd);
        errno = grund;
        return -1;
    }
    if (halten) gehaltene_fifos.push_back({info.st_dev, info.st_ino, fd});
    return fd;
}

// The memory devices that take outputs, and the terminals (consoles,
// serial lines, pseudo-terminals); every other device is refused unopened,
// since opening one may already act (a tape rewinds when closed).
bool NimmtAusgaben(const struct stat& info) {
    const unsigned haupt = major(info.st_rdev);
    const unsigned neben = minor(info.st_rdev);
    if (haupt == 1) return neben == 3 || neben == 5 || neben == 7;  // null, zero, full
    return haupt == 3 || haupt == 4 || haupt == 5 || (haupt >= 136 && haupt <= 143);
}

// Whether a device (a FIFO, a terminal, ...) can take an output; else the
// reason in *grund. A FIFO is held open when halten.
bool GeraetSchreibbar(const std::string& pfad, bool halten, int* grund) {
    struct stat info;
    if (stat(pfad.c_str(), &info) != 0) {
        *grund = errno;
        return false;
    }
    if (S_ISSOCK(info.st_mode)) {
        *grund = socket_datei;
        return false;
    }
    if (S_ISBLK(info.st_mode)) {
        *grund = blockgeraet;
        return false;
    }
    if (S_ISCHR(info.st_mode) && !NimmtAusgaben(info)) {
        *grund = fremdes_geraet;
        return false;
    }
    if (faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0) {
        *grund = errno;
        return false;
    }
    // /dev/tty without a controlling terminal (a job started from cron):
    // found by opening it, which does nothing else.
    if (S_ISCHR(info.st_mode) && major(info.st_rdev) == 5 && minor(info.st_rdev) == 0) {
        const int fd = open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            *grund = errno;
            return false;
        }
        close(fd);
    }
    if (!S_ISFIFO(info.st_mode)) return true;
    if (FifoOeffnen(pfad, info, halten) >= 0) return true;
    *grund = errno ? errno : fifo_ohne_leser;
    return false;
}

// The file's (or folder's) attributes: immutable, append-only.
bool Attribute(const std::string& pfad, bool ordner, long* flags) {
#ifdef ZYKLOR_DATEI_ATTRIBUTE
    const int fd = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                          (ordner ? O_DIRECTORY : O_NOFOLLOW));
    if (fd < 0) return false;
    int wert = 0;
    const bool ok = ioctl(fd, FS_IOC_GETFLAGS, &wert) == 0;
    close(fd);
    *flags = wert;
    return ok;
#else
    (void)pfad;
    (void)ordner;
    (void)flags;
    return false;
#endif
}

// An immutable or append-only file cannot be replaced, nor a file in an
// append-only folder (and the check's own temporary file not removed).
int AttributeVerbieten(const DateiZiel& ziel) {
#ifdef ZYKLOR_DATEI_ATTRIBUTE
    long flags = 0;
    const std::string ordner = Ordner(ziel.pfad);
    if (Attribute(ordner.empty() ? "." : ordner, true, &flags) && (flags & FS_APPEND_FL))
        return ordner_nur_anhaengen;
    if (ziel.vorhanden && Attribute(ziel.pfad, false, &flags) &&
        (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)))
        return unveraenderlich;
#endif
    if (ziel.vorhanden && faccessat(AT_FDCWD, ziel.pfad.c_str(), W_OK, AT_EACCESS) != 0 &&
        errno == EPERM)
        return unveraenderlich;
    return 1;
}

// A file replaced keeps its owner and group (so root's run does not take a
// user's file) and its permission bits; set-user-ID and set-group-ID are
// not kept, since an output is no program. A file with other hard links
// is copied into, and keeps all of it.
bool BesitzUebernehmen(int fd, const DateiZiel& ziel) {
    if (!ziel.vorhanden) {
        (void)fchmod(fd, NeueRechte());  // what fopen would give a new file
        return true;
    }
    if (ziel.verweise > 1) return true;  // the temporary file is only the content
    struct stat eigen;
    if (fstat(fd, &eigen) != 0) return false;
    if ((eigen.st_uid != ziel.besitzer || eigen.st_gid != ziel.gruppe) &&
        fchown(fd, ziel.besitzer, ziel.gruppe) != 0)
        return false;
    (void)fchmod(fd, ziel.rechte & 0777);
    return true;
}

// Whether pfad can be written as entwurf_anlegen will write it; the reason
// in *grund (an errno, or a Grund).
bool Schreibbar(const DateiZiel& ziel, int* grund) {
    switch (ziel.art) {
        case DateiZiel::fehler:
            *grund = ziel.grund;
            return false;
        case DateiZiel::strom:
            if (DeskriptorSchreibbar(ziel.fd)) return true;
            *grund = errno;
            return false;
        case DateiZiel::geraet:
            return GeraetSchreibbar(ziel.pfad, true, grund);
        case DateiZiel::datei:
            break;
    }
    if (ziel.schreibgeschuetzt) {
        *grund = schreibgeschuetzt;
        return false;
    }
    if (const int verbot = AttributeVerbieten(ziel); verbot != 1) {
        *grund = verbot;
        return false;
    }
    std::string muster;
    const int fd = VorlaeufigAnlegen(ziel.pfad, &muster, nullptr);
    if (fd < 0) {
        *grund = errno;
        return false;
    }
    const bool besitz = BesitzUebernehmen(fd, ziel);
    close(fd);
    unlink(muster.c_str());
    if (!besitz) *grund = fremder_besitzer;
    return besitz;
}

// A descriptor (standard output too), a pipe, a terminal, a device: written
// as it comes, since a file renamed over them would replace what the user
// meant. A descriptor keeps its position and its appending.
FILE* DirektOeffnen(const DateiZiel& ziel) {
    int fd = -1;
    if (ziel.art == DateiZiel::geraet) {
        struct stat info;
        if (stat(ziel.pfad.c_str(), &info) != 0) return nullptr;
        if (S_ISFIFO(info.st_mode)) {
            fd = FifoOeffnen(ziel.pfad, info, false);
            if (fd < 0 && errno == 0) errno = ENXIO;
        } else {
            fd = open(ziel.pfad.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        }
        if (fd < 0) return nullptr;
    } else {
        if (!DeskriptorSchreibbar(ziel.fd)) return nullptr;
        if (ziel.fd == STDOUT_FILENO) return stdout;
        fd = fcntl(ziel.fd, F_DUPFD_CLOEXEC, 3);
        if (fd < 0) return nullptr;
    }
    FILE* datei = fdopen(fd, "wb");
    if (!datei) {
        const int grund = errno;
        close(fd);
        errno = grund;
    }
    return datei;
}

}  // namespace

bool datei_pruefen(const std::string& pfad) {
    int grund = 0;
    return Schreibbar(datei_ziel(pfad), &grund) || Melden(pfad, grund);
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
    // What the check before the run refuses is refused here too, for a
    // writer that did not check (the window's screenshot).
    if (ziel.art == DateiZiel::fehler || (ziel.art == DateiZiel::datei && ziel.schreibgeschuetzt)) {
        Schreibbar(ziel, &grund);
        Melden(pfad, grund);
        return nullptr;
    }
    if (ziel.art == DateiZiel::geraet && !GeraetSchreibbar(ziel.pfad, true, &grund)) {
        Melden(pfad, grund);
        return nullptr;
    }
    if (ziel.art == DateiZiel::datei) {
        if (const int verbot = AttributeVerbieten(ziel); verbot != 1) {
            Melden(pfad, verbot);
            return nullptr;
        }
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
    entwurf->an_ort = ziel.vorhanden && ziel.verweise > 1;
    if (!BesitzUebernehmen(fd, ziel)) {
        close(fd);
        entwurf_verwerfen(entwurf);
        Melden(pfad, fremder_besitzer);
        return nullptr;
    }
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

// A file with other hard links gets the finished content as cp gives it:
// written into the file itself, so that every name of it sees it. The
// room it needs is claimed first, where the file system can, so that a
// full disk refuses it before the old content is touched; and no signal
// cuts the copy short. 0, or the errno.
int AnOrtKopieren(const std::string& von, const std::string& nach) {
    const int quelle = open(von.c_str(), O_RDONLY | O_CLOEXEC);
    if (quelle < 0) return errno;
    const int ziel = open(nach.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (ziel < 0) {
        const int grund = errno;
        close(quelle);
        return grund;
    }
    int grund = 0;
    struct stat info;
    if (fstat(quelle, &info) != 0) grund = errno;
#ifdef ZYKLOR_DATEI_ATTRIBUTE
    if (!grund && info.st_size > 0 && fallocate(ziel, FALLOC_FL_KEEP_SIZE, 0, info.st_size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        grund = errno;
#endif
    if (!grund) {
        SignaleAufgeschoben aufgeschoben;
        static char puffer[1 << 16];
        off_t geschrieben = 0;
        for (;;) {
            const ssize_t n = read(quelle, puffer, sizeof puffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) grund = errno;
                break;
            }
            for (ssize_t weg = 0; weg < n && !grund;) {
                const ssize_t m = write(ziel, puffer + weg, static_cast<size_t>(n - weg));
                if (m < 0 && errno == EINTR) continue;
                if (m <= 0) {
                    grund = m < 0 ? errno : EIO;
                } else {
                    weg += m;
                }
            }
            if (grund) break;
            geschrieben += n;
        }
        if (!grund && ftruncate(ziel, geschrieben) != 0) grund = errno;
    }
    close(quelle);
    if (close(ziel) != 0 && !grund) grund = errno;
    return grund;
}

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
    if (!grund && entwurf->an_ort) {
        grund = AnOrtKopieren(entwurf->vorlaeufig, entwurf->ziel);
    } else if (!grund && std::rename(entwurf->vorlaeufig.c_str(), entwurf->ziel.c_str()) != 0) {
        grund = errno;
    }
    const std::string name = entwurf->name;
    if (grund || entwurf->an_ort) {
        entwurf_verwerfen(entwurf);
        return grund ? Melden(name, grund) : true;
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
