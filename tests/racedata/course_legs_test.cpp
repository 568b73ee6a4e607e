// Mark passing, finish ranks, the shortened timeline, leg distances, course legs and the
// upwind/downwind sums, on small tracks built in the model.
#include "racedata/course_legs.h"

#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "racedata/race_data_load.h"
#include "racedata/race_model.h"
#include "racedata/track_tables.h"

#include "synthetic_tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using testing_synthetic::Point;
using testing_synthetic::SetTracks;
using testing_synthetic::Track;

int AddMark(RaceModel& m, double lat, double lon)
{
    int k = ++m.course.MarkCount;
    m.course.MarkLat[k] = lat;
    m.course.MarkLon[k] = lon;
    return k;
}

int AddLine(RaceModel& m, double lat1, double lon1, double lat2, double lon2)
{
    int k = ++m.course.LineCount;
    m.course.LineLat1[k] = lat1;
    m.course.LineLon1[k] = lon1;
    m.course.LineLat2[k] = lat2;
    m.course.LineLon2[k] = lon2;
    return k;
}

void SetCourse(RaceModel& m, const std::vector<std::string>& items)
{
    m.course.CourseCount = static_cast<int>(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        m.course.Course[k + 1] = items[k];
    }
}

RaceModel NewRace(double timelineEnd = 3600)
{
    RaceModel m;
    m.header.TimelineStart = -190;
    m.header.TimelineEnd = timelineEnd;
    return m;
}

// ---------------------------------------------------------------------------------------------
// The start line

struct StartCase {
    const char* name;
    double lat1, lon1, lat2, lon2; // the start line
    Track points;
    int stillPoints;    // the boat then lies still at its last point, every 10 s
    double timelineEnd; // the start search stops past a fifth of it
    double current;     // expected start time, current edition
    double edition2010; // and in the 2010 edition
};

const std::vector<StartCase>& StartCases()
{
    // clang-format off
    static const std::vector<StartCase> cases = {
        {"AfterGunWithinEnds", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-60, 2099.9, 8280.25}, {0, 2099.95, 8280.25}, {20, 2100.05, 8280.25}},
         20, 3600, 10, 10},
        // Over the line 30 s before the gun, back at -5 s, and across at 20 s: the current
        // edition starts it at 20 s, the 2010 edition at its first crossing.
        {"BeforeGunWithinEndsThenAfterTheGun", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-60, 2099.9, 8280.4}, {-40, 2099.95, 8280.4}, {-20, 2100.05, 8280.4},
          {10, 2099.95, 8280.4}, {30, 2100.05, 8280.4}},
         20, 3600, 20, -30},
        // Over early and never back: the closest approach to the line's first end counts.
        {"BeforeGunThenNearFirstEnd", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-60, 2099.9, 8280.4}, {-40, 2099.95, 8280.4}, {-20, 2100.05, 8280.4},
          {20, 2100.15, 8280.1}, {50, 2100.1, 8280.0}, {80, 2100.3, 8280.0}},
         20, 3600, 50, -30},
        {"BeforeGunAndNeverNearTheFirstEnd", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-60, 2099.9, 8280.4}, {-40, 2099.95, 8280.4}, {-20, 2100.05, 8280.4},
          {20, 2100.3, 8280.4}},
         20, 3600, NotPassedTime, -30},
        // Crossings of the line's extension (one before the gun) are passed over.
        {"ExtensionThenWithinEnds", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-30, 2099.9, 8280.8}, {-10, 2100.1, 8280.8}, {30, 2099.9, 8280.3},
          {50, 2100.1, 8280.3}},
         20, 3600, 40, 40},
        // Over early, back across the line after the gun, then over again: the way back is
        // not the start, the crossing towards the course after it is.
        {"EarlyBackAfterTheGunThenAcross", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-60, 2099.9, 8280.4}, {-40, 2099.95, 8280.4}, {-20, 2100.05, 8280.4},
          {0, 2100.05, 8280.4}, {20, 2099.95, 8280.4}, {40, 2100.05, 8280.4}},
         20, 3600, 30, -30},
        // Over early and back after the gun, never over again: no start.
        {"EarlyAndBackAfterTheGunOnly", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-60, 2099.9, 8280.4}, {-40, 2099.95, 8280.4}, {-20, 2100.05, 8280.4},
          {0, 2100.05, 8280.4}, {20, 2099.95, 8280.4}, {40, 2099.8, 8280.4}},
         20, 3600, NotPassedTime, -30},
        {"ExtensionOnly", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-30, 2099.9, 8280.8}, {10, 2100.1, 8280.8}},
         20, 3600, NotPassedTime, NotPassedTime},
        // A fifth of 3600 s is 720 s: the segment from 750 s is the last one looked at.
        {"PastTheStartWindow", 2100.0, 8280.0, 2100.0, 8280.5,
         {{600, 2099.5, 8280.25}, {700, 2099.6, 8280.25}, {750, 2099.7, 8280.25},
          {800, 2099.9, 8280.25}, {820, 2100.1, 8280.25}},
         20, 3600, NotPassedTime, NotPassedTime},
        {"WithinALongerStartWindow", 2100.0, 8280.0, 2100.0, 8280.5,
         {{600, 2099.5, 8280.25}, {700, 2099.6, 8280.25}, {750, 2099.7, 8280.25},
          {800, 2099.9, 8280.25}, {820, 2100.1, 8280.25}},
         20, 5000, 810, 810},
        // Eight points: only the first four (three segments) are searched.
        {"InTheSecondHalfOfTheTrack", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-50, 2099.9, 8280.25}, {-40, 2099.9, 8280.25}, {-30, 2099.9, 8280.25},
          {-20, 2099.9, 8280.25}, {-10, 2099.9, 8280.25}, {0, 2099.9, 8280.25},
          {10, 2099.95, 8280.25}, {20, 2100.05, 8280.25}},
         0, 3600, NotPassedTime, NotPassedTime},
        {"InTheFirstHalfOfALongerTrack", 2100.0, 8280.0, 2100.0, 8280.5,
         {{-50, 2099.9, 8280.25}, {-40, 2099.9, 8280.25}, {-30, 2099.9, 8280.25},
          {-20, 2099.9, 8280.25}, {-10, 2099.9, 8280.25}, {0, 2099.9, 8280.25},
          {10, 2099.95, 8280.25}, {20, 2100.05, 8280.25}},
         8, 3600, 15, 15},
        {"NorthSouthLine", 2100.0, 8280.0, 2100.5, 8280.0,
         {{0, 2100.25, 8279.9}, {20, 2100.25, 8280.1}},
         20, 3600, 10, 10},
        {"SlantedLine", 2100.0, 8280.0, 2100.4, 8280.4,
         {{0, 2100.3, 8280.1}, {20, 2100.1, 8280.3}},
         20, 3600, 10, 10},
    };
    // clang-format on
    return cases;
}

double StartTimeOf(const StartCase& sc, Edition edition)
{
    RaceModel m = NewRace(sc.timelineEnd);
    m.edition = edition;
    AddLine(m, sc.lat1, sc.lon1, sc.lat2, sc.lon2);
    AddMark(m, 2120, 8290);
    SetCourse(m, {"L1", "MK1"});
    Track pts = sc.points;
    for (int k = 1; k <= sc.stillPoints; ++k) {
        pts.push_back({pts.back().time + 10, pts.back().lat, pts.back().lon});
    }
    SetTracks(m, {pts});
    CalcMarkTimes(m);
    return m.results.MarkTime[1][1];
}

TEST(CalcMarkTimes, StartLineCrossingsInBothEditions)
{
    for (const StartCase& sc : StartCases()) {
        SCOPED_TRACE(sc.name);
        // Crossing times are interpolated, not rounded.
        EXPECT_NEAR(StartTimeOf(sc, Edition::Current), sc.current, 1e-6);
        EXPECT_NEAR(StartTimeOf(sc, Edition::Edition2010), sc.edition2010, 1e-6);
    }
}

// Two laps: start line along 2100.0, MK1 half a minute north, a leeward gate L2 along 2099.6 and
// the finish L3 along 2100.3 (CRS,L1,MK1,L2,MK1,L3). The boat is over the start line 30 s before
// the gun and never comes back: its crossings of the start line on the first run down (going
// away from MK1) and on the way up to the second lap (after it reached MK1) are not its start.
TEST(CalcMarkTimes, AnEarlyBoatThatNeverCameBackHasNoStartAndKeepsItsLaps)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2100.5, 8280.25);
    AddLine(m, 2099.6, 8280.0, 2099.6, 8280.5);
    AddLine(m, 2100.3, 8280.0, 2100.3, 8280.5);
    SetCourse(m, {"L1", "MK1", "L2", "MK1", "L3"});
    Track pts = {{-120, 2099.8, 8280.25}, {-60, 2099.9, 8280.25},  {-20, 2100.1, 8280.25}, // over at -40 s
                 {100, 2100.3, 8280.25},  {200, 2100.48, 8280.25},                         // MK1 at 200 s
                 {300, 2100.2, 8280.25},  {400, 2099.9, 8280.25},                          // start line down
                 {500, 2099.5, 8280.25},                                                   // gate at 475 s
                 {600, 2099.8, 8280.25},  {700, 2100.1, 8280.25},                          // start line up
                 {800, 2100.49, 8280.25},                                                  // MK1 at 800 s
                 {900, 2100.4, 8280.25},  {1000, 2100.2, 8280.25}};                        // finish at 950 s
    for (int k = 1; k <= 20; ++k) {
        pts.push_back({1000.0 + 10 * k, 2100.2, 8280.25});
    }
    SetTracks(m, {pts});
    CalcMarkTimes(m);
    const auto& t = m.results.MarkTime[1];
    EXPECT_DOUBLE_EQ(t[1], NotPassedTime);
    EXPECT_DOUBLE_EQ(t[2], 200);
    EXPECT_NEAR(t[3], 475, 1e-6);
    EXPECT_DOUBLE_EQ(t[4], 800);
    EXPECT_NEAR(t[5], 950, 1e-6);

    // The same boat back across the line towards MK1 at 50 s, before it reached MK1: that is its start.
    pts[3] = {40, 2099.9, 8280.25};
    pts.insert(pts.begin() + 4, Point{60, 2100.1, 8280.25});
    SetTracks(m, {pts});
    CalcMarkTimes(m);
    EXPECT_NEAR(m.results.MarkTime[1][1], 50, 1e-6);
    EXPECT_DOUBLE_EQ(m.results.MarkTime[1][2], 200);
    EXPECT_NEAR(m.results.MarkTime[1][3], 475, 1e-6);
}

// The track sampled every `step` seconds along the straight lines between its points.
Track Sampled(const Track& points, double step)
{
    Track dense;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point& a = points[k];
        const Point& b = points[k + 1];
        for (double t = a.time; t < b.time; t += step) {
            const double f = (t - a.time) / (b.time - a.time);
            dense.push_back({t, a.lat + f * (b.lat - a.lat), a.lon + f * (b.lon - a.lon)});
        }
    }
    dense.push_back(points.back());
    return dense;
}

// CRS,L1,MK1,MK2,MK1,L2: the boat waits at MK1 before the gun, starts, rounds MK1, turns back
// short of MK2, rounds MK1 again and finishes across L2 (along 2100.5). After the missed MK2 the
// search goes on behind the first rounding: the second MK1 is the later rounding, neither the one
// before the gun nor (on a track sampled every 10 s) the next point of the first rounding, and
// the finish follows it. A start line the boat never comes near (along 2095) is missed too: its
// first passing is then still not before the gun.
TEST(CalcMarkTimes, NoPassingIsEarlierThanThePassingBeforeItNorThanTheStart)
{
    const double np = NotPassedTime;
    struct Case {
        const char* what;
        double startLat;
        double step; // 0: the points as they stand
        double times[5];
    };
    for (const Case& c : {Case{"started", 2100.0, 0, {10, 200, np, 600, 800}},
                          Case{"no start", 2095.0, 0, {np, 200, np, 600, 800}},
                          Case{"sampled every 10 s", 2100.0, 10, {10, 200, np, 600, 800}}}) {
        RaceModel m = NewRace();
        AddLine(m, c.startLat, 8280.0, c.startLat, 8280.5);
        AddMark(m, 2101.0, 8280.25);
        AddMark(m, 2101.0, 8281.5);
        AddLine(m, 2100.5, 8280.0, 2100.5, 8280.5);
        SetCourse(m, {"L1", "MK1", "MK2", "MK1", "L2"});
        Track pts = {{-200, 2101.0, 8280.25}, // at MK1
                     {-150, 2100.6, 8280.25}, {-100, 2100.2, 8280.25}, {-50, 2099.9, 8280.25},
                     {0, 2099.95, 8280.25},   {20, 2100.05, 8280.25}, // start
                     {100, 2100.45, 8280.25}, {200, 2101.0, 8280.25}, // MK1
                     {300, 2101.0, 8280.6},   {400, 2101.0, 8280.9},  // 0.6 short of MK2
                     {500, 2101.0, 8280.6},   {600, 2101.0, 8280.25}, // MK1
                     {700, 2100.7, 8280.25},  {790, 2100.55, 8280.25}, {810, 2100.45, 8280.25}}; // finish
        for (int k = 1; k <= 5; ++k) {
            pts.push_back({810.0 + 10 * k, 2100.45, 8280.25});
        }
        SetTracks(m, {c.step > 0 ? Sampled(pts, c.step) : pts});
        CalcMarkTimes(m);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_NEAR(m.results.MarkTime[1][k], c.times[k - 1], 1e-6) << c.what << ", item " << k;
        }
    }
}

// CRS,L1,MK1,L2,MK2,L3: the boat rounds MK1, goes down outside the gate L2 (across its extension),
// rounds MK2 and finishes across L3; on its way home it crosses L3 and the gate's extension
// again. The missed gate's crossings, the late one included, do not move the search for MK2 on.
TEST(CalcMarkTimes, AMissedLinesLaterCrossingsDoNotHideTheItemsAfterIt)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2101.0, 8280.25);
    AddLine(m, 2100.5, 8280.0, 2100.5, 8280.5);
    AddMark(m, 2100.2, 8281.0);
    AddLine(m, 2101.5, 8280.0, 2101.5, 8282.0);
    SetCourse(m, {"L1", "MK1", "L2", "MK2", "L3"});
    Track pts = {{-60, 2099.9, 8280.25}, {0, 2099.95, 8280.25},
                 {20, 2100.05, 8280.25},                        // start at 10 s
                 {200, 2101.0, 8280.25},                        // MK1
                 {300, 2100.8, 8281.0},  {400, 2100.3, 8281.0}, // the gate's extension at 360 s
                 {500, 2100.2, 8281.0},                         // MK2
                 {600, 2100.6, 8281.0},  {800, 2101.6, 8281.0}, // finish at 780 s
                 {900, 2101.8, 8281.5},  {1000, 2101.3, 8281.5},
                 {1100, 2100.3, 8281.5}}; // home, across the gate's extension at 1080 s
    for (int k = 1; k <= 8; ++k) {
        pts.push_back({1100.0 + 10 * k, 2100.3, 8281.5});
    }
    SetTracks(m, {pts});
    CalcMarkTimes(m);
    const auto& t = m.results.MarkTime[1];
    EXPECT_NEAR(t[1], 10, 1e-6);
    EXPECT_DOUBLE_EQ(t[2], 200);
    EXPECT_DOUBLE_EQ(t[3], NotPassedTime);
    EXPECT_DOUBLE_EQ(t[4], 500);
    EXPECT_NEAR(t[5], 780, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Marks and the finish line

// Start line along 2100.0, a mark two minutes north, a finish line along 2100.5.
RaceModel StartMarkFinishRace()
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2102.0, 8280.25);
    AddLine(m, 2100.5, 8280.0, 2100.5, 8280.5);
    SetCourse(m, {"L1", "MK1", "L2"});
    return m;
}

TEST(CalcMarkTimes, RoundsAMarkAtItsClosestPointAndTimesTheFinishLine)
{
    RaceModel m = StartMarkFinishRace();
    SetTracks(m, {{
                     {-60, 2099.8, 8280.25},
                     {0, 2099.9, 8280.25},
                     {20, 2100.1, 8280.25},    // start crossing at 10 s
                     {100, 2101.0, 8280.25},   // 1.0 from the mark
                     {200, 2101.7, 8280.25},   // 0.3
                     {250, 2101.82, 8280.25},  // 0.18
                     {300.5, 2102.0, 8280.40}, // 0.15: the closest point
                     {320, 2102.0, 8280.42},   // 0.17
                     {340, 2101.9, 8280.47},   // 0.24: within best + 0.1, go on
                     {360, 2101.8, 8280.45},   // 0.28: the search ends here
                     {380, 2102.0, 8280.30},   // 0.05, but too late to count
                     {500, 2101.0, 8280.25},
                     {600, 2100.6, 8280.25},
                     {620, 2100.4, 8280.25}, // finish crossing at 610 s
                     {680, 2100.3, 8280.25},
                 }});
    CalcMarkTimes(m);
    const auto& t = m.results.MarkTime[1];
    EXPECT_NEAR(t[1], 10, 1e-6);
    EXPECT_DOUBLE_EQ(t[2], 300); // 300.5 rounded half to even
    EXPECT_NEAR(t[3], 610, 1e-6);
    EXPECT_DOUBLE_EQ(m.results.FirstPassTime[1], 10);
    EXPECT_DOUBLE_EQ(m.results.FirstPassTime[2], 300);
    EXPECT_DOUBLE_EQ(m.results.FirstPassTime[3], 610);
    EXPECT_EQ(m.results.FinishRank[1], 1);
    EXPECT_DOUBLE_EQ(m.results.LatestFinish, 610);
    EXPECT_DOUBLE_EQ(m.header.TimelineEnd, 670);
    EXPECT_EQ(m.header.TimelineLength, 860);
    EXPECT_DOUBLE_EQ(m.course.FinishLat[1], 2100.5);
    EXPECT_DOUBLE_EQ(m.course.FinishLon[1], 8280.0);
    EXPECT_DOUBLE_EQ(m.course.FinishLat[2], 2100.5);
    EXPECT_DOUBLE_EQ(m.course.FinishLon[2], 8280.5);
}

// The finish line starts at the last mark; the boat's closest point to the mark is the point
// right before it crosses. That crossing is its finish, not the later one on its way home.
TEST(CalcMarkTimes, FinishLineCrossedRightAfterTheLastMark)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2101.0, 8280.5);
    AddLine(m, 2101.0, 8280.5, 2101.0, 8281.0);
    SetCourse(m, {"L1", "MK1", "L2"});
    SetTracks(m, {{
                     {-20, 2099.9, 8280.25},
                     {0, 2099.95, 8280.25},
                     {20, 2100.05, 8280.25},
                     {100, 2100.6, 8280.45},
                     {110, 2100.95, 8280.55}, // 0.07 from the mark
                     {120, 2101.05, 8280.65}, // finish crossing at 115 s
                     {130, 2101.15, 8280.75},
                     {140, 2101.25, 8280.85},
                     {200, 2101.1, 8280.8},
                     {220, 2100.9, 8280.8}, // back through the line at 210 s
                 }});
    CalcMarkTimes(m);
    EXPECT_DOUBLE_EQ(m.results.MarkTime[1][2], 110);
    EXPECT_NEAR(m.results.MarkTime[1][3], 115, 1e-6);
}

TEST(CalcMarkTimes, AFinishThatIsAMarkIsNeverTimed)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2101.0, 8280.25);
    SetCourse(m, {"L1", "MK1"});
    Track straightThroughTheMark;
    for (int j = 0; j < 20; ++j) {
        straightThroughTheMark.push_back({20.0 * j, 2099.95 + 0.1 * j, 8280.25});
    }
    SetTracks(m, {straightThroughTheMark, straightThroughTheMark});
    CalcMarkTimes(m);
    for (int b = 1; b <= 2; ++b) {
        EXPECT_NEAR(m.results.MarkTime[b][1], 10, 1e-6);
        EXPECT_DOUBLE_EQ(m.results.MarkTime[b][2], NotPassedTime);
        EXPECT_EQ(m.results.FinishRank[b], 1);
    }
    EXPECT_DOUBLE_EQ(m.results.LatestFinish, 0);
    EXPECT_DOUBLE_EQ(m.header.TimelineEnd, 3600);
    EXPECT_EQ(m.header.TimelineLength, 3790);
    EXPECT_DOUBLE_EQ(m.course.FinishLat[1], 0);
    EXPECT_DOUBLE_EQ(m.course.FinishLon[2], 0);
}

// ---------------------------------------------------------------------------------------------
// Ranks and the latest finish

// Starts at 10 s and crosses the finish line along 2100.5 at finishTime.
Track FinishingAt(double finishTime)
{
    return {{-40, 2099.9, 8280.25},
            {-20, 2099.9, 8280.25},
            {0, 2099.95, 8280.25},
            {20, 2100.05, 8280.25},
            {finishTime - 10, 2100.45, 8280.25},
            {finishTime + 10, 2100.55, 8280.25},
            {finishTime + 20, 2100.6, 8280.25},
            {finishTime + 30, 2100.65, 8280.25}};
}

Track NotFinishing()
{
    return {{-40, 2099.9, 8280.25},  {-20, 2099.9, 8280.25},  {0, 2099.95, 8280.25},
            {20, 2100.05, 8280.25},  {1000, 2100.3, 8280.25}, {1100, 2100.35, 8280.25},
            {1200, 2100.4, 8280.25}, {1300, 2100.4, 8280.25}};
}

RaceModel StartFinishRace(double timelineEnd)
{
    RaceModel m = NewRace(timelineEnd);
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddLine(m, 2100.5, 8280.0, 2100.5, 8280.5);
    SetCourse(m, {"L1", "L2"});
    SetTracks(m,
              {FinishingAt(1000), FinishingAt(1000), FinishingAt(1100), NotFinishing(), FinishingAt(700000)});
    return m;
}

TEST(CalcMarkTimes, EqualFinishTimesShareARankAndAWeekLateFinishIsNotTheLatest)
{
    RaceModel m = StartFinishRace(3600);
    CalcMarkTimes(m);
    const auto& r = m.results;
    EXPECT_NEAR(r.MarkTime[1][2], 1000, 1e-6);
    EXPECT_NEAR(r.MarkTime[3][2], 1100, 1e-6);
    EXPECT_DOUBLE_EQ(r.MarkTime[4][2], NotPassedTime);
    EXPECT_NEAR(r.MarkTime[5][2], 700000, 1e-6);
    EXPECT_EQ(r.FinishRank[1], 1);
    EXPECT_EQ(r.FinishRank[2], 1);
    EXPECT_EQ(r.FinishRank[3], 3);
    EXPECT_EQ(r.FinishRank[5], 4);
    EXPECT_EQ(r.FinishRank[4], 5); // did not finish: after every finisher
    EXPECT_DOUBLE_EQ(r.FirstPassTime[2], 1000);
    EXPECT_DOUBLE_EQ(r.LatestFinish, 1100);
    EXPECT_DOUBLE_EQ(m.header.TimelineEnd, 1160);
    EXPECT_EQ(m.header.TimelineLength, 1350);
}

TEST(CalcMarkTimes, NothingOfTheRaceShownBeforeStaysBehind)
{
    RaceModel m = StartFinishRace(3600);
    CalcMarkTimes(m);
    ASSERT_EQ(m.results.FinishRank[1], 1);
    // The next race in the same model has no course.
    m.course.CourseCount = 0;
    CalcMarkTimes(m);
    EXPECT_EQ(m.results.FinishRank[1], 0);
    EXPECT_DOUBLE_EQ(m.results.MarkTime[1][2], NotPassedTime);
    EXPECT_DOUBLE_EQ(m.results.FirstPassTime[2], NotPassedTime);
    EXPECT_DOUBLE_EQ(m.results.LatestFinish, 0);
}

TEST(CalcMarkTimes, TimelineIsNeverLengthened)
{
    RaceModel m = StartFinishRace(1150); // the latest finish + 60 s lies behind it
    CalcMarkTimes(m);
    EXPECT_DOUBLE_EQ(m.results.LatestFinish, 1100);
    EXPECT_DOUBLE_EQ(m.header.TimelineEnd, 1150);
    EXPECT_EQ(m.header.TimelineLength, 1340);
}

// ---------------------------------------------------------------------------------------------
// Sailed distances

// Start line, mark 1 (north), mark 2 (east of it, a little south), finish line along 2100.5.
RaceModel TwoMarkRace()
{
    RaceModel m = NewRace();
    m.geometry.CosCenterLat = 0.5; // a minute of longitude is 926 m
    SetMetreScales(m.geometry);
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2102.0, 8280.25);
    AddMark(m, 2101.5, 8280.75);
    AddLine(m, 2100.5, 8280.5, 2100.5, 8281.0);
    SetCourse(m, {"L1", "MK1", "MK2", "L2"});
    SetTracks(m, {
                     {
                         {-20, 2099.9, 8280.25},
                         {0, 2099.95, 8280.25},
                         {20, 2100.05, 8280.25}, // start at 10 s
                         {120, 2101.0, 8280.25},
                         {220, 2102.0, 8280.25}, // mark 1
                         {320, 2102.0, 8280.75},
                         {420, 2101.5, 8280.75}, // mark 2
                         {520, 2100.75, 8280.75},
                         {620, 2100.25, 8280.75}, // finish at 570 s
                         {700, 2100.0, 8280.75},
                     },
                     {
                         {-20, 2099.9, 8280.25},
                         {0, 2099.95, 8280.25},
                         {20, 2100.05, 8280.25}, // start at 10 s
                         {120, 2101.0, 8280.25},
                         {220, 2101.5, 8280.25}, // never within 0.2 of mark 1
                         {320, 2101.5, 8280.75}, // mark 2
                         {420, 2100.9, 8280.75},
                         {470, 2100.7, 8280.75},
                         {520, 2100.3, 8280.75}, // finish at 495 s
                         {600, 2100.0, 8280.75},
                     },
                 });
    return m;
}

TEST(CalcLegDistances, LegsAndTheWholeRaceAlongTheTrack)
{
    RaceModel m = TwoMarkRace();
    CalcMarkTimes(m);
    const auto& t = m.results.MarkTime;
    EXPECT_DOUBLE_EQ(t[1][2], 220);
    EXPECT_DOUBLE_EQ(t[1][3], 420);
    EXPECT_NEAR(t[1][4], 570, 1e-6);
    EXPECT_DOUBLE_EQ(t[2][2], NotPassedTime);
    EXPECT_DOUBLE_EQ(t[2][3], 320); // searched from the start of the track
    EXPECT_NEAR(t[2][4], 495, 1e-6);
    EXPECT_EQ(m.results.FinishRank[2], 1);
    EXPECT_EQ(m.results.FinishRank[1], 2);

    CalcLegDistances(m);
    const auto& d = m.results.LegSailedDist;
    // Leg 1 from the gun (point 2): 0.1 + 0.95 + 1.0 minutes north.
    EXPECT_NEAR(d[1][1], 185.2 + 1759.4 + 1852, 1e-6);
    EXPECT_NEAR(d[1][2], 463 + 926, 1e-6);  // 0.5 east, 0.5 south
    EXPECT_NEAR(d[1][3], 1389 + 463, 1e-6); // 0.75 south, then half a segment to the line
    EXPECT_NEAR(d[1][4], 185.2 + 1759.4 + 1852 + 463 + 926 + 1389 + 463, 1e-6);
    // The missed mark takes both legs that touch it; the whole race still counts.
    EXPECT_DOUBLE_EQ(d[2][1], 0);
    EXPECT_DOUBLE_EQ(d[2][2], 0);
    EXPECT_NEAR(d[2][3], 1111.2 + 370.4 + 370.4, 1e-6);
    EXPECT_NEAR(d[2][4], 185.2 + 1759.4 + 926 + 463 + 1111.2 + 370.4 + 370.4, 1e-6);
}

TEST(CalcLegDistances, ABoatThatDidNotFinishHasNoDistances)
{
    RaceModel m = StartFinishRace(3600);
    CalcMarkTimes(m);
    m.results.LegSailedDist[4][1] = 99; // left from an earlier race
    CalcLegDistances(m);
    EXPECT_DOUBLE_EQ(m.results.LegSailedDist[4][1], 0);
    EXPECT_DOUBLE_EQ(m.results.LegSailedDist[4][2], 0);
    EXPECT_GT(m.results.LegSailedDist[1][2], 0);
}

// One boat sailing north 0.01 minutes a second (18.52 m/s), points every 10 s from firstTime
// to 100 s; the course has three items whose passing times are set directly.
double LegDistance(double firstTime, double t1, double t2, double t3, int leg)
{
    RaceModel m = NewRace();
    SetCourse(m, {"MK1", "MK2", "MK3"});
    Track pts;
    for (double t = firstTime; t <= 100; t += 10) {
        pts.push_back({t, 2100 + 0.01 * t, 8280});
    }
    SetTracks(m, {pts});
    m.results.MarkTime[1][1] = t1;
    m.results.MarkTime[1][2] = t2;
    m.results.MarkTime[1][3] = t3;
    CalcLegDistances(m);
    return m.results.LegSailedDist[1][leg];
}

TEST(CalcLegDistances, ShortAndDegenerateTimeWindows)
{
    struct Case {
        const char* name;
        double firstTime, t1, t2, t3;
        int leg;
        double metres;
    };
    const Case cases[] = {
        {"OrdinaryLegFromTheGun", 0, 5, 32, 57, 1, 32 * 18.52},
        {"OrdinaryMiddleLeg", 0, 5, 32, 57, 2, 25 * 18.52},
        {"WholeRace", 0, 5, 32, 57, 3, 57 * 18.52},
        // Both ends within one sampling step: the straight line between the two positions.
        {"LegWithinOneSegment", 0, 5, 12, 17, 2, 5 * 18.52},
        {"LegEndingOnAPoint", 0, 5, 12, 20, 2, 8 * 18.52},
        {"FinishBehindTheTrack", 0, 5, 12, 150, 3, 100 * 18.52},
        // The window starts at the track's last point: nothing was sailed in it.
        {"LegFromTheLastPoint", 0, 5, 100, 100, 2, 0},
        // The window ends before the track begins.
        {"LegBeforeTheTrack", 50, 5, 40, 90, 1, 0},
        {"LegFromBeforeTheTrack", 50, 5, 60, 90, 1, 10 * 18.52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(LegDistance(c.firstTime, c.t1, c.t2, c.t3, c.leg), c.metres, 1e-6);
    }
}

// ---------------------------------------------------------------------------------------------
// Course legs

TEST(CalcCourseLegs, BearingsLengthsAndCoursePoints)
{
    RaceModel m = NewRace();
    m.geometry.CosCenterLat = 0.5;
    SetMetreScales(m.geometry);
    AddLine(m, 2100.0, 8280.0, 2100.0, 8281.0);
    AddMark(m, 2101.0, 8280.0);
    AddMark(m, 2101.0, 8283.0);
    AddLine(m, 2099.5, 8282.0, 2099.5, 8284.0);
    AddMark(m, 2100.5, 8284.0);
    SetCourse(m, {"L1", "MK1", "MK2", "L2", "MK3"});
    CalcCourseLegs(m);
    const TCourse& c = m.course;
    // From the start line's first end, not its middle, due north.
    EXPECT_DOUBLE_EQ(c.LegBearing[1], 0);
    EXPECT_DOUBLE_EQ(c.LegLength[1], 1852);
    EXPECT_DOUBLE_EQ(c.LegBearing[2], 90);
    EXPECT_DOUBLE_EQ(c.LegLength[2], 3 * 926);
    // To the middle of the line.
    EXPECT_DOUBLE_EQ(c.LegBearing[3], 180);
    EXPECT_DOUBLE_EQ(c.LegLength[3], 1.5 * 1852);
    // From the line's first end; one minute of latitude equals two of longitude here.
    EXPECT_NEAR(c.LegBearing[4], 45, 1e-9);
    EXPECT_NEAR(c.LegLength[4], 1852 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(c.LegLength[5], 1852 + 2778 + 2778 + 1852 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(c.LegPointOfSail[1], LegUp);
    EXPECT_EQ(c.LegPointOfSail[2], LegReach);
    EXPECT_EQ(c.LegPointOfSail[3], LegDown);
    EXPECT_DOUBLE_EQ(c.CoursePointLat[1], 2100.0);
    EXPECT_DOUBLE_EQ(c.CoursePointLon[1], 8280.5);
    EXPECT_DOUBLE_EQ(c.CoursePointLat[3], 2101.0);
    EXPECT_DOUBLE_EQ(c.CoursePointLon[3], 8283.0);
    EXPECT_DOUBLE_EQ(c.CoursePointLat[4], 2099.5);
    EXPECT_DOUBLE_EQ(c.CoursePointLon[4], 8283.0);
    EXPECT_DOUBLE_EQ(c.CoursePointLat[5], 2100.5);
}

TEST(CalcCourseLegs, ACourseOfOneItemHasNoLegs)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8281.0);
    SetCourse(m, {"L1"});
    m.course.LegLength[1] = 5;
    CalcCourseLegs(m);
    EXPECT_DOUBLE_EQ(m.course.LegLength[1], 0);
    EXPECT_DOUBLE_EQ(m.course.CoursePointLon[1], 8280.5);
}

// A shorter course after a longer one: the legs and points past its end are those of no race.
TEST(CalcCourseLegs, AShorterCourseLeavesNoLegsOfTheLongerOne)
{
    RaceModel m = NewRace();
    AddMark(m, 2100.0, 8280.0);
    AddMark(m, 2101.0, 8280.0);
    AddMark(m, 2101.0, 8281.0);
    AddMark(m, 2100.0, 8281.0);
    SetCourse(m, {"MK1", "MK2", "MK3", "MK4"});
    CalcCourseLegs(m);
    ASSERT_NE(m.course.LegPointOfSail[3], 0);
    ASSERT_NE(m.course.LegBearing[3], 0);
    SetCourse(m, {"MK1", "MK2"});
    CalcCourseLegs(m);
    const TCourse& c = m.course;
    EXPECT_NE(c.LegPointOfSail[1], 0);
    EXPECT_DOUBLE_EQ(c.LegLength[2], c.LegLength[1]); // the sum of the one leg
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(c.LegBearing[k], 0);
        EXPECT_EQ(c.LegPointOfSail[k], 0);
        EXPECT_DOUBLE_EQ(c.CoursePointLat[k + 1], 0);
        EXPECT_DOUBLE_EQ(c.LegLength[k + 1], 0);
    }
}

TEST(CalcCourseLegs, PointsOfSail)
{
    const double tenthDegree = std::tan(0.1 * M_PI / 180);
    const double forty = 40 * M_PI / 180;
    struct Case {
        const char* name;
        double east, north; // the leg, in minutes (a minute of longitude is 1852 m here)
        int windTrue;
        double magVariation;
        int expected;
    };
    const Case cases[] = {
        {"Exactly45OffNorth", 0, 1, 45, 0, LegReach},
        {"Exactly45OffEast", 1, 0, 45, 0, LegReach},
        {"44OffEast", 1, 0, 46, 0, LegUp},
        {"44.9Off", tenthDegree, 1, 45, 0, LegUp},
        {"45.1Off", -tenthDegree, 1, 45, 0, LegReach},
        {"Exactly135", 0, -1, 45, 0, LegReach},
        {"136", 0, -1, 44, 0, LegDown},
        {"DeadDownwind", 0, -1, 0, 0, LegDown},
        {"WindNotWrapped", 0, 1, 363, 0, LegUp},
        // A true leg 40 degrees off the true wind is upwind, whatever the variation.
        {"VariationDoesNotCountTwice", std::sin(forty), std::cos(forty), 0, -7, LegUp},
        {"AcrossNorth", -std::sin(10 * M_PI / 180), std::cos(10 * M_PI / 180), -7, -7, LegUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceModel m = NewRace();
        AddMark(m, 2100, 8280);
        AddMark(m, 2100 + c.north, 8280 + c.east);
        SetCourse(m, {"MK1", "MK2"});
        m.wind.MeanWindDirTrue = c.windTrue;
        m.header.MagVariation = c.magVariation;
        CalcCourseLegs(m);
        EXPECT_EQ(m.course.LegPointOfSail[1], c.expected) << m.course.LegBearing[1];
    }
}

TEST(CalcCourseLegs, UpwindAndDownwindSums)
{
    RaceModel m = NewRace();
    AddMark(m, 2100.0, 8280.0);
    AddMark(m, 2101.0, 8280.0); // leg 1 north: UP
    AddMark(m, 2100.2, 8280.0); // leg 2 south: DN
    AddMark(m, 2100.2, 8281.0); // leg 3 east: a reach
    AddMark(m, 2101.2, 8281.0); // leg 4 north: UP
    SetCourse(m, {"MK1", "MK2", "MK3", "MK4", "MK5"});
    m.boats.BoatCount = 2;
    const double times[2][6] = {{0, 100, 700, 1000, 1300, 2000}, {0, 120, 800, NotPassedTime, 1500, 2300}};
    const double miles[2][6] = {{0, 1.2, 0.5, 0.9, 1.1, 3.7}, {0, 1.3, 0, 0, 1.2, 3.9}};
    for (int b = 1; b <= 2; ++b) {
        for (int c = 1; c <= 5; ++c) {
            m.results.MarkTime[b][c] = times[b - 1][c];
            m.results.LegSailedDist[b][c] = miles[b - 1][c] * 1852;
        }
        m.results.UpTime[b] = 77; // left from an earlier race
    }
    CalcCourseLegs(m);
    const auto& r = m.results;
    EXPECT_DOUBLE_EQ(r.UpTime[1], 700 + (2000 - 1300)); // leg 1 counts from the gun
    EXPECT_DOUBLE_EQ(r.UpDist[1], 1.2 + 1.1);
    EXPECT_DOUBLE_EQ(r.DnTime[1], 300);
    EXPECT_DOUBLE_EQ(r.DnDist[1], 0.5);
    // The two legs at a missed mark add nothing.
    EXPECT_DOUBLE_EQ(r.DnTime[2], 0);
    EXPECT_DOUBLE_EQ(r.UpTime[2], 800 + 800);
    EXPECT_DOUBLE_EQ(r.UpDist[2], 1.3 + 1.2);
}

// A leg counts only when the boat passed both of its items, so no sum takes in the not-passed
// time: on the course above (UP, DN, reach, UP).
TEST(CalcCourseLegs, SumsTakeOnlyLegsWhoseItemsWerePassed)
{
    struct Case {
        const char* what;
        double times[5];
        double up, down;
    };
    const double np = NotPassedTime;
    for (const Case& c : {Case{"every item passed", {100, 700, 1000, 1300, 2000}, 700 + 700, 300},
                          Case{"short of the second mark", {100, 700, np, 1300, 2000}, 700 + 700, 0},
                          Case{"not finished", {100, 700, 1000, 1300, np}, 700, 300},
                          Case{"no start", {np, 700, 1000, 1300, 2000}, 700, 300},
                          Case{"nothing passed", {np, np, np, np, np}, 0, 0}}) {
        RaceModel m = NewRace();
        AddMark(m, 2100.0, 8280.0);
        AddMark(m, 2101.0, 8280.0);
        AddMark(m, 2100.2, 8280.0);
        AddMark(m, 2100.2, 8281.0);
        AddMark(m, 2101.2, 8281.0);
        SetCourse(m, {"MK1", "MK2", "MK3", "MK4", "MK5"});
        m.boats.BoatCount = 1;
        for (int k = 1; k <= 5; ++k) {
            m.results.MarkTime[1][k] = c.times[k - 1];
        }
        CalcCourseLegs(m);
        EXPECT_DOUBLE_EQ(m.results.UpTime[1], c.up) << c.what;
        EXPECT_DOUBLE_EQ(m.results.DnTime[1], c.down) << c.what;
    }
}

// A course item naming a mark or line the race does not have (the program writes such courses
// once a mark is removed): nobody passes it, the legs at it have no length and no point of sail,
// and its course point stands where the item before it stands, not at 0 N 0 E.
TEST(CalcCourseLegs, AnItemTheRaceDoesNotHave)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    AddMark(m, 2101.0, 8280.25);
    SetCourse(m, {"L1", "MK1", "MK2", "L2"});
    m.geometry.CosCenterLat = 0.8;
    SetMetreScales(m.geometry);
    Track pts;
    for (int j = 0; j < 40; ++j) {
        pts.push_back(
            {-50 + 20.0 * j, 2099.8 + 0.05 * j, 8280.25}); // over the line at 30 s, through the mark
    }
    SetTracks(m, {pts, pts});
    CalcMarkTimes(m);
    CalcLegDistances(m);
    CalcCourseLegs(m);
    const TCourse& c = m.course;
    for (int b = 1; b <= 2; ++b) {
        EXPECT_LT(m.results.MarkTime[b][1], NotPassedLimit);
        EXPECT_LT(m.results.MarkTime[b][2], NotPassedLimit);
        EXPECT_DOUBLE_EQ(m.results.MarkTime[b][3], NotPassedTime);
        EXPECT_DOUBLE_EQ(m.results.MarkTime[b][4], NotPassedTime);
        EXPECT_GT(m.results.UpTime[b], 0);
        EXPECT_LT(m.results.UpTime[b], 1000);
        EXPECT_DOUBLE_EQ(m.results.DnTime[b], 0);
    }
    EXPECT_DOUBLE_EQ(c.FinishLat[1], 0);
    EXPECT_NEAR(c.LegLength[1], std::hypot(0.25 * 1852.0 * 0.8, 1852.0), 1e-6); // L1's first end to MK1
    EXPECT_DOUBLE_EQ(c.LegLength[2], 0);
    EXPECT_DOUBLE_EQ(c.LegLength[3], 0);
    EXPECT_DOUBLE_EQ(c.LegLength[4], c.LegLength[1]);
    EXPECT_EQ(c.LegPointOfSail[2], LegReach);
    EXPECT_EQ(c.LegPointOfSail[3], LegReach);
    for (int k : {3, 4}) {
        EXPECT_DOUBLE_EQ(c.CoursePointLat[k], 2101.0) << k;
        EXPECT_DOUBLE_EQ(c.CoursePointLon[k], 8280.25) << k;
    }

    // Leading items the race does not have stand at the first item it has.
    SetCourse(m, {"MK7", "L5", "MK1", "L1"});
    CalcMarkTimes(m);
    CalcCourseLegs(m);
    for (int k : {1, 2, 3}) {
        EXPECT_DOUBLE_EQ(c.CoursePointLat[k], 2101.0) << k;
    }
    EXPECT_DOUBLE_EQ(c.CoursePointLat[4], 2100.0);
    EXPECT_NEAR(c.LegLength[3], 1852.0, 1e-6); // MK1 to the middle of L1: one minute south
    EXPECT_DOUBLE_EQ(c.LegLength[4], c.LegLength[3]);
}

// A race without a course has no upwind or downwind legs: nothing of the race shown before stays.
TEST(CalcCourseLegs, NoCourseLeavesNoSumsOfAnEarlierRace)
{
    RaceModel m = NewRace();
    m.boats.BoatCount = 2;
    for (int b = 1; b <= 2; ++b) {
        m.results.UpTime[b] = 700;
        m.results.DnTime[b] = 300;
        m.results.UpDist[b] = 1.2;
        m.results.DnDist[b] = 0.5;
    }
    m.course.CourseCount = 0;
    CalcCourseLegs(m);
    for (int b = 1; b <= 2; ++b) {
        EXPECT_DOUBLE_EQ(m.results.UpTime[b], 0);
        EXPECT_DOUBLE_EQ(m.results.DnTime[b], 0);
        EXPECT_DOUBLE_EQ(m.results.UpDist[b], 0);
        EXPECT_DOUBLE_EQ(m.results.DnDist[b], 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Courses longer than the timed items

// A start line, marks k = 1..marks at 2100 + 0.5 k due north, and a finish line 0.5 beyond the
// last of them. The boat sails north 0.005 minutes a second, sampled every 50 s.
RaceModel NorthboundRace(int marks, int finishAfterMark)
{
    RaceModel m = NewRace();
    AddLine(m, 2100.0, 8280.0, 2100.0, 8280.5);
    std::vector<std::string> items = {"L1"};
    for (int k = 1; k <= marks; ++k) {
        AddMark(m, 2100 + 0.5 * k, 8280.25);
        items.push_back("MK" + std::to_string(k));
    }
    double finishLat = 2100 + 0.5 * (finishAfterMark + 1);
    AddLine(m, finishLat, 8280.0, finishLat, 8280.5);
    items.push_back("L2");
    SetCourse(m, items);
    Track pts;
    for (double t = -50; t <= 1500; t += 50) {
        pts.push_back({t, 2100 + 0.005 * (t - 10), 8280.25});
    }
    SetTracks(m, {pts});
    return m;
}

TEST(CalcMarkTimes, TwelveItemsAreTimedWithTheirFinish)
{
    RaceModel m = NorthboundRace(10, 11); // 12 items
    CalcMarkTimes(m);
    EXPECT_EQ(m.results.UntimedItemCount, 0);
    EXPECT_NEAR(m.results.MarkTime[1][1], 10, 1e-6);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_DOUBLE_EQ(m.results.MarkTime[1][k + 1], 100 * k) << "mark " << k;
    }
    EXPECT_NEAR(m.results.MarkTime[1][12], 1210, 1e-6);
    EXPECT_NEAR(m.results.LatestFinish, 1210, 1e-6);
}

TEST(CalcMarkTimes, AThirteenItemCourseIsTimedUpToTwelveItemsAndHasNoFinish)
{
    RaceModel m = NorthboundRace(11, 11); // 13 items: the finish is the 13th
    for (int c = 13; c <= MaxCourseItems; ++c) {
        m.results.MarkTime[1][c] = -5;
        m.results.LegSailedDist[1][c] = -5;
    }
    CalcMarkTimes(m);
    CalcLegDistances(m);
    CalcCourseLegs(m);
    const auto& r = m.results;
    EXPECT_EQ(r.UntimedItemCount, 1);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_DOUBLE_EQ(r.MarkTime[1][k + 1], 100 * k) << "mark " << k;
    }
    // The finish column reads "not passed", though the boat crossed the finish line.
    EXPECT_DOUBLE_EQ(r.MarkTime[1][13], NotPassedTime);
    EXPECT_DOUBLE_EQ(r.MarkTime[1][14], NotPassedTime); // behind the course: cleared at every load
    EXPECT_EQ(r.FinishRank[1], 1);
    EXPECT_DOUBLE_EQ(r.LatestFinish, 0);
    EXPECT_DOUBLE_EQ(m.header.TimelineEnd, 3600);
    EXPECT_DOUBLE_EQ(r.LegSailedDist[1][1], 0);
    EXPECT_DOUBLE_EQ(r.LegSailedDist[1][13], 0);
    EXPECT_DOUBLE_EQ(r.LegSailedDist[1][14], 0);
    // The geometry covers the whole course.
    double sum = 0;
    for (int k = 1; k <= 12; ++k) {
        sum += m.course.LegLength[k];
        EXPECT_EQ(m.course.LegPointOfSail[k], LegUp) << "leg " << k;
    }
    EXPECT_NEAR(m.course.LegLength[12], 0.5 * 1852, 1e-9);
    EXPECT_DOUBLE_EQ(m.course.LegLength[13], sum);
    EXPECT_DOUBLE_EQ(m.course.CoursePointLat[13], 2106.0);
    // Only legs between timed items count: 1100 s on legs 1 to 11, not the untimed leg 12.
    EXPECT_DOUBLE_EQ(r.UpTime[1], 1100);
}

TEST(CalcMarkTimes, ACourseCountBeyondTheCourseTableStaysInside)
{
    RaceModel m = NorthboundRace(18, 18); // 20 items
    m.course.CourseCount = 25;
    EXPECT_NO_THROW(CalcMarkTimes(m));
    EXPECT_NO_THROW(CalcLegDistances(m));
    EXPECT_NO_THROW(CalcCourseLegs(m));
    EXPECT_EQ(m.results.UntimedItemCount, 13);
    EXPECT_DOUBLE_EQ(m.results.MarkTime[1][12], 1100);
    EXPECT_DOUBLE_EQ(m.results.MarkTime[1][MaxCourseItems], NotPassedTime);
}

// Boats the track tables have no slot or no points for (a load that ended early) are not passed.
TEST(CalcMarkTimes, BoatsWithoutTrackSlotsAreNotPassed)
{
    RaceModel m = StartFinishRace(3600);
    m.boats.BoatCount = 7; // slots for 5 boats
    m.tracks.TrackPointCount[6] = 50;
    CalcMarkTimes(m);
    CalcLegDistances(m);
    CalcCourseLegs(m);
    EXPECT_NEAR(m.results.MarkTime[1][2], 1000, 1e-6);
    for (int b = 6; b <= 7; ++b) {
        EXPECT_DOUBLE_EQ(m.results.MarkTime[b][1], NotPassedTime);
        EXPECT_DOUBLE_EQ(m.results.MarkTime[b][2], NotPassedTime);
        EXPECT_DOUBLE_EQ(m.results.LegSailedDist[b][2], 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Course item texts

TEST(ParseCourseItem, MarksAndLines)
{
    EXPECT_FALSE(ParseCourseItem("MK12").IsLine);
    EXPECT_EQ(ParseCourseItem("MK12").Number, 12);
    EXPECT_TRUE(ParseCourseItem("L3").IsLine);
    EXPECT_EQ(ParseCourseItem("L3").Number, 3);
    EXPECT_EQ(ParseCourseItem("L10").Number, 10);
    EXPECT_EQ(ParseCourseItem("MK20").Number, 20);
}

TEST(ParseCourseItem, BadItemsAreConversionErrors)
{
    for (const char* bad : {"MK", "MKx", "MK0", "MK21", "L11", "L0", "M5", "", "MK1.5"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseCourseItem(bad), ConversionError);
    }
}

TEST(CalcMarkTimes, ABadCourseItemNamesTheRaceFile)
{
    RaceModel m = StartMarkFinishRace();
    m.paths.RaceAdminPath = "/races/race1.txt";
    m.course.Course[2] = "MK25";
    try {
        CalcMarkTimes(m);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        std::string message = e.Message();
        EXPECT_NE(message.find("/races/race1.txt"), std::string::npos) << message;
        EXPECT_NE(message.find("MK25"), std::string::npos) << message;
    }
}

// ---------------------------------------------------------------------------------------------
// The bundled sample races, loaded as the program loads them

TEST(SampleRaceResults, EveryFinisherIsTimedAtEveryItemAndItsLegsAddUp)
{
    const std::string folder = std::string(QARVEL_SAMPLE_DIR) + "/";
    const std::vector<std::string> races = FindFiles(folder + "raceadmin", "*.txt");
    ASSERT_FALSE(races.empty()) << "no race in " << folder << "raceadmin";
    for (const std::string& race : races) {
        SCOPED_TRACE(race);
        RaceModel m;
        m.paths.AppDir = folder;
        LoadRaceData(m, folder + "raceadmin/" + race);
        const int n = m.course.CourseCount;
        ASSERT_GE(n, 2);
        ASSERT_LE(n, MaxTimedCourseItems);
        const auto& r = m.results;
        int finishers = 0;
        double latest = 0;
        for (int b = 1; b <= m.boats.BoatCount; ++b) {
            SCOPED_TRACE(m.boats.BoatName[b]);
            const double finish = r.MarkTime[b][n];
            if (!(finish < NotPassedLimit)) {
                continue;
            }
            ++finishers;
            latest = std::max(latest, finish);
            double legs = 0;
            double legTimes = 0;
            for (int c = 1; c <= n; ++c) {
                EXPECT_LT(r.MarkTime[b][c], NotPassedLimit) << "course item " << c;
                if (c > 1) {
                    EXPECT_GE(r.MarkTime[b][c], r.MarkTime[b][c - 1]) << "course item " << c;
                }
                if (c < n) {
                    EXPECT_GT(r.LegSailedDist[b][c], m.course.LegLength[c] * 0.9) << "leg " << c;
                    legs += r.LegSailedDist[b][c];
                    if (m.course.LegPointOfSail[c] != LegReach) {
                        legTimes += c == 1 ? r.MarkTime[b][2] : r.MarkTime[b][c + 1] - r.MarkTime[b][c];
                    }
                }
            }
            // The legs split the race from the gun to the finish without gap or overlap.
            EXPECT_NEAR(legs, r.LegSailedDist[b][n], 1e-6 * legs);
            EXPECT_NEAR(r.UpTime[b] + r.DnTime[b], legTimes, 1e-6);
            int ahead = 0;
            for (int other = 1; other <= m.boats.BoatCount; ++other) {
                ahead += r.MarkTime[other][n] < finish ? 1 : 0;
            }
            EXPECT_EQ(r.FinishRank[b], ahead + 1);
        }
        EXPECT_GT(finishers, m.boats.BoatCount / 2);
        EXPECT_DOUBLE_EQ(r.LatestFinish, latest);
        // Shortened to a minute after the latest finish, or left at the race file's end.
        EXPECT_LE(m.header.TimelineEnd, latest + 60);
    }
}

} // namespace
} // namespace qarvel
