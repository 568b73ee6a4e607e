#pragma once
// Tracks written straight into a race model's tables, for tests of the computations.

#include "racedata/race_model.h"
#include "racedata/track_tables.h"

#include <vector>

namespace qarvel::testing_synthetic {

struct Point {
    double time;
    double lat;
    double lon;
};

using Track = std::vector<Point>;

// One boat per track, the tables sized to the points plus one (index 0), so a read past a
// track's last point leaves its table.
inline void SetTracks(RaceModel& m, const std::vector<Track>& tracks)
{
    m.boats.BoatCount = static_cast<int>(tracks.size());
    m.tracks.Clear();
    AllocateTrackTables(m.tracks, m.boats.BoatCount);
    for (int b = 1; b <= m.boats.BoatCount; ++b) {
        const Track& pts = tracks[static_cast<size_t>(b - 1)];
        SetTrackCapacity(m.tracks, b, static_cast<int>(pts.size()) + 1);
        for (size_t i = 0; i < pts.size(); ++i) {
            m.tracks.TrackTime[static_cast<size_t>(b)][i + 1] = pts[i].time;
            m.tracks.TrackLat[static_cast<size_t>(b)][i + 1] = pts[i].lat;
            m.tracks.TrackLon[static_cast<size_t>(b)][i + 1] = pts[i].lon;
        }
        m.tracks.TrackPointCount[static_cast<size_t>(b)] = static_cast<int>(pts.size());
    }
}

} // namespace qarvel::testing_synthetic
