// "geometry": the race's extents, centre and spans (TChartGeometry) and the sun and start times
// the replay clock takes from the map set-up step.
#include "racedata/chart_geometry.h"
#include "racedata/race_extent.h"
#include "tools/race-dump/dump_sections.h"

namespace qarvel {

void dump_geometry(JsonWriter& w, const RaceModel& model, const DumpOptions&)
{
    const TChartGeometry& g = model.geometry;
    w.Key("geometry").BeginObject();
    w.Field("RaceMaxLat", g.RaceMaxLat);
    w.Field("RaceMinLat", g.RaceMinLat);
    w.Field("RaceMaxLon", g.RaceMaxLon);
    w.Field("RaceMinLon", g.RaceMinLon);
    w.Field("RaceCenterLat", g.RaceCenterLat);
    w.Field("RaceCenterLon", g.RaceCenterLon);
    w.Field("CosCenterLat", g.CosCenterLat);
    w.Field("RaceSpanLat", g.RaceSpanLat);
    w.Field("RaceSpanLon", g.RaceSpanLon);
    ReplaySunTimes sun = CalcReplaySunTimes(model);
    w.Field("Sunrise", sun.Sunrise);
    w.Field("Sunset", sun.Sunset);
    w.Field("StartTimeOfDay", sun.StartTimeOfDay);
    w.EndObject();
}

} // namespace qarvel
