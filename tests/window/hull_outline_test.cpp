// The hull outline chosen from the boat length, and the speed slider's two mappings.
#include "window/chart/chart_boats.h"
#include "window/input/view_controls.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

// The limit belongs to the wide outline: 3 gets it, 3.1 no longer does.
TEST(HullOutline, ThreeMetresOrLessGetTheWideOutline)
{
    TDrawStyle s;
    FillHullOutline(s, 3, true);
    EXPECT_EQ(s.HullX[3], 27);
    EXPECT_EQ(s.HullY[3], 10);
    EXPECT_EQ(s.HullY[9], -20);
    FillHullOutline(s, 3.1, true);
    EXPECT_EQ(s.HullX[3], 15);
    EXPECT_EQ(s.HullY[9], -15);
}

TEST(HullOutline, TenMetresKeepsTheSlimOutlineAndTwentyNarrowsIt)
{
    TDrawStyle s;
    FillHullOutline(s, 10, true);
    // At 20 m the widths shrink by (20 - 10) x 0.022 = 0.22: 12 x 0.78 = 9.36 gives 9, 15 x 0.78 =
    // 11.7 gives 12, 10 x 0.78 = 7.8 gives 8.
    const double slim[] = {12, 15, 10, -10, -15, -12};
    // Points 2 to 7 carry the width; points 1 and 8 lie on the centre line and stay at 0.
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(s.HullX[i], slim[i - 2]) << i;
    }
    FillHullOutline(s, 20, true);
    const double narrow[] = {9, 12, 8, -8, -12, -9};
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(s.HullX[i], narrow[i - 2]) << i;
    }
    EXPECT_EQ(s.HullX[1], 0);
    EXPECT_EQ(s.HullX[8], 0);
    // The 2010 edition never narrows.
    FillHullOutline(s, 20, false);
    EXPECT_EQ(s.HullX[2], 12);
}

TEST(HullOutline, NarrowingRoundsHalvesToEven)
{
    // 12 x (1 - 12.5 x 0.022) = 8.7 -> 9; 10 x (1 - 0.275) = 7.25 -> 7; 15 x 0.725 = 10.875 -> 11
    TDrawStyle s;
    FillHullOutline(s, 22.5, true);
    EXPECT_EQ(s.HullX[2], 9);
    EXPECT_EQ(s.HullX[4], 7);
    EXPECT_EQ(s.HullX[3], 11);
}

// The two mappings round, so they are not exact inverses: speed 2.5 goes to position 9, and
// position 9 gives speed 3.
TEST(SpeedSlider, PositionsOfReplaySpeeds)
{
    EXPECT_EQ(SpeedSliderPosition(5), 19);
    EXPECT_EQ(SpeedSliderPosition(2.5), 9);
    EXPECT_EQ(SpeedSliderPosition(100), 80);
    EXPECT_EQ(SpeedSliderPosition(1500), 136);
    EXPECT_EQ(SpeedSliderPosition(20), 44);
}

// The pairs 39/40 and 79/80 pin the joins, where both neighbours give the same speed. From 80 on
// the values fit 25 per step: 100 + (100 - 80) x 25 = 600, 100 + (136 - 80) x 25 = 1500.
TEST(SpeedSlider, SpeedsOfPositions)
{
    EXPECT_EQ(ReplaySpeedOfSlider(0), 1);
    EXPECT_EQ(ReplaySpeedOfSlider(9), 3);
    EXPECT_EQ(ReplaySpeedOfSlider(39), 10);
    EXPECT_EQ(ReplaySpeedOfSlider(40), 10);
    EXPECT_EQ(ReplaySpeedOfSlider(79), 100);
    EXPECT_EQ(ReplaySpeedOfSlider(80), 100);
    EXPECT_EQ(ReplaySpeedOfSlider(136), 1500);
    EXPECT_EQ(ReplaySpeedOfSlider(100), 600);
}

} // namespace
} // namespace qarvel
