// Opens the window module. Its path is fixed when the program is built:
// relative to the installed binary, or, for the binary in the build tree,
// where the build put it. Nothing from the environment or the current
// directory decides what code is loaded.
#include "fenster_laden.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "start_intern.h"

namespace {

using Oeffnen = const Backend* (*)(const FensterOptionen*);

std::string programmordner() {
    char pfad[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0) return "";
    std::string ordner(pfad, static_cast<size_t>(n));
    return ordner.substr(0, ordner.rfind('/'));
}

std::string modulpfad() {
    const std::string ordner = programmordner();
    if (ordner == ZYKLOR_BAUORDNER) return ZYKLOR_FENSTER_IM_BAU;
    return ordner + "/" ZYKLOR_FENSTER_RELATIV;
}

const Backend* Fehlschlag(const char* grund) {
    std::fprintf(stderr,
                 Sprachlich("zyklor: cannot load the window (%s); run it with --headless\n",
                            "zyklor: kann das Fenster nicht laden (%s); mit --headless "
                            "starten\n"),
                 grund);
    return nullptr;
}

}  // namespace

const Backend* fenster_laden(const FensterOptionen& optionen) {
    const std::string pfad = modulpfad();
    // No dlclose: SDL keeps what it loaded until the process ends.
    void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) return Fehlschlag(dlerror());
    auto oeffnen = reinterpret_cast<Oeffnen>(dlsym(modul, "zyklor_fenster_oeffnen"));
    if (!oeffnen) return Fehlschlag(dlerror());
    return oeffnen(&optionen);
}
