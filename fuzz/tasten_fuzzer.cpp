// libFuzzer target: every input is a key stream, typed into the whole
// program on a fresh headless machine - on a PC with a graphics adapter, and
// once more on one without when a run asked for graphics.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ausgaben/ton_ausgaben.h"
#include "konsole/konsole.h"
#include "programmlauf.h"

namespace {

// Budgets that keep an input to a few milliseconds: a run in fast mode takes
// one step per poll of the keyboard, and 512 typed keys need fewer than 2000
// steps; f^k is counted by its map evaluations (the graph of f^218 in full).
constexpr uint64_t schritte = 2000;
constexpr uint64_t auswertungen = uint64_t{1} << 17;

// What must hold whatever was typed; a break is a finding.
void Pruefen(int status) {
    if (status != 0) std::abort();
    for (const WavEreignis& e : ton_ausgaben_ereignisse())
        if (e.hz != 0 && (e.hz < 19 || e.hz > 65535)) std::abort();
    if (kon_cursor_spalte() < 0 || kon_cursor_spalte() >= kon_spalten) std::abort();
    if (kon_cursor_zeile() < 0 || kon_cursor_zeile() >= kon_zeilen) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string_view tasten(reinterpret_cast<const char*>(daten), groesse);
    MaschinenGrenzen grenzen{schritte, auswertungen, false};
    Pruefen(ZyklorImProzess(tasten, grenzen));
    // Both PCs run alike until a run asks for graphics.
    if (!GrafikVerlangt()) return 0;
    grenzen.ohne_grafik = true;
    Pruefen(ZyklorImProzess(tasten, grenzen));
    return 0;
}
