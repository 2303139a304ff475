// The driver's hook for a view that computes on the program's thread.
#include "maschine/sicht_haken.h"

namespace {

SichtZwischendurch treiber = nullptr;

}  // namespace

void sicht_zwischendurch_setzen(SichtZwischendurch zwischendurch) {
    treiber = zwischendurch;
}

bool sicht_zwischendurch() {
    return treiber && treiber();
}
