// "coastline": the tiles, the datum shift and (with --points) the points of TCoastline;
// "lights": the navigation lights of TLightTable.
#include "racedata/coastline.h"
#include "tools/race-dump/dump_sections.h"

#include <algorithm>

namespace qarvel {

// Writes two neighbouring keys, coastline and lights, into the object the caller has open.
void dump_coastline(JsonWriter& w, const RaceModel& model, const DumpOptions& options)
{
    const TCoastline& c = model.coast;
    w.Key("coastline").BeginObject();
    // Counts are written as stored, while TableField stops at the end of its table, so an array
    // can be shorter than its count.
    w.Field("CoastTileCount", c.CoastTileCount);
    w.TableField("CoastTile", c.CoastTile, c.CoastTileCount);
    w.Field("CoastPointCount", c.CoastPointCount);
    w.Field("DatumShiftLat", c.DatumShiftLat);
    w.Field("DatumShiftLon", c.DatumShiftLon);
    // Leaves out both coordinate arrays without --points; CoastPointCount still tells how many
    // there are.
    if (options.points) {
        w.TableField("CoastLat", c.CoastLat, c.CoastPointCount);
        w.TableField("CoastLon", c.CoastLon, c.CoastPointCount);
    }
    w.EndObject();

    const TLightTable& l = model.lights;
    w.Key("lights").BeginArray();
    // The light tables are read side by side, so the shortest one sets the limit. Entry 0 is not a
    // light, hence the minus 1: a LightCount of 10 with one table of size 8 gives 7 lights. An
    // empty table gives -1, and the loop writes nothing.
    int n = std::min({l.LightCount, static_cast<int>(l.LightName.size()) - 1,
                      static_cast<int>(l.LightLat.size()) - 1, static_cast<int>(l.LightLon.size()) - 1,
                      static_cast<int>(l.LightPeriod.size()) - 1, static_cast<int>(l.LightOnTicks.size()) - 1,
                      static_cast<int>(l.LightCode.size()) - 1, static_cast<int>(l.LightRange.size()) - 1});
    for (int k = 1; k <= n; ++k) {
        auto i = static_cast<std::size_t>(k);
        w.BeginObject();
        w.Field("LightName", l.LightName[i]);
        w.Field("LightLat", l.LightLat[i]);
        w.Field("LightLon", l.LightLon[i]);
        w.Field("LightPeriod", l.LightPeriod[i]);
        w.Field("LightOnTicks", l.LightOnTicks[i]);
        w.Field("LightCode", l.LightCode[i]);
        w.Field("LightRange", l.LightRange[i]);
        w.EndObject();
    }
    w.EndArray();
}

} // namespace qarvel
