/*
 * Turns date-time differences into whole seconds and position differences into metres and compass
 * degrees on a flat plane. CalcDistanceAndBearing scales both differences to metres and leaves the
 * angle to BearingOfVector. The functions keep no state, so they can be called in any order.
 */
#include "racedata/race_math.h"

#include "racedata/model_bounds.h"

#include <cmath>
#include <limits>

namespace qarvel {

namespace {

// Minutes of arc at the poles and at the date line.
constexpr double PoleMinutes = 90.0 * 60.0;
constexpr double DateLineMinutes = 180.0 * 60.0;

} // namespace

bool IsEarthPosition(double lat, double lon)
{
    return std::isfinite(lat) && std::isfinite(lon) && std::fabs(lat) <= PoleMinutes &&
           std::fabs(lon) <= DateLineMinutes;
}

int CalcSecondsFrom(TDateTime reference, TDateTime time)
{
    // Rounding the magnitude and restoring the sign afterwards treats both directions alike: 2.5 s
    // after the reference gives 3, 2.5 s before it gives -3.
    double s = std::fabs(time - reference) * SecondsPerDay;
    if (!std::isfinite(s)) {
        return BadTimeSec;
    }
    double magnitude = std::floor(s + 0.5);
    // Tested while still a double, since casting a value beyond int is undefined.
    if (magnitude > static_cast<double>(std::numeric_limits<int>::max())) {
        return BadTimeSec;
    }
    int seconds = static_cast<int>(magnitude);
    // Date-times closer than one millisecond compare as equal.
    if (reference - time >= 0.001 / SecondsPerDay) {
        seconds = -seconds;
    }
    return seconds;
}

double BearingOfVector(double east, double down)
{
    double north = -down;
    double angle = 0;
    if (north == 0) {
        if (east > 0) {
            angle = 90;
        } else if (east < 0) {
            angle = 270;
        }
    } else {
        // atan spans only -90 to 90, so southward vectors get half a turn: east -1, down 1 gives
        // 45 + 180 = 225.
        angle = std::atan(east / north) * 180.0 / M_PI;
        if (north < 0) {
            angle += 180;
        }
    }
    if (angle < 0) {
        angle += 360;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which must read 0.
    if (angle >= 360) {
        angle -= 360;
    }
    return angle;
}

RangeAndBearing CalcDistanceAndBearing(double fromLat, double fromLon, double toLat, double toLon,
                                       const TChartGeometry& geometry, double magVariation)
{
    double dLat = toLat - fromLat;
    double dLon = toLon - fromLon;
    double east = dLon * geometry.MetresPerMinLon;
    double down = -dLat * geometry.MetresPerMinLat;
    RangeAndBearing r;
    r.RbBearing = BearingOfVector(east, down) - magVariation;
    if (r.RbBearing > 360) {
        r.RbBearing -= 360;
    } else if (r.RbBearing < 0) {
        r.RbBearing += 360;
    }
    r.RbRange = std::sqrt(east * east + down * down);
    return r;
}

} // namespace qarvel
