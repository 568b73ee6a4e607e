// "course": marks, lines, reference lines, the course and its leg geometry (TCourse).
#include "tools/race-dump/dump_sections.h"

namespace qarvel {

// Parallel tables are written as separate arrays: the n-th elements of MarkLat and MarkLon belong
// together, and likewise for the lines. The options are unused and there for the common signature.
void dump_course(JsonWriter& w, const RaceModel& model, const DumpOptions&)
{
    const TCourse& c = model.course;
    w.Key("course").BeginObject();
    w.Field("MarkCount", c.MarkCount);
    w.TableField("MarkLat", c.MarkLat, c.MarkCount);
    w.TableField("MarkLon", c.MarkLon, c.MarkCount);
    w.Field("LineCount", c.LineCount);
    w.TableField("LineLat1", c.LineLat1, c.LineCount);
    w.TableField("LineLon1", c.LineLon1, c.LineCount);
    w.TableField("LineLat2", c.LineLat2, c.LineCount);
    w.TableField("LineLon2", c.LineLon2, c.LineCount);
    w.Field("RefLineCount", c.RefLineCount);
    w.TableField("RefLineLat1", c.RefLineLat1, c.RefLineCount);
    w.TableField("RefLineLon1", c.RefLineLon1, c.RefLineCount);
    w.TableField("RefLineLat2", c.RefLineLat2, c.RefLineCount);
    w.TableField("RefLineLon2", c.RefLineLon2, c.RefLineCount);
    w.Field("CourseCount", c.CourseCount);
    w.TableField("Course", c.Course, c.CourseCount);
    // These two have no counter of their own; elements 1 and 2 are written whatever the course
    // holds.
    w.TableField("FinishLat", c.FinishLat, 2);
    w.TableField("FinishLon", c.FinishLon, 2);
    // Written per course item, not per leg. As dump_results reads them, entry k belongs to the leg
    // from item k to item k + 1, and the last LegLength entry is the length of the course.
    w.TableField("LegBearing", c.LegBearing, c.CourseCount);
    w.TableField("LegLength", c.LegLength, c.CourseCount);
    w.TableField("LegPointOfSail", c.LegPointOfSail, c.CourseCount);
    w.TableField("CoursePointLat", c.CoursePointLat, c.CourseCount);
    w.TableField("CoursePointLon", c.CoursePointLon, c.CourseCount);
    w.EndObject();
}

} // namespace qarvel
