// Code page 437 to Unicode and back.
#include <gtest/gtest.h>

#include "konsole/cp437.h"

namespace {

struct Glyphe {
    unsigned char code;
    char32_t zeichen;
};

const Glyphe glyphen[] = {
    {0x01, U'\u263A'}, {0x0D, U'\u266A'}, {0x1F, U'\u25BC'}, {'A', U'A'},
    {0x7F, U'\u2302'}, {0x81, U'\u00FC'}, {0x9E, U'\u20A7'}, {0xB3, U'\u2502'},
    {0xC4, U'\u2500'}, {0xCD, U'\u2550'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'},
    {0xE6, U'\u00B5'}, {0xF1, U'\u00B1'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
};

TEST(Cp437, BekannteGlyphen) {
    for (const Glyphe& g : glyphen) {
        EXPECT_EQ(cp437_nach_unicode(g.code), g.zeichen) << int(g.code);
        EXPECT_EQ(cp437_von_unicode(g.zeichen), g.code) << int(g.code);
    }
}

TEST(Cp437, JedesZeichenHinUndZurueck) {
    for (int code = 1; code < 256; ++code) {
        const char32_t zeichen = cp437_nach_unicode(static_cast<unsigned char>(code));
        // Printable: no control code of Unicode stands for a glyph of the PC.
        EXPECT_TRUE(zeichen >= 0x20 && zeichen != 0x7F) << code;
        if (code < 0x20 || code >= 0x7F) {
            EXPECT_GE(zeichen, 0x80u) << code;
        }
        EXPECT_EQ(cp437_von_unicode(zeichen), code) << code;
    }
}

TEST(Cp437, ZeichenOhnePlatz) {
    EXPECT_EQ(cp437_von_unicode(U'\u20AC'), -1);  // euro
    EXPECT_EQ(cp437_von_unicode(U'\u00F8'), -1);  // o with stroke
    EXPECT_EQ(cp437_von_unicode(U'\U0001F600'), -1);
    EXPECT_EQ(cp437_von_unicode(U'\u03BC'), 0xE6);  // Greek mu types the micro sign
}

}  // namespace
