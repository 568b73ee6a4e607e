#pragma once
// Small helpers shared by the readers, the computations and the chart: seconds between
// date-times, the bearing of a vector, and range and bearing between two positions.

#include "platform/core/date_time.h"
#include "racedata/chart_geometry.h"

#include <numbers>

namespace qarvel {

// Signed whole seconds from reference to time, half a second rounding away from zero;
// BadTimeSec when the count does not fit a 32-bit integer. Never throws.
int CalcSecondsFrom(TDateTime reference, TDateTime time);

// Whether (lat, lon) minutes of arc is a position on the earth: finite, the latitude within 90 and
// the longitude within 180 degrees (the poles and the date line included).
bool IsEarthPosition(double lat, double lon);

// Degrees to radians and back.
constexpr double RadiansOf(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
constexpr double DegreesOf(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Compass bearing in degrees, 0 to below 360, of a vector given east and down (south) components.
double BearingOfVector(double east, double down);

struct RangeAndBearing {
    double RbRange = 0;   // metres, flat earth
    double RbBearing = 0; // magnetic degrees
};

// From and to positions in minutes of arc; the metre scales come from the chart geometry.
RangeAndBearing CalcDistanceAndBearing(double fromLat, double fromLon, double toLat, double toLon,
                                       const TChartGeometry& geometry, double magVariation);

} // namespace qarvel
