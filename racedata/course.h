#pragma once
// Marks, lines, reference lines and the course, with the leg geometry of the course.

#include "racedata/model_bounds.h"

#include <string>

namespace qarvel {

// Points of sail of a leg.
constexpr int LegUp = 1;
constexpr int LegDown = 2;
constexpr int LegReach = 3;

struct TCourse {
    int MarkCount = 0;
    Table<double, MaxMarks> MarkLat{};
    Table<double, MaxMarks> MarkLon{};
    int LineCount = 0;
    Table<double, MaxLines> LineLat1{};
    Table<double, MaxLines> LineLon1{};
    Table<double, MaxLines> LineLat2{}; // 0: the second end is not set yet
    Table<double, MaxLines> LineLon2{};
    int RefLineCount = 0;
    Table<double, MaxRefLines> RefLineLat1{};
    Table<double, MaxRefLines> RefLineLon1{};
    Table<double, MaxRefLines> RefLineLat2{};
    Table<double, MaxRefLines> RefLineLon2{};
    Table<std::string, MaxCourseItems> Course{}; // "MK" + mark number or "L" + line number
    int CourseCount = 0;
    Table<double, 2> FinishLat{};
    Table<double, 2> FinishLon{};
    // Leg geometry, filled by the course-leg computation. Leg k runs from item k to item k + 1.
    Table<double, MaxCourseItems> LegBearing{};     // true bearing, 0 to 360, not rounded
    Table<double, MaxCourseItems + 1> LegLength{};  // metres; element CourseCount = the sum
    Table<int, MaxCourseItems> LegPointOfSail{};    // LegUp, LegDown or LegReach
    Table<double, MaxCourseItems> CoursePointLat{}; // the mark, or the middle of the line
    Table<double, MaxCourseItems> CoursePointLon{};
};

} // namespace qarvel
