// The active backend and the end of the process.
#include "maschine/backend.h"

#include <cstdio>
#include <cstdlib>


namespace {

// Before any backend is set (unit tests): no keys, a silent speaker, a clock
// that does not move, graphics present.
int KeineTaste(bool warten) {
    if (warten) plat_anhalten(0);
    return -1;
}
void Nichts() {}
void KeinTon(unsigned) {}
void KeineZeit(unsigned) {}

const Backend vorgabe = {"vorgabe", KeineTaste, Nichts, KeinTon, Nichts, KeineZeit, Nichts, true};

const Backend* aktiv = &vorgabe;
AnhalteRuecksprung rueck = nullptr;
bool ausgabe_fehlgeschlagen = false;

[[noreturn]] void Beenden(int status) {
    if (status == 0 && ausgabe_fehlgeschlagen) status = 1;
    std::fflush(stdout);
    std::fflush(stderr);
    if (rueck) rueck(status);
    std::exit(status);
}

}  // namespace

void backend_setzen(const Backend* neu) {
    aktiv = neu ? neu : &vorgabe;
    ausgabe_fehlgeschlagen = false;
}

const Backend& backend() {
    return *aktiv;
}

void backend_ausgabefehler() {
    ausgabe_fehlgeschlagen = true;
}

void plat_ende() {
    if (aktiv->abschied) aktiv->abschied();
    aktiv->ende();
    if (ausgabe_fehlgeschlagen) Beenden(1);
}

void plat_anhalten(int status) {
    aktiv->ende();
    Beenden(status);
}

void plat_anhalte_rueck_setzen(AnhalteRuecksprung neu) {
    rueck = neu;
}
