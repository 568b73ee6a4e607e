/*
 * Checks the edits a user can make to a race's wind and course: wrapping and parsing a wind
 * direction, and changing the marks, the lines and the list of course items. Each course test
 * starts from a default TCourse, applies edits in sequence, then reads the tables directly or as
 * text from MakeCourseEditTexts. Adding and removing report an EditRefusal, where None means the
 * edit was made. Table entries count from 1.
 */
#include "racedata/course_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qarvel {
namespace {

TEST(CourseEdit, WindDirectionWrapsIntoRangeKeeping360)
{
    struct Case {
        long long in;
        int out;
    };
    // Exactly 360 stays 360 but 720 gives 0, so subtracting 360 until the value is no longer above
    // 360 would fail here: it would stop at 360.
    for (Case c : {Case{370, 10}, Case{-10, 350}, Case{360, 360}, Case{800, 80}, Case{0, 0}, Case{720, 0},
                   Case{-370, 350}, Case{400, 40}}) {
        EXPECT_EQ(WrapDirection360(c.in), c.out) << c.in;
    }
}

TEST(CourseEdit, TrueWindIsRoundedMagneticPlusVariationWrapped)
{
    TWindSeries wind;
    // 3 - 7 = -4, which wraps to 356.
    ApplyMeanWindDirection(wind, 3, -7);
    EXPECT_EQ(wind.MeanWindDirMag, 3);
    EXPECT_EQ(wind.MeanWindDirTrue, 356);
    ApplyMeanWindDirection(wind, 370, 0);
    EXPECT_EQ(wind.MeanWindDirMag, 10);
    EXPECT_EQ(wind.MeanWindDirTrue, 10);
    ApplyMeanWindDirection(wind, 100, 2.5); // halves to even
    EXPECT_EQ(wind.MeanWindDirTrue, 102);
    // 358 + 7.4 = 365.4, rounded to 365 and wrapped to 5.
    ApplyMeanWindDirection(wind, 358, 7.4);
    EXPECT_EQ(wind.MeanWindDirTrue, 5);
}

TEST(CourseEdit, WindBoxTextIsAWholeNumberOrNothing)
{
    EXPECT_EQ(ParseWholeDegrees("370"), 370);
    EXPECT_EQ(ParseWholeDegrees(" -10 "), -10);
    // The last text is all digits but exceeds a 64-bit integer, so overflow must also give no
    // value.
    for (const char* bad : {"", "  ", "-", "1.5", "12a", "abc", "99999999999999999999"}) {
        EXPECT_FALSE(ParseWholeDegrees(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(CourseEdit, RemovingAMarkRenumbersTheMarksAndKeepsTheCourseText)
{
    TCourse course;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(AddMark(course, 2070 + i, 8214 + i), EditRefusal::None);
    }
    ASSERT_EQ(AppendCourseItem(course, "MK3"), EditRefusal::None);
    ASSERT_EQ(RemoveMark(course, 2), EditRefusal::None);
    EXPECT_EQ(course.MarkCount, 2);
    // Mark 3 moves into slot 2 and its old slot is zeroed. The course item still says MK3, which
    // now names no mark.
    EXPECT_EQ(course.MarkLat[2], 2073);
    EXPECT_EQ(course.MarkLat[3], 0);
    auto texts = MakeCourseEditTexts(course);
    EXPECT_EQ(texts.Marks, "MK1  MK2  ");
    EXPECT_EQ(texts.Course, "MK3  ");
}

TEST(CourseEdit, RemovalOutsideTheCountChangesNothing)
{
    TCourse course;
    AddMark(course, 2070, 8214);
    EXPECT_EQ(RemoveMark(course, 2), EditRefusal::NoSuchItem);
    EXPECT_EQ(RemoveMark(course, 0), EditRefusal::NoSuchItem);
    ASSERT_EQ(RemoveMark(course, 1), EditRefusal::None);
    EXPECT_EQ(RemoveMark(course, 1), EditRefusal::NoSuchItem); // a second press without a new hover
    EXPECT_EQ(course.MarkCount, 0);
    EXPECT_EQ(RemoveLine(course, 1), EditRefusal::NoSuchItem);
}

TEST(CourseEdit, LinesTakeTwoEndsAndMoveDownOnRemoval)
{
    TCourse course;
    EXPECT_EQ(SetLastLineSecondEnd(course, 1, 1), EditRefusal::NoLineToFinish);
    AddLineFirstEnd(course, 2070, 8214);
    EXPECT_EQ(course.LineLat2[1], 0);
    SetLastLineSecondEnd(course, 2071, 8215);
    AddLineFirstEnd(course, 2080, 8220);
    ASSERT_EQ(RemoveLine(course, 1), EditRefusal::None);
    EXPECT_EQ(course.LineCount, 1);
    EXPECT_EQ(course.LineLat1[1], 2080);
    // The line that moved down had no second end yet. Its zero must move with it, or the removed
    // line's 2071 would remain in slot 1.
    EXPECT_EQ(course.LineLat2[1], 0);
    EXPECT_EQ(MakeCourseEditTexts(course).Lines, "line1  ");
}

TEST(CourseEdit, TablesRefuseWhatTheyCannotHold)
{
    TCourse course;
    for (int i = 0; i < MaxMarks; ++i) {
        ASSERT_EQ(AddMark(course, 2070, 8214), EditRefusal::None);
    }
    EXPECT_EQ(AddMark(course, 2070, 8214), EditRefusal::MarksFull);
    EXPECT_EQ(course.MarkCount, MaxMarks);
    for (int i = 0; i < MaxLines; ++i) {
        ASSERT_EQ(AddLineFirstEnd(course, 2070, 8214), EditRefusal::None);
    }
    EXPECT_EQ(AddLineFirstEnd(course, 2070, 8214), EditRefusal::LinesFull);
    // The list stops at the number of items that are timed; a longer course would have a finish
    // that gets no passing time.
    for (int i = 0; i < MaxTimedCourseItems; ++i) {
        ASSERT_EQ(AppendCourseItem(course, "MK1"), EditRefusal::None);
    }
    EXPECT_EQ(AppendCourseItem(course, "MK1"), EditRefusal::CourseFull);
    EXPECT_EQ(course.CourseCount, MaxTimedCourseItems);
    EXPECT_FALSE(EditRefusalText(EditRefusal::CourseFull, 1).empty());
}

TEST(CourseEdit, APositionThatIsNotFiniteIsNeverStored)
{
    TCourse course;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AddMark(course, std::nan(""), 8214), EditRefusal::NotAPosition);
    EXPECT_EQ(AddMark(course, 2070, inf), EditRefusal::NotAPosition);
    EXPECT_EQ(AddLineFirstEnd(course, inf, 0), EditRefusal::NotAPosition);
    EXPECT_EQ(course.MarkCount, 0);
    EXPECT_EQ(course.LineCount, 0);
}

TEST(CourseEdit, ResetCourseEmptiesTheList)
{
    TCourse course;
    AppendCourseItem(course, "L1");
    AppendCourseItem(course, "MK1");
    ResetCourse(course);
    EXPECT_EQ(course.CourseCount, 0);
    // The text itself must go, not just the count.
    EXPECT_EQ(course.Course[1], "");
    EXPECT_EQ(MakeCourseEditTexts(course).Course, "");
}

} // namespace
} // namespace qarvel
