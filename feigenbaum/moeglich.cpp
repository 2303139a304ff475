// Whether a map has a diagram: what its picture asks without computing one
// (in the page the picture is a module of its own that has no columns).
#include "feigenbaum/feigenbaum.h"

bool FeigenbaumMoeglich(int16_t map_nr) {
    return map_nr == map_lorenz || map_nr == map_logistisch;
}
