// A run's length as it begins, for the machine that records on its clock.
#include "ausgaben/lauf_plan.h"

namespace {
LaufPlanHaken haken = nullptr;
}

void lauf_plan_haken_setzen(LaufPlanHaken neu) {
    haken = neu;
}

bool lauf_plan_gefragt() {
    return haken != nullptr;
}

void lauf_plan(int64_t schritte, unsigned ms_je_schritt) {
    if (haken) haken(schritte, ms_je_schritt);
}
