/*
 * Tests the header values one after another and returns the text for the first that fails;
 * LoadRaceData throws a non-empty text as a FileError before reading tracks.
 */
#include "racedata/replay_header.h"

#include "platform/core/regional.h"
#include "racedata/model_bounds.h"
#include "racedata/race_math.h"

#include <cstdlib>

namespace qarvel {

std::string ReplayHeaderProblem(const TRaceHeader& h)
{
    // The reader starts both at 0 (the year 1899): a file without the line leaves them there.
    if (h.RaceStartLocal == 0) {
        return "there is no ST line (the start time).";
    }
    if (h.RaceEndLocal == 0) {
        return "there is no FT line (the end time).";
    }
    // Widened first because the absolute value of the smallest int does not fit an int. 24 passes,
    // -25 fails.
    if (std::abs(static_cast<long long>(h.TimeZoneHours)) > MaxTimeZoneHours) {
        return "TD " + std::to_string(h.TimeZoneHours) + " is no time difference (at most " +
               std::to_string(MaxTimeZoneHours) + " hours either way).";
    }
    if (h.PreStartSec < 0) {
        // PreStartSec is BT x 60, so -120 is shown as BT -2.
        return "BT " + std::to_string(h.PreStartSec / 60) +
               ": the minutes shown before the start cannot be negative.";
    }
    if (h.DefaultReplaySpeed < 0) {
        return "PS " + FloatToText(h.DefaultReplaySpeed) + ": the replay speed cannot be negative.";
    }
    // An end equal to the start passes.
    if (h.RaceEndLocal < h.RaceStartLocal) {
        return "FT " + DateTimeToText(h.RaceEndLocal) + " is before ST " + DateTimeToText(h.RaceStartLocal) +
               ".";
    }
    // Seconds must fit a 32-bit integer, roughly 68 years.
    if (CalcSecondsFrom(h.RaceStartLocal, h.RaceEndLocal) == BadTimeSec) {
        return "FT " + DateTimeToText(h.RaceEndLocal) + " is too long after ST " +
               DateTimeToText(h.RaceStartLocal) + " for a replay.";
    }
    return {};
}

} // namespace qarvel
