// The scripted keys in the console: before the user's keys, held, paced.
#include <gtest/gtest.h>

#include <string>

#include "gemeinsam/test_konsole_maschine.h"
#include "konsole/konsole.h"
#include "maschine/uhr.h"
#include "tasten/tastenskript.h"

namespace {

Tastenfolge Folge(const char* text) {
    Tastenfolge folge;
    std::string fehler;
    EXPECT_TRUE(tastenfolge_aufloesen(text, false, &folge, &fehler)) << fehler;
    return folge;
}

class Tastenskript : public ::testing::Test {
   protected:
    void TearDown() override {
        skript_setzen({}, 0);
        TestMaschineBeenden();
    }
};

// The backend's keys (what the user types in a window) wait until the
// script is used up; a hold lets polling find nothing.
TEST_F(Tastenskript, VorDenTastenDesBenutzers) {
    TestMaschineStarten("uv");
    skript_setzen(Folge("a\\wb"), 0);
    EXPECT_EQ(kon_kbhit(), 1);
    EXPECT_EQ(kon_getch(), 'a');
    EXPECT_EQ(kon_kbhit(), 0);
    EXPECT_EQ(kon_getch(), 'b');
    EXPECT_EQ(kon_getch(), 'u');
    EXPECT_EQ(kon_getch(), 'v');
    EXPECT_THROW(kon_getch(), Angehalten);
}

// Each key a beat after the one before; a function key's scan code comes
// with its 0. A held key is not there for polling before its time.
TEST_F(Tastenskript, TaktUndHalten) {
    TestMaschineStarten("");
    const uint64_t anfang = uhr_ms();
    skript_setzen(Folge("\\x00;x\\[500]y"), 100);
    EXPECT_EQ(kon_kbhit(), 0);
    EXPECT_EQ(kon_getch(), 0);
    EXPECT_EQ(uhr_ms() - anfang, 100u);
    EXPECT_EQ(kon_getch(), ';');
    EXPECT_EQ(uhr_ms() - anfang, 100u);
    EXPECT_EQ(kon_getch(), 'x');
    EXPECT_EQ(uhr_ms() - anfang, 200u);
    uhr_warten(499);  // the program's own wait counts toward the hold
    EXPECT_EQ(kon_kbhit(), 0);
    uhr_warten(1);
    EXPECT_EQ(kon_kbhit(), 1);
    EXPECT_EQ(kon_getch(), 'y');
    EXPECT_EQ(uhr_ms() - anfang, 700u);
}

// A hold at the end: the program waits it out, then the script has ended.
TEST_F(Tastenskript, HaltenAmEnde) {
    TestMaschineStarten("");
    const uint64_t anfang = uhr_ms();
    skript_setzen(Folge("a\\[300]"), 0);
    EXPECT_EQ(kon_getch(), 'a');
    EXPECT_EQ(kon_kbhit(), 0);
    EXPECT_THROW(kon_getch(), Angehalten);
    EXPECT_EQ(uhr_ms() - anfang, 300u);
}

}  // namespace
