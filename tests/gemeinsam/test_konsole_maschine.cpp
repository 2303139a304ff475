/*
 * One shared machine feeds the console its keys and counts wait points; a new start overwrites it
 * in place, so earlier references see the new state.
 */
#include "gemeinsam/test_konsole_maschine.h"

#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/backend.h"

namespace {

TestMaschine maschine;

int Taste(bool warten) {
    // The cast maps byte 0xFF to 255, not to the -1 that means no key.
    if (maschine.naechste < maschine.tasten.size())
        return static_cast<unsigned char>(maschine.tasten[maschine.naechste++]);
    if (warten) plat_anhalten(0);
    return -1;
}
void Wartepunkt() {
    ++maschine.wartepunkte;
}
void TonAn(unsigned) {}
void Nichts() {}
void Warten(unsigned) {}
// Throwing leaves without returning and hands control back to the test.
[[noreturn]] void Anhalten(int status) {
    throw Angehalten{status};
}

const Backend test_backend = {"test", Taste, Wartepunkt, TonAn, Nichts, Warten, Nichts, true};

}  // namespace

TestMaschine& TestMaschineStarten(const std::string& tasten) {
    maschine = TestMaschine{tasten};
    backend_setzen(&test_backend);
    plat_anhalte_rueck_setzen(Anhalten);
    kon_zuruecksetzen();
    return maschine;
}

void TestMaschineBeenden() {
    plat_anhalte_rueck_setzen(nullptr);
    backend_setzen(nullptr);
}

std::string Zeile(int zeile) {
    std::string text(reinterpret_cast<const char*>(kon_zellen()) + zeile * kon_spalten,
                     kon_spalten);
    // In an all-blank row npos + 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
