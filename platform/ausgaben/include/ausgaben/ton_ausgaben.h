#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ausgaben/wav.h"

// The speaker's outputs, --sound-log and --wav, written as the speaker
// changes: each change goes straight into the outputs' temporary files.

// Starts the outputs that are asked for (an empty path: none; an earlier
// machine's unfinished ones are dropped); false when one cannot be made (it
// said why).
bool ton_ausgaben_oeffnen(const std::string& sound_log, const std::string& wav);
// The speaker changed at ms to hz (0: off).
void ton_ausgaben_aendern(uint64_t ms, unsigned hz);
// Finishes them at gesamt_ms; false when one failed (it said why).
bool ton_ausgaben_schliessen(uint64_t gesamt_ms);
void ton_ausgaben_verwerfen();
// The errno of the first write that failed, with the path of its output (as
// given), else 0.
int ton_ausgaben_fehler(std::string* pfad);
// The WAV's check ahead of a timeline that ends at ms (wav_vorauspruefen);
// 0 without a WAV.
int ton_ausgaben_vorauspruefen(uint64_t ms, uint64_t* noetig, uint64_t* frei);
// For tests and the fuzzer: also keep every change in memory (off by
// default, since a long run would grow without bound).
void ton_ausgaben_mitschreiben(bool an);
// The changes kept since the outputs opened, in time order; hz 0 is off.
const std::vector<WavEreignis>& ton_ausgaben_ereignisse();
