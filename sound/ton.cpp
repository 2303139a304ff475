// The tone of the runs: a value of the iteration (x_n of an orbit, of the
// cobweb) as a pitch on the speaker.
#include "sound/ton.h"

#include "lautsprecher/lautsprecher.h"

namespace {

// The speaker takes 16-bit frequencies. A product at or above 65535 Hz
// (+inf included) gets the highest one it can make, which is as inaudible as
// the value is far above the scale; its low 16 bits would be a random pitch.
constexpr double hoechste_frequenz = 65535.0;

}  // namespace

void Ton(datentyp ywert) {
    // A NaN fails the comparison and silences the speaker.
    if (!(ywert >= -1.0)) {
        ls_nosound();
        return;
    }
    double hz = (ywert + 1.0) * 440.0;
    if (!(hz < hoechste_frequenz)) hz = hoechste_frequenz;
    // Truncated toward zero; 18 Hz or less leaves the speaker as it was.
    ls_sound(static_cast<unsigned>(hz));
}
