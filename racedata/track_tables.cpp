/*
 * Sizes the per-boat track tables and reports how much of them can be read. AllocateTrackTables
 * has to come before SetTrackCapacity, which ignores a boat without a slot. Neither touches
 * TrackPointCount, so the two Held functions compare the counts with the real table lengths.
 */
#include "racedata/track_tables.h"

#include <algorithm>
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
    // TrackTime stands for all five tables here; SetTrackCapacity gives them one common length.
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

int TTrackTables::HeldBoatCount(int boatCount) const
{
    const std::size_t outer = std::min(
        {TrackTime.size(), TrackLat.size(), TrackLon.size(), TrackSpeed.size(), TrackHeading.size()});
    // Slot 0 holds no boat, hence outer - 1: tables for 3 boats have 5 slots, which gives 4, and
    // boatCount then brings it down to 3.
    const int slotCount = outer > 0 ? static_cast<int>(std::min<std::size_t>(outer - 1, MaxBoats)) : 0;
    return std::max(0, std::min({boatCount, MaxBoats, slotCount}));
}

int TTrackTables::HeldPointCount(int b) const
{
    if (b < 1 || b > HeldBoatCount(MaxBoats)) {
        return 0;
    }
    const std::size_t inner = std::min({TrackTime[b].size(), TrackLat[b].size(), TrackLon[b].size(),
                                        TrackSpeed[b].size(), TrackHeading[b].size()});
    // The cap at 2^30 keeps the cast inside int; the max below turns a negative TrackPointCount
    // into 0.
    const int held = inner > 0 ? static_cast<int>(std::min<std::size_t>(inner - 1, 1u << 30)) : 0;
    return std::max(0, std::min(TrackPointCount[b], held));
}

} // namespace qarvel
