/*
 * Changes the mark, line and course tables of a TCourse in place, lists them as text, and sets the
 * mean wind direction. The tables are used from index 1, and each count is also the index of the
 * last used slot. The edits that can be refused check first and write only after that, so a
 * refusal leaves the course as it was. A line takes two calls, AddLineFirstEnd and then
 * SetLastLineSecondEnd. Nothing here recomputes the leg geometry, so it stays as it was until
 * CalcCourseLegs runs again.
 */
#include "racedata/course_edit.h"

#include "platform/core/rounding.h"
#include "racedata/race_math.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace qarvel {

EditRefusal AddMark(TCourse& course, double lat, double lon)
{
    if (!IsEarthPosition(lat, lon)) {
        return EditRefusal::NotAPosition;
    }
    // A count below 0 is refused too: from -1 the increment would lead to slot 0, which no search
    // reads.
    if (course.MarkCount < 0 || course.MarkCount >= MaxMarks) {
        return EditRefusal::MarksFull;
    }
    ++course.MarkCount;
    course.MarkLat[course.MarkCount] = lat;
    course.MarkLon[course.MarkCount] = lon;
    return EditRefusal::None;
}

EditRefusal AddLineFirstEnd(TCourse& course, double lat, double lon)
{
    if (!IsEarthPosition(lat, lon)) {
        return EditRefusal::NotAPosition;
    }
    if (course.LineCount < 0 || course.LineCount >= MaxLines) {
        return EditRefusal::LinesFull;
    }
    ++course.LineCount;
    course.LineLat1[course.LineCount] = lat;
    course.LineLon1[course.LineCount] = lon;
    course.LineLat2[course.LineCount] = 0;
    course.LineLon2[course.LineCount] = 0;
    return EditRefusal::None;
}

EditRefusal SetLastLineSecondEnd(TCourse& course, double lat, double lon)
{
    if (!IsEarthPosition(lat, lon)) {
        return EditRefusal::NotAPosition;
    }
    // The target is whatever line is last now: a repeated call moves the same end, and after the
    // last line is removed it is the line before it.
    if (course.LineCount < 1 || course.LineCount > MaxLines) {
        return EditRefusal::NoLineToFinish;
    }
    course.LineLat2[course.LineCount] = lat;
    course.LineLon2[course.LineCount] = lon;
    return EditRefusal::None;
}

EditRefusal RemoveMark(TCourse& course, int index)
{
    // The loop reads slot i + 1 up to MarkCount, so the count itself must lie within the table.
    if (index < 1 || index > course.MarkCount || course.MarkCount > MaxMarks) {
        return EditRefusal::NoSuchItem;
    }
    // Ascending order, so each slot is copied before it is overwritten. Removing mark 2 of 4 puts
    // 3 into 2 and 4 into 3; a course item "MK3" then means the former mark 4.
    for (int i = index; i < course.MarkCount; ++i) {
        course.MarkLat[i] = course.MarkLat[i + 1];
        course.MarkLon[i] = course.MarkLon[i + 1];
    }
    course.MarkLat[course.MarkCount] = 0;
    course.MarkLon[course.MarkCount] = 0;
    --course.MarkCount;
    return EditRefusal::None;
}

EditRefusal RemoveLine(TCourse& course, int index)
{
    if (index < 1 || index > course.LineCount || course.LineCount > MaxLines) {
        return EditRefusal::NoSuchItem;
    }
    for (int i = index; i < course.LineCount; ++i) {
        course.LineLat1[i] = course.LineLat1[i + 1];
        course.LineLon1[i] = course.LineLon1[i + 1];
        course.LineLat2[i] = course.LineLat2[i + 1];
        course.LineLon2[i] = course.LineLon2[i + 1];
    }
    const int last = course.LineCount;
    course.LineLat1[last] = course.LineLon1[last] = course.LineLat2[last] = course.LineLon2[last] = 0;
    --course.LineCount;
    return EditRefusal::None;
}

EditRefusal AppendCourseItem(TCourse& course, const std::string& item)
{
    // The text is stored as given; ParseCourseItem throws later on one it cannot read.
    if (course.CourseCount < 0 || course.CourseCount >= MaxTimedCourseItems) {
        return EditRefusal::CourseFull;
    }
    ++course.CourseCount;
    course.Course[course.CourseCount] = item;
    return EditRefusal::None;
}

void ResetCourse(TCourse& course)
{
    // Goes over the whole table, not just up to CourseCount, so no text stays behind the end.
    for (auto& item : course.Course) {
        item.clear();
    }
    course.CourseCount = 0;
}

CourseEditTexts MakeCourseEditTexts(const TCourse& course)
{
    CourseEditTexts texts;
    for (int i = 1; i <= course.MarkCount && i <= MaxMarks; ++i) {
        texts.Marks += "MK" + std::to_string(i) + "  ";
    }
    for (int i = 1; i <= course.LineCount && i <= MaxLines; ++i) {
        texts.Lines += "line" + std::to_string(i) + "  ";
    }
    // Bounded by the table size, as a course may hold more items than AppendCourseItem accepts.
    for (int i = 1; i <= course.CourseCount && i <= MaxCourseItems; ++i) {
        texts.Course += course.Course[i] + "  ";
    }
    return texts;
}

int WrapDirection360(long long degrees)
{
    if (degrees >= 0 && degrees <= 360) {
        return static_cast<int>(degrees);
    }
    // The remainder keeps the sign of the dividend: -370 gives -10, then 350. 720 gives 0, not
    // 360.
    long long wrapped = degrees % 360;
    if (wrapped < 0) {
        wrapped += 360;
    }
    return static_cast<int>(wrapped);
}

std::optional<int> ParseWholeDegrees(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    const std::string digits = text.substr(begin, end - begin + 1);
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* stop = nullptr;
    long long value = std::strtoll(digits.c_str(), &stop, 10);
    // The whole text must be used up: "12a", "1 2" and "2.5" give nothing, while "-10" is returned
    // unwrapped.
    if (stop == digits.c_str() || *stop != '\0' || errno == ERANGE ||
        value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void ApplyMeanWindDirection(TWindSeries& wind, int magnetic, double magVariation)
{
    wind.MeanWindDirMag = WrapDirection360(magnetic);
    // Built on the wrapped magnetic value: 365 with variation -7.3 gives 5, then -2.3, rounded to
    // -2 and wrapped to 358.
    wind.MeanWindDirTrue = WrapDirection360(Round(static_cast<double>(wind.MeanWindDirMag) + magVariation));
}

std::string EditRefusalText(EditRefusal refusal, int language)
{
    const bool english = language > 0;
    // The limits in these texts are typed out, so they must be changed along with the table
    // constants.
    switch (refusal) {
    case EditRefusal::None:
        return "";
    case EditRefusal::MarksFull:
        return english ? "No more marks: a race holds 20 marks." : "マークは20個までです。";
    case EditRefusal::LinesFull:
        return english ? "No more lines: a race holds 10 lines." : "ラインは10本までです。";
    case EditRefusal::CourseFull:
        return english ? "No more course items: only 12 can be timed." : "コースは12項目までです。";
    case EditRefusal::NoLineToFinish:
        return english ? "No line to finish: place its first end first."
                       : "先にラインの1端目を置いてください。";
    case EditRefusal::NotAPosition:
        return english ? "That point is not a position on the chart." : "海図上の位置ではありません。";
    case EditRefusal::NoSuchItem:
        return english ? "Nothing to remove there." : "削除するものがありません。";
    }
    return "";
}

} // namespace qarvel
