// The geometry of a race fixed once per load: the metre scales and the sun times at a place.
#include "racedata/chart_geometry.h"

#include "platform/core/date_time.h"

#include <cmath>

namespace qarvel {

namespace {

constexpr double Pi = 3.14159265358979323846;

// January 1 gives 1, and March 1 gives 61 in a leap year, 60 otherwise.
int DayOfYear(int year, int month, int day)
{
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

// CosCenterLat must be set before the call; at its default of 1.0 a minute of longitude would
// count as long as one of latitude.
void SetMetreScales(TChartGeometry& g)
{
    g.MetresPerMinLat = MetresPerNauticalMile;
    g.MetresPerMinLon = MetresPerNauticalMile * g.CosCenterLat;
}

SunTimes CalcSunTimes(double latMin, double lonMin, int year, int month, int day, double timeZoneHours)
{
    // Fractional year at local noon, radians.
    double daysInYear = IsLeapYear(year) ? 366.0 : 365.0;
    // A zone of +9 has its noon at 3 UTC, which moves gamma back by 9/24 of a day.
    double noonUtcHour = 12.0 - timeZoneHours;
    double gamma = 2 * Pi / daysInYear * (DayOfYear(year, month, day) - 1 + (noonUtcHour - 12) / 24);
    double eqTime = 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) -
                              0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma)); // minutes
    double decl = 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma) -
                  0.006758 * std::cos(2 * gamma) + 0.000907 * std::sin(2 * gamma) -
                  0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma); // radians

    double lat = latMin / 60 * Pi / 180;
    double lonDeg = lonMin / 60;
    constexpr double zenith = 90.833 * Pi / 180; // refraction and the sun's radius
    double cosHa = std::cos(zenith) / (std::cos(lat) * std::cos(decl)) - std::tan(lat) * std::tan(decl);
    // NaN fails both range comparisons and would pass through acos into the result, so it is
    // caught here and treated as polar night.
    if (std::isnan(cosHa) || cosHa > 1) {
        return {PolarNightSun, PolarNightSun};
    }
    if (cosHa < -1) {
        return {PolarDaySunrise, PolarDaySunset};
    }
    double haDeg = std::acos(cosHa) * 180 / Pi;
    double zoneMinutes = timeZoneHours * 60;
    // The sun takes 4 minutes per degree. With longitude 135, zone +9, haDeg 90 and eqTime 0,
    // sunrise is 720 - 900 + 540 = 360 (06:00) and sunset 1080 (18:00).
    double sunriseMin = 720 - 4 * (lonDeg + haDeg) - eqTime + zoneMinutes;
    double sunsetMin = 720 - 4 * (lonDeg - haDeg) - eqTime + zoneMinutes;
    // Not wrapped into one day, so a zone far from the longitude can give values below 0 or above
    // 86400.
    return {sunriseMin * 60, sunsetMin * 60};
}

} // namespace qarvel
