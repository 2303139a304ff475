#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bildschirm.h"
#include "platform/headless/headless.h"
#include "platform/wav.h"

// Inside the headless machine: its speaker outputs and its output files.

// The colours of the pictures: the screen's, or with --light those for print.
const Farbe* headless_palette();
// The virtual clock in milliseconds.
uint64_t headless_uhr_ms();

// --- ton_ausgaben.cpp: --sound-log and --wav, written as the speaker changes ---
// Starts the outputs the options ask for (an earlier machine's unfinished
// ones are dropped); false when one cannot be made (it said why).
bool headless_ton_oeffnen(const HeadlessOptionen& optionen);
void headless_ton_aendern(uint64_t ms, unsigned hz);
// Finishes them at gesamt_ms; false when one failed (it said why).
bool headless_ton_schliessen(const HeadlessOptionen& optionen, uint64_t gesamt_ms);
void headless_ton_verwerfen();
// For tests and the fuzzer: also keep every change in memory (off by
// default, since a long run would grow without bound).
void headless_ton_mitschreiben(bool an);
// The changes kept since the machine opened, in time order; hz 0 is off.
const std::vector<WavEreignis>& headless_ton_ereignisse();

// --- ausgabe.cpp ---
// The 25 lines of the text screen in UTF-8, trailing blanks removed, each
// ending with "\n".
std::string headless_bildschirm_text();
// The output files. Each says on stderr why it failed and returns false.
bool headless_text_schreiben(const std::string& pfad);
bool headless_png_schreiben(const std::string& pfad);
