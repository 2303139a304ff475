// The PNG writer: an indexed image whose pixel values are palette indices.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bildschirm.h"
#include "platform/png.h"

namespace {

// PNG stores its numbers high byte first. Each byte is widened before the shift, since a byte of
// 128 or more shifted by 24 would not fit an int.
uint32_t Gross32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct Abschnitt {
    std::string typ;
    std::vector<uint8_t> daten;
};

// The chunks of a PNG, each CRC checked.
std::vector<Abschnitt> Zerlegen(const std::vector<uint8_t>& png) {
    std::vector<Abschnitt> abschnitte;
    // Starts behind the 8-byte signature; 12 is the size of an empty chunk: length, type and CRC,
    // 4 bytes each.
    for (size_t i = 8; i + 12 <= png.size();) {
        const uint32_t laenge = Gross32(&png[i]);
        // A length that runs past the end stops the walk, so the caller sees too few chunks
        // instead of a read out of bounds.
        if (i + 12 + laenge > png.size()) break;
        const uint8_t* typ = &png[i + 4];
        // The CRC covers type and data but not the length field, hence 4 bytes more than laenge.
        const uLong crc = crc32(0, typ, laenge + 4);
        EXPECT_EQ(Gross32(typ + 4 + laenge), crc);
        abschnitte.push_back({std::string(typ, typ + 4), {typ + 4, typ + 4 + laenge}});
        i += 12 + laenge;
    }
    return abschnitte;
}

TEST(Png, IndiziertMitDerPaletteDerMaschine) {
    const int breite = 5, hoehe = 3;
    const std::vector<uint8_t> punkte = {0, 1, 2, 3, 4, 15, 14, 13, 12, 11, 7, 7, 0, 9, 8};
    const std::vector<uint8_t> png = png_kodieren(punkte.data(), breite, hoehe);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");

    const std::vector<Abschnitt> a = Zerlegen(png);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].typ, "IHDR");
    EXPECT_EQ(Gross32(&a[0].daten[0]), uint32_t(breite));
    EXPECT_EQ(Gross32(&a[0].daten[4]), uint32_t(hoehe));
    EXPECT_EQ(a[0].daten[8], 8);  // bits per pixel
    EXPECT_EQ(a[0].daten[9], 3);  // colour type: palette
    EXPECT_EQ(a[1].typ, "PLTE");
    ASSERT_EQ(a[1].daten.size(), 48u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(a[1].daten[3 * i], bild_palette[i].r);
        EXPECT_EQ(a[1].daten[3 * i + 1], bild_palette[i].g);
        EXPECT_EQ(a[1].daten[3 * i + 2], bild_palette[i].b);
    }
    EXPECT_EQ(a[2].typ, "IDAT");
    EXPECT_EQ(a[3].typ, "IEND");

    // Each row carries a filter byte before its pixels: (5 + 1) * 3 = 18 bytes.
    std::vector<uint8_t> roh((breite + 1) * hoehe);
    // Goes in as the room in roh and comes back as the bytes unpacked.
    uLongf laenge = roh.size();
    ASSERT_EQ(uncompress(roh.data(), &laenge, a[2].daten.data(), a[2].daten.size()), Z_OK);
    ASSERT_EQ(laenge, roh.size());
    for (int y = 0; y < hoehe; ++y) {
        EXPECT_EQ(roh[y * (breite + 1)], 0);  // filter: none
        // Pixel (2, 1) is roh[9] and punkte[7], colour 13.
        for (int x = 0; x < breite; ++x)
            EXPECT_EQ(roh[y * (breite + 1) + 1 + x], punkte[y * breite + x]) << x << "," << y;
    }
}

}  // namespace
