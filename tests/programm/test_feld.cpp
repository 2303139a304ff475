// A long graph of f^k in the whole program: a key typed while it computes.
#include <gtest/gtest.h>

#include "einstellungen/einstellungen.h"
#include "grafik/grafik.h"
#include "im_prozess.h"

namespace {

// Between its rounds a long computation polls the keyboard; a key typed
// meanwhile stays waiting: here "e", the first key after step 0, ends the
// run at once, without the end message.
TEST(Feld, TasteWaehrendDesRechnensBleibtStehen) {
    ASSERT_EQ(ZyklorImProzess("m2\rd2\rk150000\rle", {}), 0);
    EXPECT_STREQ(einstellungen.meldung, "");
    EXPECT_FALSE(gr_grafikmodus());
    EXPECT_EQ(einstellungen.chweiter, 'e');
}

}  // namespace
