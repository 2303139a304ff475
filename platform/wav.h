#pragma once
#include <cstddef>
#include <cstdint>

// What the speaker did on the virtual timeline, written as a WAV file
// (mono, 16-bit PCM, synth_rate samples per second) through the synthesizer.

struct WavEreignis {
    uint64_t ms;  // virtual time of the change
    unsigned hz;  // new frequency; 0 switches the speaker off
};

// Renders ereignisse (in time order) from 0 to gesamt_ms into pfad; a tone
// still sounding at the end gets its fade-out behind it. False when the file
// cannot be written.
bool wav_schreiben(const char* pfad, const WavEreignis* ereignisse, size_t anzahl,
                   uint64_t gesamt_ms);
