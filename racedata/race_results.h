#pragma once
// Passing times per boat and course item, sailed distances, ranks and upwind/downwind sums.

#include "racedata/model_bounds.h"

namespace qarvel {

struct TRaceResults {
    // MarkTime[b][k]: race second at which boat b passed course item k; NotPassedTime if never.
    Table<Table<double, MaxTimedCourseItems>, MaxBoats> MarkTime{};
    Table<Table<double, MaxTimedCourseItems>, MaxBoats> LegSailedDist{};
    Table<int, MaxBoats> FinishRank{};
    double LatestFinish = 0;
};

} // namespace qarvel
