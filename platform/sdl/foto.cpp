// Ctrl+F5: the screen as it is, unscaled (a view's picture at its own
// size), into the current directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "ausgaben/png.h"
#include "bildschirm/bildschirm.h"
#include "fenster_intern.h"

namespace {

uint8_t foto[bild_max_hoehe * bild_max_breite];

// The next name zyklor-NNNN.png that is not taken; false when all are. A
// name is taken by whatever stands there (a FIFO, which opening would wait
// on; a file no one may read), so it is looked at, never opened. A link is
// followed, as the writer follows it: a dangling one is free, and the
// writer says why it cannot write there; so does a name that cannot be
// looked at.
bool freier_name(char* name, size_t groesse) {
    for (int nr = 1; nr <= 9999; ++nr) {
        std::snprintf(name, groesse, "zyklor-%04d.png", nr);
        struct stat info;
        if (stat(name, &info) != 0) return true;
    }
    return false;
}

}  // namespace

void anzeige_foto() {
    char name[32];
    if (!freier_name(name, sizeof name)) {
        std::fputs("zyklor: no free name for a screenshot (zyklor-9999.png exists)\n", stderr);
        titel_melden(fenster_texte().kein_name);
        return;
    }
    int breite = 0, hoehe = 0;
    // A view's own picture as it shows, at its size; else the screen.
    const uint8_t* pixel = foto;
    if (!anzeige_sicht_foto(&pixel, &breite, &hoehe)) bild_rendern(foto, &breite, &hoehe, false);
    // A failure has said why on stderr; the title says it too, for a window
    // started from the desktop.
    errno = 0;
    if (!png_schreiben(name, pixel, breite, hoehe)) {
        const int grund = errno;
        titel_melden(std::string(name) + fenster_texte().nicht_gespeichert +
                     (grund ? std::string(": ") + std::strerror(grund) : std::string()));
        return;
    }
    titel_melden(std::string(name) + fenster_texte().gespeichert);
    char ordner[PATH_MAX];
    const bool ordner_bekannt = getcwd(ordner, sizeof ordner) != nullptr;
    std::fprintf(stderr, "zyklor: screenshot %s%s%s\n", ordner_bekannt ? ordner : "",
                 ordner_bekannt ? "/" : "", name);
}
