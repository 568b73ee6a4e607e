// Coordinate and date texts of the text track formats, and the fast ISO date-time reading.
#include "racedata/track_text.h"

#include "platform/core/conversion_error.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "racedata/track_readers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace qarvel {

namespace {

// The number part of a coordinate is at most this long.
constexpr std::size_t MaxCoordinateDigits = 300;
// A track date further than this from the race date puts the point far before the race.
constexpr int MaxTrackDateDistanceDays = 365;
constexpr const char* FarTrackDate = "2000/1/1";

bool TwoDigits(const char* p, int& value)
{
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') {
        return false;
    }
    value = (p[0] - '0') * 10 + (p[1] - '0');
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Zone after the seconds: "z", "+hh:mm", "+hhmm", "+hh" (or "-"). Anything else counts as no zone,
// as the time text was only ever read up to its seconds. Returns the offset in minutes.
int ZoneOffsetMinutes(std::string_view zone)
{
    if (zone.empty() || (zone[0] != '+' && zone[0] != '-')) {
        return 0;
    }
    int sign = zone[0] == '-' ? -1 : 1;
    int hours = 0;
    int minutes = 0;
    if (zone.size() < 3 || !TwoDigits(zone.data() + 1, hours)) {
        return 0;
    }
    std::string_view rest = zone.substr(3);
    if (!rest.empty() && rest[0] == ':') {
        rest.remove_prefix(1);
    }
    if (rest.size() >= 2 && TwoDigits(rest.data(), minutes)) {
        rest.remove_prefix(2);
    }
    if (hours > 14 || minutes > 59) {
        return 0;
    }
    return sign * (hours * 60 + minutes);
}

} // namespace

double TrackTextToFloat(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end && !text.empty() && std::isfinite(value)) {
        return value;
    }
    return TextToFloat(text); // the locale's way: blanks, a leading "+", the locale's separator
}

bool ParseIsoDateAndTime(std::string_view date, std::string_view time, bool keepFraction, TDateTime& utc)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() < 8 || time[2] != ':' ||
        time[5] != ':') {
        return false;
    }
    int c = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!TwoDigits(date.data(), c) || !TwoDigits(date.data() + 2, y) || !TwoDigits(date.data() + 5, mo) ||
        !TwoDigits(date.data() + 8, d) || !TwoDigits(time.data(), h) || !TwoDigits(time.data() + 3, mi) ||
        !TwoDigits(time.data() + 6, s)) {
        return false;
    }
    int year = c * 100 + y;
    if (!IsValidDate(year, mo, d) || !IsValidTime(h, mi, s)) {
        return false;
    }
    double second = s;
    std::string_view rest = time.substr(8);
    if (!rest.empty() && (rest[0] == '.' || rest[0] == ',')) {
        std::size_t k = 1;
        double scale = 0.1;
        double fraction = 0;
        while (k < rest.size() && IsDigit(rest[k])) {
            fraction += (rest[k] - '0') * scale;
            scale /= 10;
            ++k;
        }
        if (keepFraction) {
            second += fraction;
        }
        rest.remove_prefix(k);
    }
    int offset = ZoneOffsetMinutes(rest);
    utc = EncodeDateTime(year, mo, d, h, mi, second) - offset / (24.0 * 60.0);
    return true;
}

long LineOfOffset(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<long>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

double ParseCoordinate(const std::string& text, int mode)
{
    if (mode < 1 || mode > 3) {
        return 0;
    }
    std::string_view all(text);
    char hemisphere = all.empty() ? '\0' : all[0];
    std::string_view number = all.empty() ? all : all.substr(1, MaxCoordinateDigits);
    double value = 0;
    try {
        if (mode == 1) {
            value = TrackTextToFloat(number) * 60.0;
        } else {
            // Degrees end 2 (minutes) or 4 (minutes and seconds) digits before the decimal point;
            // without a point, or with too few digits before it, the degree part is empty.
            std::size_t point = number.find('.');
            std::size_t minuteDigits = mode == 2 ? 2 : 4;
            if (point == std::string_view::npos || point <= minuteDigits) {
                throw ConversionError("", "number");
            }
            std::size_t degreeDigits = point - minuteDigits;
            double degrees = TrackTextToFloat(number.substr(0, degreeDigits));
            if (mode == 2) {
                value = degrees * 60.0 + TrackTextToFloat(number.substr(degreeDigits));
            } else {
                double minutes = TrackTextToFloat(number.substr(degreeDigits, 2));
                double seconds = TrackTextToFloat(number.substr(degreeDigits + 2));
                value = degrees * 60.0 + minutes + seconds / 60.0;
            }
        }
    } catch (const ConversionError&) {
        throw ConversionError(text, "coordinate");
    }
    if (hemisphere == 'S' || hemisphere == 'W') {
        value = -value;
    }
    return value;
}

void NormalizeTrackDate(RaceModel& model, const std::string& date)
{
    model.text.TrackDate = date;
    std::size_t first = date.find('-');
    if (first == std::string::npos) {
        return;
    }
    std::string a = date.substr(0, first);
    std::string rest = date.substr(first + 1, 100);
    std::size_t second = rest.find('-');
    std::string b = second == std::string::npos ? std::string() : rest.substr(0, second);
    std::string c = second == std::string::npos ? rest : rest.substr(second + 1, 100);
    std::string slashed = a + "/" + b + "/" + c;
    TDateTime value = TextToDateTime(slashed);
    int64_t days = Round(std::fabs(value - model.header.RaceDate));
    model.text.TrackDate = days < MaxTrackDateDistanceDays ? slashed : std::string(FarTrackDate);
}

} // namespace qarvel
