// Placeholder until the runs are written.
#include "runs/laeufe.h"
datentyp DargestellteFkt(datentyp x) { return x; }
int16_t WinkelhalbierendeUndFunktionZeic() { return 0; }
void TreppeZeichnen() {}
void OrbitsZeichnen() {}
