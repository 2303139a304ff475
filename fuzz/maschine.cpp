// Runs the program several times in one process: the machine's stop jumps
// back here instead of ending the process.
#include "fuzz/maschine.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/headless_intern.h"
#include "platform/start.h"
#include "plot/kurv_intern.h"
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

// Every byte as \xNN, the one notation that takes any key code.
std::string Notation(std::string_view tasten) {
    std::string text;
    text.reserve(tasten.size() * 4);
    char zeichen[8];
    for (unsigned char taste : tasten) {
        std::snprintf(zeichen, sizeof zeichen, "\\x%02x", taste);
        text += zeichen;
    }
    return text;
}

}  // namespace

int ZyklorImProzess(std::string_view tasten, const MaschinenGrenzen& grenzen) {
    std::string notation = Notation(tasten);
    std::string name = "zyklor", headless = "--headless", keys = "--keys", ohne = "--no-graphics";
    char* argv[] = {name.data(),
                    headless.data(),
                    keys.data(),
                    notation.data(),
                    grenzen.ohne_grafik ? ohne.data() : nullptr,
                    nullptr};
    const int argc = grenzen.ohne_grafik ? 5 : 4;
    // Of all modules only the plot service keeps state that main does not
    // set anew (its open flag and scales): the console, the graphics and the
    // machine start anew in plat_start, the settings in main.
    kurv_zuruecksetzen();
    headless_schrittgrenze_setzen(grenzen.schritte);
    headless_ton_mitschreiben(true);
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
    return kurv_zustand().grafik_verlangt;
}
