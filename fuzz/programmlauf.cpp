// Runs the program several times in one process: the machine's stop jumps
// back here instead of ending the process.
#include "programmlauf.h"

#include <csetjmp>
#include <string>

#include "ausgaben/ton_ausgaben.h"
#include "headless/headless.h"
#include "maschine/backend.h"
#include "plot/kurv.h"
#include "runs/laeufe.h"

int zyklor_programm(int argc, char** argv);

namespace {

std::jmp_buf zurueck;

// Where the machine stops (script used up, a limit reached, program end);
// the frames between here and the program's main are dropped. They hold
// nothing that needs destroying: the program allocates nothing of its own,
// and the platform frees its temporaries before it reads the next key.
[[noreturn]] void Angehalten(int status) {
    std::longjmp(zurueck, status + 1);
}

[[noreturn]] void RechengrenzeErreicht() {
    plat_anhalten(0);
}

// Every key as its byte, but the backslash, which begins an escape, and NUL,
// which no argument can hold: those as \xNN.
std::string Notation(std::string_view tasten) {
    std::string text;
    text.reserve(tasten.size() * 2);
    for (char taste : tasten) {
        if (taste == '\\') {
            text += "\\x5c";
        } else if (taste == '\0') {
            text += "\\x00";
        } else {
            text += taste;
        }
    }
    return text;
}

}  // namespace

int ZyklorImProzess(std::string_view tasten, const MaschinenGrenzen& grenzen) {
    // With "=": keys that begin with "-" are no option.
    std::string keys = "--keys=" + Notation(tasten);
    std::string name = "zyklor", headless = "--headless", ohne = "--no-graphics";
    char* argv[] = {name.data(), headless.data(), keys.data(),
                    grenzen.ohne_grafik ? ohne.data() : nullptr, nullptr};
    const int argc = grenzen.ohne_grafik ? 4 : 3;
    // The platform starts anew in plat_start (console, graphics and their
    // watches, the clock, the script, the machine and its outputs), the
    // settings in main; the plot service, above the platform, is reset here.
    kurv_zuruecksetzen();
    headless_schrittgrenze_setzen(grenzen.schritte);
    ton_ausgaben_mitschreiben(true);
    RechengrenzeSetzen(grenzen.auswertungen, grenzen.auswertungen ? RechengrenzeErreicht : nullptr);
    plat_anhalte_rueck_setzen(Angehalten);
    volatile int status = 0;
    const int sprung = setjmp(zurueck);
    if (sprung == 0)
        status = zyklor_programm(argc, argv);
    else
        status = sprung - 1;
    plat_anhalte_rueck_setzen(nullptr);
    headless_schrittgrenze_setzen(0);
    RechengrenzeSetzen(0, nullptr);
    return status;
}

bool GrafikVerlangt() {
    return kurv_grafik_verlangt();
}
