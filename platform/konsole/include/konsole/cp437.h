#pragma once
// The code page 437 that the program's texts are written in, and Unicode
// (the characters themselves, for literals: grund/cp437.h).

// Unicode code point of a CP437 byte (0x00-0x1F as the printable glyphs of
// the PC character ROM, 0x7F as the house).
char32_t cp437_nach_unicode(unsigned char zeichen);
// CP437 byte of a code point, or -1 when the code page has none.
int cp437_von_unicode(char32_t zeichen);
