// Square wave with PolyBLEP edges: each jump of the naive wave is smoothed
// by a two-sample polynomial residual, which keeps aliasing low up to the
// top of the speaker's range.
#include "lautsprecher/synth.h"

namespace {

constexpr double lautstaerke = 0.2;            // of full scale: a square wave is loud
constexpr int blende = synth_rate * 3 / 2000;  // 1.5 ms of fade
constexpr double nyquist = synth_rate / 2.0;

// Residual that turns the jump at t = 0 of a unit-step into a smooth one;
// t is the phase, dt the phase increment per sample.
double polyblep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double rechteck(double phase, double dt) {
    double wert = phase < 0.5 ? 1.0 : -1.0;
    wert += polyblep(phase, dt);
    double halb = phase + 0.5;
    if (halb >= 1.0) halb -= 1.0;
    wert -= polyblep(halb, dt);
    return wert;
}

}  // namespace

void synth_ton(Synth* synth, unsigned hz) {
    if (hz == 0 || hz >= nyquist) {
        synth_aus(synth);
        return;
    }
    synth->an = true;
    if (synth->ausklingen) {
        synth->neu_hz = hz;
        return;
    }
    // A tone that starts from silence starts on its rising edge.
    if (synth->huelle <= 0.0) synth->phase = 0.0;
    synth->hz = hz;
}

void synth_aus(Synth* synth) {
    synth->an = false;
    if (synth->huelle > 0.0) synth->ausklingen = true;
}

bool synth_still(const Synth& synth) {
    return !synth.an && synth.huelle <= 0.0;
}

int synth_ausklang() {
    return blende;
}

namespace {

// The end of a fade-out: silence, or the tone that was started meanwhile.
void Ausgeklungen(Synth* synth) {
    synth->huelle = 0.0;
    synth->ausklingen = false;
    if (!synth->an) return;
    synth->hz = synth->neu_hz;
    synth->phase = 0.0;
}

}  // namespace

void synth_rendern(Synth* synth, int16_t* ziel, int anzahl) {
    const double schritt = 1.0 / blende;
    for (int i = 0; i < anzahl; ++i) {
        if (synth->ausklingen) {
            synth->huelle -= schritt;
            if (synth->huelle <= 0.0) Ausgeklungen(synth);
        } else if (synth->an && synth->huelle < 1.0) {
            synth->huelle += schritt;
            if (synth->huelle > 1.0) synth->huelle = 1.0;
        }
        if (synth->huelle <= 0.0) {
            ziel[i] = 0;
            continue;
        }
        const double dt = synth->hz / synth_rate;
        double wert = rechteck(synth->phase, dt) * synth->huelle * lautstaerke;
        ziel[i] = static_cast<int16_t>(wert * 32767.0);
        synth->phase += dt;
        if (synth->phase >= 1.0) synth->phase -= 1.0;
    }
}
