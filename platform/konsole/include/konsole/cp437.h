#pragma once
// Characters of code page 437 that the program's texts use beyond ASCII.
// Texts are CP437 bytes throughout; these are spliced into literals by
// string concatenation, so a following hex digit cannot join the escape.
#define CP437_MY "\xE6"        // µ
#define CP437_PLUSMINUS "\xF1" // ±
#define CP437_DOPPELSTRICH "\xCD" // ═
#define CP437_STRICH "\xC4"    // ─
#define CP437_BLOCK "\xDB"     // █

// Unicode code point of a CP437 byte (0x00-0x1F as the printable glyphs of
// the PC character ROM, 0x7F as the house).
char32_t cp437_nach_unicode(unsigned char zeichen);
// CP437 byte of a code point, or -1 when the code page has none.
int cp437_von_unicode(char32_t zeichen);
