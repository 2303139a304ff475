#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bildschirm.h"
#include "platform/wav.h"

// Inside the headless machine: its speaker record and its output files.

// Every change of the speaker so far, in time order; hz 0 is off.
const std::vector<WavEreignis>& headless_ton_ereignisse();
// The colours of the pictures: the screen's, or with --light those for print.
const Farbe* headless_palette();
// The virtual clock in milliseconds.
uint64_t headless_uhr_ms();

// The 25 lines of the text screen in UTF-8, trailing blanks removed, each
// ending with "\n".
std::string headless_bildschirm_text();
// The output files. Each says on stderr why it failed and returns false.
bool headless_text_schreiben(const std::string& pfad);
bool headless_png_schreiben(const std::string& pfad);
bool headless_tonlog_schreiben(const std::string& pfad);
