// "header": the race administration file's single values (TRaceHeader), with the boat and class
// counts of the load.
#include "tools/race-dump/dump_sections.h"

namespace qarvel {

// Copies the header values without checking or converting them. The caller must have the outer
// JSON object open, as dump_model does, since this function writes keys straight into it.
void dump_header(JsonWriter& w, const RaceModel& model, const DumpOptions&)
{
    const TRaceHeader& h = model.header;
    w.Key("header").BeginObject();
    w.Field("CTMode", h.CTMode);
    w.Field("Title1", h.Title1);
    w.Field("Title2", h.Title2);
    w.Field("RaceNote", h.RaceNote);
    w.Field("RaceStartLocal", h.RaceStartLocal);
    w.Field("RaceStartUtc", h.RaceStartUtc);
    w.Field("RaceEndLocal", h.RaceEndLocal);
    w.Field("RaceDate", h.RaceDate);
    w.Field("TimelineStart", h.TimelineStart);
    w.Field("TimelineEnd", h.TimelineEnd);
    w.Field("TimelineLength", h.TimelineLength);
    w.Field("MagVariation", h.MagVariation);
    w.Field("LaylineUpAngle", h.LaylineUpAngle);
    w.Field("LaylineDownAngle", h.LaylineDownAngle);
    w.Field("BoatLength", h.BoatLength);
    w.Field("TimeZoneHours", h.TimeZoneHours);
    w.Field("PreStartSec", h.PreStartSec);
    w.Field("RaceTitle", h.RaceTitle);
    w.Field("RaceSubtitle", h.RaceSubtitle);
    w.Field("DefaultReplaySpeed", h.DefaultReplaySpeed);
    w.EndObject();

    // The header object is closed by now, so these five keys stand beside it in the outer object.
    // BoatCount is the stored value; dump_speeds caps the same number at MaxBoats before using it
    // as an index.
    w.Field("BoatCount", model.boats.BoatCount);
    w.Field("HasHandicaps", model.boats.HasHandicaps);
    w.Field("DroppedCount", model.load.DroppedCount);
    w.Field("ClassCount", model.classes.ClassCount);
    // Class names from entry 1 on, so the first element of the array is class 1.
    w.TableField("ClassName", model.classes.ClassName, model.classes.ClassCount);
}

} // namespace qarvel
