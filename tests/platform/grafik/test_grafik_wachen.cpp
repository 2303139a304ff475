// The graphics library's watches: what a watched rectangle showed when armed,
// compared with the screen a cell at a time.
#include <gtest/gtest.h>

#include "grafik/grafik.h"

namespace {

// Watch 0 over four cells at (100, 50); cell 0 holds a pixel of colour 5
// when it is armed.
class Wachen : public ::testing::Test {
protected:
    static constexpr int x0 = 100, y0 = 50;
    void SetUp() override {
        gr_zuruecksetzen();
        int treiber = 0, modus = 0;
        gr_initgraph(&treiber, &modus, "c:.\\");
        ASSERT_EQ(gr_graphresult(), gr_ok);
        gr_putpixel(x0 + 1, y0 + 1, 5);
        gr_wache_setzen(0, x0, y0, x0 + 4 * 8 - 1, y0 + 7);
    }
    void TearDown() override { gr_zuruecksetzen(); }
};

TEST_F(Wachen, ZellenWieBeimScharfstellen) {
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(gr_wache_zelle_gleich(0, j, x0 + 8 * j, y0)) << j;
    // Compared with another place of the screen: cell 1 was black, and so
    // is the screen there; cell 0 had its pixel, which is not there.
    EXPECT_TRUE(gr_wache_zelle_gleich(0, 1, 300, 300));
    EXPECT_FALSE(gr_wache_zelle_gleich(0, 0, 300, 300));
}

TEST_F(Wachen, GemaltesWirdBemerktGesichertesBleibt) {
    const uint64_t stand = gr_wache_stand(0);
    gr_putpixel(x0 + 8 + 7, y0 + 7, 3);  // cell 1's last pixel
    gr_putpixel(x0 + 1, y0 + 1, 0);      // cell 0's pixel wiped
    EXPECT_NE(gr_wache_stand(0), stand);
    EXPECT_FALSE(gr_wache_zelle_gleich(0, 0, x0, y0));
    EXPECT_FALSE(gr_wache_zelle_gleich(0, 1, x0 + 8, y0));
    EXPECT_TRUE(gr_wache_zelle_gleich(0, 2, x0 + 16, y0));
    EXPECT_TRUE(gr_wache_zelle_gleich(0, 3, x0 + 24, y0));
    // The watch saved what cell 0 showed: drawn back, it matches again.
    gr_putpixel(x0 + 1, y0 + 1, 5);
    EXPECT_TRUE(gr_wache_zelle_gleich(0, 0, x0, y0));
}

TEST_F(Wachen, AusserhalbNieGleich) {
    struct Fall {
        int nr, j, x, y;
    };
    const Fall faelle[] = {
        {1, 0, x0, y0},                    // a watch never armed
        {-1, 0, x0, y0},          {gr_wachen_anzahl, 0, x0, y0},
        {0, -1, x0 - 8, y0},               // before the rectangle
        {0, 4, x0 + 32, y0},               // beyond it
        {0, 1, gr_breite - 7, y0},         // not wholly on the screen
        {0, 1, -1, y0},           {0, 1, x0, gr_hoehe - 7},
        {0, 1, x0, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_FALSE(gr_wache_zelle_gleich(f.nr, f.j, f.x, f.y))
            << f.nr << " " << f.j << " " << f.x << " " << f.y;
    gr_wache_leeren(0);
    EXPECT_FALSE(gr_wache_zelle_gleich(0, 0, x0, y0));
}

// A reset leaves no watch armed and nothing counted or saved: drawing
// where watch 0 was is seen by none.
TEST_F(Wachen, ZuruecksetzenVergisstDieWachen) {
    gr_putpixel(x0, y0, 3);
    ASSERT_NE(gr_wache_stand(0), 0u);
    gr_zuruecksetzen();
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "c:.\\");
    gr_putpixel(x0 + 1, y0 + 1, 5);
    for (int nr = 0; nr < gr_wachen_anzahl; ++nr) {
        EXPECT_EQ(gr_wache_stand(nr), 0u) << nr;
        EXPECT_FALSE(gr_wache_zelle_gleich(nr, 0, x0, y0)) << nr;
    }
}

}  // namespace
