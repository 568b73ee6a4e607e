/*
 * Checks how clicks on a plot of wind direction against time become samples, how samples are
 * stored and drawn, and how the question before replacing a wind file is worded. The click and
 * drawing tests share one geometry with round scales, so expected values can be worked out by
 * hand. WindSampleAt turns a click into an optional sample, and drawings are checked by reading
 * single pixels back from a bitmap.
 */
#include "pages/wind_making.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

// Columns run from 40 to 400 and rows from 40 to 640, with time rising upwards from -300 to 5700.
GraphGeometry Plot()
{
    GraphGeometry g;
    g.xL = 40;
    g.wL = 360; // one pixel a degree
    g.y0 = 40;
    g.h = 600; // one pixel ten seconds
    g.TimelineStart = -300;
    g.TimelineLength = 6000;
    g.MeanWindDirTrue = 200;
    return g;
}

TEST(WindMaking, TheLeftEdgeIsAQuarterTurnLeftOfTheMeanWindAndTheBottomTheReplayStart)
{
    const GraphGeometry g = Plot();
    // Column 40 gives 200 - 90 = 110 degrees, and row 640 is y0 + h, the start of the timeline.
    auto s = WindSampleAt(g, 40, 640);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Direction, 110);
    EXPECT_EQ(s->Time, -300);
    s = WindSampleAt(g, 400, 40); // right edge, top: the replay end, a full turn on
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Direction, 110); // 470 folds to 110
    EXPECT_EQ(s->Time, 5700);
    GraphGeometry north = g;
    north.MeanWindDirTrue = 30;
    EXPECT_EQ(WindSampleAt(north, 40, 100)->Direction, 300); // -60 gains 360
}

TEST(WindMaking, ClicksOffThePlotAreClampedOrIgnored)
{
    const GraphGeometry g = Plot();
    EXPECT_EQ(WindSampleAt(g, 100, 5000)->Time, -300) << "below the plot: the replay start";
    EXPECT_EQ(WindSampleAt(g, 100, -50)->Time, 5700) << "above the plot: the replay end";
    // Rows are clamped but columns are not: 40 and 400 still count, so 39 and 401 are the nearest
    // misses.
    EXPECT_FALSE(WindSampleAt(g, 39, 300));
    EXPECT_FALSE(WindSampleAt(g, 401, 300));
    GraphGeometry flat = g;
    flat.h = 0;
    EXPECT_FALSE(WindSampleAt(flat, 100, 300)) << "a plot of no height takes no click";
    GraphGeometry timeless = g;
    timeless.TimelineLength = 0;
    EXPECT_FALSE(WindSampleAt(timeless, 100, 300));
}

TEST(WindMaking, SamplesAreAppendedWithSpeedZeroInClickOrder)
{
    TWindSeries wind;
    wind.WindTime.assign(3, 0);
    wind.WindDir.assign(3, 0);
    // Filled with 9 so that the zero checked below must have been written by the append.
    wind.WindSpeed.assign(3, 9);
    AppendWindSample(wind, {300, 10});
    AppendWindSample(wind, {100, 20});
    EXPECT_EQ(wind.WindCount, 2);
    // Samples start at index 1, so two of them fill 1 and 2, and at least one element must remain
    // beyond the last.
    ASSERT_GE(wind.WindTime.size(), 4u);
    EXPECT_EQ(wind.WindTime[1], 300);
    EXPECT_EQ(wind.WindTime[2], 100);
    EXPECT_EQ(wind.WindDir[2], 20);
    EXPECT_EQ(wind.WindSpeed[1], 0);
}

TEST(WindMaking, StrokesJoinTheSamplesInRedAndTheCursorMarksFourDirections)
{
    const GraphGeometry g = Plot();
    QImage image = MakeBitmap(500, 700);
    Canvas c(image);
    DrawWindSampleStroke(c, g, std::nullopt, 100, 300);
    EXPECT_EQ(c.Pixel(100, 500), RGB(255, 0, 0)) << "the first stroke rises from the plot's bottom";
    DrawWindSampleStroke(c, g, WindStrokeEnd(g, 100, 300), 200, 300);
    EXPECT_EQ(c.Pixel(150, 300), RGB(255, 0, 0));
    QImage window = MakeBitmap(500, 700);
    Canvas w(window);
    DrawWindMakingCursor(w, g, 200, 300);
    EXPECT_EQ(w.Pixel(155, 300), RGB(255, 0, 0)) << "45 degrees to the left";
    EXPECT_EQ(w.Pixel(245, 300), RGB(0, 128, 0)) << "45 degrees to the right";
    EXPECT_EQ(w.Pixel(350, 300), RGB(255, 0, 0));
    // 410 is 200 + 210, which is 150 degrees to the left plus a full turn; the mark is expected
    // although the plot ends at column 400.
    EXPECT_EQ(w.Pixel(410, 300), RGB(0, 128, 0));
    QImage outside = MakeBitmap(500, 700);
    Canvas o(outside);
    DrawWindMakingCursor(o, g, 20, 300);
    // Column 65 is inside the plot, so white here means the whole cursor was skipped, not merely
    // cut at the edge.
    EXPECT_EQ(o.Pixel(20 + 45, 300), RGB(255, 255, 255)) << "no cursor off the plot";
}

// The question names the file and both counts in the user's language; a file that could not be
// read is asked about without a count.
TEST(ReplaceWindFileQuestion, NamesTheFileAndTheSamplesInEitherLanguage)
{
    struct Case {
        // -1 stands for a file whose samples could not be counted.
        int fileSamples;
        int language;
        std::string question;
    };
    const std::string path = "/q/winddat/cup_wind.csv";
    for (const Case& c :
         {Case{151, 2,
               "The wind file " + path + " holds 151 wind samples.\nReplace them with the 4 samples made?"},
          Case{-1, 2, "The wind file " + path + " exists.\nReplace it with the 4 samples made?"},
          Case{151, 0,
               "風データファイル " + path +
                   " には 151 件の風データがあります。\n作成した 4 件のデータで置き換えますか？"},
          Case{-1, 0,
               "風データファイル " + path + " があります。\n作成した 4 件のデータで置き換えますか？"}}) {
        EXPECT_EQ(ReplaceWindFileQuestion(path, c.fileSamples, 4, c.language), c.question);
    }
}

} // namespace
} // namespace qarvel
