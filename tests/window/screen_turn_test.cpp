// Chart offsets turned onto the screen: wind up by the chart's turn, north up passed through.
#include "window/chart/screen_turn.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qarvel {
namespace {

constexpr double Pi = 3.14159265358979323846;

TEST(RotateToScreen, WindUpBringsTheMeanWindToTheTop)
{
    TChartView v;
    v.NorthUp = 0;
    // A point 100 px up-wind (north-east of the centre with the wind from 45 degrees) ends straight up.
    double r = 100 / std::sqrt(2.0);
    ScreenOffset o = RotateToScreen(v, r, -r, -45 * Pi / 180);
    EXPECT_NEAR(o.RotX, 0, 1e-9);
    EXPECT_NEAR(o.RotY, -100, 1e-9);
    // Wind from the west (270): a point to the west goes to the top.
    o = RotateToScreen(v, -100, 0, -270 * Pi / 180);
    EXPECT_NEAR(o.RotX, 0, 1e-9);
    EXPECT_NEAR(o.RotY, -100, 1e-9);
    // A positive angle turns clockwise on the screen: up goes right.
    o = RotateToScreen(v, 0, -100, Pi / 2);
    EXPECT_NEAR(o.RotX, 100, 1e-9);
    EXPECT_NEAR(o.RotY, 0, 1e-9);
}

TEST(RotateToScreen, NorthUpPassesThrough)
{
    TChartView v;
    v.NorthUp = 1;
    ScreenOffset o = RotateToScreen(v, 12.5, -7.25, 1.0);
    EXPECT_DOUBLE_EQ(o.RotX, 12.5);
    EXPECT_DOUBLE_EQ(o.RotY, -7.25);
}

TEST(PolarScreenOffset, WrapsOnceAndUsesHalfTheChartHeight)
{
    TChartView v;
    v.ChartHeight = 400;
    struct Case {
        double dir, same;
    };
    const Case cases[] = {{-270, 90}, {450, 90}, {-190, 170}, {0, 0}, {90, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        ScreenOffset o = PolarScreenOffset(v, c.dir);
        EXPECT_NEAR(o.RotX, std::sin(c.same * Pi / 180) * 200, 1e-9);
        EXPECT_NEAR(o.RotY, -std::cos(c.same * Pi / 180) * 200, 1e-9);
    }
    ScreenOffset up = PolarScreenOffset(v, 0);
    EXPECT_NEAR(up.RotY, -200, 1e-9);
}

} // namespace
} // namespace qarvel
