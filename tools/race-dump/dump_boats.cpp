// "boats": every boat in slot order with its track facts, its first and last point and, with
// --points, every point as [TrackTime, TrackLat, TrackLon].
#include "tools/race-dump/dump_sections.h"

#include <algorithm>

namespace qarvel {

namespace {

// Points slot s really has: its count, never beyond its tables.
int StoredPoints(const TTrackTables& t, int s)
{
    // Slots count from 1. A slot outside the time table has no points, which also keeps the
    // lookups below away from it.
    if (s < 1 || s >= static_cast<int>(t.TrackTime.size())) {
        return 0;
    }
    // The smallest table decides, so one index is good for time, latitude and longitude alike.
    int capacity = std::min({t.Capacity(s), static_cast<int>(t.TrackLat[static_cast<std::size_t>(s)].size()),
                             static_cast<int>(t.TrackLon[static_cast<std::size_t>(s)].size())});
    // Entry 0 holds no point, so a capacity of 501 allows 500 points and a count of 600 is cut to
    // 500. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    return std::clamp(t.TrackPointCount[static_cast<std::size_t>(s)], 0, std::max(capacity - 1, 0));
}

// Does no range check: i must lie between 1 and StoredPoints of the slot.
void Point(JsonWriter& w, const TTrackTables& t, std::size_t s, std::size_t i)
{
    w.BeginObject();
    w.Field("TrackTime", t.TrackTime[s][i]);
    w.Field("TrackLat", t.TrackLat[s][i]);
    w.Field("TrackLon", t.TrackLon[s][i]);
    w.EndObject();
}

} // namespace

void dump_boats(JsonWriter& w, const RaceModel& model, const DumpOptions& options)
{
    const TBoatTable& b = model.boats;
    const TTrackTables& t = model.tracks;
    w.Key("boats").BeginArray();
    for (int slot = 1; slot <= b.HeldCount(); ++slot) {
        std::size_t s = static_cast<std::size_t>(slot);
        int n = StoredPoints(t, slot);
        w.BeginObject();
        w.Field("BoatName", b.BoatName[s]);
        w.Field("TrackFile", b.TrackFile[s]);
        w.Field("BoatClass", b.BoatClass[s]);
        w.Field("Handicap", b.Handicap[s]);
        w.Field("TimeOffset", b.TimeOffset[s]);
        w.Field("BoatFocused", b.BoatFocused[s]);
        // The count as stored, which can be larger than the number of points written below.
        w.Field("TrackPointCount", t.TrackPointCount[s]);
        w.Field("SampleInterval", t.SampleInterval[s]);
        // With a single point, first and last are the same. Without points both keys stay, as
        // null, so a reader can rely on them.
        if (n > 0) {
            w.Key("first");
            Point(w, t, s, 1);
            w.Key("last");
            Point(w, t, s, static_cast<std::size_t>(n));
        } else {
            w.Key("first").Null();
            w.Key("last").Null();
        }
        // Without the option the key is left out altogether, rather than written as an empty
        // array.
        if (options.points) {
            w.Key("points").BeginArray();
            for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
                w.BeginArray()
                    .Value(t.TrackTime[s][i])
                    .Value(t.TrackLat[s][i])
                    .Value(t.TrackLon[s][i])
                    .EndArray();
            }
            w.EndArray();
        }
        w.EndObject();
    }
    w.EndArray();
}

} // namespace qarvel
