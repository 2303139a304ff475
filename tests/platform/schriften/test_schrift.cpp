// The compiled-in fonts: box drawings that join, full blocks, coverage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "schriften/schriften.h"

namespace {

struct Schrift {
    const char* name;
    int hoehe;
    const uint8_t* zeilen;  // hoehe bytes a glyph
    const uint8_t* Glyph(int code) const { return zeilen + code * hoehe; }
};

const Schrift schriften[] = {
    {"8x8", 8, &schrift_8x8[0][0]},
    {"8x16", 16, &schrift_8x16[0][0]},
};

// CP437's box drawings by their Unicode names: arms up, down, left, right;
// 0 none, 1 light, 2 double.
struct Rahmen {
    int code, oben, unten, links, rechts;
};
const Rahmen rahmen[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0},
    {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
    {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0},
    {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1},
    {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
    {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
    {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
    {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1},
    {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1},
    {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};

// The pixels of one column of a glyph, top to bottom, as a string.
std::string Spalte(const Schrift& s, int code, int spalte) {
    std::string bits;
    for (int y = 0; y < s.hoehe; ++y) bits += s.Glyph(code)[y] & (0x80 >> spalte) ? '#' : '.';
    return bits;
}

int VolleZeilen(const Schrift& s, int code, std::vector<int>* welche = nullptr) {
    int n = 0;
    for (int y = 0; y < s.hoehe; ++y) {
        uint8_t z = s.Glyph(code)[y];
        EXPECT_TRUE(z == 0 || z == 0xFF) << s.name << " code " << code << " row " << y;
        if (z == 0xFF) ++n, welche ? welche->push_back(y) : void();
    }
    return n;
}

TEST(Schrift, DoppelstrichIstZweiLinien) {
    for (const Schrift& s : schriften) {
        SCOPED_TRACE(s.name);
        std::vector<int> doppelt;
        EXPECT_EQ(VolleZeilen(s, 0xCD, &doppelt), 2);  // ═
        ASSERT_EQ(doppelt.size(), 2u);
        EXPECT_GT(doppelt[1] - doppelt[0], 1);
        EXPECT_EQ(VolleZeilen(s, 0xC4), 1);  // ─
        // ║: two separate vertical lines, the same in every row.
        uint8_t z = s.Glyph(0xBA)[0];
        for (int y = 0; y < s.hoehe; ++y) EXPECT_EQ(s.Glyph(0xBA)[y], z);
        int laeufe = 0;
        for (int x = 0; x < 8; ++x) laeufe += (z & (0x80 >> x)) && (x == 0 || !(z & (0x100 >> x)));
        EXPECT_EQ(laeufe, 2);
    }
}

TEST(Schrift, VollerBlockFuelltDieZelle) {
    for (const Schrift& s : schriften)
        for (int y = 0; y < s.hoehe; ++y)
            EXPECT_EQ(s.Glyph(0xDB)[y], 0xFF) << s.name << " row " << y;
}

// Neighbouring cells join: the right edge of one box drawing meets the left
// edge of another with the same kind of arm, its bottom row the top row of the
// next; an edge without an arm stays empty.
TEST(Schrift, RahmenzeichenSchliessenAn) {
    for (const Schrift& s : schriften) {
        SCOPED_TRACE(s.name);
        const std::string leer(s.hoehe, '.');
        for (const Rahmen& a : rahmen) {
            const uint8_t* ga = s.Glyph(a.code);
            if (!a.rechts) {
                EXPECT_EQ(Spalte(s, a.code, 7), leer) << a.code;
            }
            if (!a.links) {
                EXPECT_EQ(Spalte(s, a.code, 0), leer) << a.code;
            }
            if (!a.unten) {
                EXPECT_EQ(ga[s.hoehe - 1], 0) << a.code;
            }
            if (!a.oben) {
                EXPECT_EQ(ga[0], 0) << a.code;
            }
            for (const Rahmen& b : rahmen) {
                if (a.rechts && a.rechts == b.links) {
                    EXPECT_EQ(Spalte(s, a.code, 7), Spalte(s, b.code, 0))
                        << a.code << " " << b.code;
                }
                if (a.unten && a.unten == b.oben) {
                    EXPECT_EQ(ga[s.hoehe - 1], s.Glyph(b.code)[0]) << a.code << " " << b.code;
                }
            }
        }
    }
}

// Every code but the blanks has a glyph of its own (the console fonts file
// some letters under other glyphs).
TEST(Schrift, JedesZeichenEineEigeneGlyphe) {
    for (const Schrift& s : schriften) {
        std::set<std::vector<uint8_t>> gesehen;
        for (int code = 1; code < 255; ++code) {
            if (code == 0x20) continue;
            std::vector<uint8_t> g(s.Glyph(code), s.Glyph(code) + s.hoehe);
            EXPECT_NE(g, std::vector<uint8_t>(s.hoehe, 0)) << s.name << " code " << code;
            EXPECT_TRUE(gesehen.insert(g).second) << s.name << " code " << code;
        }
    }
}

// The stroked glyphs the program needs exist, advance, and keep their strokes
// between their margins.
TEST(Schrift, StrichschriftZwischenDenRaendern) {
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c) codes.push_back(c);
    codes.push_back(0xE6);  // µ
    for (int code : codes) {
        const StrichZeichen& z = schrift_strich[code];
        ASSERT_TRUE(z.vorhanden) << code;
        EXPECT_GT(z.rechts - z.links, 0) << code;
        for (int i = 0; i < z.paare; ++i) {
            const int8_t* p = schrift_strich_punkte[z.anfang + i];
            if (p[0] == strich_absetzen) continue;
            EXPECT_GE(p[0], z.links) << code;
            EXPECT_LE(p[0], z.rechts) << code;
        }
        if (code != ' ') {
            EXPECT_GT(z.paare, 1) << code;
        }
    }
}

}  // namespace
