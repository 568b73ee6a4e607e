// The race's extent, centre and scales over the timeline, and its sun times.
#include "racedata/race_extent.h"

#include "platform/core/date_time.h"
#include "racedata/race_math.h"
#include "racedata/race_model.h"

#include <algorithm>
#include <cmath>

namespace qarvel {

namespace {

constexpr double SpanMargin = 1.2; // the small map shows the extent and a tenth more on each side

struct Extent {
    double maxLat = -20000.0;
    double minLat = 20000.0;
    double maxLon = -20000.0;
    double minLon = 20000.0;
    bool any = false;

    void Take(double lat, double lon)
    {
        maxLat = std::max(maxLat, lat);
        minLat = std::min(minLat, lat);
        maxLon = std::max(maxLon, lon);
        minLon = std::min(minLon, lon);
        any = true;
    }
};

// Boats from the last down to the first, as the extent has always been taken.
Extent TrackExtent(const RaceModel& model, bool timelineOnly)
{
    Extent e;
    const TTrackTables& t = model.tracks;
    for (int b = model.boats.HeldCount(); b >= 1; --b) {
        const int n = t.HeldPointCount(b);
        if (n == 0) {
            continue;
        }
        const auto& time = t.TrackTime[b];
        const auto& lat = t.TrackLat[b];
        const auto& lon = t.TrackLon[b];
        for (int i = 1; i <= n; ++i) {
            if (timelineOnly &&
                (time[i] < model.header.TimelineStart || time[i] > model.header.TimelineEnd)) {
                continue;
            }
            e.Take(lat[i], lon[i]);
        }
    }
    return e;
}

Extent CourseExtent(const TCourse& c)
{
    Extent e;
    for (int m = 1; m <= std::min(c.MarkCount, MaxMarks); ++m) {
        e.Take(c.MarkLat[m], c.MarkLon[m]);
    }
    for (int l = 1; l <= std::min(c.LineCount, MaxLines); ++l) {
        e.Take(c.LineLat1[l], c.LineLon1[l]);
        if (c.LineLat2[l] != 0) { // 0: the second end is not set yet
            e.Take(c.LineLat2[l], c.LineLon2[l]);
        }
    }
    return e;
}

} // namespace

void ComputeRaceExtent(RaceModel& model, int chartWidth, int chartHeight)
{
    TChartGeometry& g = model.geometry;
    g.SmallMapWidth = SmallMapSize;
    g.SmallMapHeight = SmallMapSize;

    // Points inside the timeline; when there are none, any point, then the marks and lines, so that
    // the map still shows the race's place.
    Extent e = TrackExtent(model, true);
    if (!e.any) {
        e = TrackExtent(model, false);
    }
    if (!e.any) {
        e = CourseExtent(model.course);
    }
    if (!e.any) {
        e.Take(0, 0);
    }
    g.RaceMaxLat = e.maxLat;
    g.RaceMinLat = e.minLat;
    g.RaceMaxLon = e.maxLon;
    g.RaceMinLon = e.minLon;

    g.RaceCenterLat = (g.RaceMaxLat + g.RaceMinLat) / 2;
    g.RaceCenterLon = (g.RaceMaxLon + g.RaceMinLon) / 2;
    g.CosCenterLat = std::cos(RadiansOf(g.RaceCenterLat / 60));
    SetMetreScales(g);

    // Equal on the ground, and never below the minimum span (a race at one point).
    g.RaceSpanLat = std::max((g.RaceMaxLat - g.RaceMinLat) * SpanMargin, MinRaceSpanLat);
    g.RaceSpanLon = (g.RaceMaxLon - g.RaceMinLon) * SpanMargin;
    if (g.RaceSpanLon * g.CosCenterLat >= g.RaceSpanLat) {
        g.RaceSpanLat = g.RaceSpanLon * g.CosCenterLat;
    } else {
        g.RaceSpanLon = g.RaceSpanLat / g.CosCenterLat;
    }

    g.SmallMapPxPerMinLat = g.SmallMapHeight / g.RaceSpanLat;
    g.SmallMapPxPerMinLon = g.SmallMapWidth / g.RaceSpanLon;
    double m = chartWidth > chartHeight ? chartHeight : chartWidth;
    g.RacePxPerMinLat = m / g.RaceSpanLat;
    g.RacePxPerMinLon = m / g.RaceSpanLon;
}

ReplaySunTimes ComputeChartGeometry(RaceModel& model, int chartWidth, int chartHeight)
{
    ComputeRaceExtent(model, chartWidth, chartHeight);
    ReplaySunTimes sun = CalcReplaySunTimes(model);
    model.Window().Beep();
    return sun;
}

ReplaySunTimes CalcReplaySunTimes(const RaceModel& model)
{
    CivilDate date;
    TimeOfDay time;
    DecodeDateTime(model.header.RaceStartLocal, date, time);
    SunTimes sun = CalcSunTimes(model.geometry.RaceCenterLat, model.geometry.RaceCenterLon, date.year,
                                date.month, date.day, model.header.TimeZoneHours);
    ReplaySunTimes r;
    r.Sunrise = sun.Sunrise;
    r.Sunset = sun.Sunset;
    r.StartTimeOfDay = time.hour * 3600.0 + time.minute * 60.0 + time.second;
    return r;
}

} // namespace qarvel
