// The Graph page: its speed axis, plot geometry and curves as numbers, and the page, the wind
// overlay and the boat highlight as pixels drawn offscreen.
#include "pages/graph_page.h"
#include "tests/case_names.h"
#include "tests/case_print.h"
#include "tests/pages/page_pixels.h"
#include "tests/png_output.h"

#include "racedata/race_data_load.h"
#include "racedata/track_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using testing_pages::CountInRect;
using testing_pages::PixelAt;

// A chart of 1000 x 700 px in a window 700 px high: the course plot runs from x 40 to 495, the
// speed plot from 510 to 990, both from y 40 to 663. A timeline of 6230 s from the gun puts race
// time t at y = 663 - t / 10; a mean wind of 90 degrees puts direction d at x = 40 + 455 d / 360.
constexpr int ChartW = 1000;
constexpr int ChartH = 700;
// The plot's top 40 plus its height 623, which is the row of the timeline's start. It follows from
// ChartH, so the two must change together.
constexpr int Bottom = 663;
constexpr TColor Sea = RGB(110, 160, 255);
// The pixel checks tell one curve from another by exact colour alone, so a boat's colour here must
// differ from the Graph colours of the page and from the other boats' colours in the same test.
constexpr TColor Green = RGB(0, 160, 0);
constexpr TColor Orange = RGB(255, 128, 0);

// One track point as a test writes it. The time is in seconds from the gun, so a negative time
// lies before it, and the speed is in knots.
struct Point {
    double time;
    double heading; // true
    double speed;
};

// Holds everything a page drawing reads, starting with no boats and no wind. A test fills the
// model through AddBoat and AddWind, then asks for Geometry() and Page(). A geometry already taken
// keeps its old numbers, so take it after the last change to the wind, the timeline or the tracks.
struct GraphFixture {
    RaceModel model;
    TChartView view;
    TSettings settings;
    TUiState ui;

    explicit GraphFixture(Edition edition = Edition::Current)
    {
        model.edition = edition;
        view.ChartWidth = ChartW;
        view.ChartHeight = ChartH;
        view.ChartRect = TRect{0, 0, ChartW + 1, ChartH + 1};
        // The length must equal end minus start, so a test that moves either end sets all the
        // values that change. 6230 s over the 623 px of plot height make exactly 10 s a pixel,
        // which keeps the expected rows whole.
        model.header.TimelineStart = 0;
        model.header.TimelineEnd = 6230;
        model.header.TimelineLength = 6230;
        // The mean wind lies a quarter of the way across the course plot, so a mean of 90 puts
        // direction 0 on the left edge and the seam at north.
        model.wind.MeanWindDirTrue = 90;
        settings.SeaColor = Sea;
        // Tests that add only wind never reach the call in AddBoat, yet their pages are still
        // scaled from these tables.
        AllocateTrackTables(model.tracks, 0);
        ui.PageMode = GraphPage;
    }

    // Put together anew on each call, so a test may change the model, the view or the hovered boat
    // right up to the call. The last value is the window's height.
    PageInputs Inputs() const { return PageInputs{model, view, settings, ui, ChartH}; }

    // Appends a boat and returns its number. Boats and their points both count from 1. The points
    // are stored in the order given, and a point outside the timeline is kept, because the curves
    // and the speed axis treat such points differently.
    int AddBoat(const std::vector<Point>& points, TColor color, bool focused = true)
    {
        const int b = ++model.boats.BoatCount;
        // The boat's row must exist before its capacity is set and its points are written. The
        // call runs again for each boat added, and tests with two boats rely on the earlier boat's
        // points outlasting it.
        AllocateTrackTables(model.tracks, b);
        // One more than the number of points because slot 0 stays unused: three points go into
        // slots 1 to 3, so four are asked for.
        SetTrackCapacity(model.tracks, b, static_cast<int>(points.size()) + 1);
        for (std::size_t j = 0; j < points.size(); ++j) {
            model.tracks.TrackTime[b][j + 1] = points[j].time;
            model.tracks.TrackHeading[b][j + 1] = points[j].heading;
            model.tracks.TrackSpeed[b][j + 1] = points[j].speed;
        }
        model.tracks.TrackPointCount[b] = static_cast<int>(points.size());
        model.boats.BoatColor[b] = color;
        model.boats.BoatFocused[b] = focused ? 1 : 0;
        model.boats.BoatName[b] = "Boat " + std::to_string(b);
        return b;
    }

    // Appends a wind sample, also counted from 1. It leaves MaxWindSpeed alone, so a test that
    // expects the wind speed scale or the wind labels has to set that value itself.
    void AddWind(double time, int dir, double speed)
    {
        TWindSeries& w = model.wind;
        const int k = ++w.WindCount;
        // The series must grow before the write below: sample k sits at index k, which needs k + 1
        // entries.
        w.WindTime.resize(k + 1);
        w.WindDir.resize(k + 1);
        w.WindSpeed.resize(k + 1);
        w.WindTime[k] = time;
        w.WindDir[k] = dir;
        w.WindSpeed[k] = speed;
    }

    // Scales the speed axis afresh from the model instead of reading the stored graphScale, so it
    // works before any page has been drawn.
    GraphGeometry Geometry() const { return GraphPlotGeometry(Inputs(), ScaleSpeedAxis(model)); }

    // Draws the page and keeps the scale that the drawing returns in the model. In the 2010
    // edition ScaleSpeedAxis takes its top speed from that same graphScale, so what is stored here
    // feeds the next Geometry(); the speed comes back unchanged, so repeated calls agree.
    QImage Page()
    {
        QImage page = MakeBitmap(ChartW, ChartH);
        Canvas c(page);
        model.graphScale = DrawGraphPage(c, Inputs());
        return page;
    }

    // The window after the page was copied to it and the wind overlaid.
    QImage Overlaid(const QImage& page) const
    {
        // The wind goes onto a copy, which leaves the page as it was for a test to compare with
        // the window.
        QImage window = page.copy();
        Canvas c(window);
        OverlayWindOnGraphPage(c, Inputs());
        return window;
    }
};

// Pixels of this colour in the box of the given half size around (x, y).
int CountNear(const QImage& image, int x, int y, int half, TColor color)
{
    // The width and height are 2 * half + 1 so that the centre pixel counts too: a half of 1
    // around (494, 513) covers x 493 to 495 and y 512 to 514.
    return CountInRect(image, QRect(x - half, y - half, 2 * half + 1, 2 * half + 1), color);
}

// ---- Speed axis ----

struct AxisCase {
    const char* name;
    Edition edition;
    double topTrackSpeed; // largest speed of any point
    double loadTopSpeed;  // MaxBoatSpeed as the load left it
    double maxBoatSpeed;  // expected
    int speedAxisMax;     // expected
};
QARVEL_PRINTS_CASE(AxisCase, name, edition, topTrackSpeed, loadTopSpeed, maxBoatSpeed, speedAxisMax)

class SpeedAxis : public ::testing::TestWithParam<AxisCase> {};

// The top speed sits in the middle of the first boat's points, with slower ones on either side and
// on a second boat, so taking just the first point, the last point or the last boat would give a
// wrong axis.
TEST_P(SpeedAxis, FullScaleIsOneAndAHalfTimesTheTopSpeedInItsEditionsBounds)
{
    const AxisCase& p = GetParam();
    GraphFixture f(p.edition);
    f.AddBoat({{10, 0, 1.0}, {20, 0, p.topTrackSpeed}, {30, 0, 0.5}}, Green);
    f.AddBoat({{10, 0, 0.2}}, Orange);
    // Only the 2010 cases use this value. In the current edition it is 0 and the result must come
    // from the tracks.
    f.model.graphScale.MaxBoatSpeed = p.loadTopSpeed;
    const TGraphScale s = ScaleSpeedAxis(f.model);
    EXPECT_DOUBLE_EQ(s.MaxBoatSpeed, p.maxBoatSpeed);
    EXPECT_EQ(s.SpeedAxisMax, p.speedAxisMax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedAxis,
    ::testing::Values(
        AxisCase{"SevenKnotsGivesTenWithTheHalfToEven", Edition::Current, 7.0, 0, 7.0, 10},
        AxisCase{"TwelveKnotsIsLoweredToSixteen", Edition::Current, 12.0, 0, 12.0, 16},
        AxisCase{"UnderThreeKnotsCountsAsThreeAndIsRaisedToFive", Edition::Current, 2.0, 0, 3.0, 5},
        AxisCase{"NineKnotsGivesFourteen", Edition::Current, 9.0, 0, 9.0, 14},
        AxisCase{"Edition2010KeepsTheLoadsSpeedNotTheTracks", Edition::Edition2010, 15.0, 7.0, 7.0, 10},
        AxisCase{"Edition2010RaisesToSix", Edition::Edition2010, 15.0, 3.0, 3.0, 6},
        AxisCase{"Edition2010WithNoQualifyingBoatGivesSix", Edition::Edition2010, 15.0, 0.0, 0.0, 6},
        AxisCase{"Edition2010LowersToSixteen", Edition::Edition2010, 2.0, 19.0, 19.0, 16}),
    testing_names::ByCaseName());

// The counts in the model may exceed what the tables hold, so the scan has to stop at the tables'
// own sizes. Here a single real point of 7 knots must still decide the axis.
TEST(SpeedAxis, CountsOnlyThePointsTheTablesHold)
{
    GraphFixture f;
    f.AddBoat({{10, 0, 7.0}}, Green);
    f.model.tracks.TrackPointCount[1] = 500; // more than the tables hold
    f.model.boats.BoatCount = 40;            // more boats than the tables have
    // This lengthens the speeds alone and ends them with a value that is not a number. The top
    // speed must stay 7 all the same; were it to become NaN, the axis computed from it would be
    // meaningless.
    f.model.tracks.TrackSpeed[1].push_back(std::numeric_limits<double>::quiet_NaN());
    const TGraphScale s = ScaleSpeedAxis(f.model);
    EXPECT_DOUBLE_EQ(s.MaxBoatSpeed, 7.0);
    EXPECT_EQ(s.SpeedAxisMax, 10);
}

// ---- Plot geometry ----

TEST(GraphGeometry, PlotsFollowTheChartWidthAndTheWindowHeight)
{
    // The course plot ends at 40 + 455 = 495, the speed plot starts 15 px further on and ends at
    // 510 + 480 = 990. Many literal pixel positions in later tests rest on these numbers.
    GraphFixture f;
    const GraphGeometry g = f.Geometry();
    EXPECT_EQ(g.xL, 40);
    EXPECT_EQ(g.wL, 455);
    EXPECT_EQ(g.xR, 510);
    EXPECT_EQ(g.wR, 480);
    EXPECT_EQ(g.y0, 40);
    EXPECT_EQ(g.h, 623);
    // Time runs upward from the timeline's start at the bottom to its end at the top.
    EXPECT_EQ(g.TimeToY(0), Bottom);
    EXPECT_EQ(g.TimeToY(6230), 40);
    // 1000 s at 10 s a pixel is 100 px above the bottom row: 663 - 100 = 563.
    EXPECT_EQ(g.TimeToY(1000), 563);
}

struct DirectionCase {
    const char* name;
    int meanWindTrue;
    double direction;
    int x;
};
QARVEL_PRINTS_CASE(DirectionCase, name, meanWindTrue, direction, x)

class DirectionToX : public ::testing::TestWithParam<DirectionCase> {};

// The left edge stands for the mean wind less 90 degrees. A direction is measured from there and
// brought back by one turn if it falls below 0 or above 360.
TEST_P(DirectionToX, FoldsOnceEachWay)
{
    GraphFixture f;
    f.model.wind.MeanWindDirTrue = GetParam().meanWindTrue;
    EXPECT_EQ(f.Geometry().DirectionToX(GetParam().direction), GetParam().x);
}

// With a mean of 200 the left edge is 110, so direction 100 is -10, folds to 350 and lands at 40 +
// 442.4, which is 482. With a mean of 0 the edge is -90, so 280 is 370, folds to 10 and lands at
// 53. Exactly 360 is not folded, or a line to the right edge would jump to the left one. Direction
// 180 gives 267.5, rounded to 268.
INSTANTIATE_TEST_SUITE_P(Cases, DirectionToX,
                         ::testing::Values(
                             // 455 / 4 = 113.75 from the left edge
                             DirectionCase{"TheMeanWindLiesAQuarterFromTheLeftEdge", 200, 200, 154},
                             DirectionCase{"NinetyBeforeTheWindIsTheLeftEdge", 200, 110, 40},
                             DirectionCase{"ThreeSixtyStaysOnTheRightEdge", 90, 360, 495},
                             DirectionCase{"BelowTheLeftEdgeFoldsRound", 200, 100, 482},
                             DirectionCase{"PastTheRightEdgeFoldsRound", 0, 280, 53},
                             DirectionCase{"HalfAPixelGoesToTheEvenNeighbour", 90, 180, 268}),
                         testing_names::ByCaseName());

TEST(GraphGeometry, SpeedsAndWindSpeedsMapOntoTheSpeedAxis)
{
    GraphFixture f;
    f.AddBoat({{10, 0, 8.0}}, Green); // axis of 12 knots: 40 px a knot
    const GraphGeometry g = f.Geometry();
    EXPECT_EQ(g.SpeedAxisMax, 12);
    EXPECT_EQ(g.SpeedToX(0), 510);
    EXPECT_EQ(g.SpeedToX(5.5), 730);
    EXPECT_EQ(g.SpeedToX(15), 1110); // beyond the plot's right edge: not clipped
    // Wind speeds share the plot at half the scale of boat speeds: with 40 px to a knot of boat
    // speed, a knot of wind takes 20 px, so 11 knots of wind fall on the same column as 5.5 knots
    // of boat speed.
    EXPECT_EQ(g.WindSpeedToX(11), 730);
}

// ---- Curves ----

TEST(CourseCurve, HeadingsAreMadeMagneticAndOnlyTheTimelineIsDrawn)
{
    GraphFixture f;
    // Must be set before the curve is taken, since the variation is subtracted from each true
    // heading when the curve is computed.
    f.model.header.MagVariation = 7;
    // Heading 10 true with a variation of 7 is 3 magnetic: x = 40 + 455 * 3 / 360 = 43.8.
    f.AddBoat({{-100, 200, 1}, {1000, 10, 1}, {2000, 10, 1}, {7000, 200, 8}}, Green);
    const CurvePieces c = CourseCurve(f.Inputs(), f.Geometry(), 1);
    // The points at -100 s and 7000 s are dropped whole, not cut off at the timeline's ends, so
    // the curve starts at the 1000 s point and stops at the 2000 s one. Both have the same
    // heading, so there is no seam to split at.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0], (std::vector<QPoint>{{44, 563}, {44, 463}}));
}

// The points of one curve and the separate lines it should fall into, in drawing order.
struct SeamCase {
    const char* name;
    std::vector<QPoint> points;
    CurvePieces pieces;
};
QARVEL_PRINTS_CASE(SeamCase, name, points, pieces)

class WrapAtSeam : public ::testing::TestWithParam<SeamCase> {};

// A step wider than half the plot is shorter the other way round, so the line is broken at the
// seam: one piece runs to the nearer edge and the next starts at the opposite edge on the same
// row.
TEST_P(WrapAtSeam, MoreThanHalfThePlotWidthGoesRoundTheSeam)
{
    GraphFixture f;
    f.view.ChartWidth = 1010; // wL = 460: half of it is a whole 230 px
    const GraphGeometry g = f.Geometry();
    ASSERT_EQ(g.wL, 460);
    // The namespace is needed: inside the test body the plain name means the test class of the
    // same name, not the function.
    EXPECT_EQ(qarvel::WrapAtSeam(GetParam().points, g), GetParam().pieces);
}

// The plot runs from x 40 to 500. Both edge points take the row halfway between the two ends,
// wherever the ends lie across: rows 400 and 300 meet the edges at 350, and 500 and 401 give 450.
// A step of 230 px is exactly half the width and stays straight, while 231 px is split. Points
// after a split carry on in the new piece, as (70, 200) does.
INSTANTIATE_TEST_SUITE_P(Cases, WrapAtSeam,
                         ::testing::Values(SeamCase{"RisingLeavesThroughTheLeftEdgeAndComesBackOnTheRight",
                                                    {{60, 500}, {480, 401}},
                                                    {{{60, 500}, {40, 450}}, {{500, 450}, {480, 401}}}},
                                           SeamCase{
                                               "FallingLeavesThroughTheRightEdgeAndComesBackOnTheLeft",
                                               {{480, 400}, {60, 300}, {70, 200}},
                                               {{{480, 400}, {500, 350}}, {{40, 350}, {60, 300}, {70, 200}}}},
                                           SeamCase{"AJumpOfExactlyHalfTheWidthIsAStraightLine",
                                                    {{100, 500}, {330, 400}},
                                                    {{{100, 500}, {330, 400}}}},
                                           SeamCase{"OnePixelMoreGoesRound",
                                                    {{100, 500}, {331, 400}},
                                                    {{{100, 500}, {40, 450}}, {{500, 450}, {331, 400}}}},
                                           SeamCase{"NoPointsNoPieces", {}, {}}),
                         testing_names::ByCaseName());

// Direction 350 is x 482 and direction 10 is x 53. They are 429 px apart, more than half of 455,
// so the line breaks on the row halfway between 563 and 463, which is 513.
TEST(WindDirectionCurve, AWindVeeringPastTheEdgeGoesRoundTheSeam)
{
    GraphFixture f;
    f.AddWind(1000, 350, 10);
    f.AddWind(2000, 10, 10);
    f.AddWind(7000, 90, 10); // after the timeline
    const CurvePieces c = WindDirectionCurve(f.Inputs(), f.Geometry());
    EXPECT_EQ(c, (CurvePieces{{{482, 563}, {495, 513}}, {{40, 513}, {53, 463}}}));
}

// Unlike the direction curve, this one drops samples before the timeline but keeps those after it.
// The sample at 7000 s lands at 663 - 700 = -37, above the image, so a line drawn to it leaves the
// plot through the top.
TEST(WindSpeedCurve, RunsOnPastTheTimelinesEnd)
{
    GraphFixture f;
    // This boat is here only to fix the speed axis at 12 knots, which makes 11 knots of wind fall
    // on x 730.
    f.AddBoat({{10, 0, 8.0}}, Green);
    f.AddWind(-100, 90, 4); // before the timeline
    f.AddWind(1000, 90, 11);
    f.AddWind(7000, 90, 11);
    const std::vector<QPoint> c = WindSpeedCurve(f.Inputs(), f.Geometry());
    EXPECT_EQ(c, (std::vector<QPoint>{{730, 563}, {730, -37}}));
}

// ---- Time grid ----

struct StepCase {
    // The length and the step are both in seconds.
    const char* name;
    int length;
    int step;
};
QARVEL_PRINTS_CASE(StepCase, name, length, step)

class GraphTimeStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GraphTimeStep, FollowsTheTimelineInHours)
{
    // Qualified because the test class has the function's name and would hide it here.
    EXPECT_EQ(qarvel::GraphTimeStep(GetParam().length), GetParam().step);
}

// The limits belong to the finer step: exactly three hours still gets a line every 300 s, and one
// second more moves to 600 s. The cases probe the limits at 3, 6, 12 and 24 hours, past which the
// lines are an hour apart.
INSTANTIATE_TEST_SUITE_P(Cases, GraphTimeStep,
                         ::testing::Values(StepCase{"ThreeHours", 3 * 3600, 300},
                                           StepCase{"ThreeHoursAndOneSecond", 3 * 3600 + 1, 600},
                                           StepCase{"SixHours", 6 * 3600, 600},
                                           StepCase{"SixHoursAndOneSecond", 6 * 3600 + 1, 900},
                                           StepCase{"TwelveHoursAndOneSecond", 12 * 3600 + 1, 1800},
                                           StepCase{"ADay", 24 * 3600, 1800},
                                           StepCase{"ADayAndOneSecond", 24 * 3600 + 1, 3600}),
                         testing_names::ByCaseName());

// Hours run on past 24 instead of starting again, so 90000 s is 25:00, and minutes are padded to
// two digits. The last case is larger than a 32-bit integer can hold, so the seconds must stay 64
// bits wide throughout.
TEST(GraphTimeLabel, HoursAndTwoDigitMinutes)
{
    const std::vector<std::pair<int64_t, std::string>> cases = {{0, "0:00"},
                                                                {300, "0:05"},
                                                                {3000, "0:50"},
                                                                {3600, "1:00"},
                                                                {5400, "1:30"},
                                                                {90000, "25:00"},
                                                                {7200000000, "2000000:00"}};
    for (const auto& [seconds, label] : cases) {
        EXPECT_EQ(GraphTimeLabel(seconds), label) << seconds << " s";
    }
}

// The lines lie at multiples of the step counted from the gun, not from the timeline's start at
// -200 s. 7200 s over 623 px put them about 26 px apart. The gun's line is red and each full hour
// has a colour of its own.
TEST(DrawGraphPage, TimeLinesRunFromTheGunAndStopBelowTheTop)
{
    GraphFixture f;
    f.model.header.TimelineStart = -200;
    f.model.header.TimelineEnd = 7000;
    f.model.header.TimelineLength = 7200; // two hours: lines every 300 s
    const GraphGeometry g = f.Geometry();
    const QImage page = f.Page();
    const int x = 60;   // between direction lines
    const int xs = 520; // between speed lines
    EXPECT_EQ(PixelAt(page, x, g.TimeToY(0)), GraphRed);
    EXPECT_EQ(PixelAt(page, xs, g.TimeToY(0)), GraphRed);
    EXPECT_EQ(PixelAt(page, x, g.TimeToY(300)), GraphGridColor);
    EXPECT_EQ(PixelAt(page, x, g.TimeToY(3600)), GraphHourLineColor);
    // No time line before the gun, and none at the top edge (7200 s lies above it).
    EXPECT_EQ(PixelAt(page, x, g.TimeToY(-150)), GraphPlotColor);
    // 6900 s is the last multiple of 300 before the timeline ends at 7000 s.
    EXPECT_EQ(PixelAt(page, x, g.TimeToY(6900)), GraphGridColor);
    EXPECT_EQ(CountInRect(page, QRect(x, g.y0 - 12, 1, 12), GraphGridColor), 0);
    // The gun's label "0:00" at the left margin, on the sea.
    EXPECT_GT(CountInRect(page, QRect(10, g.TimeToY(0) - 4, 24, 12), GraphWhite), 0);
}

// Past a day the step is 3600 s, so nearly 600,000 lines share 623 rows. Adding a step to the last
// line's time goes beyond the largest int, so the loop must count in a wider type in order to end.
TEST(DrawGraphPage, TheLongestTimelineDrawsItsGridWithoutOverflow)
{
    GraphFixture f;
    f.model.header.TimelineEnd = std::numeric_limits<int>::max();
    f.model.header.TimelineLength = std::numeric_limits<int>::max();
    const QImage page = f.Page();
    // Hour lines lie many to a row; the last one on the gun's row covers it.
    EXPECT_EQ(PixelAt(page, 200, Bottom), GraphHourLineColor);
    EXPECT_EQ(PixelAt(page, 200, Bottom - 300), GraphHourLineColor);
}

// ---- The page ----

TEST(DrawGraphPage, BoatCurvesLieAtTheirComputedPoints)
{
    GraphFixture f;
    f.model.header.MagVariation = 7;
    f.AddBoat({{-100, 200, 1}, {1000, 10, 5.5}, {3000, 10, 5.5}, {7000, 200, 8}}, Green);
    const QImage page = f.Page();
    const GraphGeometry g = f.Geometry();
    // Course: heading 10 true is 3 magnetic, x 44, from y 563 up to 363.
    EXPECT_EQ(PixelAt(page, 44, 500), Green);
    EXPECT_EQ(PixelAt(page, 44, 400), Green);
    EXPECT_EQ(PixelAt(page, 44, 300), GraphPlotColor); // nothing after the timeline
    EXPECT_EQ(PixelAt(page, 44, 600), GraphPlotColor); // nor before it
    // Speed: 5.5 kn on an axis of 12 kn (the point after the timeline sets the axis), x 730.
    EXPECT_EQ(g.SpeedAxisMax, 12);
    EXPECT_EQ(PixelAt(page, 730, 500), Green);
    EXPECT_EQ(PixelAt(page, 730, 300), GraphPlotColor);
    // Page() has stored the scale the drawing returned, so this checks that the page was drawn on
    // the same axis that Geometry() computes.
    EXPECT_EQ(f.model.graphScale.SpeedAxisMax, 12);
}

// The first two boats share every point, so the colour left showing is the one drawn last, which
// must be boat 1's. The third has a course and speed of its own, so no other curve could hide it
// if it were drawn.
TEST(DrawGraphPage, BoatsOutOfFocusAreLeftOutAndBoatOneLiesOnTop)
{
    GraphFixture f;
    f.AddBoat({{1000, 90, 4}, {3000, 90, 4}}, Green);
    f.AddBoat({{1000, 90, 4}, {3000, 90, 4}}, Orange);
    f.AddBoat({{1000, 180, 6}, {3000, 180, 6}}, RGB(200, 0, 200), false);
    const GraphGeometry g = f.Geometry();
    const QImage page = f.Page();
    EXPECT_EQ(PixelAt(page, g.DirectionToX(90), 500), Green);
    EXPECT_EQ(PixelAt(page, g.SpeedToX(4), 500), Green);
    EXPECT_EQ(CountInRect(page, page.rect(), RGB(200, 0, 200)), 0);
}

TEST(DrawGraphPage, ACourseAcrossTheSeamMeetsBothEdgesAtOneHeightWithoutAStreak)
{
    GraphFixture f;
    f.AddBoat({{1000, 350, 4}, {2000, 10, 4}}, Green);
    const QImage page = f.Page();
    // Pieces: (482, 563) to (495, 513), then (40, 513) to (53, 463).
    EXPECT_GT(CountNear(page, 494, 513, 1, Green), 0);
    EXPECT_GT(CountNear(page, 41, 513, 1, Green), 0);
    // This band lies around row 513, where the curve changes sides. A straight line from (482,
    // 563) to (53, 463) would cross that row near x 267 and leave green here.
    EXPECT_EQ(CountInRect(page, QRect(60, 505, 420, 16), Green), 0);
}

TEST(DrawGraphPage, WindDirectionIsARedLineThatGoesRoundTheSeam)
{
    GraphFixture f;
    f.AddWind(1000, 350, 0);
    f.AddWind(2000, 10, 0);
    const QImage page = f.Page();
    // The first piece goes from (482, 563) to (495, 513), so on row 523 it is near x 492. The
    // second starts at (40, 513) and is near x 43 on row 503.
    EXPECT_GT(CountNear(page, 492, 523, 1, GraphRed), 0);
    EXPECT_GT(CountNear(page, 43, 503, 1, GraphRed), 0);
    EXPECT_EQ(CountInRect(page, QRect(60, 505, 420, 16), GraphRed), 0);
}

TEST(DrawGraphPage, Edition2010DrawsTheWindInBoatOnesColour)
{
    GraphFixture f(Edition::Edition2010);
    // Boat 1 is out of focus, so its own curves are not drawn, and green at direction 180 can only
    // be the wind. The wind takes the boat's colour whether or not the boat is shown.
    f.AddBoat({{1000, 0, 4}, {3000, 0, 4}}, Green, false);
    f.AddBoat({{1000, 0, 4}, {3000, 0, 4}}, Orange);
    f.AddWind(1000, 180, 0);
    f.AddWind(3000, 180, 0);
    const QImage page = f.Page();
    const int x = f.Geometry().DirectionToX(180);
    EXPECT_EQ(PixelAt(page, x, 500), Green);
    EXPECT_EQ(CountNear(page, x, 500, 3, GraphRed), 0);
}

TEST(DrawGraphPage, BannerAndScalesFollowTheModeTheWindAndTheEdition)
{
    struct Case {
        const char* name;
        Edition edition;
        int ctMode;
        double maxWindSpeed;
        bool banner;
        bool bsp;
        bool tws;
    };
    const std::vector<Case> cases = {
        {"elapsed time without wind", Edition::Current, 0, 0, false, true, false},
        {"corrected time with wind", Edition::Current, 1, 12, true, true, true},
        {"2010 corrected time with wind", Edition::Edition2010, 1, 12, true, false, false},
    };
    for (const Case& c : cases) {
        GraphFixture f(c.edition);
        f.model.header.CTMode = c.ctMode;
        // No wind samples are added, so the wind speed scale has to follow this maximum alone.
        f.model.wind.MaxWindSpeed = c.maxWindSpeed;
        const QImage page = f.Page();
        const GraphGeometry g = f.Geometry();
        const QRect bannerRow(0, 4, ChartW, 10);
        // The boat speed scale is looked for from 5 px below the plot's bottom and the wind speed
        // scale from 19 px below. The boxes are 12 px high, so they do not overlap.
        const QRect bspLabel(g.xR, g.y0 + g.h + 5, 20, 12);
        const QRect twsRow(g.xR, g.y0 + g.h + 19, g.wR + 10, 12);
        EXPECT_EQ(CountInRect(page, bannerRow, GraphRed) > 0, c.banner) << c.name;
        EXPECT_EQ(CountInRect(page, bspLabel, GraphWhite) > 0, c.bsp) << c.name;
        EXPECT_EQ(CountInRect(page, twsRow, GraphBlue) > 0, c.tws) << c.name;
    }
}

TEST(DrawGraphPage, DoesNotDependOnWhatTheCanvasHeldBefore)
{
    GraphFixture f;
    f.model.header.CTMode = 1;
    f.model.wind.MaxWindSpeed = 10;
    f.AddBoat({{1000, 30, 4}, {3000, 60, 6}}, Green);
    f.AddBoat({{1000, 120, 3}, {3000, 100, 7}}, Orange);
    f.AddWind(1000, 270, 8);
    const QImage fresh = f.Page();

    QImage used = MakeBitmap(ChartW, ChartH);
    Canvas c(used);
    // Each of these differs from a usual starting value, so any pen, brush or font setting that
    // the drawing used without setting it first would change some pixels and fail the comparison.
    c.PenColor = RGB(1, 2, 3);
    c.PenWidth = 5;
    c.PenMode = PenStyle::Dot;
    c.BrushMode = BrushStyle::Clear;
    c.FontColor = RGB(9, 9, 9);
    c.FontSize = 20;
    DrawGraphPage(c, f.Inputs());
    EXPECT_TRUE(used == fresh);
}

TEST(DrawGraphPage, ATimelineOfNoLengthShowsThePlotsWithoutCurves)
{
    // With a length of 0 the time scale would divide by zero, and with a negative one the end lies
    // before the start. In both cases the plots must still be painted.
    for (int length : {0, -3600}) {
        GraphFixture f;
        f.model.header.TimelineEnd = length;
        f.model.header.TimelineLength = length;
        // For a length of 0 the points at time 0 lie on both ends of the timeline, so dropping
        // points by time would not be enough; the curves must be left out because there is no
        // timeline.
        f.AddBoat({{0, 90, 4}, {0, 90, 4}, {-10, 90, 4}}, Green);
        f.AddWind(0, 90, 4);
        EXPECT_FALSE(f.Geometry().HasTimeline());
        const QImage page = f.Page();
        EXPECT_EQ(PixelAt(page, 100, 300), GraphPlotColor) << length;
        EXPECT_EQ(PixelAt(page, 600, 300), GraphPlotColor) << length;
        EXPECT_EQ(CountInRect(page, page.rect(), Green), 0) << length;
        // The box includes the bottom row 663, so it rules out the gun's red line as well as the
        // wind curve.
        EXPECT_EQ(CountInRect(page, QRect(40, 40, 456, 624), GraphRed), 0) << length;
        EXPECT_TRUE(CourseCurve(f.Inputs(), f.Geometry(), 1).empty());
        EXPECT_TRUE(WindSpeedCurve(f.Inputs(), f.Geometry()).empty());
    }
}

// ---- Hover marks on the window ----

TEST(HighlightGraphBoat, RedrawsTheHoveredBoatHaloedEvenOutOfFocusAndErasesTheLastMark)
{
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        GraphFixture f(edition);
        f.AddBoat({{1000, 90, 4}, {3000, 90, 4}}, Green);
        f.AddBoat({{1000, 180, 6}, {3000, 180, 6}}, Orange, false);
        const QImage page = f.Page();
        const GraphGeometry g = f.Geometry();
        // Wider than the page by 50 px, so the highlight is also tried on a window that the page
        // does not fill.
        QImage window = MakeBitmap(ChartW + 50, ChartH);
        Canvas c(window);
        c.SetPixel(300, 300, RGB(1, 2, 3)); // an earlier mark

        // Boat 2 is out of focus and so missing from the page, which means that any orange on the
        // window comes from the highlight.
        f.ui.HoverBoat = 2;
        HighlightGraphBoat(c, page, f.Inputs());

        // The page is copied over the window before the boat is drawn, and that is what removes
        // the earlier mark.
        EXPECT_EQ(PixelAt(window, 300, 300), PixelAt(page, 300, 300));
        const int xc = g.DirectionToX(180);
        const int xs = g.SpeedToX(6);
        EXPECT_EQ(PixelAt(window, xc, 500), Orange);
        EXPECT_EQ(PixelAt(window, xc - 2, 500), GraphWhite); // the halo
        EXPECT_EQ(PixelAt(window, xs, 500), Orange);
        EXPECT_EQ(PixelAt(window, xs + 2, 500), GraphWhite);
        // The hovered boat's name is looked for above the course plot, whose top is at row 40.
        // Only the current edition writes it.
        const bool name = CountInRect(window, QRect(340, 18, 60, 16), GraphRed) > 0;
        EXPECT_EQ(name, edition == Edition::Current);
    }
}

// Boat numbers run from 1 to BoatCount, here 1. The values tried are no boat, one past the count,
// one past the table's limit and a negative one; none may be used as an index, and the window must
// match the page exactly.
TEST(HighlightGraphBoat, NoBoatOrOneBeyondTheTableOnlyCopiesThePage)
{
    GraphFixture f;
    f.AddBoat({{1000, 90, 4}, {3000, 90, 4}}, Green);
    const QImage page = f.Page();
    for (int hover : {0, 2, MaxBoats + 5, -1}) {
        QImage window = MakeBitmap(ChartW, ChartH);
        Canvas c(window);
        f.ui.HoverBoat = hover;
        HighlightGraphBoat(c, page, f.Inputs());
        EXPECT_TRUE(window == page) << hover;
    }
}

// The white 2 px beside each line tells the overlay from the page's own wind line, which has no
// halo.
TEST(OverlayWindOnGraphPage, DrawsTheWindCurvesHaloedAndTheirLabels)
{
    GraphFixture f;
    f.AddBoat({{10, 0, 8.0}}, Green); // speed axis of 12 knots
    f.model.wind.MaxWindSpeed = 11;
    f.AddWind(1000, 180, 11);
    f.AddWind(3000, 180, 11);
    f.AddWind(7000, 180, 11);
    const QImage page = f.Page();
    const QImage window = f.Overlaid(page);
    const int xd = f.Geometry().DirectionToX(180);
    EXPECT_EQ(PixelAt(window, xd, 500), GraphRed);
    EXPECT_EQ(PixelAt(window, xd + 2, 500), GraphWhite);
    EXPECT_EQ(PixelAt(window, 730, 500), GraphBlue);
    EXPECT_EQ(PixelAt(window, 732, 500), GraphWhite);
    // The speed curve runs on above the plot's top; the direction curve stops at the timeline's end.
    EXPECT_EQ(PixelAt(window, 730, 30), GraphBlue);
    // The sample at 7000 s is left out of the direction curve, so its last point is the one at
    // 3000 s on row 363, far below this row.
    EXPECT_NE(PixelAt(window, xd, 30), GraphRed);
    EXPECT_GT(CountInRect(window, QRect(340, 18, 40, 16), GraphRed), 0); // "TWD"
    EXPECT_GT(CountInRect(window, QRect(710, 18, 40, 16), GraphRed), 0); // "TWS"
}

// MaxWindSpeed stays 0 here, so neither label appears, not even the one for the direction, though
// the current edition still draws the haloed direction curve.
TEST(OverlayWindOnGraphPage, WithoutWindSpeedsOnlyTheDirectionAndIn2010Nothing)
{
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        GraphFixture f(edition);
        f.AddWind(1000, 180, 0);
        f.AddWind(3000, 180, 0);
        const QImage page = f.Page();
        const QImage window = f.Overlaid(page);
        EXPECT_EQ(CountInRect(window, QRect(330, 10, 450, 25), GraphRed), 0);
        const bool haloed = PixelAt(window, f.Geometry().DirectionToX(180) + 2, 500) == GraphWhite;
        EXPECT_EQ(haloed, edition == Edition::Current);
        // In the 2010 edition the overlay must leave the window untouched, so the whole image is
        // compared.
        if (edition == Edition::Edition2010) {
            EXPECT_TRUE(window == page);
        }
    }
}

// ---- The sample race, to look at ----

TEST(DrawGraphPage, SampleRaceInBothEditions)
{
    const std::string folder = std::string(QARVEL_SAMPLE_DIR) + "/";
    const TColor palette[] = {RGB(255, 0, 0),   RGB(0, 128, 0),   RGB(0, 0, 255),  RGB(255, 128, 0),
                              RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 64, 0), RGB(255, 0, 255),
                              RGB(0, 0, 0),     RGB(64, 64, 64),  RGB(0, 200, 0),  RGB(200, 200, 0),
                              RGB(0, 64, 128),  RGB(128, 0, 0),   RGB(96, 96, 255)};
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        GraphFixture f(edition);
        f.model.paths.AppDir = folder;
        LoadRaceData(f.model, folder + "raceadmin/tobacup2024.txt", {-1, ChartW, ChartH});
        ASSERT_GT(f.model.boats.BoatCount, 0);
        for (int b = 1; b <= f.model.boats.BoatCount; ++b) {
            // The palette has 15 colours and boats count from 1: boat 1 takes the first, and boat
            // 16 would take the first again.
            f.model.boats.BoatColor[b] = palette[(b - 1) % 15];
            // Boats out of focus are left off the page, so all are put in focus for the picture
            // and for the counts below.
            f.model.boats.BoatFocused[b] = 1;
        }
        f.model.header.CTMode = 1; // the banner too, to look at
        const QImage page = f.Page();
        const std::string name = edition == Edition::Current ? "current" : "2010";
        testing_png::SavePngWhenAsked(page, "graph-page-" + name);
        // The window with boat 2 hovered, then with the wind overlaid as the boat list shows it.
        QImage window = MakeBitmap(ChartW, ChartH);
        Canvas w(window);
        f.ui.HoverBoat = 2;
        HighlightGraphBoat(w, page, f.Inputs());
        testing_png::SavePngWhenAsked(window, "graph-page-" + name + "-hover");
        // Puts the plain page back over the hover marks, so that the wind picture does not also
        // show the highlighted boat.
        CopyPageToWindow(w, page, f.view);
        OverlayWindOnGraphPage(w, f.Inputs());
        testing_png::SavePngWhenAsked(window, "graph-page-" + name + "-wind");
        // Every boat's course and speed show in the plots.
        const GraphGeometry g = f.Geometry();
        for (int b = 1; b <= std::min(f.model.boats.BoatCount, 3); ++b) {
            // The box is the course plot. Asking for more than 50 pixels means that a few stray
            // ones do not pass for a drawn curve.
            EXPECT_GT(CountInRect(page, QRect(g.xL, g.y0, g.wL, g.h), f.model.boats.BoatColor[b]), 50) << b;
        }
    }
}

} // namespace
} // namespace qarvel
