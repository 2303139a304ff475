#pragma once
#include <cstdint>

// The speaker as a sound: a band-limited square wave at moderate volume that
// fades in and out over a millisecond and a half, so that starting, stopping
// and retuning never click. Used by the window and by the headless --wav.

constexpr int synth_rate = 44100;  // samples per second

struct Synth {
    double phase = 0.0;   // position in the period, 0 <= phase < 1
    double hz = 0.0;      // frequency that sounds (or fades out)
    double huelle = 0.0;  // envelope, 0 silent .. 1 full
    bool an = false;      // the speaker is on
    // A stop fades out to the end, even when the speaker starts again at
    // once (the window queues that fade when it stops): then the new tone
    // fades in from its rising edge, with neu_hz.
    bool ausklingen = false;
    double neu_hz = 0.0;
};

// Starts the tone or retunes it without a jump in phase. 0 Hz and
// frequencies at or above half the sample rate are silence.
void synth_ton(Synth* synth, unsigned hz);
void synth_aus(Synth* synth);
// Renders the next anzahl samples (mono, signed 16 bit).
void synth_rendern(Synth* synth, int16_t* ziel, int anzahl);
// Off and faded out: rendering would give only zeros.
bool synth_still(const Synth& synth);
// Samples that the fade after synth_aus takes.
int synth_ausklang();
