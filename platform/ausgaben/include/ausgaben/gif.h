#pragma once
#include <cstdint>
#include <string>

#include "bildschirm/bildschirm.h"

// --gif: everything the screen showed, as an animated GIF on the virtual
// clock, 640 x 480 in the 16 colours (text screens stretched to the 4:3 of
// the window, as it shows them). Frames are streamed to the file; only the
// picture on the screen and the last one written are kept.

// The recording begins (at time 0 with the screen as it is); false (said on
// stderr) when the file cannot be made.
bool gif_oeffnen(const std::string& pfad, const Farbe* palette);
// The clock stands at ms and the screen may have changed: a picture that
// differs from the last one becomes a frame. gewartet: the program waits on
// this picture, which is kept however briefly it stands.
void gif_zeitpunkt(uint64_t ms, bool gewartet);
// The end at ms: the final picture, the file completed; false when writing failed.
bool gif_schliessen(uint64_t ms);
// The recording dropped unfinished: its temporary file removed.
void gif_verwerfen();
// The errno of the first write that failed while recording, else 0.
int gif_fehler();
