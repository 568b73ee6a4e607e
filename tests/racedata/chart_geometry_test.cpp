// The race's chart geometry and the sun times.
#include "platform/core/date_time.h"
#include "racedata/chart_geometry.h"
#include "racedata/race_extent.h"
#include "racedata/race_model.h"
#include "racedata/track_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qarvel {
namespace {

constexpr double Pi = 3.14159265358979323846;

struct Pt {
    double time;
    double lat;
    double lon;
};

// A model whose boats carry the given points; the timeline runs from -190 to 3600 s.
RaceModel ModelWith(const std::vector<std::vector<Pt>>& boats)
{
    RaceModel m;
    m.boats.BoatCount = static_cast<int>(boats.size());
    m.header.TimelineStart = -190;
    m.header.TimelineEnd = 3600;
    AllocateTrackTables(m.tracks, m.boats.BoatCount);
    for (int b = 1; b <= m.boats.BoatCount; ++b) {
        const auto& pts = boats[b - 1];
        SetTrackCapacity(m.tracks, b, static_cast<int>(pts.size()) + 100);
        for (int i = 1; i <= static_cast<int>(pts.size()); ++i) {
            m.tracks.TrackTime[b][i] = pts[i - 1].time;
            m.tracks.TrackLat[b][i] = pts[i - 1].lat;
            m.tracks.TrackLon[b][i] = pts[i - 1].lon;
        }
        m.tracks.TrackPointCount[b] = static_cast<int>(pts.size());
    }
    return m;
}

TEST(ChartGeometry, ExtentAndCentreOverTheTimelineOnly)
{
    // Two boats near Toba; the far points lie before and after the timeline and must not count.
    RaceModel m = ModelWith({{{-500, 2100, 8300}, {0, 2070, 8210}, {100, 2072, 8214}, {4000, 1900, 8000}},
                             {{50, 2068, 8212}, {3600, 2071, 8211}}});
    ComputeRaceExtent(m, 1600, 1000);
    const TChartGeometry& g = m.geometry;
    EXPECT_DOUBLE_EQ(g.RaceMaxLat, 2072);
    EXPECT_DOUBLE_EQ(g.RaceMinLat, 2068);
    EXPECT_DOUBLE_EQ(g.RaceMaxLon, 8214);
    EXPECT_DOUBLE_EQ(g.RaceMinLon, 8210);
    EXPECT_DOUBLE_EQ(g.RaceCenterLat, 2070);
    EXPECT_DOUBLE_EQ(g.RaceCenterLon, 8212);
    EXPECT_DOUBLE_EQ(g.CosCenterLat, std::cos(2070.0 / 60 * Pi / 180));
    // The metre scales follow the centre latitude, once for the computations after it.
    EXPECT_DOUBLE_EQ(g.MetresPerMinLat, 1852.0);
    EXPECT_DOUBLE_EQ(g.MetresPerMinLon, 1852.0 * g.CosCenterLat);
    EXPECT_EQ(g.SmallMapWidth, 170);
    EXPECT_EQ(g.SmallMapHeight, 170);
}

TEST(ChartGeometry, SpansAreEqualOnTheGround)
{
    struct Case {
        const char* name;
        double dLat, dLon;
        bool lonDecides; // east-west course: the longitude span sets the latitude span
    };
    const Case cases[] = {{"east-west", 1.0, 6.0, true}, {"north-south", 6.0, 1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceModel m = ModelWith({{{0, 2070, 8210}, {10, 2070 + c.dLat, 8210 + c.dLon}}});
        ComputeRaceExtent(m, 1600, 1000);
        const TChartGeometry& g = m.geometry;
        double cosLat = g.CosCenterLat;
        if (c.lonDecides) {
            EXPECT_DOUBLE_EQ(g.RaceSpanLon, c.dLon * 1.2);
            EXPECT_DOUBLE_EQ(g.RaceSpanLat, c.dLon * 1.2 * cosLat);
        } else {
            EXPECT_DOUBLE_EQ(g.RaceSpanLat, c.dLat * 1.2);
            EXPECT_DOUBLE_EQ(g.RaceSpanLon, c.dLat * 1.2 / cosLat);
        }
        // Same ground size both ways, and so a minute of longitude is cos(lat) minutes of latitude.
        EXPECT_NEAR(g.RaceSpanLon * cosLat, g.RaceSpanLat, 1e-12);
        EXPECT_NEAR(g.RacePxPerMinLon, g.RacePxPerMinLat * cosLat, 1e-9);
        EXPECT_DOUBLE_EQ(g.SmallMapPxPerMinLat, 170 / g.RaceSpanLat);
        EXPECT_DOUBLE_EQ(g.SmallMapPxPerMinLon, 170 / g.RaceSpanLon);
    }
}

TEST(ChartGeometry, ScalesTakeTheShorterSideOfTheChart)
{
    struct Case {
        int w, h, m;
    };
    const Case cases[] = {{1600, 1000, 1000}, {800, 1200, 800}, {900, 900, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        RaceModel m = ModelWith({{{0, 2070, 8210}, {10, 2075, 8212}}});
        ComputeRaceExtent(m, c.w, c.h);
        EXPECT_DOUBLE_EQ(m.geometry.RacePxPerMinLat, c.m / m.geometry.RaceSpanLat);
        EXPECT_DOUBLE_EQ(m.geometry.RacePxPerMinLon, c.m / m.geometry.RaceSpanLon);
    }
}

TEST(ChartGeometry, ZeroExtentGetsTheMinimumSpan)
{
    // One point only: no division by zero, positive spans, the map centred on the point.
    RaceModel m = ModelWith({{{0, 2070, 8210}}});
    ComputeRaceExtent(m, 1600, 1000);
    const TChartGeometry& g = m.geometry;
    EXPECT_DOUBLE_EQ(g.RaceCenterLat, 2070);
    EXPECT_DOUBLE_EQ(g.RaceCenterLon, 8210);
    EXPECT_DOUBLE_EQ(g.RaceSpanLat, MinRaceSpanLat);
    EXPECT_NEAR(g.RaceSpanLon * g.CosCenterLat, MinRaceSpanLat, 1e-12);
    EXPECT_TRUE(std::isfinite(g.RacePxPerMinLat) && g.RacePxPerMinLat > 0);
    EXPECT_TRUE(std::isfinite(g.SmallMapPxPerMinLon) && g.SmallMapPxPerMinLon > 0);
}

TEST(ChartGeometry, NoPointInTheTimelineFallsBackToAllPointsThenTheCourse)
{
    // Every point after the timeline: the extent comes from all points, not the start values.
    RaceModel m = ModelWith({{{5000, 2070, 8210}, {5010, 2074, 8216}}});
    ComputeRaceExtent(m, 1600, 1000);
    EXPECT_DOUBLE_EQ(m.geometry.RaceMaxLat, 2074);
    EXPECT_DOUBLE_EQ(m.geometry.RaceMinLon, 8210);
    EXPECT_GT(m.geometry.RaceSpanLat, 0);
    EXPECT_GT(m.geometry.RacePxPerMinLat, 0);

    // No track points at all: the marks and both ends of the lines (an unset second end is skipped).
    RaceModel c = ModelWith({});
    c.course.MarkCount = 1;
    c.course.MarkLat[1] = 2071;
    c.course.MarkLon[1] = 8211;
    c.course.LineCount = 2;
    c.course.LineLat1[1] = 2069;
    c.course.LineLon1[1] = 8213;
    c.course.LineLat2[1] = 2069.5;
    c.course.LineLon2[1] = 8214;
    c.course.LineLat1[2] = 2070;
    c.course.LineLon1[2] = 8212;
    ComputeRaceExtent(c, 1600, 1000);
    EXPECT_DOUBLE_EQ(c.geometry.RaceMaxLat, 2071);
    EXPECT_DOUBLE_EQ(c.geometry.RaceMinLat, 2069);
    EXPECT_DOUBLE_EQ(c.geometry.RaceMaxLon, 8214);
    EXPECT_DOUBLE_EQ(c.geometry.RaceMinLon, 8211);
    EXPECT_GT(c.geometry.RaceSpanLon, 0);

    // Nothing at all: a defined, positive geometry.
    RaceModel e = ModelWith({});
    ComputeRaceExtent(e, 1600, 1000);
    EXPECT_GT(e.geometry.RaceSpanLat, 0);
    EXPECT_GT(e.geometry.RaceSpanLon, 0);
    EXPECT_TRUE(std::isfinite(e.geometry.RacePxPerMinLon));
}

TEST(ChartGeometry, PointCountBeyondTheTableIsNotRead)
{
    RaceModel m = ModelWith({{{0, 2070, 8210}, {10, 2071, 8211}}});
    m.tracks.TrackPointCount[1] = 100000; // larger than the table holds
    SetTrackCapacity(m.tracks, 1, 3);
    ComputeRaceExtent(m, 1600, 1000);
    EXPECT_DOUBLE_EQ(m.geometry.RaceMaxLat, 2071);
}

// Published sunrise and sunset for Tokyo (35 deg 41' N, 139 deg 42' E, zone +9).
TEST(SunTimes, TokyoAgreesWithPublishedTables)
{
    struct Case {
        int month, day;
        int riseH, riseM, setH, setM;
    };
    const Case cases[] = {{6, 21, 4, 25, 19, 0}, {12, 21, 6, 47, 16, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "2009-" << c.month << "-" << c.day);
        SunTimes s = CalcSunTimes(35.6895 * 60, 139.6917 * 60, 2009, c.month, c.day, 9);
        EXPECT_NEAR(s.Sunrise, c.riseH * 3600 + c.riseM * 60, 120);
        EXPECT_NEAR(s.Sunset, c.setH * 3600 + c.setM * 60, 120);
    }
}

TEST(SunTimes, LongitudeShiftsSunriseAndSunsetAlike)
{
    // A degree further west, both come four minutes later; the day length stays.
    SunTimes east = CalcSunTimes(34.5 * 60, 137 * 60, 2009, 9, 1, 9);
    SunTimes west = CalcSunTimes(34.5 * 60, 136 * 60, 2009, 9, 1, 9);
    EXPECT_NEAR(west.Sunrise - east.Sunrise, 240, 1);
    EXPECT_NEAR(west.Sunset - east.Sunset, 240, 1);
}

TEST(SunTimes, PolarDayAndNightHaveDefinedAnswers)
{
    SunTimes day = CalcSunTimes(78 * 60, 15 * 60, 2009, 6, 21, 1);
    EXPECT_DOUBLE_EQ(day.Sunrise, PolarDaySunrise);
    EXPECT_DOUBLE_EQ(day.Sunset, PolarDaySunset);
    SunTimes night = CalcSunTimes(78 * 60, 15 * 60, 2009, 12, 21, 1);
    EXPECT_DOUBLE_EQ(night.Sunrise, PolarNightSun);
    EXPECT_DOUBLE_EQ(night.Sunset, PolarNightSun);
    // The replay clock's time of day lies in (-86400, 86400): all of it between sunrise and sunset
    // in a polar day, none in a polar night, and none within the twilight ramps (3600 s and 2400 s).
    EXPECT_LE(day.Sunrise + 3600, -86400);
    EXPECT_GE(day.Sunset - 2400, 86400);
    EXPECT_LE(night.Sunset + 2400, -86400);
}

TEST(ComputeChartGeometry, SunTimesAndStartTime)
{
    RaceModel m =
        ModelWith({{{0, 35.6895 * 60 - 1, 139.6917 * 60 - 1}, {10, 35.6895 * 60 + 1, 139.6917 * 60 + 1}}});
    m.header.RaceStartLocal = EncodeDateTime(2009, 6, 21, 13, 5, 7);
    m.header.TimeZoneHours = 9;
    ReplaySunTimes sun = ComputeChartGeometry(m, 1600, 1000);
    EXPECT_DOUBLE_EQ(sun.StartTimeOfDay, 13 * 3600 + 5 * 60 + 7);
    EXPECT_NEAR(sun.Sunrise, 4 * 3600 + 25 * 60, 120);
    EXPECT_NEAR(sun.Sunset, 19 * 3600, 120);
    EXPECT_GT(m.geometry.RacePxPerMinLat, 0);
}

} // namespace
} // namespace qarvel
