// The finish panels' places without a window: the finish list growing a column, and the two
// panels giving way to the mouse.
#include "tests/case_print.h"
#include "window/panels/finish_panels.h"

#include "tests/case_names.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

struct GrowCase {
    const char* name;
    int left;
    int width;
    int shownWidth;
    int grownLeft;
};
QARVEL_PRINTS_CASE(GrowCase, name, left, width, shownWidth, grownLeft)

class GrownScoreList : public ::testing::TestWithParam<GrowCase> {};
TEST_P(GrownScoreList, OnTheRightItKeepsItsRightEdgeOnTheLeftItsLeftEdge)
{
    const GrowCase& c = GetParam();
    EXPECT_EQ(GrownScoreLeft(c.left, c.width, c.shownWidth), c.grownLeft);
}
INSTANTIATE_TEST_SUITE_P(
    Table, GrownScoreList,
    ::testing::Values(GrowCase{"RightGrowsLeft", 800, 185, 370, 615},
                      GrowCase{"RightShrinksRight", 615, 370, 185, 800},
                      GrowCase{"RightSameWidthStays", 800, 185, 185, 800},
                      GrowCase{"RightStopsAtTheMargin", 300, 185, 740, ScoreMargin},
                      GrowCase{"JustRightOfTheFlipLimit", ScoreFlipLimit + 1, 185, 370, ScoreMargin},
                      GrowCase{"AtTheFlipLimitIsLeft", ScoreFlipLimit, 185, 370, ScoreFlipLimit},
                      GrowCase{"LeftKeepsItsLeft", ScoreMargin, 185, 555, ScoreMargin}),
    testing_names::ByCaseName{});

// A chart 1000 px high whose time bar starts at 1100; panels of 185 x 100 and 300 x 150.
FinishPanelFrame Frame()
{
    FinishPanelFrame f;
    f.Score = QSize(185, 100);
    f.Score2 = QSize(300, 150);
    f.TimeBarLeft = 1100;
    f.FullChartHeight = 1000;
    return f;
}

TEST(FinishPanels, TheFinishListJumpsLeftAndTakesTheClassListsFromTheTopToTheBottom)
{
    const FinishPanelPlaces p = ScorePanelGivesWay({QPoint(910, 5), QPoint(5, 5)}, Frame());
    EXPECT_EQ(p.Score, QPoint(ScoreMargin, 5));
    EXPECT_EQ(p.Score2, QPoint(5, 1000 - 150 - ScoreMargin));
    // Touched again on the left: back to the right, the class lists stay where they are.
    const FinishPanelPlaces back = ScorePanelGivesWay(p, Frame());
    EXPECT_EQ(back.Score, QPoint(1100 - 185 - ScoreMargin, 5));
    EXPECT_EQ(back.Score2, p.Score2);
}

TEST(FinishPanels, TheClassListsJumpBetweenTopAndBottomAndSendTheFinishListRight)
{
    const FinishPanelPlaces down = ClassScorePanelGivesWay({QPoint(ScoreMargin, 5), QPoint(5, 5)}, Frame());
    EXPECT_EQ(down.Score2, QPoint(5, 845));
    EXPECT_EQ(down.Score, QPoint(910, 5));
    const FinishPanelPlaces up = ClassScorePanelGivesWay(down, Frame());
    EXPECT_EQ(up.Score2, QPoint(5, ScoreMargin));
}

} // namespace
} // namespace qarvel
