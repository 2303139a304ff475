#pragma once

// The PC speaker, and the program's wait.

// Starts a tone of hz hertz, or retunes the sounding one. The speaker's
// timer cannot make 18 Hz or less: such a call leaves the speaker as it was.
void ls_sound(unsigned hz);
// Silences the speaker.
void ls_nosound();
// Waits ms milliseconds (on the headless machine: advances its clock), on
// the program's clock (maschine/uhr.h).
void ls_delay(unsigned ms);
