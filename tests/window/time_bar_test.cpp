// The time bar: its scales, its picture, and what its mouse handlers change.

#include "../case_names.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "racedata/track_tables.h"
#include "tests/case_print.h"
#include "window/chart/frame_state.h"
#include "window/chart/replay_step.h"
#include "window/logo_panel.h"
#include "window/panels/boat_dots.h"
#include "window/panels/finish_panels.h"
#include "window/panels/time_bar_panel.h"
#include "window/state/replay_clock_rules.h"
#include "window/tips_box.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace qarvel {
namespace {

// Positions are in minutes of arc. The default 2100, 8340 is the same point the hover fixture uses
// as the race centre, so tests that don't care where a boat is can give just a time and a heading.
struct TrackPoint {
    double time;
    double heading;
    double lat = 2100;
    double lon = 8340;
};

// A race whose timeline runs from start to end, with the given boats' tracks (boat 1 first).
RaceModel MakeRace(double start, double end, const std::vector<std::vector<TrackPoint>>& tracks = {})
{
    // Time 0 on the timeline is the gun at 2009/06/21 10:00:00, so 2500 s reads 10:41:40. The
    // length is cut to whole seconds: -190 to 3810.6 gives 4000, which keeps the step at 10 s a
    // row on 400 rows even though the end has a fraction.
    RaceModel m;
    m.header.TimelineStart = start;
    m.header.TimelineEnd = end;
    m.header.TimelineLength = static_cast<int>(end - start);
    m.header.RaceStartLocal = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    m.boats.BoatCount = static_cast<int>(tracks.size());
    AllocateTrackTables(m.tracks, m.boats.BoatCount);
    for (int b = 1; b <= m.boats.BoatCount; ++b) {
        const auto& points = tracks[b - 1];
        const int n = static_cast<int>(points.size());
        // The track tables count points from 1 while the vectors count from 0. Writing goes up to
        // index n, so the capacity is n + 1, one more than the number of points.
        SetTrackCapacity(m.tracks, b, n + 1);
        for (int i = 1; i <= n; ++i) {
            m.tracks.TrackTime[b][i] = points[i - 1].time;
            m.tracks.TrackHeading[b][i] = points[i - 1].heading;
            m.tracks.TrackLat[b][i] = points[i - 1].lat;
            m.tracks.TrackLon[b][i] = points[i - 1].lon;
        }
        m.tracks.TrackPointCount[b] = n;
        // Boats start out focused; a test that needs an unfocused one must clear the flag after
        // this call.
        m.boats.BoatFocused[b] = 1;
    }
    return m;
}

// Members are initialised in the order they are declared, so the images must stay above the
// canvases made on them, and those above the bundle passed to DrawTimeBar. The images start null;
// the drawing gives them their sizes, which the band test checks before it reads pixels.
struct Pictures {
    QImage bar, pointer, back;
    Canvas barCanvas{bar}, pointerCanvas{pointer}, backCanvas{back};
    TimeBarCanvases canvases{barCanvas, pointerCanvas, backCanvas};
};

// Turns the pixel into a TColor, so that it compares directly with the colour constants and with
// RGB(...).
TColor Pixel(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// Names a parameterized case by its name field.
struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return info.param.name;
    }
};

// Pins the regional format from the fixture's construction to its destruction. Without it the
// expected clock texts, such as "2009/06/21 10:41:40", would depend on the settings of the machine
// running the tests.
class RegionalFormatFixed : public ::testing::Test {
protected:
    ScopedRegionalFormat format_{RegionalFormat::Japanese()};
};

// ---------------------------------------------------------------------------------------------
// Scales

TEST(TimeBarScale, RowsAndTimesOfATimelineOfFourThousandSecondsOnFourHundredRows)
{
    // -190 .. 3810 s on a bar 400 rows high: the mouse reads 10 s a row.
    const TimeBarScale s(MakeRace(-190, 3810).header, 400);
    ASSERT_TRUE(s.Usable());
    EXPECT_EQ(s.TimeAtBarY(0), 3810);
    EXPECT_EQ(s.TimeAtBarY(200), 1810);
    // Row 400 is one past the last row of a bar 400 high, yet it reads as the exact start: 3810 -
    // 400 * 10 = -190.
    EXPECT_EQ(s.TimeAtBarY(400), -190);
    EXPECT_EQ(s.TimeAtBarY(3), 3780);
    // Drawing spreads the timeline over the rows 0..399.
    EXPECT_EQ(s.BarYOfTime(3810), 0);
    // The mouse scale divides by the height, the drawing scale by the height less one, so that the
    // start of the timeline still falls on a row that exists, 399.
    EXPECT_EQ(s.BarYOfTime(-190), 399);
    EXPECT_EQ(s.BarYOfTime(0), 380); // 3810 * 399 / 4000 = 380.05
    // The column counts from the bar's top at row 29; its rows read from row 30.
    EXPECT_EQ(s.ColumnYOfTime(3810), 29);
    // The column scale uses the full 400 rows: 29 + 4000 / 10 = 429.
    EXPECT_EQ(s.ColumnYOfTime(-190), 429);
    EXPECT_EQ(s.TimeAtColumnY(30), 3810);
    EXPECT_EQ(s.TimeAtColumnY(430), -190);
    // Rows above the bar are read on without clamping: 30 rows above row 30 at 10 s each gives
    // 3810 + 300.
    EXPECT_EQ(s.TimeAtColumnY(0), 4110);
}

// The height is chosen so that nothing divides evenly: 5190 s on 617 rows is about 8.41 s a row.
// Reading and drawing use slightly different scales and round on the way, so a row may come back
// shifted by one but no further.
TEST(TimeBarScale, EveryRowReadsBackToItselfWithinARow)
{
    const TimeBarScale s(MakeRace(-190, 5000).header, 617);
    for (int y = 0; y < 617; ++y) {
        const int back = s.BarYOfTime(s.TimeAtBarY(y));
        EXPECT_LE(std::abs(back - y), 1) << "row " << y;
        const int column = s.ColumnYOfTime(s.TimeAtColumnY(y + TimeBarTop + 1));
        EXPECT_LE(std::abs(column - (y + TimeBarTop + 1)), 1) << "column row " << y;
    }
}

// The field y is a row of the bar on the mouse scale, and expected is the replay time in seconds
// that a click there gives.
struct ClickCase {
    const char* name;
    double end;
    int y;
    double expected;
};
QARVEL_PRINTS_CASE(ClickCase, name, end, y, expected)

class ClickTime : public ::testing::TestWithParam<ClickCase> {};
// The two ends are handled differently. A time past the end becomes the end less 100 s: row -5
// reads 3860, which gives 3710. A time before the start becomes the start itself: row 450 reads
// -690, which gives -190.
TEST_P(ClickTime, ClampsIntoTheTimeline)
{
    const ClickCase& c = GetParam();
    const TimeBarScale s(MakeRace(-190, c.end).header, 400);
    EXPECT_EQ(s.ClickTimeAtBarY(c.y), c.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, ClickTime,
    ::testing::Values(ClickCase{"MiddleRow", 3810, 200, 1810}, ClickCase{"TopRow", 3810, 0, 3810},
                      // The end lies half a second past a whole second: the top row rounds past it.
                      ClickCase{"TopRowRoundingPastTheEnd", 3810.6, 0, 3710.6},
                      // A release above the bar (the mouse was grabbed by the press).
                      ClickCase{"AboveTheBar", 3810, -5, 3710}, ClickCase{"BottomRow", 3810, 400, -190},
                      ClickCase{"BelowTheBar", 3810, 450, -190}),
    CaseName{});

// A scale is unusable when the bar has no positive height or the timeline no positive length. Both
// kinds go through the same test, because drawing and mouse handling must cope with each.
struct UnusableCase {
    const char* name;
    double start;
    double end;
    int barHeight;
};
QARVEL_PRINTS_CASE(UnusableCase, name, start, end, barHeight)

class UnusableBar : public ::testing::TestWithParam<UnusableCase> {};
// Runs drawing, press, release and hover over one unusable scale. Beforehand the state is given
// values that differ from their defaults, so that a handler which acted after all would leave a
// mark.
TEST_P(UnusableBar, DrawsNoBandAndIgnoresTheMouse)
{
    const UnusableCase& c = GetParam();
    // Boat 1 has track points that turn from upwind to downwind, so a missing band comes from the
    // scale and not from an empty track.
    RaceModel m = MakeRace(c.start, c.end, {{{-100, 0}, {50, 0}, {100, 180}}});
    TFinishAnnouncements announced;
    announced.FinishShown[1] = 1;
    const TimeBarScale s(m.header, c.barHeight);
    EXPECT_FALSE(s.Usable());

    Pictures p;
    TReplayClock clock;
    // The bar's height is the column's less the margin of 60 rows, so the column is sized
    // backwards from the wanted bar. Even a bar of -20 leaves a column 40 rows high, with room for
    // the start area.
    const QSize column(50, c.barHeight + TimeBarHeightMargin);
    DrawTimeBar(p.canvases, column, m, clock);
    if (c.barHeight > 0) {
        // The empty bar: ground and outline, no band, no start line.
        for (int y = 1; y < c.barHeight - 1; ++y) {
            EXPECT_EQ(Pixel(p.bar, 15, y), TimeBarGround) << "row " << y;
        }
    } else {
        // With no rows to draw, the bar's image may be left null or given height 0; both count as
        // no bar.
        EXPECT_TRUE(p.bar.isNull() || p.bar.height() == 0);
    }
    // The "START" area still stands at the column's foot.
    EXPECT_EQ(Pixel(p.back, 6, column.height() - 7), RGB(255, 0, 0));

    TUiState ui;
    ui.PageMode = TrackPage;
    clock.ReplayTime = 12;
    // A row of 0 or more stands for a drag under way, so the handlers are entered with a drag
    // pending as well as a known replay time.
    clock.SpanDragY = 4;
    TBoatFrame frame;
    TExportState exports;
    TSettings settings;
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        const TimeBarPressResult press = PressTimeBar(2, button, s, ui, m, clock, announced, frame, exports);
        EXPECT_FALSE(press.Jumped);
        EXPECT_EQ(press.Redraw, TimeBarRedraw::None);
        EXPECT_FALSE(ReleaseTimeBar(2, button, s, ui, m, clock).SpanChanged);
    }
    // The hover must report itself as not handled and leave the hover flag at 0, even though the
    // page and the row would otherwise suit it.
    EXPECT_FALSE(HoverTimeBar(2, s, 700, true, m, TChartView{}, clock, settings, ui).Handled);
    EXPECT_EQ(ui.TimeBarHover, 0);
    EXPECT_EQ(clock.ReplayTime, 12);
    EXPECT_EQ(announced.FinishShown[1], 1);
}
INSTANTIATE_TEST_SUITE_P(Table, UnusableBar,
                         ::testing::Values(UnusableCase{"BarOfNoHeight", -190, 3810, 0},
                                           UnusableCase{"BarOfNegativeHeight", -190, 3810, -20},
                                           UnusableCase{"TimelineOfNoLength", 100, 100, 400},
                                           UnusableCase{"TimelineRunningBackward", 100, -190, 400}),
                         CaseName{});

// ---------------------------------------------------------------------------------------------
// Picture

TEST(DrawTimeBar, BandFollowsBoatOneUpwindThenDownwindAboveTheStartLine)
{
    // Upwind from 0 s, downwind from 2000 s; the wind from 30 degrees true. 10 s a row on the
    // mouse scale, 399/4000 rows a second on the drawing scale.
    std::vector<TrackPoint> boat1;
    // The points at -300 and -200 s lie before the timeline's start at -190, so the first one
    // inside it is that of -100 s, where the band begins.
    for (double t = -300; t <= 3000; t += 100) {
        // Against the wind from 30 degrees, heading 40 is 10 degrees off and counts as upwind,
        // while 200 is 170 off and counts as downwind.
        boat1.push_back({t, t < 2000 ? 40.0 : 200.0});
    }
    // Boat 2 heads downwind throughout. If the band followed it instead of boat 1, the upwind
    // check at 1000 s would fail.
    RaceModel m = MakeRace(-190, 3810, {boat1, {{0, 200}, {3000, 200}}});
    m.wind.MeanWindDirTrue = 30;
    Pictures p;
    DrawTimeBar(p.canvases, QSize(50, 460), m, TReplayClock{});
    const TimeBarScale s(m.header, 400);

    // The picture sizes follow from the column of 50 by 460: the bar is 30 wide and 60 rows lower
    // than the column, the pointer is a strip of 48 by 3, and the background fills the column.
    ASSERT_EQ(p.bar.size(), QSize(30, 400));
    ASSERT_EQ(p.pointer.size(), QSize(48, 3));
    ASSERT_EQ(p.back.size(), QSize(50, 460));
    auto rowOf = [&s](double t) { return s.BarYOfTime(t); };
    EXPECT_EQ(Pixel(p.bar, 15, rowOf(1000)), UpwindColor);
    EXPECT_EQ(Pixel(p.bar, 15, rowOf(2500)), DownwindColor);
    // Above the last point the band keeps the last point's colour.
    EXPECT_EQ(Pixel(p.bar, 15, rowOf(3500)), DownwindColor);
    // Below the first point inside the timeline (-100 s) the ground shows.
    EXPECT_EQ(Pixel(p.bar, 15, rowOf(-150)), TimeBarGround);
    // The band runs from column 1 to 27; the outline is black.
    EXPECT_EQ(Pixel(p.bar, 27, rowOf(1000)), UpwindColor);
    EXPECT_EQ(Pixel(p.bar, 28, rowOf(1000)), TimeBarGround);
    EXPECT_EQ(Pixel(p.bar, 0, rowOf(1000)), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(p.bar, 29, 200), RGB(0, 0, 0));
    // The start line: the rows just above and at time 0, across the bar.
    const int y0 = rowOf(0);
    // Time 0 falls on row 380, so the line covers rows 379 and 380. It is sampled at both edges
    // too, because it is drawn over the outline as well as the band.
    for (int x : {0, 15, 29}) {
        EXPECT_EQ(Pixel(p.bar, x, y0 - 1), StartLineColor);
        EXPECT_EQ(Pixel(p.bar, x, y0), StartLineColor);
    }
    EXPECT_NE(Pixel(p.bar, 15, y0 + 1), StartLineColor);
    EXPECT_EQ(Pixel(p.pointer, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(p.pointer, 47, 2), RGB(255, 0, 0));
}

// The count stored with a track can be larger than the tables behind it. Both readers of the
// track, the band and the hover dots, must then stop at the last point held.
TEST(DrawTimeBar, APointCountPastWhatTheTablesHoldReadsOnlyTheHeldPoints)
{
    RaceModel m = MakeRace(-190, 3810, {{{0, 0}, {1000, 180}}});
    // MakeRace sized the tables for two points; the count now claims 5000.
    m.tracks.TrackPointCount[1] = 5000;
    Pictures p;
    DrawTimeBar(p.canvases, QSize(50, 460), m, TReplayClock{});
    const TimeBarScale s(m.header, 400);
    // Between two points the band has the colour of the earlier one: 500 s still shows the upwind
    // heading of the point at 0 s, and 2000 s the downwind heading of the point at 1000 s.
    EXPECT_EQ(Pixel(p.bar, 15, s.BarYOfTime(500)), UpwindColor);
    EXPECT_EQ(Pixel(p.bar, 15, s.BarYOfTime(2000)), DownwindColor);
    TUiState ui;
    TSettings settings;
    const TimeBarHoverResult r = HoverTimeBar(100, s, 709, true, m, TChartView{}, TReplayClock{}, settings, ui);
    EXPECT_EQ(r.Dots[1].change, SmallMapDotPreview::Change::Keep); // 2810 s: past point 2
}

// The wind is in whole degrees and the heading may have a fraction, which is what makes the
// rounding case possible.
struct BandCase {
    const char* name;
    int windTrue;
    double heading;
    TColor expected;
};
QARVEL_PRINTS_CASE(BandCase, name, windTrue, heading, expected)

class BandColour : public ::testing::TestWithParam<BandCase> {};
// The band is upwind when the heading is less than 90 degrees from the wind, measured the short
// way round the compass. Wind 350 and heading 10 are 20 apart, not 340. Exactly 90 is downwind.
// Heading 10.4 against wind 100 is 89.6 off, but it is rounded to 10 first and so counts as 90. A
// wind of 380 is taken as 20.
TEST_P(BandColour, ByTheHeadingAgainstTheTrueMeanWind)
{
    const BandCase& c = GetParam();
    // Both points have the same heading, so the band is in one colour from the row of -100 s to
    // the top.
    RaceModel m = MakeRace(-190, 3810, {{{-100, c.heading}, {1000, c.heading}}});
    m.wind.MeanWindDirTrue = c.windTrue;
    Pictures p;
    DrawTimeBar(p.canvases, QSize(50, 460), m, TReplayClock{});
    // Every row above the first point is in that point's colour, up to the top.
    const TimeBarScale s(m.header, 400);
    for (int y = 1; y < s.BarYOfTime(-100); ++y) {
        // One row on either side of time 0 is skipped, because the start line covers the band
        // there.
        if (std::abs(y - s.BarYOfTime(0)) <= 1) {
            continue; // the start line
        }
        ASSERT_EQ(Pixel(p.bar, 10, y), c.expected) << "row " << y;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, BandColour,
                         ::testing::Values(BandCase{"HeadToWind", 0, 0, UpwindColor},
                                           BandCase{"EightyNineOff", 100, 11, UpwindColor},
                                           BandCase{"NinetyOff", 100, 10, DownwindColor},
                                           BandCase{"RunningDownwind", 100, 280, DownwindColor},
                                           BandCase{"UpwindAcrossNorth", 350, 10, UpwindColor},
                                           BandCase{"UpwindAcrossNorthTheOtherWay", 10, 350, UpwindColor},
                                           // The heading is rounded before it is compared.
                                           BandCase{"HeadingRoundsToNinetyOff", 100, 10.4, DownwindColor},
                                           BandCase{"TrueWindAboveAFullTurn", 380, 30, UpwindColor}),
                         CaseName{});

// The background's red and green follow the daylight level while blue stays at 192. The fade is
// centred on sunset, 40 minutes to each side, so the level falls by 1.25 a minute: 20 minutes
// after sunset it is 50 - 25 = 25, and 25 * 2.55 = 63.75 is drawn as 64.
TEST(DrawTimeBar, DayAndNightRowsOfARaceThatCrossesSunset)
{
    // Gun at 17:00, sunset at 18:00, the timeline -190 .. 7200 s on 739 rows: 10 s a row, row y
    // showing 7200 - (y - 30) * 10 s.
    RaceModel m = MakeRace(-190, 7200);
    TReplayClock clock;
    clock.StartTimeOfDay = 17 * 3600;
    clock.Sunrise = 5 * 3600;
    clock.Sunset = 18 * 3600;
    Pictures p;
    // The column is 60 rows higher than the bar, which gives the 739 bar rows that make the step
    // exactly 10 s.
    DrawTimeBar(p.canvases, QSize(50, 739 + 60), m, clock);
    struct Row {
        int y;
        TColor colour;
    };
    for (const Row& r : {
             Row{790, RGB(255, 255, 192)}, // 16:53:20, day
             Row{750, RGB(255, 255, 192)}, // 17:00, day
             Row{630, RGB(255, 255, 192)}, // 17:20, still day: the fade begins 40 min before sunset
             Row{390, RGB(127, 127, 192)}, // 18:00, half light (50 x 2.55 falls just under 127.5)
             Row{270, RGB(64, 64, 192)},   // 18:20, a quarter (63.75)
             Row{150, RGB(0, 0, 192)},     // 18:40, night
             Row{0, RGB(0, 0, 192)},       // 19:05, night up to the top
         }) {
        // Columns 2 and 48 lie outside both the bar and the red start area, which spans columns 5
        // to 44, so the background shows there on each of the sampled rows.
        EXPECT_EQ(Pixel(p.back, 2, r.y), r.colour) << "row " << r.y;
        EXPECT_EQ(Pixel(p.back, 48, r.y), r.colour) << "row " << r.y;
    }
    // The light only fades upward.
    for (int y = 1; y < 790; ++y) {
        ASSERT_LE(Pixel(p.back, 2, y) >> 16, Pixel(p.back, 2, y + 1) >> 16) << "row " << y;
    }
}

// The red area is placed from the bottom of the column: its top row is the height less 25, its
// last the height less 6. The pixels just outside it are checked as well, so an area that grew or
// moved would be caught.
TEST(DrawTimeBar, StartAreaAtTheFootOfTheColumn)
{
    RaceModel m = MakeRace(-190, 3810);
    Pictures p;
    DrawTimeBar(p.canvases, QSize(50, 460), m, TReplayClock{});
    // Red from (5, 435) to (44, 454), with white text inside.
    EXPECT_EQ(Pixel(p.back, 5, 435), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(p.back, 44, 454), RGB(255, 0, 0));
    EXPECT_NE(Pixel(p.back, 4, 445), RGB(255, 0, 0));
    EXPECT_NE(Pixel(p.back, 45, 445), RGB(255, 0, 0));
    EXPECT_NE(Pixel(p.back, 20, 459), RGB(255, 0, 0));
    // The text is checked by counting pure white pixels, not by comparing glyphs. The low
    // threshold leaves room for fonts that draw the letters differently.
    int white = 0;
    for (int y = 441; y < 455; ++y) {
        for (int x = 7; x < 45; ++x) {
            white += Pixel(p.back, x, y) == RGB(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20);
}

class RepeatSpanPicture : public ::testing::TestWithParam<Edition> {};
// The picture takes the span from its ordered start and end, so a drag made upward looks like one
// made downward. The 2010 edition shows no span even when one is set in the clock.
TEST_P(RepeatSpanPicture, ShowsTheSpanWhicheverWayItWasDragged)
{
    RaceModel m = MakeRace(-190, 3810);
    m.edition = GetParam();
    TReplayClock clock;
    clock.RepeatSpanOn = 1;
    // Dragged upward: the press at the later time.
    clock.SpanDragStart = 2000;
    clock.SpanDragEnd = 1000;
    clock.RepeatSpanStart = 1000;
    clock.RepeatSpanEnd = 2000;
    Pictures p;
    DrawTimeBar(p.canvases, QSize(50, 460), m, clock);
    const TimeBarScale s(m.header, 400);
    // At 10 s a row the span runs from row 29 + 181 = 210 for 2000 s to row 29 + 281 = 310 for
    // 1000 s.
    const int top = s.ColumnYOfTime(2000);
    const int bottom = s.ColumnYOfTime(1000);
    const bool shown = m.edition == Edition::Current;
    for (int y : {top, (top + bottom) / 2, bottom - 1}) {
        // Comparing the match with the flag lets one loop serve both editions: the colour must be
        // there in the current one and must be absent in the other.
        EXPECT_EQ(Pixel(p.back, 5, y) == RepeatSpanColor, shown) << "row " << y;
        EXPECT_EQ(Pixel(p.back, 45, y) == RepeatSpanColor, shown) << "row " << y;
    }
    EXPECT_NE(Pixel(p.back, 4, top + 5), RepeatSpanColor);
    EXPECT_NE(Pixel(p.back, 46, top + 5), RepeatSpanColor);
    EXPECT_NE(Pixel(p.back, 20, top - 2), RepeatSpanColor);
    EXPECT_NE(Pixel(p.back, 20, bottom + 1), RepeatSpanColor);
}
INSTANTIATE_TEST_SUITE_P(Editions, RepeatSpanPicture,
                         ::testing::Values(Edition::Current, Edition::Edition2010),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return testing_names::EditionName(info.param);
                         });

// The two arguments are rows of the bar, and the fill is shifted down by TimeBarTop to land on the
// column. The smaller row is filled and the larger is not: 100 and 200 cover bar rows 100 to 199
// whichever comes first.
TEST(DrawSpanDragFeedback, FillsFromThePressToTheMouseInEitherDirection)
{
    for (auto [from, to] : {std::pair{100, 200}, std::pair{200, 100}}) {
        // A fresh bitmap for each direction keeps the first fill from passing the checks of the
        // second.
        QImage back = MakeBitmap(50, 460);
        Canvas c(back);
        DrawSpanDragFeedback(c, from, to);
        EXPECT_EQ(Pixel(back, 5, TimeBarTop + 100), RepeatSpanColor);
        EXPECT_EQ(Pixel(back, 45, TimeBarTop + 199), RepeatSpanColor);
        EXPECT_NE(Pixel(back, 46, TimeBarTop + 150), RepeatSpanColor);
        EXPECT_NE(Pixel(back, 20, TimeBarTop + 99), RepeatSpanColor);
        EXPECT_NE(Pixel(back, 20, TimeBarTop + 200), RepeatSpanColor);
    }
}

// ---------------------------------------------------------------------------------------------
// Clicks and drags

class TimeBarClicks : public RegionalFormatFixed {
protected:
    // -190 .. 3810 s on 800 rows: 5 s a row.
    RaceModel m = MakeRace(-190, 3810, {{{0, 0}, {4000, 0}}, {{0, 0}, {4000, 0}}, {{0, 0}, {4000, 0}}});
    // The scale is made from the race's header, so it must be declared after the race. A test that
    // changes the header has to assign a new scale.
    TimeBarScale s{m.header, 800};
    TReplayClock clock;
    TFinishAnnouncements announced;
    TUiState ui;
    TBoatFrame frame;
    TExportState exports;
    // The inverse of the mouse scale: 2500 s gives row 1310 / 5 = 262, which reads back as 2500.
    // Times that are multiples of 5 come back exact, which is why the tests below can compare with
    // EXPECT_EQ.
    int RowOf(double t) const { return static_cast<int>((3810 - t) / 5); }

    // Mark 2 is the last of the course, so its times are the finishes: 1000, 2000 and 3000 s. The
    // replay stands at 3500 with all three announced and each boat's current point nonzero, so
    // that whatever a jump resets can be seen to change.
    void SetUp() override
    {
        ui.PageMode = TrackPage;
        ui.AutoTrace = 1;
        m.course.CourseCount = 2;
        m.results.MarkTime[1][2] = 1000;
        m.results.MarkTime[2][2] = 2000;
        m.results.MarkTime[3][2] = 3000;
        for (int b = 1; b <= 3; ++b) {
            announced.FinishShown[b] = 1;
            frame.CurPoint[b] = 1;
        }
        announced.FinisherCount = 3;
        clock.ReplayTime = 3500;
    }
    // The press defaults to the left button and the release to the right, since a left press jumps
    // and a right release ends a span. A test with another button must name it in both calls.
    TimeBarPressResult Press(double t, MouseButton button = MouseButton::Left)
    {
        return PressTimeBar(RowOf(t), button, s, ui, m, clock, announced, frame, exports);
    }
    TimeBarReleaseResult Release(double t, MouseButton button = MouseButton::Right)
    {
        return ReleaseTimeBar(RowOf(t), button, s, ui, m, clock);
    }
};

// A jump forgets all the announcements, not just those later than the new time, and sets each
// boat's current point back to 0. The clicked moment is also kept for the exports as a date:
// 10:00:00 plus 2500 s is 10:41:40.
TEST_F(TimeBarClicks, LeftClickJumpsAndLetsTheEarlierFinishesBeAnnouncedAgain)
{
    const TimeBarPressResult r = Press(2500);
    EXPECT_TRUE(r.Jumped);
    EXPECT_EQ(clock.ReplayTime, 2500);
    EXPECT_EQ(r.Redraw, TimeBarRedraw::ChartFrame);
    EXPECT_TRUE(r.HideFinishPanels);
    EXPECT_FALSE(r.DragStarted);
    // The next replay tick announces every finish up to 2500 s at once, and the 3000 s finish
    // when the replay reaches it: none counts as announced now.
    EXPECT_EQ(announced.FinisherCount, 0);
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(announced.FinishShown[b], 0) << "boat " << b;
        EXPECT_EQ(frame.CurPoint[b], 0) << "boat " << b;
    }
    EXPECT_EQ(r.ClockText, "2009/06/21 10:41:40");
    EXPECT_DOUBLE_EQ(exports.ClickedDateTime, EncodeDateTime(2009, 6, 21, 10, 41, 40));
}

TEST_F(TimeBarClicks, TheReplayThenAnnouncesTheFinishesUpToTheNewTimeAndTheLaterOnesOnItsWay)
{
    // The earliest of the three finish times given in SetUp.
    m.results.FirstPassTime[2] = 1000;
    // Plays one frame at the given time and returns the boats whose finish is announced in it.
    auto tick = [this](double t) {
        clock.ReplayTime = t;
        return AfterReplayFrame(clock, announced, m, ReplayWindowFlags{}).Finished;
    };
    Press(2500);
    EXPECT_EQ(tick(2500), (std::vector<int>{1, 2}));
    EXPECT_EQ(announced.FinisherCount, 2);
    // Boats 1 and 2 were announced in the tick before and must not come again; boat 3 is still 100
    // s from its finish.
    EXPECT_EQ(tick(2900), std::vector<int>{});
    EXPECT_EQ(tick(3000), std::vector<int>{3});
    // A jump back announces the finishes again as the replay passes them.
    Press(1500);
    // The jump back cleared the announcements once more, so boat 1, which finished at 1000 s, is
    // reported a second time, while boat 2 waits for 2000 s.
    EXPECT_EQ(tick(1500), std::vector<int>{1});
    EXPECT_EQ(tick(2000), std::vector<int>{2});
}

TEST_F(TimeBarClicks, ClickOnTheTopRowWhoseTimeRoundsPastTheEndGoesBackAHundredSeconds)
{
    m.header.TimelineEnd = 3810.6;
    // The scale is built again from the header with its new end. The length stays at 4000, so a
    // row is still 5 s and the helper's row for 3810 s is still the top one.
    s = TimeBarScale(m.header, 800);
    Press(3810);
    EXPECT_DOUBLE_EQ(clock.ReplayTime, 3710.6);
    // The replay keeps the fraction, 3710.6 s, but the date for the exports is rounded to the
    // whole second 3711.
    EXPECT_DOUBLE_EQ(exports.ClickedDateTime, m.header.RaceStartLocal + 3711 / 86400.0);
}

// A press away from the track page sets the drag row to -1 and touches nothing else. The drag's
// start time of 77 is there to show that no new drag has been recorded.
TEST_F(TimeBarClicks, OffTheTrackPageAPressOnlyEndsADrag)
{
    for (int page : {GraphPage, AnalysisPage}) {
        ui.PageMode = page;
        for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
            clock.SpanDragY = 40;
            clock.SpanDragStart = 77;
            const TimeBarPressResult r = Press(1000, button);
            EXPECT_FALSE(r.Jumped);
            EXPECT_FALSE(r.DragStarted);
            EXPECT_EQ(r.Redraw, TimeBarRedraw::None);
            EXPECT_EQ(clock.SpanDragY, -1);
            EXPECT_EQ(clock.SpanDragStart, 77);
        }
    }
    EXPECT_EQ(clock.ReplayTime, 3500);
    EXPECT_EQ(announced.FinisherCount, 3);
    EXPECT_EQ(announced.FinishShown[1], 1);
    EXPECT_EQ(exports.ClickedDateTime, 0);
}

// Both times are multiples of 5 s, so they fall exactly on rows of the fixture's scale. The last
// field is the expected span flag after the release.
struct DragCase {
    const char* name;
    double pressTime;
    double releaseTime;
    int spanOn;
};
QARVEL_PRINTS_CASE(DragCase, name, pressTime, releaseTime, spanOn)

class RightDrag : public TimeBarClicks, public ::testing::WithParamInterface<DragCase> {};
// The gap must be greater than 5 s: 1000 to 1010 sets a span, 1000 to 1005 clears the one that was
// there, and so does a click without movement.
TEST_P(RightDrag, SetsASpanOfMoreThanFiveSecondsOrClearsIt)
{
    const DragCase& c = GetParam();
    // A span is already selected; every right release redraws the bar with the new state.
    clock.RepeatSpanOn = 1;
    clock.RepeatSpanStart = 100;
    clock.RepeatSpanEnd = 200;
    const TimeBarPressResult press = Press(c.pressTime, MouseButton::Right);
    EXPECT_TRUE(press.DragStarted);
    EXPECT_FALSE(press.Jumped);
    // Unlike a left press, a right press leaves the replay where it is and just remembers the row
    // it began on.
    EXPECT_EQ(clock.ReplayTime, 3500);
    EXPECT_EQ(clock.SpanDragY, RowOf(c.pressTime));
    // The release reports a change even when it clears the span, because the old one has to
    // disappear from the picture.
    EXPECT_TRUE(Release(c.releaseTime).SpanChanged);
    EXPECT_EQ(clock.SpanDragY, -1);
    EXPECT_EQ(clock.RepeatSpanOn, c.spanOn);
    if (c.spanOn) {
        // The span is stored with the earlier time first, whichever way the mouse moved; the
        // looping relies on that order.
        EXPECT_EQ(clock.RepeatSpanStart, std::min(c.pressTime, c.releaseTime));
        EXPECT_EQ(clock.RepeatSpanEnd, std::max(c.pressTime, c.releaseTime));
    }
    // The finish announcements are left alone.
    EXPECT_EQ(announced.FinishShown[1], 1);
}
INSTANTIATE_TEST_SUITE_P(Table, RightDrag,
                         ::testing::Values(DragCase{"DownwardOverTenMinutes", 1600, 1000, 1},
                                           DragCase{"UpwardOverTenMinutes", 1000, 1600, 1},
                                           DragCase{"UpwardAcrossTheGun", -100, 600, 1},
                                           DragCase{"OverTenSeconds", 1000, 1010, 1},
                                           DragCase{"OverFiveSeconds", 1000, 1005, 0},
                                           DragCase{"PlainRightClick", 1000, 1000, 0}),
                         CaseName{});

// Carries a span made with the mouse into the replay's own rule. Beyond the end the time goes to
// the start, before the start it goes to the end, and inside the span it is left alone and false
// is returned.
TEST_F(TimeBarClicks, TheReplayLoopsTheDraggedSpanBothWays)
{
    Press(1600, MouseButton::Right);
    Release(1000);
    ASSERT_EQ(clock.RepeatSpanOn, 1);
    clock.ReplayTime = 1600.4;
    EXPECT_TRUE(LoopRepeatSpan(clock));
    EXPECT_EQ(clock.ReplayTime, 1000);
    clock.ReplayTime = 1300;
    EXPECT_FALSE(LoopRepeatSpan(clock));
    EXPECT_EQ(clock.ReplayTime, 1300);
    // Playing backward out of the span goes on from its end.
    clock.ReplayTime = 999.9;
    EXPECT_TRUE(LoopRepeatSpan(clock));
    EXPECT_EQ(clock.ReplayTime, 1600);
    // A plain right click clears the span: the replay runs on.
    Press(800, MouseButton::Right);
    Release(800);
    clock.ReplayTime = 1700;
    EXPECT_FALSE(LoopRepeatSpan(clock));
    EXPECT_EQ(clock.ReplayTime, 1700);
}

// Two ways a release can fail to set a span: the wrong button, and a page changed between press
// and release. The drag is ended in both, so it can't linger, and the earlier span of 100 to 200 s
// survives.
TEST_F(TimeBarClicks, OnlyARightReleaseOnTheTrackPageChangesTheSpan)
{
    clock.RepeatSpanOn = 1;
    clock.RepeatSpanStart = 100;
    clock.RepeatSpanEnd = 200;
    Press(1600, MouseButton::Middle);
    EXPECT_FALSE(Release(1000, MouseButton::Middle).SpanChanged);
    EXPECT_EQ(clock.SpanDragY, -1);
    Press(1600, MouseButton::Right);
    ui.PageMode = GraphPage;
    EXPECT_FALSE(Release(1000).SpanChanged);
    EXPECT_EQ(clock.SpanDragY, -1);
    EXPECT_EQ(clock.RepeatSpanOn, 1);
    EXPECT_EQ(clock.RepeatSpanStart, 100);
    EXPECT_EQ(clock.RepeatSpanEnd, 200);
}

// The 2010 edition has no repeat span: a right press acts as a left one does, resets the
// announcements and starts no drag, and the release after it has nothing to do.
TEST_F(TimeBarClicks, In2010EveryButtonJumpsAndNoSpanIsSet)
{
    m.edition = Edition::Edition2010;
    const TimeBarPressResult r = Press(2500, MouseButton::Right);
    EXPECT_TRUE(r.Jumped);
    EXPECT_FALSE(r.DragStarted);
    EXPECT_EQ(clock.SpanDragY, -1);
    EXPECT_EQ(r.Redraw, TimeBarRedraw::ChartFrame);
    EXPECT_EQ(announced.FinishShown[2], 0);
    EXPECT_FALSE(Release(1000).SpanChanged);
    EXPECT_EQ(clock.RepeatSpanOn, 0);
}

// With tracing off a jump still moves the replay, the clock text and the export date, but it asks
// for the still overview instead of a chart frame, and leaves the finish panels and announcements
// as they were.
TEST_F(TimeBarClicks, In2010WithAutoTraceOffAJumpDrawsTheStillOverview)
{
    m.edition = Edition::Edition2010;
    ui.AutoTrace = 0;
    const TimeBarPressResult r = Press(2500);
    EXPECT_TRUE(r.Jumped);
    EXPECT_EQ(clock.ReplayTime, 2500);
    EXPECT_EQ(r.Redraw, TimeBarRedraw::StillOverview);
    EXPECT_FALSE(r.HideFinishPanels);
    EXPECT_EQ(announced.FinishShown[1], 1);
    EXPECT_EQ(r.ClockText, "2009/06/21 10:41:40");
    EXPECT_DOUBLE_EQ(exports.ClickedDateTime, EncodeDateTime(2009, 6, 21, 10, 41, 40));
}

// The field y is a row of the whole column, 460 high, and not of the bar.
struct StartAreaCase {
    const char* name;
    int y;
    bool restarts;
};
QARVEL_PRINTS_CASE(StartAreaCase, name, y, restarts)

class StartArea : public ::testing::TestWithParam<StartAreaCase> {};
// The last 29 rows of the column restart the replay, rows 431 to 459 here, which is a little more
// than the red area at rows 435 to 454. A restart goes to the start of the timeline, -190 s, not
// to the gun.
TEST_P(StartArea, APressAtTheFootRestartsTheReplay)
{
    const StartAreaCase& c = GetParam();
    const RaceModel m = MakeRace(-190, 3810);
    TReplayClock clock;
    clock.ReplayTime = 1234;
    EXPECT_EQ(PressTimeBarBackground(c.y, 460, m.header, clock), c.restarts);
    EXPECT_EQ(clock.ReplayTime, c.restarts ? -190 : 1234);
}
INSTANTIATE_TEST_SUITE_P(Table, StartArea,
                         ::testing::Values(StartAreaCase{"BottomRow", 459, true},
                                           StartAreaCase{"InTheRedArea", 445, true},
                                           StartAreaCase{"TopOfTheFoot", 431, true},
                                           StartAreaCase{"JustAboveTheFoot", 430, false},
                                           StartAreaCase{"BesideTheBar", 200, false}),
                         CaseName{});

// ---------------------------------------------------------------------------------------------
// Hover

class TimeBarHover : public RegionalFormatFixed {
protected:
    // Boat 1 sails east of the race centre, boat 2 is unfocused, boat 3's track ends at 500 s.
    RaceModel m = MakeRace(-190, 3810,
                           {{{0, 0, 2100.1, 8340.2}, {2000, 0, 2100.3, 8340.4}, {4000, 0, 2100.5, 8340.6}},
                            {{0, 0}, {4000, 0}},
                            {{0, 0}, {500, 0}}});
    TimeBarScale s{m.header, 800};
    TChartView view;
    TReplayClock clock;
    TUiState ui;
    TSettings settings;

    // With 100 pixels to the minute on both axes, offsets of a few tenths of a minute become round
    // pixel counts. The other boats use the default position, which is the race centre.
    void SetUp() override
    {
        ui.PageMode = TrackPage;
        m.boats.BoatFocused[2] = 0;
        m.geometry.RaceCenterLat = 2100;
        m.geometry.RaceCenterLon = 8340;
        m.geometry.SmallMapPxPerMinLat = 100;
        m.geometry.SmallMapPxPerMinLon = 100;
        view.NorthUp = 1;
        settings.Language = LanguageEnglishChosen;
    }
    // The bar's column is taken to start at x = 709, the position the tip is placed from.
    TimeBarHoverResult Hover(int y, bool showName = true)
    {
        return HoverTimeBar(y, s, 709, showName, m, view, clock, settings, ui);
    }
};

// The 1310 s under the mouse lie between boat 1's points at 0 and 2000 s, and the earlier point is
// used without interpolation.
TEST_F(TimeBarHover, ShowsTheTimeUnderTheMouseAndTheBoatsThenOnTheSmallMap)
{
    ui.NameLevel = 2;
    const TimeBarHoverResult r = Hover(500); // 3810 - 500 * 5 = 1310 s
    ASSERT_TRUE(r.Handled);
    EXPECT_EQ(ui.TimeBarHover, 1);
    EXPECT_EQ(ui.NameLevel, 2);
    EXPECT_EQ(r.ClockText, "2009/06/21 10:21:50");
    // Entry 0 is unused, so three boats make four entries and a boat's number is its index.
    ASSERT_EQ(r.Dots.size(), 4u);
    using Change = SmallMapDotPreview::Change;
    // Boat 1 at its point of 0 s: 0.2' east and 0.1' north of the centre at 100 px a minute.
    EXPECT_EQ(r.Dots[1].change, Change::Move);
    // A dot for a boat at the race centre has its corner at 85, 85. East adds to Left, and north
    // takes away from Top because rows count downward.
    EXPECT_EQ(r.Dots[1].Left, 85 + 20);
    EXPECT_EQ(r.Dots[1].Top, 85 - 10);
    EXPECT_EQ(r.Dots[2].change, Change::Hide);
    // Boat 3 has no point around 1310 s: its dot stays where it was.
    EXPECT_EQ(r.Dots[3].change, Change::Keep);
    EXPECT_TRUE(r.RestoreChart);
    EXPECT_FALSE(r.DragFeedback);
}

// With east at the top, the 0.2' east become 20 pixels up, and the 0.1' north become 10 pixels to
// the left.
TEST_F(TimeBarHover, WindUpSmallMapTurnsTheBoatsWithTheWind)
{
    // Wind from the east: east is up on the small map.
    view.NorthUp = 0;
    m.wind.MeanWindDirTrue = 90;
    const TimeBarHoverResult r = Hover(500);
    EXPECT_EQ(r.Dots[1].change, SmallMapDotPreview::Change::Move);
    EXPECT_EQ(r.Dots[1].Left, 85 - 10);
    EXPECT_EQ(r.Dots[1].Top, 85 - 20);
}

// The clock text follows the raw time, while the dots use the time held within the timeline. Row
// -100 reads 4310 s, shown as 11:11:50, but boat 1 is placed for 3810 s, at its point of 2000 s.
// Row 900 reads -690 s, shown as 9:48:30.
TEST_F(TimeBarHover, ATimeOutsideTheTimelineShowsTheBoatsAtItsEnds)
{
    // The grabbed mouse above the bar: the clock shows the time there, the dots the end.
    const TimeBarHoverResult above = Hover(-100);
    EXPECT_EQ(above.ClockText, "2009/06/21 11:11:50");
    EXPECT_EQ(above.Dots[1].change, SmallMapDotPreview::Change::Move);
    EXPECT_EQ(above.Dots[1].Left, 85 + 40);
    const TimeBarHoverResult below = Hover(900);
    EXPECT_EQ(below.ClockText, "2009/06/21 9:48:30");
    // Before boat 1's first point: no dot moves.
    EXPECT_EQ(below.Dots[1].change, SmallMapDotPreview::Change::Keep);
}

TEST_F(TimeBarHover, ShowNameUntickedSetsTheNameLevelToNought)
{
    ui.NameLevel = 2;
    Hover(10, false);
    EXPECT_EQ(ui.NameLevel, 0);
}

// The size belongs to the case because it differs with the edition and the language and also
// decides where the tip stands.
struct TipCase {
    const char* name;
    Edition edition;
    int language;
    std::string text;
    int width;
    int height;
};
QARVEL_PRINTS_CASE(TipCase, name, edition, language, text, width, height)

class TimeBarTip : public TimeBarHover, public ::testing::WithParamInterface<TipCase> {};
// The tip's right edge stays 2 pixels off the column whatever its width: a tip 200 wide starts at
// 709 - 200 - 2 = 507. Its top is the mouse row itself.
TEST_P(TimeBarTip, InTheUsersLanguageLeftOfTheColumn)
{
    const TipCase& c = GetParam();
    m.edition = c.edition;
    settings.Language = c.language;
    const TimeBarHoverResult r = Hover(500);
    ASSERT_TRUE(r.ShowTip);
    EXPECT_EQ(r.TipText, c.text);
    EXPECT_EQ(r.TipWidth, c.width);
    EXPECT_EQ(r.TipHeight, c.height);
    EXPECT_EQ(ui.HintX, 709 - c.width - 2);
    EXPECT_EQ(ui.HintY, 500);
    // The 2010 edition neither shows a drag nor restores the chart.
    EXPECT_EQ(r.RestoreChart, c.edition == Edition::Current);
}
// The clock text for row 500, which reads 1310 s after the gun. It stands above the table because
// the cases are put together from it.
const std::string D = "(2009/06/21 10:21:50)";
// The two English settings, from the locale and chosen by the user, both lead to English text. The
// 2010 tips leave out the lines about the right drag, as that edition has no repeat span.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeBarTip,
    ::testing::Values(TipCase{"English", Edition::Current, LanguageEnglishLocale,
                              "Left click to change the time.\r\n" + D +
                                  "\r\n(White zone = UpWind   )\r\n(Gray zone   = DownWind )\r\n\r\n"
                                  "Right drag to repeat selected\r\ntime span",
                              200, 93},
                      TipCase{"Japanese", Edition::Current, LanguageJapanese,
                              "左クリックで時間を瞬時に変更します\r\n(白はUpWind、灰色はDownWind )\r\n" + D +
                                  "\r\n\r\n右ドラッグすると選択した範囲の時間帯\r\nを繰り返し表示します。\r\n"
                                  "（右ｸﾘｯｸで範囲指定か解除します）",
                              220, 90},
                      TipCase{"English2010", Edition::Edition2010, LanguageEnglishChosen,
                              "Click to change the time.\r\n" + D +
                                  "\r\n(White zone = UpWind   )\r\n(Gray zone   = DownWind )",
                              180, 55},
                      TipCase{"Japanese2010", Edition::Edition2010, LanguageJapanese,
                              "クリックで時間を瞬時に変更します\r\n(白はUpWind、灰色はDownWind )\r\n" + D,
                              220, 43}),
    CaseName{});

// When no tip is shown its stored position must stay untouched, which the value 3 makes visible.
TEST_F(TimeBarHover, NoTipOffTheTrackPageOrWithTipsOff)
{
    ui.PageMode = GraphPage;
    EXPECT_FALSE(Hover(500).ShowTip);
    ui.PageMode = TrackPage;
    settings.TipsOn = 0;
    ui.HintX = 3;
    EXPECT_FALSE(Hover(500).ShowTip);
    EXPECT_EQ(ui.HintX, 3);
}

// Row 0 is a valid place to begin a drag, so no drag is marked by -1 and a test for a nonzero row
// would miss a press at the very top. The 2010 edition ignores the drag row altogether.
TEST_F(TimeBarHover, ARightDragUnderWayShowsItsFeedbackFromAnyRow)
{
    for (int pressRow : {0, 120}) {
        clock.SpanDragY = pressRow;
        EXPECT_TRUE(Hover(300).DragFeedback) << "press at row " << pressRow;
    }
    clock.SpanDragY = -1;
    EXPECT_FALSE(Hover(300).DragFeedback);
    m.edition = Edition::Edition2010;
    clock.SpanDragY = 120;
    EXPECT_FALSE(Hover(300).DragFeedback);
}

// ---------------------------------------------------------------------------------------------
// The controls

struct TimeBarWidgets {
    // The images are children of the column, and Qt deletes children along with their parent, so
    // they need no delete here. The column must be declared first because the others are created
    // inside it.
    Panel column{nullptr};
    ImageBox* back = new ImageBox(&column);
    ImageBox* pointer = new ImageBox(&column);
    ImageBox* bar = new ImageBox(&column);
    TimeBarControls controls{&column, back, pointer, bar};
};

TEST(ShowTimeBar, PlacesTheImagesInTheColumnAndDrawsThem)
{
    TimeBarWidgets w;
    w.column.setGeometry(709, 0, 50, 460);
    // The pointer starts with a wrong size and column. ShowTimeBar corrects these but must keep
    // its row, 140.
    w.pointer->setGeometry(0, 140, 10, 10);
    const RaceModel m = MakeRace(-190, 3810, {{{-100, 0}, {3000, 0}}});
    ShowTimeBar(w.controls, m, TReplayClock{});
    EXPECT_EQ(w.bar->geometry(), QRect(11, 29, 30, 400));
    EXPECT_EQ(w.back->geometry(), QRect(0, 0, 50, 460));
    EXPECT_EQ(w.pointer->geometry(), QRect(1, 140, 48, 3)); // the frame moves it
    ASSERT_EQ(w.bar->Picture().size(), QSize(30, 400));
    EXPECT_EQ(Pixel(w.bar->Picture(), 15, 380), StartLineColor);
    EXPECT_EQ(Pixel(w.back->Picture(), 6, 453), RGB(255, 0, 0));
    // The scale takes its height from the bar as it has been laid out, so it is right only after
    // ShowTimeBar has placed the bar.
    EXPECT_EQ(ScaleOfTimeBar(w.controls, m.header).BarHeight(), 400);
}

// A column of 45 rows less the margin of 60 would give -15, and the bar ends up with height 0. The
// scale is then unusable, so the mouse handlers do nothing, while the background still fills the
// column.
TEST(ShowTimeBar, AColumnTooLowForABarLeavesNoneThatTakesTheMouse)
{
    TimeBarWidgets w;
    w.column.setGeometry(709, 0, 50, 45);
    const RaceModel m = MakeRace(-190, 3810);
    ShowTimeBar(w.controls, m, TReplayClock{});
    EXPECT_EQ(w.bar->height(), 0);
    EXPECT_FALSE(ScaleOfTimeBar(w.controls, m.header).Usable());
    EXPECT_EQ(w.back->geometry(), QRect(0, 0, 50, 45));
}

TEST(ShowSmallMapPreview, MovesShowsHidesOrKeepsEachDot)
{
    QWidget logo;
    BoatDots dots(&logo);
    TBoatTable boats;
    boats.BoatCount = 3;
    dots.Reset(boats);
    for (int b = 1; b <= 3; ++b) {
        dots.Move(b, QPoint(10 * b, 10));
    }
    // Dot 1 is hidden first, to prove that a move also shows the dot.
    dots.SetShown(1, false);
    TimeBarHoverResult hover;
    // Entry 3 is left at its default, which means keep, so the third dot must be found where it
    // was put, at 30, 10.
    hover.Dots.resize(4);
    hover.Dots[1] = {SmallMapDotPreview::Change::Move, 105, 75};
    hover.Dots[2] = {SmallMapDotPreview::Change::Hide, 0, 0};
    ShowSmallMapPreview(hover, dots);
    EXPECT_EQ(dots.Box(1).topLeft(), QPoint(105, 75));
    EXPECT_TRUE(dots.Shown(1));
    EXPECT_FALSE(dots.Shown(2));
    EXPECT_EQ(dots.Box(3).topLeft(), QPoint(30, 10));
    EXPECT_TRUE(dots.Shown(3));
}

// ---------------------------------------------------------------------------------------------
// Clock rules the bar shares with the replay

struct DaylightCase {
    const char* name;
    double startTimeOfDay;
    double replayTime;
    double level;
};
QARVEL_PRINTS_CASE(DaylightCase, name, startTimeOfDay, replayTime, level)

class Daylight : public ::testing::TestWithParam<DaylightCase> {};
// The level is 50 at sunrise and at sunset. The morning fade takes an hour to each side, so half
// an hour before sunrise gives 25; the evening fade takes 40 minutes. The time of day wraps at
// midnight: 23 h plus 6 h is 5 h, the next sunrise.
TEST_P(Daylight, LevelAtAReplayTime)
{
    const DaylightCase& c = GetParam();
    const double sunrise = 5 * 3600;
    const double sunset = 18 * 3600;
    EXPECT_DOUBLE_EQ(DaylightLevel(TimeOfDayAt(c.startTimeOfDay, c.replayTime), sunrise, sunset), c.level);
}
INSTANTIATE_TEST_SUITE_P(Table, Daylight,
                         ::testing::Values(DaylightCase{"Noon", 12 * 3600, 0, 100},
                                           DaylightCase{"Midnight", 0, 0, 0},
                                           DaylightCase{"HourBeforeSunrise", 4 * 3600, 0, 0},
                                           DaylightCase{"HalfHourBeforeSunrise", 4.5 * 3600, 0, 25},
                                           DaylightCase{"Sunrise", 5 * 3600, 0, 50},
                                           DaylightCase{"HourAfterSunrise", 5 * 3600, 3600, 100},
                                           DaylightCase{"FortyMinutesBeforeSunset", 17 * 3600, 1200, 100},
                                           DaylightCase{"Sunset", 17 * 3600, 3600, 50},
                                           DaylightCase{"TwentyMinutesAfterSunset", 18 * 3600, 1200, 25},
                                           // A race across midnight: the next morning's sunrise.
                                           DaylightCase{"NextMorningAtSunrise", 23 * 3600, 6 * 3600, 50},
                                           DaylightCase{"DaysLater", 12 * 3600, 3 * 86400, 100}),
                         CaseName{});

TEST(Daylight, WhereTheTwilightsOverlapTheSunsetFadeWins)
{
    // A day of one hour: half an hour after sunrise the sunrise rule gives 75, the sunset rule 87.5.
    const double sunrise = 12 * 3600;
    const double sunset = 13 * 3600;
    // Half an hour is half of the morning fade, 50 + 25 = 75, but three quarters of the evening
    // fade, 50 + 37.5 = 87.5.
    EXPECT_DOUBLE_EQ(DaylightLevel(sunrise + 1800, sunrise, sunset), 87.5);
}

} // namespace
} // namespace qarvel

// ---------------------------------------------------------------------------------------------
// The time bar in the window

namespace qarvel {
namespace {

using namespace testing_window;

// Delivers one mouse event straight to the control. The handlers have run by the time sendEvent
// returns, so a test can check the result on the next line. The column x = 15 is the middle of the
// bar and also lies within the red start area of the background.
void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButton button, int y)
{
    const QPointF p(15, y);
    // Qt reports the buttons still held after the event, so a release has none, while a press or a
    // drag move includes its own button.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, p, control->mapToGlobal(p), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

class TimeBarInWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The race file has to be in the folder before the window starts there, so that there is a
        // race to show.
        AddRace(folder, "cup.txt");
        w = StartWindow(folder);
        // The pointer is a shortcut into the window held by w, and is valid only as long as that
        // is.
        f = w->form.get();
        f->Controls().pageTrack->setChecked(true);
        f->ui.PageMode = TrackPage;
    }
    // Built anew on each call from the present header and the bar's present height, so it can't go
    // stale when the layout changes.
    TimeBarScale Scale() const { return TimeBarScale(f->model.header, f->TimeBar().bar->height()); }
    // The bar's row that reads t on the mouse scale.
    int RowOf(double t) const
    {
        const TRaceHeader& h = f->model.header;
        return static_cast<int>(
            std::floor((h.TimelineEnd - t) * f->TimeBar().bar->height() / h.TimelineLength));
    }
    std::unique_ptr<StartedWindow> w;
    TForm1* f = nullptr;
};

// The window's column height isn't fixed here, so the expected places are worked out from it: the
// bar is 60 rows lower, and the start area is looked for 7 rows above the foot.
TEST_F(TimeBarInWindow, TheLayoutPlacesAndDrawsTheBar)
{
    const int column = f->TimeBar().column->height();
    EXPECT_EQ(f->TimeBar().bar->geometry(), QRect(11, 29, 30, column - 60));
    EXPECT_EQ(f->TimeBar().background->geometry(), QRect(0, 0, 50, column));
    EXPECT_EQ(f->TimeBar().pointer->size(), QSize(48, 3));
    ASSERT_EQ(f->TimeBar().bar->Picture().size(), f->TimeBar().bar->size());
    EXPECT_EQ(Pixel(f->TimeBar().bar->Picture(), 15, Scale().BarYOfTime(0)), StartLineColor);
    EXPECT_EQ(Pixel(f->TimeBar().background->Picture(), 6, column - 7), RGB(255, 0, 0));
}

TEST_F(TimeBarInWindow, HoverShowsTheTimeAndTheTip)
{
    const int y = RowOf(300);
    SendMouse(f->TimeBar().bar, QEvent::MouseMove, Qt::NoButton, y);
    EXPECT_EQ(f->ui.TimeBarHover, 1);
    // The row for 300 s need not read back as exactly 300, so the expected text is made from the
    // time that row gives.
    EXPECT_EQ(f->Logo().clock->Text(), ReplayClockText(f->model.header, Scale().TimeAtBarY(y)));
    EXPECT_FALSE(f->Tips().box->isHidden());
    // The left edge is the column's x less 202: the tip's width of 200 and the gap of 2.
    EXPECT_EQ(f->Tips().box->geometry(), QRect(f->TimeBar().column->x() - 202, y, 200, 93));
    // The tip's text has \r\n between its lines, but the box holds a plain \n.
    EXPECT_TRUE(f->Tips().box->text().startsWith("Left click to change the time.\n("));
    // The seven lines fit the box the tip asks for.
    const QFontMetrics metrics(f->Tips().box->font());
    EXPECT_LE(metrics.lineSpacing() * 7, 93);
    EXPECT_LE(metrics.horizontalAdvance("Right drag to repeat selected"), 200);
}

TEST_F(TimeBarInWindow, LeftClickJumpsTheReplay)
{
    // One finish is marked as announced and its list is open, so the click has something to reset
    // and to hide.
    f->announced.FinishShown[1] = 1;
    f->announced.FinisherCount = 1;
    f->Finish().finishList->show();
    const int y = RowOf(300);
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonPress, Qt::LeftButton, y);
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonRelease, Qt::LeftButton, y);
    EXPECT_EQ(f->clock.ReplayTime, Scale().ClickTimeAtBarY(y));
    // The replay may differ from 300 s by what one row covers, plus a second for rounding.
    EXPECT_NEAR(f->clock.ReplayTime, 300, f->model.header.TimelineLength / f->TimeBar().bar->height() + 1);
    EXPECT_EQ(f->Logo().clock->Text(), ReplayClockText(f->model.header, f->clock.ReplayTime));
    EXPECT_EQ(f->announced.FinishShown[1], 0);
    EXPECT_EQ(f->announced.FinisherCount, 0);
    EXPECT_TRUE(f->Finish().finishList->isHidden());
    EXPECT_EQ(f->clock.RepeatSpanOn, 0);
    // The chart frame at the new time was drawn: its pointer stands beside the clicked row.
    EXPECT_EQ(f->TimeBar().pointer->y(),
              TimePointerTop(f->model.header, f->clock.ReplayTime, f->TimeBar().bar->height()));
    // Makes sure the check above isn't met by a pointer that never left its place at the
    // timeline's start.
    EXPECT_NE(f->TimeBar().pointer->y(),
              TimePointerTop(f->model.header, f->model.header.TimelineStart, f->TimeBar().bar->height()));
}

TEST_F(TimeBarInWindow, RightDragSelectsASpanShownOnTheColumnAndARightClickClearsIt)
{
    const double replay = f->clock.ReplayTime;
    // Later times are higher up, so the row for 600 s is above the row for 100 s and this drag
    // goes downward.
    const int from = RowOf(600);
    const int to = RowOf(100);
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonPress, Qt::RightButton, from);
    EXPECT_EQ(f->clock.SpanDragY, from);
    // Dragging paints the span so far on the column.
    SendMouse(f->TimeBar().bar, QEvent::MouseMove, Qt::RightButton, to);
    EXPECT_EQ(Pixel(f->TimeBar().background->Picture(), 20, TimeBarTop + (from + to) / 2), RepeatSpanColor);
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonRelease, Qt::RightButton, to);
    EXPECT_EQ(f->clock.ReplayTime, replay);
    ASSERT_EQ(f->clock.RepeatSpanOn, 1);
    // Dragged downward, from the later time to the earlier.
    EXPECT_EQ(f->clock.RepeatSpanStart, Scale().ClickTimeAtBarY(to));
    EXPECT_EQ(f->clock.RepeatSpanEnd, Scale().ClickTimeAtBarY(from));
    // The middle of the span, 350 s, is far enough from both ends for rounding of the rows not to
    // matter.
    const int middle = Scale().ColumnYOfTime(350);
    EXPECT_EQ(Pixel(f->TimeBar().background->Picture(), 20, middle), RepeatSpanColor);

    // Press and release on the same row make a span of no length, which clears the selection.
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonPress, Qt::RightButton, to);
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonRelease, Qt::RightButton, to);
    EXPECT_EQ(f->clock.RepeatSpanOn, 0);
    // The release drew the bar anew: the span and the drag's trace are gone.
    EXPECT_NE(Pixel(f->TimeBar().background->Picture(), 20, middle), RepeatSpanColor);
}

TEST_F(TimeBarInWindow, StartAreaRestartsTheReplay)
{
    f->clock.ReplayTime = 500;
    QWidget* back = f->TimeBar().background;
    // Ten rows above the foot is inside the part of the column that restarts the replay, whatever
    // the column's height.
    SendMouse(back, QEvent::MouseButtonPress, Qt::LeftButton, back->height() - 10);
    EXPECT_EQ(f->clock.ReplayTime, f->model.header.TimelineStart);
}

TEST_F(TimeBarInWindow, OffTheTrackPageAClickChangesNothing)
{
    f->ui.PageMode = GraphPage;
    f->clock.ReplayTime = 500;
    // The text is copied before the click, so the comparison holds whatever the clock showed at
    // that moment.
    const std::string clockText = f->Logo().clock->Text();
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonPress, Qt::LeftButton, RowOf(100));
    SendMouse(f->TimeBar().bar, QEvent::MouseButtonRelease, Qt::LeftButton, RowOf(100));
    EXPECT_EQ(f->clock.ReplayTime, 500);
    EXPECT_EQ(f->Logo().clock->Text(), clockText);
}

} // namespace
} // namespace qarvel
