// "speeds": the largest boat speed of the Graph page's scale and each boat's largest TrackSpeed.
#include "tools/race-dump/dump_sections.h"

#include <algorithm>

namespace qarvel {

void dump_speeds(JsonWriter& w, const RaceModel& model, const DumpOptions&)
{
    const TTrackTables& t = model.tracks;
    w.Key("speeds").BeginObject();
    w.Field("MaxBoatSpeed", model.graphScale.MaxBoatSpeed);
    w.Key("boats").BeginArray();
    // Entry 0 is not a boat. An empty table gives -1, and the loop below then writes no boats.
    int slots = static_cast<int>(t.TrackSpeed.size()) - 1;
    for (int b = 1; b <= std::min({model.boats.BoatCount, MaxBoats, slots}); ++b) {
        const auto& speed = t.TrackSpeed[static_cast<std::size_t>(b)];
        // Cuts the stored count to what the speed table holds after its entry 0; an empty table
        // gives 0 points.
        int n = std::clamp(t.TrackPointCount[static_cast<std::size_t>(b)], 0,
                           std::max(static_cast<int>(speed.size()) - 1, 0));
        int fastest = 0;
        for (int i = 1; i <= n; ++i) {
            // 0 means that no point is chosen yet, so point 1 is taken even if its speed is 0. The
            // strict comparison keeps the earliest of equal speeds: 5, 7, 7 gives point 2.
            if (fastest == 0 ||
                speed[static_cast<std::size_t>(i)] > speed[static_cast<std::size_t>(fastest)]) {
                fastest = i;
            }
        }
        w.BeginObject();
        w.Field("BoatName", model.boats.BoatName[static_cast<std::size_t>(b)]);
        if (fastest > 0) {
            w.Field("MaxTrackSpeed", speed[static_cast<std::size_t>(fastest)]);
            w.Field("AtPoint", fastest);
            w.Field("AtTrackTime",
                    t.TrackTime[static_cast<std::size_t>(b)][static_cast<std::size_t>(fastest)]);
        } else {
            // A boat without points has a null speed and no AtPoint or AtTrackTime key.
            w.Key("MaxTrackSpeed").Null();
        }
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

} // namespace qarvel
