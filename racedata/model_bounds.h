#pragma once
// Bounds of the race model's fixed tables, its sentinels, and the 1-based table type.

#include "platform/core/color.h"

#include <array>

namespace qarvel {

constexpr int MaxBoats = 81;
constexpr int MaxClasses = 10;
constexpr int MaxMarks = 20;
constexpr int MaxLines = 10;
constexpr int MaxRefLines = 10;
constexpr int MaxCourseItems = 20;
constexpr int MaxTimedCourseItems = 12; // course items that get passing times and sailed distances
constexpr int MaxPlots = 3;
constexpr int MaxAttachments = 10;
constexpr int MaxCoastTiles = 10;
constexpr int MaxSplitFields = 20;
constexpr int MaxRaces = 200;

// CalcSecondsFrom found no result; such a point falls before every time window and is dropped.
constexpr int BadTimeSec = -1000000;
// A course item the boat never passed.
constexpr double NotPassedTime = 10000000.0;
// A passing time at or above this counts as not passed.
constexpr double NotPassedLimit = 999999.0;
// Added to the first latitude of a coastline polyline; a stored latitude above the threshold
// starts a new polyline.
constexpr double PenUpOffset = 20000.0;
constexpr double PenUpThreshold = 6000.0;
// No boat qualified for a mean upwind or downwind speed.
constexpr double NoMeanSpeed = 10000.0;

// A fixed-bound table indexed 1..Bound as the algorithms are written; element 0 is unused.
template <typename T, int Bound> using Table = std::array<T, Bound + 1>;

} // namespace qarvel
