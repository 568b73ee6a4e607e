#pragma once
// Rules of the replay clock that more than one place follows: the time of day at a replay time,
// how light it is then (the automatic sea colour and the time bar's day and night rows), and the
// loop over a repeat span.

#include "platform/core/date_time.h"
#include "platform/core/rounding.h"
#include "window/state/replay_clock.h"

#include <cmath>

namespace qarvel {

// Daylight levels: full day and deep night.
constexpr double FullDaylight = 100;
constexpr double NoDaylight = 0;
// The light rises over the hour either side of sunrise and fades over 40 minutes either side of
// sunset.
constexpr double SunriseTwilightSec = 3600;
constexpr double SunsetTwilightSec = 2400;

// Seconds since local midnight at a replay time, 0 up to a day: a time before the start day's
// midnight (the countdown of a start just after midnight) is the evening before, never negative.
inline double TimeOfDayAt(double startTimeOfDay, double replayTime)
{
    const double d = startTimeOfDay + replayTime;
    const double wrapped = d - std::floor(d / SecondsPerDay) * SecondsPerDay;
    return wrapped >= SecondsPerDay ? 0.0 : wrapped;
}

// How light it is at a time of day, NoDaylight to FullDaylight. Where the sunrise and sunset
// twilights overlap (a short day), the sunset's fade wins.
inline double DaylightLevel(double timeOfDay, double sunrise, double sunset)
{
    const double d = timeOfDay;
    double level = (sunrise < d && d < sunset) ? FullDaylight : NoDaylight;
    if (std::abs(d - sunrise) < SunriseTwilightSec) {
        level = (d - sunrise) * 50 / SunriseTwilightSec + 50;
    }
    if (std::abs(d - sunset) < SunsetTwilightSec) {
        level = (sunset - d) * 50 / SunsetTwilightSec + 50;
    }
    return level;
}

// Keeps the replay inside the repeat span while one is selected: past its end the replay starts
// again at its start, and playing backward past its start it goes on from its end. True when the
// time wrapped (the replay beeps).
inline bool LoopRepeatSpan(TReplayClock& clock)
{
    if (clock.RepeatSpanOn <= 0) {
        return false;
    }
    bool wrapped = false;
    if (clock.ReplayTime > clock.RepeatSpanEnd) {
        clock.ReplayTime = clock.RepeatSpanStart;
        wrapped = true;
    }
    if (clock.ReplayTime < clock.RepeatSpanStart) {
        clock.ReplayTime = clock.RepeatSpanEnd;
        wrapped = true;
    }
    return wrapped;
}

} // namespace qarvel
