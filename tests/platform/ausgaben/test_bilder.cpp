// The names of --frames sort in frame order, also past 9999.
#include <gtest/gtest.h>

#include <string>

#include "ausgaben/bilder.h"

namespace {

// The letter prefix stands for the number of digits beyond four, a for five up to f for ten.
// Digits come before letters in ASCII, so 9999 sorts before a10000, and a99999 before b100000.
TEST(Bildnamen, Tabelle) {
    const std::pair<int, const char*> namen[] = {
        {1, "0001"},       {9999, "9999"},      {10000, "a10000"},
        {99999, "a99999"}, {100000, "b100000"}, {2147483647, "f2147483647"},
    };
    for (const auto& [nr, name] : namen) EXPECT_EQ(bild_name(nr), name) << nr;
}

TEST(Bildnamen, SortierenWieDieBilder) {
    std::string vorher = bild_name(1) + ".txt";
    // Single steps cover the change from 9999 to 10000. After 20000, strides of 997 still cross
    // 99999 and 999999, where the prefix letter changes.
    for (int nr = 2; nr < 2000000; nr += nr < 20000 ? 1 : 997) {
        // 0009.txt before 0010.png, and the .png of a frame before its .txt.
        const std::string png = bild_name(nr) + ".png", txt = bild_name(nr) + ".txt";
        ASSERT_LT(vorher, png) << nr;
        ASSERT_LT(png, txt) << nr;
        vorher = txt;
    }
}

TEST(Bildnamen, WasEinBildIst) {
    for (const char* ja : {"0001.png", "0001.txt", "9999.txt", "a10000.png", "b123456.txt"})
        EXPECT_TRUE(ist_bild_datei(ja)) << ja;
    // Among these, a1000 has too few digits for its letter, a01000 a leading zero, and a100000 six
    // digits, which belong to b.
    for (const char* nein : {"001.png", "00001.png", "0001.gif", "0001", "a1000.png", "a01000.png",
                             "a100000.png", "notiz.txt", ".0001.png.zyklor-abc", "0001.png~"})
        EXPECT_FALSE(ist_bild_datei(nein)) << nein;
}

}  // namespace
