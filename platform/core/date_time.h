#pragma once
// TDateTime: days since 1899-12-30 as a double; the fraction is the time of day.

#include <cstdint>

namespace qarvel {

using TDateTime = double;

constexpr double SecondsPerDay = 86400.0;

// Days of the proleptic Gregorian calendar since 1899-12-30. No range check.
int64_t DaysFromCivil(int year, int month, int day);

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};
CivilDate CivilFromDays(int64_t days);

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// True when the fields form a real date (month 1..12, day within the month, year 1..9999).
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond = 0);

// Date and time to a TDateTime; callers check validity first.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0);

// Splits a date-time into its date and its time of day rounded to the millisecond.
void DecodeDateTime(TDateTime value, CivilDate& date, TimeOfDay& time);

// Whole days (the date part) of a date-time, as the calendar counts them also before 1899.
inline double DatePart(TDateTime value)
{
    return static_cast<double>(static_cast<int64_t>(value));
}

// The present local date-time.
TDateTime Now();

// Date-time of a count of seconds since 1970-01-01 00:00:00.
constexpr TDateTime UnixEpoch = 25569.0;
inline TDateTime FromUnixSeconds(double seconds)
{
    return UnixEpoch + seconds / SecondsPerDay;
}

} // namespace qarvel
