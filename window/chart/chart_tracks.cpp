/*
 * Draws a track by passing its points in order through ClippedRuns and painting the collected runs
 * in one call.
 */
#include "window/chart/chart_tracks.h"

#include "window/chart/chart_coast.h"

#include <vector>

namespace qarvel {

void DrawWholeTrack(Canvas& c, const ChartProjection& p, const TTrackTables& tracks, int b)
{
    const int n = tracks.HeldPointCount(b);
    if (n < 1) {
        return;
    }
    const auto& lat = tracks.TrackLat[static_cast<size_t>(b)];
    const auto& lon = tracks.TrackLon[static_cast<size_t>(b)];
    std::vector<std::vector<QPoint>> runs;
    ClippedRuns path(p, runs);
    // Points count from 1 and n is included; slot 0 is not read.
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
        path.Point(p.Spot(lat[i], lon[i]));
    }
    path.Close();
    c.Polylines(runs);
}

} // namespace qarvel
