#pragma once
// Course legs and mark passing: when each boat passed each course item, finish ranks, the
// distance sailed on each leg, leg bearings and lengths, points of sail and upwind/downwind sums.

#include "racedata/race_model.h"

#include <string>

namespace qarvel {

// A course item's text read as "MK" + mark number or "L" + line number.
struct CourseItemRef {
    bool IsLine = false;
    int Number = 0;

    bool operator==(const CourseItemRef&) const = default;
};

// Reads a course item ("L" anywhere in the text makes it a line). Throws ConversionError when the
// number is no integer or lies outside the mark or line table.
CourseItemRef ParseCourseItem(const std::string& item);

// Whether `item` names a mark or line the race has (the program itself writes courses whose
// marks were removed afterwards).
bool CourseItemPresent(const TCourse& course, CourseItemRef item);

// Number of course items that get passing times: CourseCount, at most MaxTimedCourseItems.
int TimedItemCount(const TCourse& course);

// Whether boat b passed every item of the course, the start and the finish included (an item
// beyond the timed ones counts as not passed). Only such a boat's upwind and downwind sums are
// those of its whole race: the sums leave out every leg at an item the boat missed.
bool PassedEveryCourseItem(const RaceModel& model, int b);

// Passing times of every boat at every timed course item, first passers, finish ranks, the
// latest finish; shortens the timeline to one minute after the latest finish.
void CalcMarkTimes(RaceModel& model);

// The metres each finisher sailed per leg and over the whole race, on the metre scales of the
// chart geometry.
void CalcLegDistances(RaceModel& model);

// Leg bearings, lengths and points of sail, the course points, and each boat's time and distance
// on upwind and downwind legs.
void CalcCourseLegs(RaceModel& model);

} // namespace qarvel
