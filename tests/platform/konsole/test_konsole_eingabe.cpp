// The number entry: typed lines with echo and correction, read as scanf's
// "%Lf", "%ld" and "%d" would, the rest of each line dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "gemeinsam/test_konsole_maschine.h"
#include "konsole/konsole.h"

namespace {

class Eingabe : public ::testing::Test {
   protected:
    void TearDown() override { TestMaschineBeenden(); }
};

using namespace std::string_view_literals;

struct RealFall {
    std::string_view tasten;
    int ergebnis;
    long double wert;  // what *ziel holds afterwards (it starts at -7)
};

const long double unendlich = std::numeric_limits<long double>::infinity();

const RealFall real_faelle[] = {
    {"1.5\r", 1, 1.5L},
    {"12\b3\r", 1, 13.0L},
    {"\b\bx\b\b7\r", 1, 7.0L},      // Backspace beyond the start does nothing
    {"\r   \r  2.5  \r", 1, 2.5L},  // lines of blanks do not end the entry
    {"abc\r", 0, -7.0L},            // no number: the target stays
    {"-\r", 0, -7.0L},
    {"3.25xyz\r", 1, 3.25L},
    {"1e5000\r", 1, unendlich},  // beyond long double
    {"-inf\r", 1, -unendlich},
    {"0x1p-2\r", 1, 0.25L},
    {"2E3\n", 1, 2000.0L},  // line feed ends a line as Enter does
    {"\0;5\r"sv, 1, 5.0L},  // F1 (0, 59) is not typed
    {"8\x1b\t\r", 1, 8.0L},  // other control codes are ignored
};

TEST_F(Eingabe, RealWieScanf) {
    for (const RealFall& f : real_faelle) {
        SCOPED_TRACE(std::string(f.tasten));
        TestMaschineStarten(std::string(f.tasten));
        long double wert = -7.0L;
        EXPECT_EQ(kon_lies_real(&wert), f.ergebnis);
        EXPECT_EQ(wert, f.wert);
    }
}

TEST_F(Eingabe, NanWirdGelesen) {
    TestMaschineStarten("nan\r");
    long double wert = 0;
    EXPECT_EQ(kon_lies_real(&wert), 1);
    EXPECT_TRUE(std::isnan(wert));
}

TEST_F(Eingabe, DerRestDerZeileFaelltWeg) {
    TestMaschineStarten("3.25 4\rzz\r9\r");
    long double wert = 0;
    EXPECT_EQ(kon_lies_real(&wert), 1);
    EXPECT_EQ(wert, 3.25L);
    EXPECT_EQ(kon_lies_real(&wert), 0);  // "zz" does not stay for the prompt after it
    EXPECT_EQ(kon_lies_real(&wert), 1);
    EXPECT_EQ(wert, 9.0L);
}

TEST_F(Eingabe, LeereZeilenWartenAufMehr) {
    TestMaschine& m = TestMaschineStarten("\r  \r");
    long double wert = 0;
    EXPECT_THROW(kon_lies_real(&wert), Angehalten);
    EXPECT_EQ(m.wartepunkte, 3);  // one per line, the third waits for keys that never come
}

struct GanzFall {
    const char* tasten;
    int ergebnis;
    long wert;  // starts at 42
};

const GanzFall long_faelle[] = {
    {"200\r", 1, 200},
    {"+12\r", 1, 12},
    {"-3.7\r", 1, -3},
    {"0x10\r", 1, 0},  // decimal only, as "%ld"
    {"2147483647\r", 1, INT32_MAX},
    {"2147483648\r", 1, INT32_MAX},  // clamped to the type
    {"-2147483649\r", 1, INT32_MIN},
    {"-99999999999999999999999\r", 1, INT32_MIN},
    {"x1\r", 0, 42},
    {"- 1\r", 0, 42},
};

const GanzFall int_faelle[] = {
    {"7\r", 1, 7},
    {"32767\r", 1, INT16_MAX},
    {"32768\r", 1, INT16_MAX},
    {"-40000\r", 1, INT16_MIN},
    {"99999999999999999999999\r", 1, INT16_MAX},
    {"vier\r", 0, 42},
};

TEST_F(Eingabe, LongUndIntWerdenAufIhrenTypBegrenzt) {
    for (const GanzFall& f : long_faelle) {
        SCOPED_TRACE(f.tasten);
        TestMaschineStarten(f.tasten);
        int32_t wert = 42;
        EXPECT_EQ(kon_lies_long(&wert), f.ergebnis);
        EXPECT_EQ(wert, f.wert);
    }
    for (const GanzFall& f : int_faelle) {
        SCOPED_TRACE(f.tasten);
        TestMaschineStarten(f.tasten);
        int16_t wert = 42;
        EXPECT_EQ(kon_lies_int(&wert), f.ergebnis);
        EXPECT_EQ(wert, f.wert);
    }
}

TEST_F(Eingabe, EchoMitKorrekturUndZeilenende) {
    TestMaschineStarten("12x\b\b3\r");
    kon_printf("a = ");
    int32_t wert = 0;
    EXPECT_EQ(kon_lies_long(&wert), 1);
    EXPECT_EQ(wert, 13);
    EXPECT_EQ(Zeile(0), "a = 13");  // the corrected characters are blanked
    EXPECT_EQ(kon_cursor_zeile(), 1);
    EXPECT_EQ(kon_cursor_spalte(), 0);
}

TEST_F(Eingabe, KorrekturUeberDenZeilenumbruchZurueck) {
    TestMaschineStarten("abc\b\b\b7\r");
    kon_printf("%78s", "");
    long double wert = 0;
    EXPECT_EQ(kon_lies_real(&wert), 1);
    EXPECT_EQ(Zeile(0), std::string(78, ' ') + "7");
    EXPECT_EQ(Zeile(1), "");
}

TEST_F(Eingabe, ZeileHatEineGrenze) {
    TestMaschineStarten(std::string(300, '1') + "\r");
    int16_t wert = 0;
    EXPECT_EQ(kon_lies_int(&wert), 1);
    EXPECT_EQ(wert, INT16_MAX);
    // 255 characters echoed: three full lines and 15 on the fourth.
    EXPECT_EQ(Zeile(3), std::string(15, '1'));
    EXPECT_EQ(kon_cursor_zeile(), 4);
}

TEST_F(Eingabe, TasteVonKbhitGehoertZurZeile) {
    TestMaschineStarten("5\r");
    ASSERT_EQ(kon_kbhit(), 1);
    int16_t wert = 0;
    EXPECT_EQ(kon_lies_int(&wert), 1);
    EXPECT_EQ(wert, 5);
}

}  // namespace
