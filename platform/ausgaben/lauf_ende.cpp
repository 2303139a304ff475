// Where the runs tell the machine that their picture is complete.
#include "ausgaben/lauf_ende.h"

namespace {

LaufEndeHaken haken_jetzt = nullptr;

}  // namespace

void lauf_ende_haken_setzen(LaufEndeHaken haken) {
    haken_jetzt = haken;
}

void lauf_ende_melden() {
    if (haken_jetzt) haken_jetzt();
}
