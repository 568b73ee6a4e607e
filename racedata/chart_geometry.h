#pragma once
// Race extents, centre and scales of the chart and the small map, fixed once per load.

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

// The metre scales on the ground at the race's centre latitude (CosCenterLat).
void SetMetreScales(TChartGeometry& geometry);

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

} // namespace qarvel
