#pragma once
#include <cstdint>
#include <string>

#include "maschine/backend.h"

// The headless machine: keys from a script, a clock that moves only when the
// program waits, a speaker that records what it played, outputs at the end.
struct HeadlessOptionen {
    std::string png;         // --png FILE
    std::string text;        // --text FILE
    std::string sound_log;   // --sound-log FILE
    std::string frames;      // --frames DIR
    std::string wav;         // --wav FILE
    std::string gif;         // --gif FILE
    std::string svg;         // --svg FILE
    std::string werte;       // --values FILE
    bool hell = false;       // --light: the print palette in the pictures
    bool frames_ueberschreiben = false;  // --overwrite-frames
    bool keine_grafik = false;  // --no-graphics
    bool ab_lauf = false;       // --from-run (--gif-from-run): the time-based outputs from the run on
    int skalierung = 1;         // --scale N: the pictures (PNG, GIF, frames) N times larger
    unsigned gif_mal = 0;       // --gif-loop N (0: again and again)
    bool bis_zum_ende = false;  // --until-end: stop before the first run's end message
    bool csv_de = false;        // --csv-de: the tables for German spreadsheets
    bool tasten_enden_gehalten = false;  // the key script ends with a hold
};

// The largest magnification of the pictures: 640 x 480 becomes 5120 x 3840.
constexpr int headless_skalierung_hoechstens = 8;

// nullptr (said on stderr) when a recording's file cannot be made.
const Backend* headless_backend_oeffnen(const HeadlessOptionen& optionen);
// For the fuzzer: past this many key reads and waits the machine stops as if
// the script were used up (0, the default: no limit). Each machine counts
// its own steps from its opening.
void headless_schrittgrenze_setzen(uint64_t schritte);
