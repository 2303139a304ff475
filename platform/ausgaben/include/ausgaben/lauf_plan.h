#pragma once
#include <cstdint>

// A run says as it begins how long it takes on the clock, when that is
// sure (no scripted key can end or silence it early): the machine that
// records on that clock checks there, before any of it is written, that
// its recordings can hold it. Without a machine that listens, nothing.

// schritte steps, each ms_je_schritt ms long (the wait of its tone).
using LaufPlanHaken = void (*)(int64_t schritte, unsigned ms_je_schritt);
void lauf_plan_haken_setzen(LaufPlanHaken haken);
// Whether a machine listens: the run need not look ahead otherwise.
bool lauf_plan_gefragt();
void lauf_plan(int64_t schritte, unsigned ms_je_schritt);
