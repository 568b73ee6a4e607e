#pragma once
// Passing times per boat and course item, sailed distances, ranks and upwind/downwind sums.

#include "racedata/model_bounds.h"

namespace qarvel {

// The passing-time and sailed-distance tables have a column for every course item, so that a
// reader of column CourseCount never leaves the table. Only the first MaxTimedCourseItems items
// are timed; the columns behind them read NotPassedTime and 0.
constexpr int ResultColumns = MaxCourseItems;

struct TRaceResults {
    // MarkTime[b][c]: race second at which boat b passed course item c; NotPassedTime if never.
    // Column 1 is the start, column CourseCount the finish.
    Table<Table<double, ResultColumns>, MaxBoats> MarkTime{};
    // Metres sailed by boat b: column c < CourseCount is leg c (leg 1 from the gun), column
    // CourseCount the whole race from the gun to the finish; 0 when not finished or not passed.
    Table<Table<double, ResultColumns>, MaxBoats> LegSailedDist{};
    // FirstPassTime[c]: earliest passing time of item c over all boats; kept when nobody passed.
    Table<double, MaxBoats> FirstPassTime{};
    // 1 + the boats with a strictly smaller finish time; non-finishers share the last rank.
    Table<int, MaxBoats> FinishRank{};
    double LatestFinish = 0; // largest finish time below one week, 0 when none
    // Seconds and nautical miles on the upwind (UP) and downwind (DN) legs.
    Table<double, MaxBoats> UpTime{};
    Table<double, MaxBoats> DnTime{};
    Table<double, MaxBoats> UpDist{};
    Table<double, MaxBoats> DnDist{};
    int CourseItemIsLine = 0; // working flag of the mark timing: 1 while timing a line
    // Course items behind the timed ones (CourseCount - MaxTimedCourseItems when positive).
    // Such a course has no timed finish; the window tells the user.
    int UntimedItemCount = 0;
};

} // namespace qarvel
