// Placeholder until the tone is written.
#include "sound/ton.h"
void Ton(datentyp) {}
