#pragma once
// Whether a race's header allows a replay: a start and an end that make a timeline, a time
// difference that is one, and counts that are not negative.

#include "racedata/race_header.h"

#include <string>

namespace qarvel {

// The most hours a time difference (TD) can be either way: a time zone, not a date.
constexpr int MaxTimeZoneHours = 24;

// Why the race of this header cannot be replayed, naming the race file's keyword and value; empty
// when it can. The header is the one the race administration reader made.
std::string ReplayHeaderProblem(const TRaceHeader& header);

} // namespace qarvel
