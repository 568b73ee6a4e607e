// The small wind graph: time and direction scales, grids and trace, and a series without samples.
#include "tests/case_print.h"
#include "window/panels/wind_graph.h"

#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

constexpr TColor Ground = 0x008000;
constexpr TColor Grid = 0xC0C0E1;
constexpr TColor Trace = 0x00FFE1;

TWindSeries Series(const std::vector<std::pair<double, int>>& samples)
{
    TWindSeries w;
    w.WindCount = static_cast<int>(samples.size());
    w.WindTime.assign(samples.size() + 2, 0);
    w.WindDir.assign(samples.size() + 2, 0);
    w.WindSpeed.assign(samples.size() + 2, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        w.WindTime[i + 1] = samples[i].first;
        w.WindDir[i + 1] = samples[i].second;
    }
    return w;
}

TRaceHeader Timeline(double start, double end)
{
    TRaceHeader h;
    h.TimelineStart = start;
    h.TimelineEnd = end;
    return h;
}

TColor At(const QImage& img, int x, int y)
{
    return FromQColor(QColor(img.pixel(x, y)));
}

QImage Graph(const TRaceHeader& h, const TWindSeries& w, Edition e = Edition::Current)
{
    QImage img = MakeBitmap(WindGraphWidth, 120);
    Canvas c(img);
    DrawWindGraph(c, h, w, e);
    return img;
}

struct StepCase {
    double span;
    double step;
    const char* name;
};
QARVEL_PRINTS_CASE(StepCase, span, step, name)

class WindGraphTimeGrid : public ::testing::TestWithParam<StepCase> {};

TEST_P(WindGraphTimeGrid, FirstStepWithAtMostFifteenLines)
{
    EXPECT_EQ(WindGraphTimeStep(GetParam().span), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Spans, WindGraphTimeGrid,
                         ::testing::Values(StepCase{3790, 300, "HourGetsFiveMinutes"},
                                           StepCase{4500, 300, "FifteenLinesExactlyStay"},
                                           StepCase{4501, 600, "SixteenLinesTakeTheNextStep"},
                                           StepCase{14620, 1800, "FourHoursGetHalfHours"},
                                           StepCase{108000, 7200, "ThirtyHoursGetTwoHours"},
                                           StepCase{108001, 18000, "LongerGetFiveHours"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three samples either side of north over a timeline of -190 s to 3600 s.
const TWindSeries AcrossNorth = Series({{0, 350}, {600, 10}, {1200, 0}});

TEST(WindGraph, KnownSeriesCentredOnNorthWithItsPoints)
{
    const WindGraphScale s = WindGraphScaleOf(Timeline(-190, 3600), AcrossNorth);
    // First guess sample 2 (10 deg): extremes -20 and 0 about it, so the middle is 0 deg;
    // about 0 the extremes are -10 and 10, plus 10 either side.
    EXPECT_TRUE(s.HasSamples);
    EXPECT_EQ(s.Reference, 0);
    EXPECT_EQ(s.Lo, -20);
    EXPECT_EQ(s.Hi, 20);
    EXPECT_EQ(s.Width, 40);
    // x = 50 + 90 x (-10) / 40 = 27.5 -> 28; 72.5 -> 72; y = 95 - 90 x 190 / 3790 = 90.49 -> 90, ...
    const std::vector<QPoint> expected = {{28, 90}, {72, 76}, {50, 62}};
    EXPECT_EQ(WindGraphTrace(s, AcrossNorth), expected);
}

TEST(WindGraph, PictureOfTheKnownSeries)
{
    const QImage img = Graph(Timeline(-190, 3600), AcrossNorth);
    EXPECT_EQ(At(img, 2, 2), Ground);
    EXPECT_EQ(At(img, 2, 110), Ground); // the band under the graph
    EXPECT_EQ(At(img, 5, 50), Grid);    // frame
    EXPECT_EQ(At(img, 72, 20), Grid);   // 10 deg
    EXPECT_EQ(At(img, 28, 20), Grid);   // 350 deg
    EXPECT_EQ(At(img, 61, 20), Ground); // no line between the degrees
    EXPECT_EQ(At(img, 28, 90), Trace);  // first sample
    // The trace runs from (28, 90) to (72, 76): its midpoint lies on it, nowhere near the edges,
    // so it does not jump across the picture at north.
    EXPECT_EQ(At(img, 50, 83), Trace);
    for (int x = 6; x < 20; ++x) {
        for (int y = 6; y < 94; ++y) {
            ASSERT_NE(At(img, x, y), Trace) << x << "," << y;
        }
    }
}

TEST(WindGraph, TimeLinesFromTheStartSignalOnly)
{
    // 3790 s at 300 s: lines at 0, 300, ... 3300 s (Round(3600 / 300) = 12 lines), none before 0.
    const QImage img = Graph(Timeline(-190, 3600), AcrossNorth);
    const WindGraphScale s = WindGraphScaleOf(Timeline(-190, 3600), AcrossNorth);
    int rows = 0;
    for (int y = 6; y < 94; ++y) {
        rows += At(img, 10, y) == Grid ? 1 : 0;
    }
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(At(img, 10, s.YOfTime(0)), Grid);
    EXPECT_EQ(At(img, 10, s.YOfTime(3300)), Grid);
    EXPECT_EQ(At(img, 10, s.YOfTime(-100)), Ground);
}

TEST(WindGraph, SeriesWithoutSamplesDrawsFrameAndTimeLinesOnly)
{
    TWindSeries empty = Series({});
    const QImage img = Graph(Timeline(-190, 3600), empty);
    EXPECT_FALSE(WindGraphScaleOf(Timeline(-190, 3600), empty).HasSamples);
    for (int y = 6; y < 94; ++y) {
        for (int x = 6; x < 94; ++x) {
            const TColor p = At(img, x, y);
            ASSERT_TRUE(p == Ground || (p == Grid && At(img, 10, y) == Grid)) << x << "," << y;
        }
    }
    EXPECT_EQ(At(img, 5, 50), Grid);
}

TEST(WindGraph, CountBeyondTheTablesIsNotReadPast)
{
    TWindSeries w = Series({{0, 90}});
    w.WindCount = 1000;
    const std::vector<QPoint> trace = WindGraphTrace(WindGraphScaleOf(Timeline(-190, 3600), w), w);
    EXPECT_EQ(trace.size(), 2u); // the sample and the table's spare slot
}

TEST(WindGraph, TimelineWithoutLengthStillDraws)
{
    const QImage img = Graph(Timeline(0, 0), Series({{0, 90}, {0, 100}}));
    EXPECT_EQ(At(img, 2, 2), Ground);
}

TEST(WindGraph, The2010EditionFillsOnlyTheSquare)
{
    EXPECT_EQ(WindGraphHeight(Edition::Edition2010), 100);
    EXPECT_EQ(WindGraphHeight(Edition::Current), 120);
    const QImage img = Graph(Timeline(-190, 3600), AcrossNorth, Edition::Edition2010);
    EXPECT_EQ(At(img, 50, 99), Ground);
    EXPECT_EQ(At(img, 50, 100), 0xFFFFFFu);
}

} // namespace
} // namespace qarvel
