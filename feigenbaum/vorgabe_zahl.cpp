// The numbers of the diagram's items, read as the menu reads them.
#include "vorgabe_zahl.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "maps/abbildungen.h"

bool VorgabeReellLesen(const char* text, size_t laenge, datentyp* ziel) {
    if (laenge == 0 || *text == '\0' || std::strchr("+-.0123456789", *text) == nullptr) return false;
    char* ende = nullptr;
    const long double wert = std::strtold(text, &ende);
    if (ende != text + laenge) return false;
    const datentyp gerundet = AufDatentyp(wert);
    if (!std::isfinite(gerundet)) return false;
    *ziel = gerundet;
    return true;
}
