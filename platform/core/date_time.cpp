/*
 * Converts between calendar fields and a day count from 1899-12-30 whose fraction is the time of
 * day. Dates go through whole-day arithmetic in both directions, and EncodeDateTime and
 * DecodeDateTime add or split off the time. The encoding side does not check ranges, so
 * IsValidDate and IsValidTime come first for fields from outside.
 */
#include "platform/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace qarvel {

namespace {

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil1970(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so the leap day falls at the end; January and February belong
    // to the year before. For 1970-01-01 this gives year 1969, day 306 of it, and a final result
    // of 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

} // namespace

int64_t DaysFromCivil(int year, int month, int day)
{
    // 25569 is the day number of 1970-01-01 counted from 1899-12-30.
    return DaysFromCivil1970(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + 25569;
}

CivilDate CivilFromDays(int64_t days)
{
    // Undoes DaysFromCivil step by step, in 400-year blocks of 146097 days. Day 0 gives year 299
    // of block 4 and day 304 from March, which is 1899-12-30.
    int64_t z = days - 25569 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    CivilDate out;
    out.year = static_cast<int>(y + (m <= 2));
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    return out;
}

bool IsValidDate(int year, int month, int day)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes the table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    int length = lengths[month - 1] + ((month == 2 && IsLeap(year)) ? 1 : 0);
    return day <= length;
}

bool IsValidTime(int hour, int minute, int second, int millisecond)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, double second)
{
    double days = static_cast<double>(DaysFromCivil(year, month, day));
    // Noon on day 2 is 2.5, while six in the morning on day -1 is -1.25.
    double fraction = (hour * 3600.0 + minute * 60.0 + second) / SecondsPerDay;
    // Before 1899-12-30 the date part counts down while the time of day still counts up.
    return days >= 0 ? days + fraction : days - fraction;
}

void DecodeDateTime(TDateTime value, CivilDate& date, TimeOfDay& time)
{
    double whole = std::trunc(value);
    double fraction = std::fabs(value - whole);
    int64_t ms = static_cast<int64_t>(std::llround(fraction * SecondsPerDay * 1000.0));
    // Rounding can reach a full day: 1.999999999 holds 86399999.9 ms, which rounds up to 86400000.
    // The carry makes it day 2 at midnight, so the hour stays below 24.
    if (ms >= 86400000) {
        ms -= 86400000;
        whole += value >= 0 ? 1 : -1;
    }
    date = CivilFromDays(static_cast<int64_t>(whole));
    time.hour = static_cast<int>(ms / 3600000);
    time.minute = static_cast<int>(ms / 60000 % 60);
    time.second = static_cast<int>(ms / 1000 % 60);
    time.millisecond = static_cast<int>(ms % 1000);
}

TDateTime Now()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The calendar fields stop at whole seconds, so the milliseconds are taken from the clock
    // value itself.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec + ms / 1000.0);
}

} // namespace qarvel
