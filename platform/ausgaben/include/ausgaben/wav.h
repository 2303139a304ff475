#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What the speaker did on the virtual timeline, written as a WAV file
// (mono, 16-bit PCM, synth_rate samples per second) through the synthesizer,
// while it happens: nothing of the timeline is held in memory.

struct WavEreignis {
    uint64_t ms;  // virtual time of the change
    unsigned hz;  // new frequency; 0 switches the speaker off
};

struct WavStrom;
// Starts the file (whole or not at all, see ausgaben/datei.h). "-", a pipe or
// a terminal get a streaming header whose lengths say "unknown"; a file gets
// its true lengths when it is complete. nullptr when it cannot be made (the
// reason is on stderr).
WavStrom* wav_oeffnen(const std::string& pfad);
// The speaker changes at ms; changes come in time order (one before its
// predecessor counts at the predecessor's time).
void wav_ereignis(WavStrom* strom, uint64_t ms, unsigned hz);
// Renders up to gesamt_ms, a tone still sounding gets its fade-out behind
// it, and the file is finished. False, with the reason on stderr and nothing
// left behind, when it could not be written. Frees strom.
bool wav_abschliessen(WavStrom* strom, uint64_t gesamt_ms);
// Drops the unfinished file. Frees strom.
void wav_verwerfen(WavStrom* strom);
// The errno of the first write that failed, else 0; EFBIG when the
// timeline passed what a WAV file can hold (wav_grenze_ms): a RIFF file
// counts its bytes in 32 bits, and no file is cut there without a word.
int wav_fehler(const WavStrom* strom);
// Before a stretch of the timeline that ends at ms at the least, before any
// of it is rendered: 0 when the file holds it; EFBIG past wav_grenze_ms;
// ENOSPC when its file system has less free (*frei) than the bytes still
// to come (*noetig), unless the space check is off (see ausgaben/datei.h).
int wav_vorauspruefen(WavStrom* strom, uint64_t ms, uint64_t* noetig, uint64_t* frei);
// The longest timeline a WAV file holds: 4 GiB of samples, 13.5 hours.
uint64_t wav_grenze_ms();
// The size of the file for a timeline of ms (without a fade-out).
uint64_t wav_bytes(uint64_t ms);

// All at once: ereignisse (in time order) from 0 to gesamt_ms into pfad.
bool wav_schreiben(const std::string& pfad, const WavEreignis* ereignisse, size_t anzahl,
                   uint64_t gesamt_ms);
