// Placeholder until the plot service is written.
#include "plot/kurv.h"
int16_t kurv_plot_3(double, double, double, double, int16_t, int16_t, int16_t, double, double,
                    double, double, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                    const char*, const char*, const char*, const char*) {
    return 0;
}
int16_t kurv_meldung(const char*, int16_t) { return 0; }
