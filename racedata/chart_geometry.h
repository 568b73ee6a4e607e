#pragma once
// Race extents, centre and scales of the chart; the view box, zoom and orientation.

namespace qarvel {

// A nautical mile, which is a minute of latitude on the ground, in metres.
constexpr double MetresPerNauticalMile = 1852.0;

// Size of the small overview map, px.
constexpr int SmallMapSize = 170;

struct TChartGeometry {
    int SmallMapWidth = SmallMapSize;
    int SmallMapHeight = SmallMapSize;
    // Extent of all track points inside the timeline, minutes of arc.
    double RaceMaxLat = -20000.0;
    double RaceMinLat = 20000.0;
    double RaceMaxLon = -20000.0;
    double RaceMinLon = 20000.0;
    double RaceCenterLat = 0; // small map's centre, point of the coastline's datum shift
    double RaceCenterLon = 0;
    double CosCenterLat = 1.0;                      // cosine of the centre latitude of all tracks
    double MetresPerMinLat = MetresPerNauticalMile; // set with the centre latitude (SetMetreScales)
    double MetresPerMinLon = MetresPerNauticalMile; // a nautical mile x CosCenterLat
    // Spans shown on the small map (extent x 1.2, equal on the ground), minutes.
    double RaceSpanLat = 0;
    double RaceSpanLon = 0;
    double SmallMapPxPerMinLat = 0;
    double SmallMapPxPerMinLon = 0;
    // Whole race on the chart at zoom 1, px per minute.
    double RacePxPerMinLat = 0;
    double RacePxPerMinLon = 0;
};

// Rectangle of background fills: right and bottom one past the last pixel.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The present chart view. The rotation results (RotX, RotY) and the bearing scratch value are
// returned by the routines that compute them (ScreenOffset, BearingOfVector) instead of kept here.
struct TChartView {
    int NorthUp = 0;        // above 0: north up, else wind up
    double TraceZoom = 1.0; // zoom divisor of the following chart, 1 to 10
    int ChartWidth = 0;
    int ChartHeight = 0;
    TRect ChartRect{}; // (0, 0, ChartWidth + 1, ChartHeight + 1)
    // View box: extent of the focused boats at the replay time, or the whole race on the fixed chart.
    double ViewMaxLat = -50000.0;
    double ViewMinLat = 50000.0;
    double ViewMaxLon = -50000.0;
    double ViewMinLon = 50000.0;
    double DrawCenterLat = 0; // centre of the chart as drawn
    double DrawCenterLon = 0;
    double DrawPxPerMinLat = 0; // scale of the chart as drawn
    double DrawPxPerMinLon = 0;
    double PxPerKm = 0;
    double ViewCenterLat = 0; // centre of the fixed chart
    double ViewCenterLon = 0;
    double ViewZoom = 1.0;
    double DrawnHalfWidth = 0; // of the last fixed chart
    double DrawnHalfHeight = 0;
    double DrawnAngle = 0; // radians, minus the true mean wind
};

struct RaceModel;

// The sun and start times the replay clock copies: seconds after local midnight of the race day.
struct ReplaySunTimes {
    double Sunrise = 0;
    double Sunset = 0;
    double StartTimeOfDay = 0;
};

// The geometry half of the map set-up step: race extent over the timeline, centre, CosCenterLat,
// spans and scales for a chart of chartWidth x chartHeight px, and the sun times. Beeps through
// the window link at the end.
ReplaySunTimes ComputeChartGeometry(RaceModel& model, int chartWidth, int chartHeight);

// Sunrise, sunset and the gun's time of day of the race: at the race centre (ComputeRaceExtent
// first), on the day of RaceStartLocal, in the race's zone.
ReplaySunTimes CalcReplaySunTimes(const RaceModel& model);

// The metre scales on the ground at the race's centre latitude (CosCenterLat).
void SetMetreScales(TChartGeometry& geometry);

// Extent, centre, spans and scales (the metre scales too) only. A race without any point inside the timeline
// takes all its points, then its marks and lines; a zero extent gets the minimum spans.
void ComputeRaceExtent(RaceModel& model, int chartWidth, int chartHeight);

// Minutes of latitude shown at the least on the small map, so that a race at one point still has a
// map (185 m); the longitude span follows on the ground.
constexpr double MinRaceSpanLat = 0.1;

// Sunrise and sunset at a position (minutes of arc, east positive) on a local date, in seconds after
// local midnight of a zone timeZoneHours east of Greenwich (NOAA general solar position, zenith
// 90.833 degrees). Polar day: PolarDaySunrise and PolarDaySunset (day all day, no twilight);
// polar night: both PolarNightSun (night all day).
constexpr double PolarDaySunrise = -2 * 86400.0;
constexpr double PolarDaySunset = 2 * 86400.0;
constexpr double PolarNightSun = -3 * 86400.0;
struct SunTimes {
    double Sunrise = 0;
    double Sunset = 0;
};
SunTimes CalcSunTimes(double latMin, double lonMin, int year, int month, int day, double timeZoneHours);

// Screen offset in px (x right, y down).
struct ScreenOffset {
    double RotX = 0;
    double RotY = 0;
};

// Turns a chart offset (x east, y down, px) by angle radians (clockwise on the screen) when the
// chart is wind up; passes it through when north up.
ScreenOffset RotateToScreen(const TChartView& view, double x, double y, double angle);
// A turn's cosine and sine, worked out once for the many offsets a chart turns by it.
struct ScreenTurn {
    double Cos = 1;
    double Sin = 0;
};
ScreenTurn TurnOf(double angle);
// The same turn with its cosine and sine given (inline: a chart turns every point it draws).
inline ScreenOffset RotateToScreen(const TChartView& view, double x, double y, const ScreenTurn& turn)
{
    if (view.NorthUp > 0) {
        return {x, y};
    }
    return {x * turn.Cos - y * turn.Sin, x * turn.Sin + y * turn.Cos};
}

// Offset of a direction (degrees clockwise from the top of the screen) at half the chart height.
ScreenOffset PolarScreenOffset(const TChartView& view, double direction);

// The ruler's base where no ruler is set: a latitude and longitude no chart shows.
constexpr double RulerUnsetLat = -6000.0;
constexpr double RulerUnsetLon = -12000.0;

} // namespace qarvel
