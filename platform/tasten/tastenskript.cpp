// The scripted keys and their timing on the program's clock.
#include "tasten/tastenskript.h"

#include <string>
#include <utility>

#include "maschine/backend.h"
#include "maschine/uhr.h"

namespace {

struct Skript {
    Tastenfolge folge;
    size_t pos = 0;
    unsigned takt_ms = 0;
    uint64_t seit = 0;          // when the step before pos ended (key taken, hold over)
    uint64_t letzte_taste = 0;  // when the last key was taken
    bool halt_laeuft = false;   // the hold at pos has started
    uint64_t halt_ende = 0;
    std::string benutzer;  // keys the user typed meanwhile, for after the script
};

Skript skript;

bool Aktiv() {
    return skript.pos < skript.folge.size();
}

// The program waits until bis (its clock moves on; a window stays live).
void WartenBis(uint64_t bis) {
    while (uhr_ms() < bis) {
        const uint64_t rest = bis - uhr_ms();
        uhr_warten(rest > 60000 ? 60000u : static_cast<unsigned>(rest));
    }
}

// When the step at pos may pass; a wait point passes at once when the
// program waits, else never.
uint64_t Frist(const TastenSchritt& s, bool warten) {
    switch (s.art) {
        case TastenSchritt::bis_wartepunkt:
            return warten ? skript.seit : UINT64_MAX;
        case TastenSchritt::halten_ms:
            if (!skript.halt_laeuft) skript.halt_ende = skript.seit + s.wert;
            skript.halt_laeuft = true;
            return skript.halt_ende;
        case TastenSchritt::taste:
            break;
    }
    // A key and the scan code after its 0 are one key press.
    const bool scan_code = skript.pos > 0 &&
                           skript.folge[skript.pos - 1].art == TastenSchritt::taste &&
                           skript.folge[skript.pos - 1].wert == 0;
    const uint64_t getaktet = scan_code ? 0 : skript.letzte_taste + skript.takt_ms;
    return getaktet > skript.seit ? getaktet : skript.seit;
}

// Past the step at pos at time jetzt; the key, or -1 for a hold.
int Weiter(uint64_t jetzt) {
    const TastenSchritt& s = skript.folge[skript.pos++];
    skript.halt_laeuft = false;
    if (s.art == TastenSchritt::halten_ms) {
        skript.seit = skript.halt_ende;
        return -1;
    }
    skript.seit = jetzt;
    if (s.art == TastenSchritt::bis_wartepunkt) return -1;
    skript.letzte_taste = jetzt;
    return static_cast<int>(s.wert);
}

// The next scripted key, -1 when none is there yet or the script ended.
int AusDemSkript(bool warten) {
    while (Aktiv()) {
        const uint64_t frist = Frist(skript.folge[skript.pos], warten);
        if (uhr_ms() < frist) {
            if (!warten) return -1;
            WartenBis(frist);
        }
        const int taste = Weiter(uhr_ms());
        if (taste >= 0) return taste;
    }
    return -1;
}

// While the script runs, the backend still gets its poll at every read (a
// window draws and takes its events there, the headless machine counts its
// steps); what the user typed waits its turn.
void BackendPflegen() {
    const int taste = backend().taste(false);
    if (taste >= 0) skript.benutzer.push_back(static_cast<char>(taste));
}

int NachDemSkript(bool warten) {
    if (skript.benutzer.empty()) return backend().taste(warten);
    const int taste = static_cast<unsigned char>(skript.benutzer.front());
    skript.benutzer.erase(0, 1);
    return taste;
}

}  // namespace

void skript_setzen(Tastenfolge folge, unsigned takt_ms) {
    skript = Skript{};
    skript.folge = std::move(folge);
    skript.takt_ms = takt_ms;
    skript.seit = skript.letzte_taste = uhr_ms();
}

namespace {

void (*gelesen_melden)(int taste) = nullptr;

int Taste(bool warten) {
    if (Aktiv()) {
        BackendPflegen();
        const int taste = AusDemSkript(warten);
        if (taste >= 0 || Aktiv()) return taste;
    }
    return NachDemSkript(warten);
}

}  // namespace

void skript_gelesen_setzen(void (*gelesen)(int taste)) {
    gelesen_melden = gelesen;
}

int skript_taste(bool warten) {
    const int taste = Taste(warten);
    if (taste >= 0 && gelesen_melden) gelesen_melden(taste);
    return taste;
}

size_t skript_rest() {
    return skript.folge.size() - skript.pos;
}

TastenSchritt skript_rest_schritt(size_t i) {
    return skript.folge[skript.pos + i];
}

uint64_t skript_rest_ms() {
    const size_t pos = skript.pos;
    if (pos >= skript.folge.size()) return 0;
    // A hold that runs already has only its rest to go.
    if (skript.halt_laeuft && skript.folge[pos].art == TastenSchritt::halten_ms) {
        const uint64_t jetzt = uhr_ms();
        const uint64_t rest = skript.halt_ende > jetzt ? skript.halt_ende - jetzt : 0;
        return rest + tastenfolge_ms(skript.folge, pos + 1, skript.takt_ms);
    }
    return tastenfolge_ms(skript.folge, pos, skript.takt_ms);
}
