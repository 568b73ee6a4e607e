// The Analysis page: layouts of the three figures read as values, and the page and the hover
// highlight drawn into real bitmaps whose pixels the tests read.
#include "pages/analysis_page.h"
#include "tests/case_names.h"
#include "tests/case_print.h"
#include "tests/png_output.h"

#include "page_pixels.h"

#include "exports/performance_table.h"
#include "platform/core/regional.h"
#include "platform/gui/canvas.h"
#include "racedata/race_data_load.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace qarvel {
namespace {

using testing_pages::CountInRect;
using testing_pages::PixelAt;

// Pixels are compared with these values exactly, so an area expected in one of them has to be free
// of blended edge colours.
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
constexpr TColor Red = 0xFF0000;
constexpr int PageWidth = 800;
constexpr int PageHeight = 600;
// The finish is read from the column whose number equals CourseCount, so the fixture sets
// CourseCount to this value and AddFinisher stores its results in the same column.
constexpr int FinishColumn = 4;

// Fig.1 of an 800 x 600 page without the corrected-time note.
constexpr int Fig1Left = 40;
// A quarter of the page is 400 x 300, and the frame leaves a tenth of that free on each side: 40
// to 360 across and 30 to 270 down, centre (200, 150). The expected positions in the tests below
// follow from this.
constexpr int Fig1Right = 360;
constexpr int Fig1Top = 30;
constexpr int Fig1Bottom = 270;
constexpr int Fig1CX = 200;
constexpr int Fig1CY = 150;

// Gives each boat number its own colour, none of them white, black or red, so a test can count one
// boat's pixels among axes, speed lines and names. The blue part stays at or above zero up to boat
// 100.
TColor ColorOf(int b)
{
    return RGB(40 + 2 * b, 100, 200 - 2 * b);
}

struct PageFixture {
    RaceModel model;
    TChartView view;
    TSettings settings;
    TUiState ui;

    PageInputs Inputs() const { return PageInputs{model, view, settings, ui, PageHeight}; }

    PageFixture()
    {
        view.ChartWidth = PageWidth;
        view.ChartHeight = PageHeight;
        view.ChartRect = {0, 0, PageWidth + 1, PageHeight + 1};
        model.course.CourseCount = FinishColumn;
        for (int b = 1; b <= MaxBoats; ++b) {
            model.boats.BoatColor[b] = ColorOf(b);
            model.boats.BoatName[b] = "Boat" + std::to_string(b);
        }
    }

    // A boat that started at 10 s, passed every mark and finished at time after sailing distance
    // metres.
    int AddFinisher(double distance, double time, bool focused = true)
    {
        const int b = ++model.boats.BoatCount;
        model.boats.BoatFocused[b] = focused ? 1 : 0;
        model.results.MarkTime[b][1] = 10;
        for (int c = 2; c <= MaxCourseItems; ++c) {
            model.results.MarkTime[b][c] =
                c < FinishColumn ? 10 + (time - 10) * (c - 1) / (FinishColumn - 1) : NotPassedTime;
        }
        model.results.MarkTime[b][FinishColumn] = time;
        model.results.LegSailedDist[b][FinishColumn] = distance;
        return b;
    }

    void SetUpwind(int b, double metres, double seconds)
    {
        // The model keeps leg distances in nautical miles and times in seconds, while the tests
        // speak in metres: 926 m is stored as 0.5.
        model.results.UpDist[b] = metres / 1852.0;
        model.results.UpTime[b] = seconds;
    }
    void SetDownwind(int b, double metres, double seconds)
    {
        model.results.DnDist[b] = metres / 1852.0;
        model.results.DnTime[b] = seconds;
    }
    // One boat with the same distance and time in all three plots.
    int AddBoatInAllPlots(double distance, double time, bool focused = true)
    {
        const int b = AddFinisher(distance, time, focused);
        SetUpwind(b, distance, time);
        SetDownwind(b, distance, time);
        return b;
    }

    // Lays out one figure without drawing it. It does not depend on an earlier Draw, so it can be
    // called before or after one.
    AnalysisFigure Figure(int plot) const { return LayoutAnalysisFigure(plot, Inputs()); }

    QImage Draw()
    {
        QImage page = MakeBitmap(PageWidth, PageHeight);
        Canvas c(page);
        ui.AnalysisDots = DrawAnalysisPage(c, Inputs());
        return page;
    }
};

// A square of 9 x 9 pixels with the dot's centre in the middle, large enough to count the ring of
// a hollow dot.
QRect DotBox(int x, int y)
{
    return QRect(x - 4, y - 4, 9, 9);
}

TEST(AnalysisPage, OneQualifyingBoatGivesAHundredMetreByHundredSecondFrameCentredOnIt)
{
    PageFixture f;
    const int b = f.AddBoatInAllPlots(5000, 3000);
    const AnalysisFigure fig = f.Figure(TotalPlot);
    ASSERT_TRUE(fig.Shown);
    EXPECT_EQ(fig.Left, Fig1Left);
    EXPECT_EQ(fig.Right, Fig1Right);
    EXPECT_EQ(fig.Top, Fig1Top);
    EXPECT_EQ(fig.Bottom, Fig1Bottom);
    EXPECT_DOUBLE_EQ(fig.Scale.MinD, 4950);
    EXPECT_DOUBLE_EQ(fig.Scale.MaxD, 5050);
    EXPECT_DOUBLE_EQ(fig.Scale.MinT, 2950);
    EXPECT_DOUBLE_EQ(fig.Scale.MaxT, 3050);
    // The data range fills the middle three quarters; the frame's edges hold the edge values.
    EXPECT_EQ(fig.Scale.X(fig.Scale.MinD), 80);
    EXPECT_EQ(fig.Scale.X(fig.Scale.EdgeMinD), Fig1Left);
    EXPECT_EQ(fig.Scale.X(fig.Scale.EdgeMaxD), Fig1Right);
    EXPECT_EQ(fig.Scale.Y(fig.Scale.EdgeMinT), Fig1Bottom);
    EXPECT_EQ(fig.Scale.Y(fig.Scale.EdgeMaxT), Fig1Top);

    const QImage page = f.Draw();
    EXPECT_EQ(f.ui.AnalysisDots.PlotX[b][TotalPlot], Fig1CX);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][TotalPlot], Fig1CY);
    EXPECT_EQ(PixelAt(page, Fig1CX, Fig1CY), ColorOf(b));
    // Fig.2 and Fig.3 are centred on it in their own frames.
    EXPECT_EQ(f.ui.AnalysisDots.PlotX[b][UpwindPlot], Fig1CX);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][UpwindPlot], 450);
    EXPECT_EQ(f.ui.AnalysisDots.PlotX[b][DownwindPlot], 600);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][DownwindPlot], 450);
    // Axes along the left and bottom edges only; the top right quarter stays white.
    EXPECT_EQ(PixelAt(page, Fig1Left, 100), Black);
    EXPECT_EQ(PixelAt(page, 100, Fig1Bottom), Black);
    EXPECT_EQ(PixelAt(page, 100, Fig1Top), White);
    EXPECT_EQ(CountInRect(page, QRect(400, 0, 400, 300), White), 400 * 300);
}

// A range of values along an axis and the grid step expected for it.
struct StepCase {
    double range;
    double step;
};
QARVEL_PRINTS_CASE(StepCase, range, step)

class GridStepTable : public ::testing::TestWithParam<StepCase> {};

// The pairs sit on both sides of a switch: 150 still gives 10 and 151 gives 20. The change to the
// next power of ten falls between 300 and 320 and again between 3100 and 3200, so a step of 50 or
// 500 covers only a narrow band of ranges.
TEST_P(GridStepTable, GivesOneTwoOrFiveTimesAPowerOfTen)
{
    EXPECT_DOUBLE_EQ(GridStep(GetParam().range), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Ranges, GridStepTable,
                         ::testing::Values(StepCase{100, 10}, StepCase{150, 10}, StepCase{151, 20},
                                           StepCase{300, 20}, StepCase{320, 100}, StepCase{1600, 200},
                                           StepCase{3100, 500}, StepCase{3200, 1000}, StepCase{86400, 10000}),
                         [](const auto& info) {
                             // The name keeps only the whole part of the range, so two ranges that
                             // differ behind the decimal point would get the same name, which
                             // GoogleTest refuses.
                             return "Range" + std::to_string(static_cast<int>(info.param.range));
                         });

TEST(AnalysisPage, GridsStartAtTheStepNearestTheMinimumAndOnlyFigureOneRunsThreeStepsPast)
{
    PageFixture f;
    f.AddBoatInAllPlots(5000, 3000);
    // Reduces a grid to its values, so that one comparison checks the count, the order and the
    // exact numbers of the lines.
    auto values = [](const std::vector<GridLine>& grid) {
        std::vector<double> v;
        for (const GridLine& line : grid) {
            v.push_back(line.Value);
        }
        return v;
    };
    const AnalysisFigure total = f.Figure(TotalPlot);
    const AnalysisFigure up = f.Figure(UpwindPlot);
    // Step 10 s from 2950 s; 3060 s is the last of Fig.1 that falls inside the frame.
    std::vector<double> upTimes;
    // Counting in whole numbers gives exact doubles, which the exact comparison of the vectors
    // below needs.
    for (int v = 2950; v <= 3050; v += 10) {
        upTimes.push_back(v);
    }
    std::vector<double> totalTimes = upTimes;
    // The frame of Fig.1 ends at 3000 + 120 / 1.8 = 3066.7 s, so of the steps past the maximum of
    // 3050 s only 3060 s still fits.
    totalTimes.push_back(3060);
    EXPECT_EQ(values(total.TimeGrid), totalTimes);
    EXPECT_EQ(values(up.TimeGrid), upTimes);
    EXPECT_EQ(values(total.DistanceGrid).back(), 5060);
    EXPECT_EQ(values(up.DistanceGrid).back(), 5050);

    // Time labels right-aligned on the axis; distance labels on every other line only.
    const GridLine& t3000 = total.TimeGrid[5];
    ASSERT_TRUE(t3000.Label);
    EXPECT_EQ(t3000.Label->Text, "3000");
    // A character is 6 px wide, so "3000" takes 24 px and ends 3 px left of the axis: 40 - 24 - 3
    // = 13.
    EXPECT_EQ(t3000.Label->X, Fig1Left - 6 * 4 - 3);
    EXPECT_EQ(t3000.Label->Y, Fig1CY - 5);
    for (const GridLine& line : total.DistanceGrid) {
        // A line is labelled when its value is an even multiple of the step of 10: 5000 is step
        // 500 and has a label, 4950 is step 495 and has none.
        EXPECT_EQ(line.Label.has_value(), std::lround(line.Value / 10) % 2 == 0) << line.Value;
    }
    const GridLine& d5000 = total.DistanceGrid[5];
    ASSERT_TRUE(d5000.Label);
    EXPECT_EQ(d5000.Pos, Fig1CX);
    // Half the width of four characters, 12 px, is taken off to centre the text under its line at
    // 200.
    EXPECT_EQ(d5000.Label->X, Fig1CX - 3 * 4);
    EXPECT_EQ(d5000.Label->Y, Fig1Bottom + 5);

    // The strip below the first step has no grid line; the grid line itself is silver.
    const QImage page = f.Draw();
    // The line for 2950 s lies at 150 + 50 * 1.8 = 240, so the strip checked below it runs from
    // 241 to 269, just above the axis.
    const int y2950 = total.TimeGrid.front().Pos;
    EXPECT_EQ(PixelAt(page, 300, y2950), RGB(192, 192, 192));
    // (x = 90 lies between the distance lines of 4950 m and 4960 m.)
    EXPECT_EQ(CountInRect(page, QRect(90, y2950 + 1, 1, Fig1Bottom - y2950 - 1), RGB(192, 192, 192)), 0);
}

// Time grows with distance at a fixed speed, t = d / v, so each speed is a straight line through
// the origin of the data, and a boat's dot lies on the line of its own average speed.
TEST(AnalysisPage, FiveKnotLineRunsThroughABoatSailingFiveKnots)
{
    PageFixture f;
    f.AddBoatInAllPlots(926, 360); // 926 m in 360 s is 5 kt
    const AnalysisFigure fig = f.Figure(TotalPlot);
    // Points into fig.SpeedLines, so fig must outlive it and the list must not change meanwhile.
    const SpeedLine* five = nullptr;
    for (const SpeedLine& line : fig.SpeedLines) {
        // Tenths counts tenths of a knot. Each half knot gets a solid line with a label; the lines
        // between are neither solid nor labelled.
        EXPECT_EQ(line.Solid, line.Tenths % 5 == 0);
        EXPECT_EQ(line.Label.has_value(), line.Solid);
        if (line.Tenths == 50) {
            five = &line;
        }
    }
    ASSERT_NE(five, nullptr);
    // At the left edge the distance is 926 - 160 / 2.4 = 859.3 m, which 5 kt (2.572 m/s) covers in
    // 334.1 s. That is 25.9 s below the centre, so y = 150 + 25.9 * 1.8, rounded to 197. The right
    // edge gives 103 in the same way.
    EXPECT_EQ(five->Start, QPoint(Fig1Left, 197));
    EXPECT_EQ(five->End, QPoint(Fig1Right, 103));
    const double yAtCentre = five->Start.y() + (five->End.y() - five->Start.y()) * (Fig1CX - Fig1Left) /
                                                   double(Fig1Right - Fig1Left);
    // Both ends are rounded to whole pixels, so the line may miss the boat by up to a pixel.
    EXPECT_NEAR(yAtCentre, Fig1CY, 1.0);
    ASSERT_TRUE(five->Label);
    EXPECT_EQ(five->Label->Text, "5kt");
    EXPECT_EQ(five->Label->X, Fig1Right + 2);
    // The label begins 5 px above the point where the line meets the right edge at 103.
    EXPECT_EQ(five->Label->Y, 98);

    const QImage page = f.Draw();
    EXPECT_EQ(PixelAt(page, 120, 173), Red); // on the solid 5 kt line, away from the dot
}

// Every line of equal speed starts on the left or bottom edge and ends on the top or right edge,
// both ends lie on t = d / v, and a line that is left out really misses the frame.
TEST(AnalysisPage, LinesOfEqualSpeedAreClippedAtTheFrame)
{
    PageFixture f;
    // Two boats far apart in distance and time make a frame with many speeds in it, so lines enter
    // and leave through different edges.
    f.AddBoatInAllPlots(2100, 910);
    f.AddBoatInAllPlots(9000, 2400);
    const AnalysisFigure fig = f.Figure(UpwindPlot);
    const FigureScale& s = fig.Scale;
    // Indexed directly by Tenths, which starts at 1, so it needs one slot more than there are
    // lines.
    std::vector<bool> drawn(SpeedLineCount + 1, false);
    for (const SpeedLine& line : fig.SpeedLines) {
        drawn[line.Tenths] = true;
        // Tenths of a knot to metres per second: 50 gives 5 * 1852 / 3600 = 2.572.
        const double v = line.Tenths / 10.0 * 1852 / 3600;
        EXPECT_TRUE(line.Start.x() == fig.Left || line.Start.y() == fig.Bottom) << line.Tenths;
        EXPECT_TRUE(line.End.x() == fig.Right || line.End.y() == fig.Top) << line.Tenths;
        for (const QPoint& p : {line.Start, line.End}) {
            // Undoes the scale: the end's pixel is turned back into metres and seconds, with the
            // sign of y reversed because times grow upwards.
            const double d = s.MidD + (p.x() - s.CX) / s.XScale;
            const double t = s.MidT - (p.y() - s.CY) / s.YScale;
            // One pixel in either direction.
            EXPECT_NEAR(t * v, d, (1 / s.XScale + v / s.YScale) * 1.01) << line.Tenths;
        }
    }
    int shown = 0;
    // Now the opposite direction: each possible speed is searched for inside the frame without
    // using the layout's own clipping.
    for (int n = 1; n <= SpeedLineCount; ++n) {
        const double v = n / 10.0 * 1852 / 3600;
        // Does the line pass clearly inside the frame anywhere?
        bool inside = false;
        // Samples the width from 0.5 to 99.5 per cent and stops at the first hit.
        for (int i = 5; i < 995 && !inside; ++i) {
            const double d = s.EdgeMinD + (s.EdgeMaxD - s.EdgeMinD) * i / 1000.0;
            const double t = d / v;
            // A line that only grazes the top or bottom edge may be drawn or left out; one that
            // gets further in than a hundredth of the height has to be there.
            const double margin = (s.EdgeMaxT - s.EdgeMinT) * 0.01;
            inside = t > s.EdgeMinT + margin && t < s.EdgeMaxT - margin;
        }
        // A line through the bottom left corner, to the pixel, is neither entering at the left
        // edge nor at the bottom edge, and is left out.
        const bool atCorner = std::abs(s.Y(s.EdgeMinD / v) - fig.Bottom) <= 1;
        if (inside && !atCorner) {
            EXPECT_TRUE(drawn[n]) << n;
        }
        shown += drawn[n] ? 1 : 0;
    }
    // Without this the checks above would also pass on a layout that draws next to nothing.
    EXPECT_GT(shown, 5);
    for (const SpeedLine& line : fig.SpeedLines) {
        if (line.Label) {
            EXPECT_EQ(line.Label->Text, FloatToText(line.Tenths / 10.0) + "kt");
        }
    }
}

TEST(AnalysisPage, SpeedLabelsReadAsTheLocaleWritesNumbers)
{
    // Tenths and label belong together: a fraction is written with its decimal point, while a
    // whole speed has no ".0" at the end, so 100 tenths read "10kt".
    const std::vector<std::pair<int, std::string>> cases = {
        {5, "0.5kt"}, {15, "1.5kt"}, {100, "10kt"}, {120, "12kt"}};
    PageFixture f;
    // A frame wide enough in speed: from 100 m in 1000 s (0.19 kt) to 10 km in 1000 s (19 kt).
    f.AddFinisher(100, 1000);
    f.AddFinisher(10000, 1000);
    // Stretches the time range to 100000 s. The 0.5 kt line needs about 38900 s for 10 km and so
    // lies well within it.
    f.AddFinisher(10000, 100000);
    std::vector<std::string> labels;
    for (const SpeedLine& line : f.Figure(TotalPlot).SpeedLines) {
        if (line.Label) {
            labels.push_back(line.Label->Text);
        }
    }
    for (const auto& [tenths, text] : cases) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
    }
}

TEST(AnalysisPage, BoatOutOfFocusGetsAHollowDotNoNameAndItsPlace)
{
    PageFixture f;
    f.ui.NameLevel = 1;
    const int a = f.AddFinisher(1000, 3000);
    const int b = f.AddFinisher(1100, 3100);
    const int out = f.AddFinisher(1050, 3050, false);
    const AnalysisFigure fig = f.Figure(TotalPlot);
    EXPECT_DOUBLE_EQ(fig.Scale.MinD, 1000);
    EXPECT_DOUBLE_EQ(fig.Scale.MaxD, 1100);
    // Dots from the last boat to the first, so boat 1 lies on top.
    ASSERT_EQ(fig.Dots.size(), 3u);
    EXPECT_EQ(fig.Dots.front().Boat, out);
    EXPECT_EQ(fig.Dots.back().Boat, a);
    EXPECT_FALSE(fig.Dots.front().Filled);
    EXPECT_FALSE(fig.Dots.front().Named);
    EXPECT_TRUE(fig.Dots.back().Named);

    const QImage page = f.Draw();
    const int x = f.ui.AnalysisDots.PlotX[out][TotalPlot];
    const int y = f.ui.AnalysisDots.PlotY[out][TotalPlot];
    EXPECT_EQ(x, Fig1CX);
    EXPECT_EQ(y, Fig1CY);
    EXPECT_EQ(PixelAt(page, x, y), White);
    EXPECT_GT(CountInRect(page, DotBox(x, y), ColorOf(out)), 8);
    const int ax = f.ui.AnalysisDots.PlotX[a][TotalPlot];
    const int ay = f.ui.AnalysisDots.PlotY[a][TotalPlot];
    EXPECT_EQ(PixelAt(page, ax, ay), ColorOf(a));
    // The focused boat's name stands right of its dot in black; the other boat has none.
    EXPECT_GT(CountInRect(page, QRect(ax + 5, ay - 5, 40, 14), Black), 5);
    EXPECT_EQ(CountInRect(page, QRect(x + 5, y - 5, 40, 14), Black), 0);
    (void)b;
}

TEST(AnalysisPage, NamesFollowShowName)
{
    PageFixture f;
    f.AddFinisher(1000, 3000);
    f.ui.NameLevel = 0;
    for (const PlotDot& dot : f.Figure(TotalPlot).Dots) {
        EXPECT_FALSE(dot.Named);
    }
    f.ui.NameLevel = 1;
    // at(0) throws when there is no dot, which also guards the loop above against passing on an
    // empty list.
    EXPECT_TRUE(f.Figure(TotalPlot).Dots.at(0).Named);
}

// One place for the probing boat, in metres and seconds, and whether a dot is expected there.
struct EdgeCase {
    std::string name;
    double distance;
    double time;
    bool drawn;
};
QARVEL_PRINTS_CASE(EdgeCase, name, distance, time, drawn)

class DotAtTheFrame : public ::testing::TestWithParam<EdgeCase> {};

// Two boats in focus make a 100 m by 100 s frame; a third, out of focus, sits at the place given.
TEST_P(DotAtTheFrame, IsDrawnOnlyStrictlyInsideIt)
{
    const EdgeCase& c = GetParam();
    PageFixture f;
    f.AddFinisher(1000, 3000);
    f.AddFinisher(1100, 3100);
    const int probe = f.AddFinisher(c.distance, c.time, false);
    const QImage page = f.Draw();
    const FigureScale s = f.Figure(TotalPlot).Scale;
    const int x = s.X(c.distance);
    const int y = s.Y(c.time);
    if (c.drawn) {
        EXPECT_EQ(f.ui.AnalysisDots.PlotX[probe][TotalPlot], x);
        EXPECT_EQ(f.ui.AnalysisDots.PlotY[probe][TotalPlot], y);
        EXPECT_GT(CountInRect(page, DotBox(x, y), ColorOf(probe)), 8);
    } else {
        EXPECT_EQ(f.ui.AnalysisDots.PlotX[probe][TotalPlot], 0);
        EXPECT_EQ(f.ui.AnalysisDots.PlotY[probe][TotalPlot], 0);
        EXPECT_EQ(CountInRect(page, DotBox(x, y), ColorOf(probe)), 0);
    }
}

// The frame reaches from 983.33 to 1116.67 m at 2.4 px per metre. 983.4 m lies inside by value but
// rounds to x = 40, the edge itself, and gets no dot; 985 m gives x = 44 and does. So the pixel
// decides, not the value.
INSTANTIATE_TEST_SUITE_P(Places, DotAtTheFrame,
                         ::testing::Values(EdgeCase{"OnTheLeftEdge", 983.4, 3050, false},
                                           EdgeCase{"InsideTheLeftEdge", 985, 3050, true},
                                           EdgeCase{"OnTheRightEdge", 1116.6, 3050, false},
                                           EdgeCase{"InsideTheRightEdge", 1115, 3050, true},
                                           EdgeCase{"OnTheTopEdge", 1050, 3116.6, false},
                                           EdgeCase{"InsideTheTopEdge", 1050, 3115, true},
                                           EdgeCase{"OnTheBottomEdge", 1050, 2983.4, false},
                                           EdgeCase{"InsideTheBottomEdge", 1050, 2985, true},
                                           EdgeCase{"FarOutside", 50000, 3050, false}),
                         testing_names::ByCaseName());

// Expected top left corner of one figure's frame for a given CTMode.
struct ShiftCase {
    std::string name;
    int ctMode;
    int plot;
    int left;
    int top;
};
QARVEL_PRINTS_CASE(ShiftCase, name, ctMode, plot, left, top)

class CorrectedTimeShift : public ::testing::TestWithParam<ShiftCase> {};

// The frames keep their height of 240 px and only move: Fig.1 goes down by 20, from 30 to 50, and
// the lower two go up by 10, from 330 to 320. Title and captions are tied to the frame and move
// with it.
TEST_P(CorrectedTimeShift, MovesFigureOneDownAndTheLowerFiguresUp)
{
    const ShiftCase& c = GetParam();
    PageFixture f;
    f.model.header.CTMode = c.ctMode;
    f.AddBoatInAllPlots(5000, 3000);
    const AnalysisFigure fig = f.Figure(c.plot);
    EXPECT_EQ(fig.Left, c.left);
    EXPECT_EQ(fig.Top, c.top);
    EXPECT_EQ(fig.Bottom, c.top + 240);
    EXPECT_EQ(fig.Title.Y, c.top - 20);
    EXPECT_EQ(fig.TimeCaption.X, c.left - 30);
    EXPECT_EQ(fig.DistanceCaption.Y, c.top + 240 + 18);
}

INSTANTIATE_TEST_SUITE_P(Figures, CorrectedTimeShift,
                         ::testing::Values(ShiftCase{"ElapsedFig1", 0, TotalPlot, 40, 30},
                                           ShiftCase{"ElapsedFig2", 0, UpwindPlot, 40, 330},
                                           ShiftCase{"ElapsedFig3", 0, DownwindPlot, 440, 330},
                                           ShiftCase{"CorrectedFig1", 1, TotalPlot, 40, 50},
                                           ShiftCase{"CorrectedFig2", 1, UpwindPlot, 40, 320},
                                           ShiftCase{"CorrectedFig3", 1, DownwindPlot, 440, 320}),
                         testing_names::ByCaseName());

TEST(AnalysisPage, CorrectedTimeNoteStandsCentredAtTheTop)
{
    // The position worked out below relies on this length; a changed text needs new numbers there.
    EXPECT_EQ(CorrectedTimeNote.size(), 70u);
    for (int ct : {0, 1}) {
        PageFixture f;
        f.model.header.CTMode = ct;
        const QImage page = f.Draw();
        // Its red ground starts at (800 - 6 * 70) / 2 = 190.
        const int red = CountInRect(page, QRect(0, 4, PageWidth, 12), Red);
        if (ct > 0) {
            EXPECT_GT(red, 1000);
            EXPECT_EQ(PixelAt(page, 189, 8), White);
            EXPECT_EQ(PixelAt(page, 190, 4), Red);
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}

// Fig.3 lies in the right half, so each text is centred within 400 to 800. The title has 44
// characters of 6 px: 400 + (400 - 264) / 2 = 468.
TEST(AnalysisPage, TitlesAndCaptionsAreWhiteOnTheirGrounds)
{
    PageFixture f;
    f.AddBoatInAllPlots(5000, 3000);
    const AnalysisFigure fig = f.Figure(DownwindPlot);
    EXPECT_EQ(fig.Title.Text, " Fig.3 DOWN WIND / Time and Sailed Distance ");
    EXPECT_EQ(fig.Title.X, 400 + (400 - 6 * 44) / 2);
    EXPECT_EQ(fig.DistanceCaption.X, 400 + (400 - 66) / 2);
    const QImage page = f.Draw();
    // The title begins with a space, so its top left pixel shows the ground and not a letter.
    EXPECT_EQ(PixelAt(page, fig.Title.X, fig.Title.Y), RGB(0, 128, 0));
    EXPECT_EQ(PixelAt(page, fig.TimeCaption.X, fig.TimeCaption.Y), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(page, fig.DistanceCaption.X, fig.DistanceCaption.Y), RGB(0, 0, 255));
    EXPECT_GT(CountInRect(page, QRect(fig.Title.X, fig.Title.Y, 200, 12), White), 20);
}

// A boat with no start sets no scale. Its whole race from the gun still gets a dot in Fig.1; its
// upwind and downwind sums lack the first leg, so it has none in Fig.2 and Fig.3.
TEST(AnalysisPage, BoatWithoutStartGetsOnlyItsWholeRaceDot)
{
    PageFixture f;
    const int a = f.AddBoatInAllPlots(5000, 3000);
    const int late = f.AddBoatInAllPlots(5040, 3040);
    f.model.results.MarkTime[late][1] = NotPassedTime;
    for (int plot = TotalPlot; plot <= DownwindPlot; ++plot) {
        EXPECT_DOUBLE_EQ(f.Figure(plot).Scale.MidD, 5000) << plot;
    }
    f.Draw();
    EXPECT_GT(f.ui.AnalysisDots.PlotY[late][TotalPlot], 0);
    for (int plot = TotalPlot; plot <= DownwindPlot; ++plot) {
        EXPECT_GT(f.ui.AnalysisDots.PlotY[a][plot], 0) << plot;
    }
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[late][UpwindPlot], 0);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[late][DownwindPlot], 0);
}

// Five boats that sailed the whole course and one in focus that missed an item: its sums hold
// only the legs it sailed, far shorter than the others'. It sets neither scale, gets no dot in
// Fig.2 and Fig.3 (and so no highlight there), and the performance table's summary gives it no
// upwind or downwind times either; its whole race keeps its dot in Fig.1.
TEST(AnalysisPage, ABoatThatMissedAnItemHasNoUpwindOrDownwindDotAndNoSummaryTimes)
{
    for (int missed = 1; missed <= FinishColumn - 1; ++missed) {
        SCOPED_TRACE("missed item " + std::to_string(missed));
        PageFixture good;
        for (int k = 0; k < 5; ++k) {
            const int b = good.AddFinisher(5000 + 60 * k, 3000 + 40 * k);
            good.SetUpwind(b, 3000 + 30 * k, 1800 + 20 * k);
            good.SetDownwind(b, 2000 + 30 * k, 1200 + 20 * k);
        }
        PageFixture f = good;
        const int odd = f.AddFinisher(5100, 3100);
        f.model.results.MarkTime[odd][missed] = NotPassedTime;
        f.SetUpwind(odd, 900, 500);
        f.SetDownwind(odd, 600, 400);
        f.Draw();
        for (int plot : {UpwindPlot, DownwindPlot}) {
            const AnalysisFigure with = f.Figure(plot);
            const AnalysisFigure without = good.Figure(plot);
            EXPECT_DOUBLE_EQ(with.Scale.MinD, without.Scale.MinD) << plot;
            EXPECT_DOUBLE_EQ(with.Scale.MaxD, without.Scale.MaxD) << plot;
            EXPECT_DOUBLE_EQ(with.Scale.MinT, without.Scale.MinT) << plot;
            EXPECT_DOUBLE_EQ(with.Scale.MaxT, without.Scale.MaxT) << plot;
            EXPECT_EQ(with.Dots.size(), 5u) << plot;
            EXPECT_EQ(f.ui.AnalysisDots.PlotY[odd][plot], 0) << plot;
        }
        EXPECT_GT(f.ui.AnalysisDots.PlotY[odd][TotalPlot], 0);

        // The summary: TIME, DIST, BSP, VMC upwind, a gap, the same downwind.
        const std::vector<CsvRow> rows = BuildPerformanceTable(f.model);
        const auto summary = std::find_if(rows.begin(), rows.end(), [](const CsvRow& r) {
            return !r.empty() && r[0] == "SUMMARY OF SAILING PERFORMANCE";
        });
        ASSERT_NE(summary, rows.end());
        auto rowOf = [&](int b) { return *(summary + 2 + b); };
        ASSERT_EQ(rowOf(odd)[0], "Boat" + std::to_string(odd));
        for (int cell : {1, 3, 4, 6, 8, 9}) {
            EXPECT_EQ(rowOf(odd)[static_cast<size_t>(cell)], "-") << "cell " << cell;
            EXPECT_NE(rowOf(1)[static_cast<size_t>(cell)], "-") << "cell " << cell;
        }
    }
}

// Sums of distance and time on the legs that must not count as a sailed result.
struct BadSumCase {
    std::string name;
    double metres;
    double seconds;
};
QARVEL_PRINTS_CASE(BadSumCase, name, metres, seconds)

class BoatThatMissedAMark : public ::testing::TestWithParam<BadSumCase> {};

// Two good boats and one in focus whose sums are no real times on the legs: the scale stays the
// good boats', and the third gets no dot.
TEST_P(BoatThatMissedAMark, NeitherSetsTheScaleNorGetsADot)
{
    const BadSumCase& c = GetParam();
    PageFixture good;
    good.AddBoatInAllPlots(1852, 1200);
    good.AddBoatInAllPlots(2037, 1300);
    PageFixture f = good;
    const int bad = f.AddFinisher(1900, 1250);
    f.SetUpwind(bad, c.metres, c.seconds);
    f.SetDownwind(bad, c.metres, c.seconds);
    f.Draw();
    for (int plot : {UpwindPlot, DownwindPlot}) {
        const FigureScale with = f.Figure(plot).Scale;
        const FigureScale without = good.Figure(plot).Scale;
        EXPECT_DOUBLE_EQ(with.MinT, without.MinT) << plot;
        EXPECT_DOUBLE_EQ(with.MaxT, without.MaxT) << plot;
        EXPECT_DOUBLE_EQ(with.MinD, without.MinD) << plot;
        EXPECT_EQ(f.ui.AnalysisDots.PlotY[bad][plot], 0) << plot;
        EXPECT_EQ(f.Figure(plot).Dots.size(), 2u) << plot;
    }
    EXPECT_GT(f.ui.AnalysisDots.PlotY[bad][TotalPlot], 0);
}

// Too small, too large and zero are all covered. The limit itself is already refused, and a good
// time does not help when the distance is zero.
INSTANTIATE_TEST_SUITE_P(Sums, BoatThatMissedAMark,
                         ::testing::Values(BadSumCase{"TurnedShortOfAMark", 1500, -9998800},
                                           BadSumCase{"DidNotFinish", 1500, 10000650},
                                           BadSumCase{"NotPassedTime", 1500, NotPassedTime},
                                           BadSumCase{"AtTheNotPassedLimit", 1500, NotPassedLimit},
                                           BadSumCase{"NoTime", 1500, 0}, BadSumCase{"NoDistance", 0, 1250}),
                         testing_names::ByCaseName());

class CourseWithoutTimedFinish : public ::testing::TestWithParam<int> {};

// The whole-race plot reads the finish column; without a timed finish it is left out, and the
// highlight circles nothing in Fig.1.
TEST_P(CourseWithoutTimedFinish, LeavesOutFigureOne)
{
    PageFixture f;
    const int b = f.AddBoatInAllPlots(5000, 3000);
    for (int c = 1; c <= MaxCourseItems; ++c) {
        f.model.results.LegSailedDist[b][c] = 5000;
        f.model.results.MarkTime[b][c] = 3000;
    }
    f.model.course.CourseCount = GetParam();
    EXPECT_FALSE(f.Figure(TotalPlot).Shown);
    const QImage page = f.Draw();
    EXPECT_EQ(f.ui.AnalysisDots.PlotX[b][TotalPlot], 0);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][TotalPlot], 0);
    EXPECT_EQ(CountInRect(page, QRect(0, 0, PageWidth, 300), White), PageWidth * 300);
    // Without a timed finish no boat passed the whole course, so no sums are whole-race sums.
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][UpwindPlot], 0);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][DownwindPlot], 0);

    f.ui.HoverBoat = b;
    QImage window = MakeBitmap(PageWidth, PageHeight);
    Canvas w(window);
    HighlightAnalysisBoat(w, page, f.Inputs());
    EXPECT_EQ(window, page);
}

INSTANTIATE_TEST_SUITE_P(Counts, CourseWithoutTimedFinish, ::testing::Values(0, 13, MaxCourseItems, 25, -1),
                         [](const auto& info) {
                             // A minus sign is not allowed in a GoogleTest name, so the negative
                             // count gets a word instead.
                             return info.param < 0 ? std::string("Negative")
                                                   : "Items" + std::to_string(info.param);
                         });

TEST(AnalysisPage, NoQualifyingBoatLeavesAWhitePage)
{
    PageFixture f;
    f.AddBoatInAllPlots(5000, 3000, false); // out of focus: sets no scale
    const QImage page = f.Draw();
    EXPECT_EQ(CountInRect(page, page.rect(), White), PageWidth * PageHeight);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[1][TotalPlot], 0);
}

TEST(AnalysisPage, DrawingClearsThePlacesOfTheLastDrawing)
{
    PageFixture f;
    const int b = f.AddBoatInAllPlots(5000, 3000);
    f.Draw();
    ASSERT_GT(f.ui.AnalysisDots.PlotY[b][UpwindPlot], 0);
    f.model.results.UpTime[b] = 0;
    f.Draw();
    EXPECT_EQ(f.ui.AnalysisDots.PlotX[b][UpwindPlot], 0);
    EXPECT_EQ(f.ui.AnalysisDots.PlotY[b][UpwindPlot], 0);
}

// Input of the hover label and the exact text expected, spaces included.
struct LabelCase {
    std::string name;
    double metres;
    double seconds;
    std::string label;
};
QARVEL_PRINTS_CASE(LabelCase, name, metres, seconds, label)

class HighlightLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(HighlightLabel, ReadsDistanceTimeAndSpeed)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(AnalysisHighlightLabel("Aoi", c.metres, c.seconds), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, HighlightLabel,
    ::testing::Values(LabelCase{"FiveKnots", 926, 360, " Aoi  926m / 360sec / 5kts"},
                      LabelCase{"TwoDecimals", 1000, 300, " Aoi  1000m / 300sec / 6.48kts"},
                      LabelCase{"HalvesToEven", 1852.5, 3600.5, " Aoi  1852m / 3600sec / 1kts"},
                      LabelCase{"NoTimeNoSpeed", 926, 0, " Aoi  926m / 0sec"},
                      LabelCase{"NegativeTimeNoSpeed", 926, -20, " Aoi  926m / -20sec"}),
    testing_names::ByCaseName());

TEST(AnalysisPage, HighlightCirclesAndLabelsTheHoveredBoatOverAFreshCopy)
{
    PageFixture f;
    const int a = f.AddBoatInAllPlots(926, 360);
    const int b = f.AddFinisher(1000, 380);
    f.SetDownwind(b, 1000, 380);
    const QImage page = f.Draw();
    ASSERT_EQ(f.ui.AnalysisDots.PlotY[b][UpwindPlot], 0);

    QImage window = MakeBitmap(PageWidth + 50, PageHeight + 50);
    Canvas w(window);
    // An earlier highlight on the window is erased by the copy.
    w.BrushColor = Red;
    w.FillRect(10, 10, 30, 30);
    f.ui.HoverBoat = b;
    HighlightAnalysisBoat(w, page, f.Inputs());
    EXPECT_EQ(PixelAt(window, 20, 20), White);
    for (int plot : {TotalPlot, DownwindPlot}) {
        const int x = f.ui.AnalysisDots.PlotX[b][plot];
        const int y = f.ui.AnalysisDots.PlotY[b][plot];
        ASSERT_GT(y, 0);
        EXPECT_EQ(PixelAt(window, x, y), ColorOf(b)) << plot;
        EXPECT_GT(CountInRect(window, QRect(x - 6, y - 6, 13, 13), Black), 10) << plot;
        // The label: white on the boat's colour, from (x + 8, y - 6).
        EXPECT_EQ(PixelAt(window, x + 8, y - 6), ColorOf(b)) << plot;
        EXPECT_GT(CountInRect(window, QRect(x + 8, y - 6, 150, 14), White), 20) << plot;
    }
    // No dot in Fig.2: the window shows the page there.
    EXPECT_EQ(window.copy(0, 300, 400, 300), page.copy(0, 300, 400, 300));

    // Hovering another boat erases this highlight.
    f.ui.HoverBoat = a;
    HighlightAnalysisBoat(w, page, f.Inputs());
    const int x = f.ui.AnalysisDots.PlotX[b][DownwindPlot];
    const int y = f.ui.AnalysisDots.PlotY[b][DownwindPlot];
    EXPECT_EQ(window.copy(x + 8, y - 6, PageWidth - x - 8, 14),
              page.copy(x + 8, y - 6, PageWidth - x - 8, 14));
}

TEST(AnalysisPage, HoverOutsideTheBoatsShowsThePlainPage)
{
    PageFixture f;
    f.AddBoatInAllPlots(926, 360);
    const QImage page = f.Draw();
    // Zero, the first number after the only boat, one past the largest boat number, and a negative
    // one: none may be used as an index.
    for (int hover : {0, 2, MaxBoats + 1, -3}) {
        QImage window = MakeBitmap(PageWidth, PageHeight);
        Canvas w(window);
        w.BrushColor = Red;
        // The window starts out red, so equality with the page proves that the copy is made even
        // when there is no boat to highlight.
        w.FillRect(0, 0, PageWidth, PageHeight);
        f.ui.HoverBoat = hover;
        HighlightAnalysisBoat(w, page, f.Inputs());
        EXPECT_EQ(window, page) << hover;
    }
}

TEST(AnalysisPage, TinyOrEmptyPageDrawsWithoutFault)
{
    for (int size : {0, 1, 3, 12}) {
        PageFixture f;
        f.view.ChartWidth = size;
        f.view.ChartHeight = size;
        f.view.ChartRect = {0, 0, size + 1, size + 1};
        f.AddBoatInAllPlots(5000, 3000);
        f.AddBoatInAllPlots(7000, 3500);
        QImage page = MakeBitmap(size, size);
        Canvas c(page);
        const AnalysisDotPlaces places = DrawAnalysisPage(c, f.Inputs());
        for (int b = 1; b <= 2; ++b) {
            for (int plot = TotalPlot; plot <= DownwindPlot; ++plot) {
                EXPECT_GE(places.PlotX[b][plot], 0);
                EXPECT_LE(places.PlotX[b][plot], size);
            }
        }
    }
}

// The sample race as loaded for the program: every finisher gets its dots; the PNG is written for
// a look when QARVEL_PNG_DIR names a folder.
TEST(AnalysisPage, SampleRaceDrawsEveryFigure)
{
    PageFixture f;
    f.model.paths.AppDir = std::string(QARVEL_SAMPLE_DIR) + "/";
    LoadRaceData(f.model, f.model.paths.AppDir + "raceadmin/tobacup2024.txt");
    f.view.ChartWidth = 1200;
    f.view.ChartHeight = 800;
    f.view.ChartRect = {0, 0, 1201, 801};
    for (int b = 1; b <= f.model.boats.BoatCount; ++b) {
        f.model.boats.BoatColor[b] = ColorOf(b);
        f.model.boats.BoatFocused[b] = b % 4 == 0 ? 0 : 1;
    }
    f.ui.NameLevel = 1;
    QImage page = MakeBitmap(1200, 800);
    Canvas c(page);
    const AnalysisDotPlaces places = DrawAnalysisPage(c, f.Inputs());
    int finishers = 0;
    int dots = 0;
    for (int b = 1; b <= f.model.boats.BoatCount; ++b) {
        finishers += PlotSampleOf(TotalPlot, b, f.model).GetsDot ? 1 : 0;
        dots += places.PlotY[b][TotalPlot] > 0 ? 1 : 0;
    }
    EXPECT_GT(finishers, 5);
    EXPECT_GT(dots, 0);
    for (int plot = TotalPlot; plot <= DownwindPlot; ++plot) {
        EXPECT_TRUE(LayoutAnalysisFigure(plot, f.Inputs()).Shown) << plot;
    }
    testing_png::SavePngWhenAsked(page, "analysis-page-sample");
}

} // namespace
} // namespace qarvel
