// libFuzzer target: every input is a path given to an output option, resolved
// as the writer resolves it (platform/ausgaben/datei.cpp, datei_ziel), among
// a folder of hostile links made once: a loop, a dangling link into a missing
// folder, links to a descriptor, to a folder, out of the folder. Resolving
// only reads (realpath, lstat, readlink), so any path may be tried.
//
// A finding is a sanitizer report, a crash, or a broken promise: a file
// target that is a link or not absolute (the link would be renamed over), a
// device target that is a regular file or a folder, an existing file target
// that the kernel's own resolution of the path does not reach.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ausgaben/datei.h"

namespace {

// The folder of links; a relative input is taken inside it.
std::string Bauen() {
    char muster[] = "/tmp/zyklor_pfad_XXXXXX";
    if (!mkdtemp(muster)) std::abort();
    if (std::system(
            (std::string("cd ") + muster +
             " && echo a > a;"
             " mkdir d; echo b > d/b; ln -s a l; ln -s l ll; ln -s s2 s1;"
             " ln -s s1 s2; ln -s fehlt/y x; ln -s d dl; ln -s ../ u; ln -s /proc/self/fd/1 o;"
             " ln -s /dev/stdout so; ln -s /dev/null n; ln -s /proc/self/fd/ fds;"
             " mkfifo p")
                .c_str()) != 0)
        std::abort();
    static std::string weg;
    weg = std::string("rm -rf ") + muster;
    std::atexit([] { (void)std::system(weg.c_str()); });  // removed when the fuzzer ends
    return std::string(muster) + "/";
}

void Pruefen(const std::string& pfad, const DateiZiel& ziel) {
    struct stat info;
    switch (ziel.art) {
        case DateiZiel::fehler:
            if (ziel.grund == 0) std::abort();
            return;
        case DateiZiel::strom:
            if (ziel.fd < 0) std::abort();
            return;
        case DateiZiel::geraet:
            if (lstat(ziel.pfad.c_str(), &info) != 0 || S_ISREG(info.st_mode) ||
                S_ISDIR(info.st_mode) || S_ISLNK(info.st_mode))
                std::abort();
            return;
        case DateiZiel::datei:
            break;
    }
    if (ziel.pfad.empty() || ziel.pfad[0] != '/') std::abort();
    if (lstat(ziel.pfad.c_str(), &info) != 0) {
        if (ziel.vorhanden) std::abort();
        return;  // a new file
    }
    if (!S_ISREG(info.st_mode) || !ziel.vorhanden) std::abort();
    struct stat kernel;
    if (stat(pfad.c_str(), &kernel) != 0 || kernel.st_dev != info.st_dev ||
        kernel.st_ino != info.st_ino)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    static const std::string ordner = Bauen();
    if (groesse > 512) return 0;
    std::string pfad(reinterpret_cast<const char*>(daten), groesse);
    if (pfad.empty() || pfad.find('\0') != std::string::npos) return 0;
    if (pfad[0] != '/' && pfad != "-") pfad = ordner + pfad;
    Pruefen(pfad, datei_ziel(pfad));
    return 0;
}
