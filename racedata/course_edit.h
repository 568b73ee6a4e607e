#pragma once
// Edits of the marks, lines and course that a race administrator makes on the chart and in the
// edit panel, and the mean wind direction of "Wind Direction OK". No window: a test calls them on
// a fresh model.

#include "racedata/course.h"
#include "racedata/wind_series.h"

#include <optional>
#include <string>

namespace qarvel {

// Why an edit was refused; the window beeps and shows the text of EditRefusalText.
enum class EditRefusal { None, MarksFull, LinesFull, CourseFull, NoLineToFinish, NotAPosition, NoSuchItem };

// Adds a mark at (lat, lon) minutes. Refused when the mark table is full or the position is not finite.
EditRefusal AddMark(TCourse& course, double lat, double lon);

// Starts a new line with its first end at (lat, lon); the second end stays unset (0, 0).
EditRefusal AddLineFirstEnd(TCourse& course, double lat, double lon);

// Places the second end of the last line.
EditRefusal SetLastLineSecondEnd(TCourse& course, double lat, double lon);

// Removes mark `index` (1-based); the later marks move down one place. The course items keep their
// numbers, so an item may afterwards name a mark that no longer exists.
EditRefusal RemoveMark(TCourse& course, int index);

// Removes line `index` with both its ends; the later lines move down one place.
EditRefusal RemoveLine(TCourse& course, int index);

// Appends "MK<n>" or "L<n>" to the course. Refused beyond the items that can be timed.
EditRefusal AppendCourseItem(TCourse& course, const std::string& item);

// "Reset Course": every course item cleared, CourseCount 0.
void ResetCourse(TCourse& course);

// The edit lists: "MK1  MK2  ", "line1  line2  " and the course names, each followed by two blanks.
struct CourseEditTexts {
    std::string Marks;
    std::string Lines;
    std::string Course;
};
CourseEditTexts MakeCourseEditTexts(const TCourse& course);

// A direction in whole degrees brought into 0..360 (360 stays 360): 370 -> 10, -10 -> 350, 800 -> 80.
int WrapDirection360(long long degrees);

// The wind box's text as a whole number (blanks around it allowed); nothing when it holds none.
std::optional<int> ParseWholeDegrees(const std::string& text);

// "Wind Direction OK": the magnetic direction wrapped, the true one = rounded(magnetic + variation), wrapped.
void ApplyMeanWindDirection(TWindSeries& wind, int magnetic, double magVariation);

// Texts for the user, English (language above 0) or Japanese.
std::string EditRefusalText(EditRefusal refusal, int language);

} // namespace qarvel
