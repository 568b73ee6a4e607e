// "results": passing times, finish ranks, sailed distances and upwind/downwind sums of every boat
// (TRaceResults), the legs with their points of sail, the latest finish and the timeline it left.
#include "tools/race-dump/dump_sections.h"

#include <algorithm>

namespace qarvel {

namespace {

// An unknown value gives an empty string, so the PointOfSail key is still written and the number
// beside it shows what was stored.
const char* PointOfSailName(int pointOfSail)
{
    switch (pointOfSail) {
    case LegUp:
        return "UP";
    case LegDown:
        return "DN";
    case LegReach:
        return "reach";
    default:
        return "";
    }
}

} // namespace

void dump_results(JsonWriter& w, const RaceModel& model, const DumpOptions&)
{
    const TRaceResults& r = model.results;
    const TCourse& c = model.course;
    // Used for every index and table length below, so a count outside the range cannot lead past
    // the course arrays. The CourseCount field still shows the stored value.
    const int items = std::clamp(c.CourseCount, 0, MaxCourseItems);
    w.Key("results").BeginObject();
    w.Field("CourseCount", c.CourseCount);
    w.Field("UntimedItemCount", r.UntimedItemCount);
    w.Field("LatestFinish", r.LatestFinish);
    w.Field("TimelineStart", model.header.TimelineStart);
    w.Field("TimelineEnd", model.header.TimelineEnd);
    w.Field("TimelineLength", model.header.TimelineLength);
    w.TableField("FirstPassTime", r.FirstPassTime, items);

    w.Key("legs").BeginArray();
    // A leg joins two neighbouring items, so 4 items give legs 1 to 3, and 0 or 1 item gives an
    // empty array.
    for (int k = 1; k <= items - 1; ++k) {
        w.BeginObject();
        w.Field("Leg", k);
        w.Field("From", c.Course[k]);
        w.Field("To", c.Course[k + 1]);
        w.Field("LegBearing", c.LegBearing[k]);
        w.Field("LegLength", c.LegLength[k]);
        w.Field("LegPointOfSail", c.LegPointOfSail[k]);
        w.Field("PointOfSail", PointOfSailName(c.LegPointOfSail[k]));
        w.EndObject();
    }
    w.EndArray();
    if (items > 0) {
        // The entry after the last leg holds the whole length: with 4 items, LegLength[4]. Without
        // items the key is left out, as there is no such entry.
        w.Field("CourseLength", c.LegLength[items]);
    }

    w.Key("boats").BeginArray();
    // Goes through the slots as dump_boats does, so both arrays list the boats in the same order.
    for (int b = 1; b <= model.boats.HeldCount(); ++b) {
        w.BeginObject();
        w.Field("BoatName", model.boats.BoatName[b]);
        w.TableField("MarkTime", r.MarkTime[b], items); // NotPassedTime: not passed
        w.Field("FinishRank", r.FinishRank[b]);
        // Has one element per course item, like MarkTime, so the two can be compared by position.
        w.TableField("LegSailedDist", r.LegSailedDist[b], items);
        w.Field("UpTime", r.UpTime[b]);
        w.Field("DnTime", r.DnTime[b]);
        w.Field("UpDist", r.UpDist[b]);
        w.Field("DnDist", r.DnDist[b]);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

} // namespace qarvel
