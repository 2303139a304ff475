#pragma once
#include <string>

// The 25 lines of text screen cells (kon_zeilen x kon_spalten CP437 codes)
// in UTF-8, trailing blanks removed, each ending with "\n".
std::string zellen_text(const unsigned char* zellen);
