// Per-point headings and speeds, trimming after the finish, mean upwind and downwind speeds.
#include "racedata/headings_speeds.h"
#include "racedata/race_model.h"
#include "racedata/track_tables.h"

#include "synthetic_tracks.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarvel {
namespace {

using testing_synthetic::Point;

// A model whose boats have the given tracks, stored the way the readers store them.
RaceModel ModelWithTracks(const std::vector<std::vector<Point>>& tracks, double cosCenterLat = 1.0)
{
    RaceModel m;
    m.geometry.CosCenterLat = cosCenterLat;
    SetMetreScales(m.geometry);
    testing_synthetic::SetTracks(m, tracks);
    return m;
}

// n points every 10 s, step k (from point k to k+1) going north by 0.01 x k minutes.
std::vector<Point> NorthwardGrowingSteps(int n)
{
    std::vector<Point> pts;
    double lat = 2100;
    for (int i = 1; i <= n; ++i) {
        pts.push_back({10.0 * (i - 1), lat, 8160});
        lat += 0.01 * i;
    }
    return pts;
}

TEST(CalcHeadingsAndSpeeds, FivePointsGetNothingSixPointsGetOneToFive)
{
    RaceModel m = ModelWithTracks({NorthwardGrowingSteps(5), NorthwardGrowingSteps(6)});
    // Mark the heading table so "left alone" is visible.
    for (int i = 1; i <= 5; ++i) {
        m.tracks.TrackHeading[1][i] = -1;
    }
    m.tracks.TrackHeading[2][1] = -1;
    CalcHeadingsAndSpeeds(m);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.tracks.TrackHeading[1][i], -1) << i;
        EXPECT_EQ(m.tracks.TrackSpeed[1][i], 0) << i;
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.tracks.TrackHeading[2][i], 0) << i; // due north
        EXPECT_GT(m.tracks.TrackSpeed[2][i], 0) << i;
    }
    EXPECT_EQ(m.tracks.TrackSpeed[2][6], 0);
}

TEST(CalcHeadingsAndSpeeds, SpeedWindowIsShorterAtBothEnds)
{
    // Step k is 18.52 x k metres in 10 s, so a window of w steps summing to S gives 3.6 x S / w kn.
    RaceModel m = ModelWithTracks({NorthwardGrowingSteps(6)});
    CalcHeadingsAndSpeeds(m);
    struct Case {
        int point;
        double knots; // window
    } cases[] = {
        {1, 3.6 * (1 + 2) / 2},     // points 1..3
        {2, 3.6 * (1 + 2 + 3) / 3}, // points 1..4
        {3, 3.6 * (2 + 3 + 4) / 3}, // points 2..5
        {4, 3.6 * (3 + 4 + 5) / 3}, // points 3..6
        {5, 3.6 * (4 + 5) / 2},     // points 4..6: cut at the last point
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(m.tracks.TrackSpeed[1][c.point], c.knots, 1e-9) << "point " << c.point;
    }
}

TEST(CalcHeadingsAndSpeeds, StandstillKeepsThePreviousHeading)
{
    // East, then three points lying still, then due north: the north step is bearing 0 but moved.
    std::vector<Point> pts = {
        {0, 2100, 8160.00},  {10, 2100, 8160.00},    {20, 2100, 8160.01},    {30, 2100, 8160.01},
        {40, 2100, 8160.01}, {50, 2100.01, 8160.01}, {60, 2100.02, 8160.01},
    };
    RaceModel m = ModelWithTracks({pts});
    CalcHeadingsAndSpeeds(m);
    const auto& h = m.tracks.TrackHeading[1];
    EXPECT_EQ(h[1], 0);  // first point without movement
    EXPECT_EQ(h[2], 90); // east
    EXPECT_EQ(h[3], 90); // still: kept
    EXPECT_EQ(h[4], 90); // still: kept
    EXPECT_EQ(h[5], 0);  // north, a real bearing of 0
    EXPECT_EQ(h[6], 0);
}

TEST(CalcHeadingsAndSpeeds, BoatLyingStillHasSpeedZero)
{
    std::vector<Point> pts;
    for (int i = 0; i < 8; ++i) {
        pts.push_back({10.0 * i, 2100, 8160});
    }
    RaceModel m = ModelWithTracks({pts});
    CalcHeadingsAndSpeeds(m);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(m.tracks.TrackSpeed[1][i], 0);
        EXPECT_EQ(m.tracks.TrackHeading[1][i], 0);
    }
}

TEST(CalcHeadingsAndSpeeds, SameOrBackwardTimesGiveSpeedZero)
{
    std::vector<Point> pts = NorthwardGrowingSteps(6);
    for (auto& p : pts) {
        p.time = 100; // every window has dt = 0
    }
    pts[5].time = 50; // the last windows run backwards
    RaceModel m = ModelWithTracks({pts});
    CalcHeadingsAndSpeeds(m);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.tracks.TrackSpeed[1][i], 0) << i;
    }
}

TEST(CalcHeadingsAndSpeeds, GoesByTheMetreScalesOfTheCentreLatitude)
{
    // 0.02 minutes east per 10 s at cos 0.5: 18.52 m per step, 3.6 kn; heading east.
    std::vector<Point> pts;
    for (int i = 0; i < 6; ++i) {
        pts.push_back({10.0 * i, 2100, 8160 + 0.02 * i});
    }
    RaceModel m = ModelWithTracks({pts}, 0.5);
    EXPECT_EQ(m.geometry.MetresPerMinLat, 1852.0);
    EXPECT_EQ(m.geometry.MetresPerMinLon, 926.0);
    CalcHeadingsAndSpeeds(m);
    EXPECT_NEAR(m.tracks.TrackSpeed[1][3], 3.6, 1e-9);
    EXPECT_EQ(m.tracks.TrackHeading[1][3], 90);
}

TEST(CalcHeadingsAndSpeeds, HeadingRoundsUpTo360)
{
    // A step just west of north: bearing 359.7 rounds to 360, not wrapped to 0.
    std::vector<Point> pts;
    for (int i = 0; i < 6; ++i) {
        pts.push_back({10.0 * i, 2100 + 0.1 * i, 8160 - 0.1 * i * 0.005236});
    }
    RaceModel m = ModelWithTracks({pts});
    CalcHeadingsAndSpeeds(m);
    EXPECT_EQ(m.tracks.TrackHeading[1][1], 360);
}

TEST(CalcHeadingsAndSpeeds, MaxBoatSpeedIsZeroedAndFilledOnlyIn2010)
{
    auto fast = NorthwardGrowingSteps(6);   // last speed 16.2 kn
    auto faster = NorthwardGrowingSteps(6); // scaled to 32.4 kn: above 20, left out
    for (auto& p : faster) {
        p.time /= 2;
    }
    auto slow = NorthwardGrowingSteps(7); // last speed 3.6 x (5 + 6) / 2 = 19.8 kn
    auto tiny = NorthwardGrowingSteps(5); // too short: counts as 0

    RaceModel current = ModelWithTracks({fast, faster, slow, tiny});
    current.graphScale.MaxBoatSpeed = 7;
    CalcHeadingsAndSpeeds(current);
    EXPECT_EQ(current.graphScale.MaxBoatSpeed, 0);

    RaceModel old = ModelWithTracks({fast, faster, slow, tiny});
    old.edition = Edition::Edition2010;
    CalcHeadingsAndSpeeds(old);
    EXPECT_NEAR(old.graphScale.MaxBoatSpeed, 19.8, 1e-9);

    RaceModel none = ModelWithTracks({faster, tiny});
    none.edition = Edition::Edition2010;
    none.graphScale.MaxBoatSpeed = 7;
    CalcHeadingsAndSpeeds(none);
    EXPECT_EQ(none.graphScale.MaxBoatSpeed, 0);
}

TEST(CalcHeadingsAndSpeeds, CountsBeyondTheTablesStayInside)
{
    RaceModel m = ModelWithTracks({NorthwardGrowingSteps(8)});
    // A count larger than the stored points, and a boat count larger than the outer table.
    SetTrackCapacity(m.tracks, 1, 9);
    m.tracks.TrackPointCount[1] = 50;
    m.boats.BoatCount = 5;
    CalcHeadingsAndSpeeds(m);
    EXPECT_GT(m.tracks.TrackSpeed[1][7], 0);
    EXPECT_EQ(m.tracks.TrackSpeed[1][8], 0);
}

// 61 points every 30 s from the gun.
std::vector<Point> ThirtySecondTrack()
{
    std::vector<Point> pts;
    for (int i = 0; i <= 60; ++i) {
        pts.push_back({30.0 * i, 2100 + 0.001 * i, 8160});
    }
    return pts;
}

TEST(TrimTracksAfterFinish, CutsFinishedBoatsOnly)
{
    RaceModel m =
        ModelWithTracks({ThirtySecondTrack(), ThirtySecondTrack(), ThirtySecondTrack(), ThirtySecondTrack()});
    m.course.CourseCount = 3;
    m.results.MarkTime[1][3] = 1200;          // points up to 1230 s stay; 1260 s is not before F + 60
    m.results.MarkTime[2][3] = NotPassedTime; // not finished
    m.results.MarkTime[3][3] = NotPassedLimit;
    m.results.MarkTime[4][3] = -1000; // no point before F + 60
    m.results.MarkTime[1][2] = 100;   // only the finish column counts
    TrimTracksAfterFinish(m);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 42);
    EXPECT_EQ(m.tracks.TrackTime[1][42], 1230);
    EXPECT_EQ(m.tracks.TrackPointCount[2], 61);
    EXPECT_EQ(m.tracks.TrackPointCount[3], 61);
    EXPECT_EQ(m.tracks.TrackPointCount[4], 61);
    // The points behind stay in the tables.
    EXPECT_EQ(m.tracks.TrackTime[1][61], 1800);
}

TEST(TrimTracksAfterFinish, NewLastPointKeepsItsHeadingAndSpeed)
{
    RaceModel m = ModelWithTracks({ThirtySecondTrack()});
    m.course.CourseCount = 2;
    m.results.MarkTime[1][2] = 600;
    CalcHeadingsAndSpeeds(m);
    double speed = m.tracks.TrackSpeed[1][22];
    TrimTracksAfterFinish(m);
    ASSERT_EQ(m.tracks.TrackPointCount[1], 22);
    EXPECT_GT(speed, 0);
    EXPECT_EQ(m.tracks.TrackSpeed[1][22], speed);
}

TEST(TrimTracksAfterFinish, CourseLongerThanThePassingTableIsLeftAlone)
{
    RaceModel m = ModelWithTracks({ThirtySecondTrack()});
    m.results.MarkTime[1][MaxTimedCourseItems] = 300;
    for (int count : {0, MaxTimedCourseItems + 1, MaxCourseItems}) {
        m.course.CourseCount = count;
        TrimTracksAfterFinish(m);
        EXPECT_EQ(m.tracks.TrackPointCount[1], 61) << count;
    }
    m.course.CourseCount = MaxTimedCourseItems;
    TrimTracksAfterFinish(m);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 12); // 330 s is the last point before 360 s
}

TEST(CalcMeanSpeeds, ClassifiesByWindAngleAndSkipsStillAndUnfocusedBoats)
{
    TBoatFrame frame;
    TBoatTable boats;
    struct Boat {
        double speed;
        double windAngle;
        int focused;
    } fleet[] = {
        {6, 90, 1},    // exactly 90: downwind
        {8, -90, 1},   // exactly -90: downwind
        {4, 89.99, 1}, // upwind
        {5, -30, 1},   // upwind
        {20, 10, 0},   // out of focus
        {0, 10, 1},    // not moving
        {-1, 170, 1},  // not moving either
        {7, 180, 1},   // downwind
        {30, 120, -1}, // a flag below 1 is off
    };
    boats.BoatCount = static_cast<int>(std::size(fleet));
    for (int b = 1; b <= boats.BoatCount; ++b) {
        frame.CurSpeed[b] = fleet[b - 1].speed;
        frame.CurWindAngle[b] = fleet[b - 1].windAngle;
        boats.BoatFocused[b] = fleet[b - 1].focused;
    }
    CalcMeanSpeeds(frame, boats);
    EXPECT_DOUBLE_EQ(frame.MeanUpwindSpeed, (4 + 5) / 2.0);
    EXPECT_DOUBLE_EQ(frame.MeanDownwindSpeed, (6 + 8 + 7) / 3.0);
}

TEST(CalcMeanSpeeds, NoQualifyingBoatGivesNoMeanSpeed)
{
    TBoatFrame frame;
    TBoatTable boats;
    boats.BoatCount = 2;
    frame.CurSpeed[1] = 5;
    frame.CurWindAngle[1] = 135; // downwind only
    boats.BoatFocused[1] = 1;
    frame.CurSpeed[2] = 9;
    frame.CurWindAngle[2] = 20;
    boats.BoatFocused[2] = 0;
    frame.MeanUpwindSpeed = 3;
    CalcMeanSpeeds(frame, boats);
    EXPECT_EQ(frame.MeanUpwindSpeed, NoMeanSpeed);
    EXPECT_EQ(frame.MeanDownwindSpeed, 5);

    boats.BoatCount = MaxBoats + 10; // more boats than the frame has slots: the slots only
    CalcMeanSpeeds(frame, boats);
    EXPECT_EQ(frame.MeanDownwindSpeed, 5);
}

} // namespace
} // namespace qarvel
