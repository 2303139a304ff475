#pragma once
#include <cstdint>
#include <string>

#include "bildschirm/bildschirm.h"

// --gif: everything the screen showed, as an animated GIF on the virtual
// clock, 640 x 480 in the 16 colours (text screens stretched to the 4:3 of
// the window, as it shows them). Frames are streamed to the file; only the
// picture on the screen and the last one written are kept.

// No frame stands shorter: a picture that stood less merges with the next,
// unless the program waited on it.
constexpr uint64_t gif_kuerzestes_bild_ms = 20;

// How the recording plays.
struct GifArt {
    bool ab_lauf = false;   // begins at the first graphics picture (a run's first)
    unsigned mal = 0;       // plays this many times (0: again and again)
    int skalierung = 1;     // each pixel a block of skalierung x skalierung
};
// The most times a GIF can be told to play.
constexpr unsigned gif_mal_hoechstens = 65536;

// The recording begins (at time 0 with the screen as it is); false (said on
// stderr) when the file cannot be made.
bool gif_oeffnen(const std::string& pfad, const Farbe* palette, const GifArt& art = {});
// The clock stands at ms and the screen may have changed: a picture that
// differs from the last one becomes a frame. gewartet: the program waits on
// this picture, which is kept however briefly it stands, and never shortened.
void gif_zeitpunkt(uint64_t ms, bool gewartet);
// The end at ms: the final picture, the file completed; false when writing
// failed. gehalten: the keys ended with a hold, which the last picture
// stands for; else it stands at least gif_schlussbild_ms.
bool gif_schliessen(uint64_t ms, bool gehalten = false);
constexpr uint64_t gif_schlussbild_ms = 2000;
// Before a stretch of ms on the clock with at least bilder distinct
// pictures: 0 when the file system holds the least those frames take, else
// ENOSPC with the bytes (*noetig) and what is free (*frei); 0 when the space
// check is off. No frame stands longer than a GIF's 655.35 s.
int gif_vorauspruefen(uint64_t ms, uint64_t bilder, uint64_t* noetig, uint64_t* frei);
// The recording dropped unfinished: its temporary file removed.
void gif_verwerfen();
// The errno of the first write that failed while recording, else 0.
int gif_fehler();
