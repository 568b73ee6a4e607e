// The state of the race a chart frame works out: brackets, positions, headings, wind, focus,
// the view box and its framing, the hull length, and the frame's contract with its callers.
#include "tests/case_print.h"
#include "window/chart/draw_chart.h"
#include "window/chart/frame_state.h"

#include "tests/racedata/synthetic_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using testing_synthetic::Point;
using testing_synthetic::SetTracks;
using testing_synthetic::Track;

// Checks what ComputeFrameState works out for one moment of a replay, and the smaller functions it
// is built from. Race writes tracks straight into a model, and its At method runs one frame and
// leaves the results in the model, the boat frame and the returned ChartFrame. A frame first finds
// each boat's bracket, the pair of track points around the time, then places the active boats and
// frames the view on the focused ones. State carries over from one call of At to the next, so the
// order of calls within a test matters. Tables count from 1.
constexpr double CenterLat = 2070.0; // 34.5 degrees north
// Positions are in minutes of arc, with longitude growing to the east: 8208 / 60 is 136.8 degrees.
constexpr double CenterLon = 8208.0;

// Each table case carries its name in words.
constexpr auto CaseNamed = [](const auto& info) { return info.param.name; };

// A race model with tracks written straight into its tables, the window state a frame reads, and
// every boat checked.
struct Race {
    RaceModel m;
    TChartView view; // as the window keeps it
    TBoatFrame boats;
    TReplayClock clock;
    TUiState ui;
    FrameControls controls;

    explicit Race(const std::vector<Track>& tracks, Edition edition = Edition::Current)
    {
        m.edition = edition;
        SetTracks(m, tracks);
        view.ChartWidth = 800;
        view.ChartHeight = 600;
        m.geometry.CosCenterLat = std::cos(CenterLat / 60 * std::numbers::pi / 180);
        m.header.TimelineStart = -190;
        m.header.TimelineEnd = 4000;
        m.header.TimelineLength = 4190;
        m.header.BoatLength = 10;
        ui.AutoTrace = 1;
        for (int b = 1; b <= MaxBoats; ++b) {
            controls.BoatChecked[b] = 1;
        }
    }
    ChartFrame At(double t)
    {
        clock.ReplayTime = t;
        const FrameState s = ComputeFrameState(m, view, boats, clock, ui, controls);
        KeepFrameState(m, view, s); // as the chart area does
        return s.Frame;
    }
    void SetHeadings(int b, const std::vector<double>& headings)
    {
        for (size_t i = 0; i < headings.size(); ++i) {
            m.tracks.TrackHeading[b][i + 1] = headings[i];
        }
    }
    void SetSpeeds(int b, const std::vector<double>& speeds)
    {
        for (size_t i = 0; i < speeds.size(); ++i) {
            m.tracks.TrackSpeed[b][i + 1] = speeds[i];
        }
    }
};

// A boat going straight from (lat, lon) at `from` seconds, one point every `step` seconds.
Track Straight(double from, double step, int points, double lat, double lon, double dLat, double dLon)
{
    Track t;
    for (int i = 0; i < points; ++i) {
        // Each point is computed from i rather than added to the previous one, so rounding errors
        // do not build up along a long track.
        t.push_back({from + i * step, lat + i * dLat, lon + i * dLon});
    }
    return t;
}

// ---------------------------------------------------------------------------------------------
// Brackets

// The first i with times[i] <= t < times[i + 1], as a plain scan finds it.
int ScanBracket(const std::vector<double>& times, int n, double t)
{
    // Stops at n - 1 because the test reads times[i + 1]. The strict upper bound means an interval
    // of zero length never matches, so at a repeated time the later point wins. 0 stands for no
    // bracket, which is also the answer for fewer than two points.
    for (int i = 1; i <= n - 1; ++i) {
        if (times[i] <= t && t < times[i + 1]) {
            return i;
        }
    }
    return 0;
}

// The plain scan is the reference. The generator has a fixed seed, so a failing case comes back on
// the next run, and the message gives the time and hint that led to it.
TEST(FindBracket, AgreesWithAScanFromAnyStartingPoint)
{
    // Uneven steps, repeated times and a long gap, as loggers write them.
    std::mt19937 rng(19);
    std::uniform_real_distribution<double> step(0.0, 4.0);
    std::vector<double> times{0};
    double time = -200;
    for (int i = 1; i <= 500; ++i) {
        times.push_back(time);
        time += i % 50 == 0 ? 0 : (i == 300 ? 5000 : step(rng));
    }
    int n = 500;
    // Reaches 100 s beyond the first and last points, so times with no bracket are drawn as well.
    std::uniform_real_distribution<double> at(-300, time + 100);
    // The hint may lie outside the table on either side. It may affect how long the search takes
    // but never its answer.
    std::uniform_int_distribution<int> hint(-5, n + 5);
    for (int k = 0; k < 20000; ++k) {
        // Random times would hardly ever hit a point exactly. Every tenth try takes one from the
        // table, and k = 50 picks times[51], which equals times[50]: the expected bracket is 51.
        double t = k % 10 == 0 ? times[1 + k % n] : at(rng); // exactly on a point, too
        int h = hint(rng);
        ASSERT_EQ(FindBracket(times, n, t, h), ScanBracket(times, n, t)) << "t " << t << " hint " << h;
    }
}

TEST(FindBracket, EndsAndShortTables)
{
    // Slot 0 is filler; the three points are at 10, 20 and 30 s.
    std::vector<double> times{0, 10, 20, 30};
    EXPECT_EQ(FindBracket(times, 3, 9.99, 1), 0);  // before the first point
    EXPECT_EQ(FindBracket(times, 3, 10, 0), 1);    // on the first point
    EXPECT_EQ(FindBracket(times, 3, 29.99, 0), 2); // the last interval
    EXPECT_EQ(FindBracket(times, 3, 30, 2), 0);    // on the last point: no bracket
    EXPECT_EQ(FindBracket(times, 1, 10, 1), 0);    // one point is never a bracket
    EXPECT_EQ(FindBracket(times, 99, 25, 1), 2);   // a count past the table is cut to it
    // Comparisons with NaN are false, so no interval can hold it and the search must still end.
    EXPECT_EQ(FindBracket(times, 3, std::nan(""), 1), 0);
}

// With unsorted times several intervals may hold the same t: 25 lies in 0 to 50, in 20 to 40 and
// in 10 to 100. Which one is returned is left open, so the test checks the condition instead of an
// index.
TEST(FindBracket, ATableGoingBackwardsGivesOnlyTrueBrackets)
{
    std::vector<double> times{0, 0, 50, 20, 40, 10, 100};
    for (double t = 0; t < 100; t += 0.5) {
        int i = FindBracket(times, 6, t, 3);
        ASSERT_GT(i, 0) << t; // first and last point enclose t: a bracket always exists
        EXPECT_TRUE(times[i] <= t && t < times[i + 1]) << t;
    }
}

// gap is the time in seconds between the boat's first two points; active says whether the boat
// still counts as having data in the middle of it.
struct GapCase {
    std::string name;
    Edition edition;
    double gap;
    bool active;
};
QARVEL_PRINTS_CASE(GapCase, name, edition, gap, active)

class BracketGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(BracketGap, ABoatIsWithoutDataAcrossALongGap)
{
    const GapCase& c = GetParam();
    Race r(
        {{{0, CenterLat, CenterLon}, {c.gap, CenterLat + 1, CenterLon}, {c.gap + 10, CenterLat, CenterLon}}},
        c.edition);
    r.At(c.gap / 2);
    EXPECT_EQ(r.boats.BoatActive[1], c.active ? 1 : 0);
    EXPECT_EQ(r.boats.ActiveCount, c.active ? 1 : 0);
    EXPECT_EQ(r.boats.CurPoint[1], 1); // the search found the bracket either way
    // The next interval is just 10 s long, so a boat lost in the gap must come back by itself.
    r.At(c.gap + 5);
    EXPECT_EQ(r.boats.BoatActive[1], 1);
}

// The limit itself still counts as data: 3610 s is active and 3611 s is not. The 2010 edition
// draws the line at 600 s.
INSTANTIATE_TEST_SUITE_P(Table, BracketGap,
                         ::testing::Values(GapCase{"current_3610_s", Edition::Current, 3610, true},
                                           GapCase{"current_3611_s", Edition::Current, 3611, false},
                                           GapCase{"edition2010_600_s", Edition::Edition2010, 600, true},
                                           GapCase{"edition2010_601_s", Edition::Edition2010, 601, false}),
                         CaseNamed);

// With one point a second from time 0, point i lies at i - 1 seconds, so the bracket at t is the
// whole part of t plus one: 1500.5 gives 1501. Both sides use the same t, so the rounding of
// repeated steps cannot set them apart.
TEST(BoatFrame, ForwardBackwardAndJumpsFindTheBracket)
{
    Race r({Straight(0, 1, 2000, CenterLat, CenterLon, 0.001, 0)});
    for (double t = 0.5; t < 30; t += 0.3) { // forward
        r.At(t);
        ASSERT_EQ(r.boats.CurPoint[1], static_cast<int>(t) + 1) << t;
    }
    for (double t = 1500.5; t > 1400; t -= 0.7) { // backward, after a jump
        r.At(t);
        ASSERT_EQ(r.boats.CurPoint[1], static_cast<int>(t) + 1) << t;
    }
    r.boats.CurPoint[1] = 0; // a click on the time bar
    r.At(1998.5);            // into the last interval
    // Point 1999 lies at 1998 s and point 2000 at 1999 s, so this is the last interval that can
    // hold a time.
    EXPECT_EQ(r.boats.CurPoint[1], 1999);
    EXPECT_EQ(r.boats.BoatActive[1], 1);
    r.At(1999); // the last point itself has no next point
    EXPECT_EQ(r.boats.BoatActive[1], 0);
    EXPECT_EQ(r.boats.CurPoint[1], 1999); // kept as the next search's start
}

// ---------------------------------------------------------------------------------------------
// Positions, headings, speeds

TEST(BoatFrame, PositionIsInterpolatedAndSpeedIsTheFirstPoints)
{
    // At 12.5 s a quarter of the first interval is over: 2070.0 + 0.25 * 0.5 = 2070.125, and the
    // longitude drops by 0.25. The speed is not blended; it stays at the first point's 4.5.
    Race r({{{10, 2070.0, 8208.0}, {20, 2070.5, 8207.0}, {30, 2071.0, 8207.0}}});
    r.SetSpeeds(1, {4.5, 6.0, 0});
    r.At(12.5);
    EXPECT_DOUBLE_EQ(r.boats.CurLat[1], 2070.125);
    EXPECT_DOUBLE_EQ(r.boats.CurLon[1], 8207.75);
    EXPECT_EQ(r.boats.CurSpeed[1], 4.5);
    r.At(20);
    EXPECT_DOUBLE_EQ(r.boats.CurLat[1], 2070.5);
    EXPECT_EQ(r.boats.CurSpeed[1], 6.0);
}

TEST(BoatFrame, TwoPointsAtOneTimeGiveTheFirstPosition)
{
    // Points 1 and 2 share the time 10. The interval between them is empty, so the search settles
    // on the one from point 2.
    Race r({{{10, 2070.0, 8208.0}, {10, 2071.0, 8209.0}, {20, 2072.0, 8210.0}}});
    r.At(10);
    EXPECT_EQ(r.boats.CurPoint[1], 2);
    EXPECT_DOUBLE_EQ(r.boats.CurLat[1], 2071.0);
    // A same-time bracket found from outside the search (the whole-race export writes the frame
    // too) is placed at its first point, without dividing by its zero length.
    r.boats.CurPoint[1] = 1;
    // PlaceActiveBoats does no search of its own: it takes the bracket and the active flag as they
    // stand, which is why both can be set by hand here.
    r.boats.BoatActive[1] = 1;
    PlaceActiveBoats(r.boats, r.m.tracks, 1, 10, 0);
    EXPECT_DOUBLE_EQ(r.boats.CurLat[1], 2070.0);
}

// Headings are in degrees. The turn from previous to heading is spread over one second and takes
// the shorter way round.
struct HeadingCase {
    std::string name;
    double previous; // heading of the point before the bracket (slot 0 for the first point)
    double heading;  // heading of the bracket's first point
    double sinceSec; // time since the bracket's first point
    double expected;
};
QARVEL_PRINTS_CASE(HeadingCase, name, previous, heading, sinceSec, expected)

class HeadingTurn : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingTurn, TheHullTurnsOverTheFirstSecondAfterAPoint)
{
    const HeadingCase& c = GetParam();
    // Points are 10 s apart, so 10 s is the second point. Its heading is c.heading, and c.previous
    // belongs to the point before it.
    Race r({Straight(0, 10, 4, CenterLat, CenterLon, 0.01, 0)});
    r.SetHeadings(1, {c.previous, c.heading, c.heading, c.heading});
    r.At(10 + c.sinceSec);
    EXPECT_EQ(r.boats.CurHeading[1], c.expected);
}

// From 350 to 10 the turn is +20, not -340: a quarter of it gives 355, and half gives 0 rather
// than 360. From 90 to 100 a quarter gives 92.5, which rounds to the even 92.
INSTANTIATE_TEST_SUITE_P(Table, HeadingTurn,
                         ::testing::Values(HeadingCase{"half_way_across_north", 350, 10, 0.5, 0},
                                           HeadingCase{"a_quarter_across_north", 350, 10, 0.25, 355},
                                           HeadingCase{"back_across_north", 10, 350, 0.5, 0},
                                           HeadingCase{"plain_turn_rounded", 90, 100, 0.25, 92},
                                           HeadingCase{"at_the_point", 90, 180, 0, 90},
                                           HeadingCase{"after_one_second", 90, 180, 1.0, 180}),
                         CaseNamed);

// The first point has no point before it, so the turn starts from slot 0 of the headings, which
// holds 0: half a second on, the hull is at 45 of its 90 degrees.
TEST(BoatFrame, TheFirstPointTurnsFromZero)
{
    Race r({Straight(0, 10, 3, CenterLat, CenterLon, 0.01, 0)});
    r.SetHeadings(1, {90, 90, 90});
    r.At(0.5);
    EXPECT_EQ(r.boats.CurHeading[1], 45);
    r.At(5);
    EXPECT_EQ(r.boats.CurHeading[1], 90);
}

// One turn of 360 is added or taken off at most, so 600 ends at 240, still outside the range.
// Callers must pass values within one turn of it. Both 180 and -180 are left as they are.
TEST(DirectionFold, FoldingIsDoneOnce)
{
    EXPECT_EQ(FoldDirection(190), -170);
    EXPECT_EQ(FoldDirection(-190), 170);
    EXPECT_EQ(FoldDirection(180), 180);
    EXPECT_EQ(FoldDirection(-180), -180);
    EXPECT_EQ(FoldDirection(600), 240);
}

// The angle is wind minus heading, folded into -180 to 180, and positive when the wind direction
// lies clockwise of the heading.
struct FoldCase {
    std::string name;
    double wind;
    double heading;
    double angle;
};
QARVEL_PRINTS_CASE(FoldCase, name, wind, heading, angle)

class WindAngleFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(WindAngleFold, FoldsIntoPlusMinus180)
{
    const FoldCase& c = GetParam();
    EXPECT_EQ(FoldWindAngle(c.wind, c.heading), c.angle);
    // The frame writes the same fold for a boat on that heading.
    Race r({Straight(0, 10, 3, CenterLat, CenterLon, 0.01, 0)});
    // All three points share one heading, and 5 s is past the first second's turn, so the hull is
    // exactly on c.heading.
    r.SetHeadings(1, {c.heading, c.heading, c.heading});
    // With no wind samples the frame falls back on the mean wind. The table's winds are whole
    // degrees, so the cast loses nothing.
    r.m.wind.MeanWindDirMag = static_cast<int>(c.wind);
    r.At(5);
    EXPECT_EQ(r.boats.CurWindAngle[1], c.angle);
}

// 10 - 350 = -340 folds to 20, and 350 - 10 = 340 folds to -20. Just past dead astern the sign
// flips: 0 - 181 = -181 becomes 179.
INSTANTIATE_TEST_SUITE_P(Table, WindAngleFold,
                         ::testing::Values(FoldCase{"wind_on_the_bow", 0, 0, 0},
                                           FoldCase{"starboard_across_north", 10, 350, 20},
                                           FoldCase{"port_across_north", 350, 10, -20},
                                           FoldCase{"dead_astern", 180, 0, 180},
                                           FoldCase{"just_past_astern_port", 0, 179, -179},
                                           FoldCase{"just_past_astern_starboard", 0, 181, 179}),
                         CaseNamed);

// ---------------------------------------------------------------------------------------------
// Wind

struct WindCase {
    // times, dirs and speeds describe the same samples and must be equally long. The last three
    // fields are the expected magnetic direction, speed and true direction.
    std::string name;
    std::vector<double> times;
    std::vector<int> dirs;
    std::vector<double> speeds;
    double magVariation;
    double t;
    Edition edition;
    int dirMag;
    double speed;
    int dirTrue;
};
QARVEL_PRINTS_CASE(WindCase, name, times, dirs, speeds, magVariation, t, edition, dirMag, speed, dirTrue)

class WindAtTime : public ::testing::TestWithParam<WindCase> {};

TEST_P(WindAtTime, FromTheSamplesOrFromTheMeanWind)
{
    const WindCase& c = GetParam();
    TWindSeries w;
    w.MeanWindDirMag = 200;
    w.WindCount = static_cast<int>(c.times.size());
    w.WindTime = {0};
    w.WindDir = {0};
    w.WindSpeed = {0};
    w.WindTime.insert(w.WindTime.end(), c.times.begin(), c.times.end());
    w.WindDir.insert(w.WindDir.end(), c.dirs.begin(), c.dirs.end());
    w.WindSpeed.insert(w.WindSpeed.end(), c.speeds.begin(), c.speeds.end());
    KeepWind(w, WindAtReplayTime(w, c.magVariation, c.t, c.edition));
    EXPECT_EQ(w.CurWindDirMag, c.dirMag);
    EXPECT_DOUBLE_EQ(w.CurWindSpeed, c.speed);
    EXPECT_EQ(w.CurWindDirTrue, c.dirTrue);
}

// Shared by several cases: t = 50 is half way between the samples and t = 25 a quarter.
const std::vector<double> TwoTimes{0, 100};
const std::vector<int> AcrossNorth{350, 10};

// Outside the samples the nearest one holds, and with none the mean direction and 5 knots apply.
// From 350 to 10 the wind turns 20 degrees across north, and half way it reads 360, not 0 as a
// hull heading would. The speed half way between 7 and 7.5 is 7.25, which becomes 7.2 in tenths;
// the 2010 edition keeps 7.25. True direction adds the variation and wraps: 5 with -7.4 gives 358.
INSTANTIATE_TEST_SUITE_P(
    Table, WindAtTime,
    ::testing::Values(
        WindCase{"no_samples_mean_wind_and_5_kt", {}, {}, {}, 0, 50, Edition::Current, 200, 5.0, 200},
        WindCase{
            "before_the_first_sample", {10, 100}, {90, 180}, {8, 12}, 0, -50, Edition::Current, 90, 8, 90},
        WindCase{"at_the_last_sample", TwoTimes, {90, 180}, {8, 12}, 0, 100, Edition::Current, 180, 12, 180},
        WindCase{"single_sample", {30}, {45}, {3}, 0, 500, Edition::Current, 45, 3, 45},
        WindCase{
            "half_way_across_north", TwoTimes, AcrossNorth, {6, 6}, 0, 50, Edition::Current, 360, 6, 360},
        WindCase{
            "a_quarter_across_north", TwoTimes, AcrossNorth, {6, 6}, 0, 25, Edition::Current, 355, 6, 355},
        WindCase{"speed_in_tenths_halves_to_even",
                 TwoTimes,
                 {90, 90},
                 {7, 7.5},
                 0,
                 50,
                 Edition::Current,
                 90,
                 7.2,
                 90},
        WindCase{"speed_unrounded_in_2010",
                 TwoTimes,
                 {90, 90},
                 {7, 7.5},
                 0,
                 50,
                 Edition::Edition2010,
                 90,
                 7.25,
                 90},
        WindCase{"speed_0_stays_0", TwoTimes, {90, 90}, {0, 0}, 0, 50, Edition::Current, 90, 0, 90},
        WindCase{"true_wind_west_variation", TwoTimes, {5, 5}, {4, 4}, -7.4, 50, Edition::Current, 5, 4, 358},
        WindCase{
            "true_wind_east_variation", TwoTimes, {355, 355}, {4, 4}, 7.5, 50, Edition::Current, 355, 4, 3}),
    CaseNamed);

TEST(WindAtTime, TheSearchStartsAtTheLastIntervalAndFindsAnyOther)
{
    TWindSeries w;
    w.WindCount = 5;
    w.WindTime = {0, 0, 10, 20, 30, 40};
    w.WindDir = {0, 10, 20, 30, 40, 50};
    w.WindSpeed = {0, 1, 1, 1, 1, 1};
    KeepWind(w, WindAtReplayTime(w, 0, 25, Edition::Current));
    EXPECT_EQ(w.WindCursor, 3);
    EXPECT_EQ(w.CurWindDirMag, 35);
    KeepWind(w, WindAtReplayTime(w, 0, 5, Edition::Current)); // back across two intervals
    EXPECT_EQ(w.WindCursor, 1);
    EXPECT_EQ(w.CurWindDirMag, 15);
    // A count past what the tables hold reads only what they hold.
    w.WindCount = 50;
    KeepWind(w, WindAtReplayTime(w, 0, 39, Edition::Current));
    EXPECT_EQ(w.CurWindDirMag, 49);
}

TEST(SmoothedWind, StartsAtThePresentWindAndBlendsFivePercentAFrame)
{
    TWindSeries w;
    w.WindCount = 1;
    w.WindTime = {0, 0};
    w.WindDir = {0, 355};
    w.WindSpeed = {0, 10};
    KeepWind(w, WindAtReplayTime(w, 0, 0, Edition::Current));
    EXPECT_DOUBLE_EQ(w.SmoothWindDir, 355);
    EXPECT_DOUBLE_EQ(w.SmoothWindSpeed, 10);
    // The wind goes to 5 degrees: the blend passes through the south, not across north.
    w.WindDir[1] = 5;
    w.WindSpeed[1] = 20;
    const double dirs[] = {337.5, 320.875, 305.08125};
    const double speeds[] = {10.5, 10.975, 11.42625};
    for (int k = 0; k < 3; ++k) {
        KeepWind(w, WindAtReplayTime(w, 0, 0, Edition::Current));
        EXPECT_NEAR(w.SmoothWindDir, dirs[k], 1e-9) << k;
        EXPECT_NEAR(w.SmoothWindSpeed, speeds[k], 1e-9) << k;
    }
    for (int k = 0; k < 300; ++k) {
        KeepWind(w, WindAtReplayTime(w, 0, 0, Edition::Current));
        ASSERT_GE(w.SmoothWindDir, 5 - 1e-9);
    }
    EXPECT_NEAR(w.SmoothWindDir, 5, 0.01);
}

TEST(SmoothedWind, NotKeptInThe2010Edition)
{
    TWindSeries w;
    w.MeanWindDirMag = 90;
    KeepWind(w, WindAtReplayTime(w, 0, 0, Edition::Edition2010));
    EXPECT_EQ(w.SmoothWindDir, 0);
    EXPECT_EQ(w.SmoothWindSpeed, 0);
}

// ---------------------------------------------------------------------------------------------
// Focus and the view box

TEST(FrameFocus, FocusComesFromTheCheckBoxesAndFillsTheSlotsInBoatOrder)
{
    std::vector<Track> fleet;
    for (int b = 1; b <= 7; ++b) {
        fleet.push_back(Straight(b == 2 ? 500 : 0, 10, 20, CenterLat + b * 0.01, CenterLon, 0, 0.001));
    }
    Race r(fleet);
    r.controls.BoatChecked[4] = 0;
    ChartFrame f = r.At(50); // boat 2 has no data yet, boat 4 is unchecked
    EXPECT_EQ(r.m.boats.BoatFocused[4], 0);
    EXPECT_EQ(r.m.boats.BoatFocused[2], 1);
    EXPECT_EQ(f.FocusedActiveCount, 5);
    EXPECT_EQ(f.FocusSlots[1], 1);
    EXPECT_EQ(f.FocusSlots[2], 3);
    EXPECT_EQ(f.FocusSlots[3], 5);
    EXPECT_EQ(f.FocusSlots[4], 6);
    EXPECT_DOUBLE_EQ(r.view.ViewMaxLat, CenterLat + 0.07);
    EXPECT_DOUBLE_EQ(r.view.ViewMinLat, CenterLat + 0.01);
}

TEST(FrameFocus, WithNoActiveBoatFocusedEveryBoatIsRefocusedAndFramedAtOnce)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0.001),
            Straight(0, 10, 20, CenterLat + 0.5, CenterLon, 0, 0),
            Straight(900, 10, 20, CenterLat + 2, CenterLon, 0, 0)});
    r.controls.BoatChecked[1] = 0;
    r.controls.BoatChecked[2] = 0; // boat 3, the only one checked, has no data yet
    ChartFrame f = r.At(50);
    EXPECT_TRUE(f.RefocusedAll);
    EXPECT_TRUE(f.Complete);
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(r.m.boats.BoatFocused[b], 1) << b;
    }
    EXPECT_EQ(f.FocusedActiveCount, 2);
    EXPECT_DOUBLE_EQ(r.view.ViewMaxLat, CenterLat + 0.5);
    EXPECT_DOUBLE_EQ(r.view.ViewMinLat, CenterLat);
    EXPECT_DOUBLE_EQ(r.view.DrawCenterLat, CenterLat + 0.25);
    // The frame is framed on them, not on the empty box.
    for (int b = 1; b <= 2; ++b) {
        ChartSpot s = ChartSpotOf(r.view, f, r.boats.CurLat[b], r.boats.CurLon[b]);
        EXPECT_GT(s.Y, 0) << b;
        EXPECT_LT(s.Y, r.view.ChartHeight) << b;
    }
    r.controls.BoatChecked.fill(1); // the window checks the boxes
    EXPECT_FALSE(r.At(60).RefocusedAll);
}

// dLat and dLon set the line the fleet is strung along: 0.6 minutes of longitude puts the six
// boats 3 minutes apart from end to end.
struct FramingCase {
    std::string name;
    int width;
    int height;
    bool northUp;
    double dLat; // spread of the fleet between neighbours, minutes
    double dLon;
};
QARVEL_PRINTS_CASE(FramingCase, name, width, height, northUp, dLat, dLon)

class Framing : public ::testing::TestWithParam<FramingCase> {};

TEST_P(Framing, EveryFocusedActiveBoatIsInView)
{
    const FramingCase& c = GetParam();
    std::vector<Track> fleet;
    for (int b = 0; b < 6; ++b) {
        // Each boat sails a little circle of its own; boat 3 keeps off to one side.
        double lat = CenterLat + b * c.dLat + (b == 3 ? c.dLon * 2 : 0);
        double lon = CenterLon + b * c.dLon - (b == 3 ? c.dLat * 2 : 0);
        Track t;
        for (int i = 0; i < 40; ++i) {
            t.push_back({i * 10.0, lat + 0.05 * std::sin(i * 0.3 + b), lon + 0.05 * std::cos(i * 0.3 + b)});
        }
        fleet.push_back(t);
    }
    Race r(fleet);
    r.view.ChartWidth = c.width;
    r.view.ChartHeight = c.height;
    r.controls.NorthUpChecked = c.northUp;
    r.m.wind.MeanWindDirTrue = 45; // wind-up turns the chart by 45 degrees, the worst case for corners
    for (double t = 5; t < 390; t += 25) {
        ChartFrame f = r.At(t);
        ASSERT_TRUE(f.Complete);
        for (int b = 1; b <= 6; ++b) {
            ChartSpot s = ChartSpotOf(r.view, f, r.boats.CurLat[b], r.boats.CurLon[b]);
            EXPECT_TRUE(s.X > 0 && s.X < c.width && s.Y > 0 && s.Y < c.height)
                << "boat " << b << " at " << t << " s: " << s.X << ", " << s.Y;
        }
    }
}

// Pairs wide, narrow and square charts with fleets along and across them. The long thin ones are
// the hard cases: a scale fitted to the wrong side, or without regard to the turn, pushes boats
// out.
INSTANTIATE_TEST_SUITE_P(
    Table, Framing,
    ::testing::Values(FramingCase{"wide_chart_east_west_north_up", 1600, 500, true, 0.0, 0.6},
                      FramingCase{"wide_chart_north_south_wind_up", 1600, 500, false, 0.5, 0.0},
                      FramingCase{"narrow_chart_east_west_north_up", 300, 900, true, 0.0, 0.6},
                      FramingCase{"narrow_chart_east_west_wind_up", 300, 900, false, 0.0, 0.6},
                      FramingCase{"narrow_chart_diagonal_wind_up", 300, 900, false, 0.3, 0.4},
                      FramingCase{"square_chart_north_south_north_up", 700, 700, true, 0.5, 0.0}),
    CaseNamed);

TEST(Framing, OneFocusedBoatGetsTheSmallestSpansOnTheSmallerSide)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0)});
    r.view.ChartWidth = 1000;
    r.view.ChartHeight = 600;
    ChartFrame f = r.At(50);
    const TChartView& v = r.view;
    // 0.05 minutes of longitude are wider on the ground than 0.04 of latitude at 34.5 N.
    EXPECT_DOUBLE_EQ(v.DrawPxPerMinLon, 600 * 0.85 / 0.05);
    EXPECT_DOUBLE_EQ(v.DrawPxPerMinLat, v.DrawPxPerMinLon / r.m.geometry.CosCenterLat);
    EXPECT_DOUBLE_EQ(v.PxPerKm, v.DrawPxPerMinLat / 1.852);
    EXPECT_EQ(f.FitFactor, 1);
    EXPECT_EQ(ChartPointOf(v, f, r.boats.CurLat[1], r.boats.CurLon[1]), QPoint(500, 300));
    EXPECT_DOUBLE_EQ(f.ViewTopLat, CenterLat + 300 / v.DrawPxPerMinLat);
    EXPECT_DOUBLE_EQ(f.ViewLeftLon, CenterLon - 500 / v.DrawPxPerMinLon);
    // The zoom slider's divisor widens the view.
    r.view.TraceZoom = 4;
    r.At(50);
    EXPECT_DOUBLE_EQ(v.DrawPxPerMinLon, 600 * 0.85 / 0.05 / 4);
}

TEST(Framing, WindUpTurnsTheChartSoTheMeanWindBlowsFromTheTop)
{
    // Two boats, one due east of the other, with the true mean wind from the east.
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0),
            Straight(0, 10, 20, CenterLat, CenterLon + 0.4, 0, 0)});
    r.m.wind.MeanWindDirTrue = 90;
    r.controls.NorthUpChecked = false;
    ChartFrame f = r.At(50);
    EXPECT_EQ(r.view.NorthUp, 0);
    EXPECT_DOUBLE_EQ(f.ChartTurn, -std::numbers::pi / 2);
    QPoint west = ChartPointOf(r.view, f, CenterLat, CenterLon);
    QPoint east = ChartPointOf(r.view, f, CenterLat, CenterLon + 0.4);
    EXPECT_EQ(west.x(), east.x());
    EXPECT_LT(east.y(), west.y()); // windward is up
}

TEST(ViewWidening, OneBoatLeftBringsTheFinishLineIntoView)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0), Straight(0, 10, 5, CenterLat, CenterLon, 0, 0)});
    r.m.course.FinishLat = {0, CenterLat + 1, CenterLat + 1.2};
    r.m.course.FinishLon = {0, CenterLon - 0.5, CenterLon - 0.7};
    r.At(100); // boat 2 has finished
    ASSERT_EQ(r.boats.ActiveCount, 1);
    EXPECT_DOUBLE_EQ(r.view.ViewMaxLat, CenterLat + 1.2);
    EXPECT_DOUBLE_EQ(r.view.ViewMinLon, CenterLon - 0.7);
    r.At(20); // both sailing: only the boats
    EXPECT_DOUBLE_EQ(r.view.ViewMaxLat, CenterLat);
}

// secondEndLat places the far end of the line; expectedMaxLat is the northern edge of the view
// box.
struct StartLineCase {
    std::string name;
    Edition edition;
    double t;
    double secondEndLat; // 0: the second end is not placed yet
    double expectedMaxLat;
};
QARVEL_PRINTS_CASE(StartLineCase, name, edition, t, secondEndLat, expectedMaxLat)

class StartLineWidening : public ::testing::TestWithParam<StartLineCase> {};

TEST_P(StartLineWidening, BeforeTheGunTheStartingLineIsInView)
{
    const StartLineCase& c = GetParam();
    Race r({Straight(-200, 10, 40, CenterLat, CenterLon, 0, 0)}, c.edition);
    r.m.course.LineCount = 1;
    r.m.course.LineLat1[1] = CenterLat + 0.3;
    r.m.course.LineLon1[1] = CenterLon;
    r.m.course.LineLat2[1] = c.secondEndLat;
    r.m.course.LineLon2[1] = c.secondEndLat == 0 ? 0 : CenterLon + 0.1;
    r.At(c.t);
    EXPECT_DOUBLE_EQ(r.view.ViewMaxLat, c.expectedMaxLat);
    EXPECT_GT(r.view.ViewMinLon, CenterLon - 1); // never out to an unplaced end at (0, 0)
}

// An unplaced second end drops out by itself and the first still counts, hence 0.3. After the gun,
// and in the 2010 edition, the box stays on the boat.
INSTANTIATE_TEST_SUITE_P(
    Table, StartLineWidening,
    ::testing::Values(StartLineCase{"before_the_gun", Edition::Current, -10, CenterLat + 0.5,
                                    CenterLat + 0.5},
                      StartLineCase{"after_the_gun", Edition::Current, 10, CenterLat + 0.5, CenterLat},
                      StartLineCase{"unplaced_second_end", Edition::Current, -10, 0, CenterLat + 0.3},
                      StartLineCase{"not_in_2010", Edition::Edition2010, -10, CenterLat + 0.5, CenterLat}),
    CaseNamed);

TEST(Framing, WithAutoTraceOffTheFixedChartsCentreAndScale)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0)});
    r.m.geometry.RaceMaxLat = CenterLat + 1;
    r.m.geometry.RaceMinLat = CenterLat - 1;
    r.m.geometry.RaceMaxLon = CenterLon + 1;
    r.m.geometry.RaceMinLon = CenterLon - 1;
    r.m.geometry.RacePxPerMinLat = 300;
    r.m.geometry.RacePxPerMinLon = 250;
    r.view.ViewCenterLat = CenterLat + 0.2;
    r.view.ViewCenterLon = CenterLon - 0.1;
    r.view.ViewZoom = 2;
    r.controls.AutoTraceChecked = false;
    r.ui.AutoTrace = 0;
    r.At(50);
    EXPECT_DOUBLE_EQ(r.view.DrawCenterLat, CenterLat + 0.2);
    EXPECT_DOUBLE_EQ(r.view.DrawCenterLon, CenterLon - 0.1);
    EXPECT_DOUBLE_EQ(r.view.DrawPxPerMinLat, 600);
    EXPECT_DOUBLE_EQ(r.view.DrawPxPerMinLon, 500);
    EXPECT_DOUBLE_EQ(r.view.ViewMaxLat, CenterLat + 1);
    // The 2010 edition centres on the race extent and keeps the following chart's scale.
    Race old({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0)}, Edition::Edition2010);
    old.m.geometry = r.m.geometry;
    old.view.ViewCenterLat = CenterLat + 0.2;
    old.controls.AutoTraceChecked = false;
    old.ui.AutoTrace = 0;
    old.At(50);
    EXPECT_DOUBLE_EQ(old.view.DrawCenterLat, CenterLat);
    EXPECT_DOUBLE_EQ(old.view.DrawPxPerMinLat, 600 * 0.85 / 2.0);
}

// ---------------------------------------------------------------------------------------------
// Hull length, time pointer, guards

struct HullCase {
    std::string name;
    double realPx;
    bool bigBoat;
    double hullPx;
};
QARVEL_PRINTS_CASE(HullCase, name, realPx, bigBoat, hullPx)

class HullLength : public ::testing::TestWithParam<HullCase> {};

// A minute of latitude is 1852 m, so a 10 m hull covers 1 / 185.2 of it.
TEST_P(HullLength, RealSizeWithItsFloors)
{
    const HullCase& c = GetParam();
    // A 10 m hull is realPx long at realPx * 185.2 px per minute of latitude.
    EXPECT_EQ(HullLengthPx(c.realPx * 185.2, 10, c.bigBoat), c.hullPx);
}

// The floor is 6 px, or 14 px for big boats: 9 px grows to 14 with big boats on and stays 9
// without. Above the floor the true size is kept, rounded to a whole pixel, with 10.5 going to the
// even 10.
INSTANTIATE_TEST_SUITE_P(Table, HullLength,
                         ::testing::Values(HullCase{"nine_px_big_boat", 9, true, 14},
                                           HullCase{"nine_px", 9, false, 9}, HullCase{"two_px", 2, false, 6},
                                           HullCase{"two_px_big_boat", 2, true, 14},
                                           HullCase{"twenty_px_big_boat", 20, true, 20},
                                           HullCase{"half_rounds_to_even", 10.5, false, 10}),
                         CaseNamed);

// The top is 28 plus the share of the timeline still to come, scaled to the bar's height: at 1800
// s that is (3800 - 1800) * 400 / 4000 = 200, so 228. A later time gives a smaller value.
TEST(TimePointer, RunsUpTheBarAsTheReplayGoesOn)
{
    TRaceHeader h;
    h.TimelineEnd = 3800;
    h.TimelineLength = 4000;
    EXPECT_EQ(TimePointerTop(h, 3800, 400), 28);
    EXPECT_EQ(TimePointerTop(h, -200, 400), 428);
    EXPECT_EQ(TimePointerTop(h, 1800, 400), 228);
    h.TimelineLength = 0; // no timeline: the pointer waits at the top
    EXPECT_EQ(TimePointerTop(h, 100, 400), 28);
}

TEST(FrameGuards, NoChartSizeOrZoomOrTablesToDivideByStillGiveAFrame)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0)});
    r.view.ChartWidth = 0;
    r.view.ChartHeight = 0;
    r.view.TraceZoom = 0;
    r.m.geometry.CosCenterLat = 0;
    ChartFrame f = r.At(50);
    EXPECT_TRUE(f.Complete);
    EXPECT_TRUE(std::isfinite(f.ViewTopLat) && std::isfinite(f.ViewLeftLon));
    EXPECT_EQ(f.HullPx, 6);
    // A boat count past the tables and point counts past the points are cut to what is held.
    r.m.boats.BoatCount = MaxBoats + 5;
    r.m.tracks.TrackPointCount[1] = 100000;
    r.view.ChartWidth = 800;
    r.view.ChartHeight = 600;
    f = r.At(150);
    EXPECT_EQ(r.boats.ActiveCount, 1);
    EXPECT_EQ(r.boats.CurPoint[1], 16);
}

// ---------------------------------------------------------------------------------------------
// A frame and its callers

TEST(FrameEnd, TracksBeginningLateLeaveTheReplayRunning)
{
    // Every track begins ten minutes after the replay's first second.
    Race r({Straight(410, 5, 100, CenterLat, CenterLon, 0.001, 0),
            Straight(420, 5, 100, CenterLat, CenterLon, 0, 0)});
    // A stale value from an earlier frame: even a frame that ends early has to reset it to 0.
    r.boats.VisibleBoatCount = 3;
    for (double t = -190; t < 410; t += 30) {
        ChartFrame f = r.At(t);
        EXPECT_FALSE(f.Complete) << t;
        EXPECT_EQ(r.boats.ActiveCount, 0) << t;
        EXPECT_EQ(r.boats.VisibleBoatCount, 0) << t; // the tick fast-forwards on this
        EXPECT_EQ(r.clock.ReplayTime, t) << t;       // nothing moved the replay
    }
    ChartFrame f = r.At(415);
    EXPECT_TRUE(f.Complete);
    // At 415 s the first boat has been sailing for 5 s and the second starts 5 s later.
    EXPECT_EQ(r.boats.ActiveCount, 1);
}

TEST(FrameEnd, AFrameOfNoActiveBoatKeepsTheLastView)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0)});
    r.At(50);
    TChartView before = r.view;
    r.At(500);
    EXPECT_EQ(r.view.DrawCenterLat, before.DrawCenterLat);
    EXPECT_EQ(r.view.DrawPxPerMinLat, before.DrawPxPerMinLat);
}

TEST(DrawChartFrame, ReportsTheFrameAndNeverStartsInsideAnother)
{
    Race r({Straight(0, 10, 20, CenterLat, CenterLon, 0, 0)});
    r.controls.TimeBarHeight = 419;
    TSettings settings;
    TDrawStyle style;
    TFinishAnnouncements announced;
    const QImage inset = MakeBitmap(100, 120); // the frame's values read nothing of the pictures
    ChartScene scene{r.m, r.view, r.boats, r.clock, announced, r.ui, settings, style, {inset, inset, inset, 130}};
    QImage bitmap = MakeBitmap(800, 600);
    Canvas canvas(bitmap);
    r.clock.ReplayTime = 50;
    r.m.wind.MeanWindDirMag = 123;
    const FrameState drawn = DrawChart(canvas, scene, r.controls);
    const ChartFrame& f = drawn.Frame;
    EXPECT_FALSE(f.Skipped);
    EXPECT_TRUE(f.Complete);
    EXPECT_EQ(f.ReplayTime, 50);
    EXPECT_FALSE(r.clock.FrameUnderWay);
    EXPECT_EQ(r.boats.ActiveCount, 1);
    EXPECT_EQ(f.TimePointerTop, 28 + 395); // (4000 - 50) * 419 / 4190
    EXPECT_TRUE(f.WriteWindMemo);
    EXPECT_EQ(f.WindMemoValue, 123);

    r.clock.FrameUnderWay = true; // a caller inside a frame
    r.boats.ActiveCount = 7;
    r.clock.ReplayTime = 500;
    const FrameState inner = DrawChart(canvas, scene, r.controls);
    EXPECT_TRUE(inner.Frame.Skipped);
    EXPECT_EQ(r.boats.ActiveCount, 7); // untouched
}

TEST(DrawChartFrame, DrawsFromItsOwnResultsAndLeavesTheKeepingToTheCaller)
{
    Race r({Straight(0, 10, 100, CenterLat, CenterLon, 0.002, 0)});
    TSettings settings;
    TDrawStyle style;
    TFinishAnnouncements announced;
    const QImage inset = MakeBitmap(100, 120);
    ChartScene scene{r.m, r.view, r.boats, r.clock, announced, r.ui, settings, style, {inset, inset, inset, 130}};
    QImage bitmap = MakeBitmap(800, 600);
    Canvas canvas(bitmap);
    r.At(50);
    const TChartView kept = r.view;
    r.m.wind.MeanWindDirMag = 123;
    r.controls.BoatChecked[1] = 0; // no focused boat: the frame refocuses every boat
    r.m.boats.BoatFocused[1] = 0;  // as a window that kept no focus yet
    r.clock.ReplayTime = 800;      // the boat has sailed on 1.5 minutes of latitude
    const FrameState drawn = DrawChart(canvas, scene, r.controls);
    ASSERT_TRUE(drawn.Frame.Complete);
    // The frame's own view follows the boat; what the window keeps is as the last keeping left it.
    EXPECT_NEAR(drawn.View.DrawCenterLat, r.boats.CurLat[1], 1e-9);
    EXPECT_EQ(r.view.DrawCenterLat, kept.DrawCenterLat);
    EXPECT_EQ(r.view.ViewMaxLat, kept.ViewMaxLat);
    EXPECT_EQ(drawn.Wind.CurWindDirMag, 123);
    EXPECT_NE(r.m.wind.CurWindDirMag, 123);
    EXPECT_TRUE(drawn.Frame.RefocusedAll);
    EXPECT_EQ(drawn.BoatFocused[1], 1);
    EXPECT_EQ(r.m.boats.BoatFocused[1], 0);
    KeepFrameState(r.m, r.view, drawn);
    EXPECT_EQ(r.view.DrawCenterLat, drawn.View.DrawCenterLat);
    EXPECT_EQ(r.m.wind.CurWindDirMag, 123);
    EXPECT_EQ(r.m.boats.BoatFocused[1], 1);
}

} // namespace
} // namespace qarvel
