#pragma once
// Characters of code page 437 that the program's texts use beyond ASCII.
// Texts are CP437 bytes throughout; these are spliced into literals by
// string concatenation, so a following hex digit cannot join the escape.
// (The code page's mapping to Unicode is the console's: konsole/cp437.h.)
#define CP437_MY "\xE6"        // µ
#define CP437_PLUSMINUS "\xF1" // ±
#define CP437_DOPPELSTRICH "\xCD" // ═
#define CP437_STRICH "\xC4"    // ─
#define CP437_BLOCK "\xDB"     // █
