#include "racedata/track_tables.h"

#include <cstddef>

namespace qarvel {

void TTrackTables::Clear()
{
    TrackTime.clear();
    TrackLat.clear();
    TrackLon.clear();
    TrackSpeed.clear();
    TrackHeading.clear();
    TrackPointCount.fill(0);
    SampleInterval.fill(0);
}

int TTrackTables::Capacity(int b) const
{
    if (b < 0 || b >= static_cast<int>(TrackTime.size())) {
        return 0;
    }
    return static_cast<int>(TrackTime[b].size());
}

void AllocateTrackTables(TTrackTables& tracks, int boatCount)
{
    std::size_t outer = static_cast<std::size_t>(boatCount < 0 ? 0 : boatCount) + 2;
    tracks.TrackTime.resize(outer);
    tracks.TrackLat.resize(outer);
    tracks.TrackLon.resize(outer);
    tracks.TrackSpeed.resize(outer);
    tracks.TrackHeading.resize(outer);
}

void SetTrackCapacity(TTrackTables& tracks, int b, int capacity)
{
    if (b < 0 || b >= static_cast<int>(tracks.TrackTime.size()) || capacity < 0) {
        return;
    }
    std::size_t n = static_cast<std::size_t>(capacity);
    tracks.TrackTime[b].resize(n);
    tracks.TrackLat[b].resize(n);
    tracks.TrackLon[b].resize(n);
    tracks.TrackSpeed[b].resize(n);
    tracks.TrackHeading[b].resize(n);
}

} // namespace qarvel
