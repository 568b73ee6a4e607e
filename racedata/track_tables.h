#pragma once
// The five per-boat track tables and the per-boat track facts.

#include "racedata/model_bounds.h"

#include <vector>

namespace qarvel {

struct TTrackTables {
    // Points of boat b are 1..TrackPointCount[b]; index 0 of every inner table is unused.
    Table<int, MaxBoats> TrackPointCount{};
    Table<int, MaxBoats> SampleInterval{};
    // Outer level: slots 0..BoatCount + 1 (slot 0 and the last slot are never filled).
    std::vector<std::vector<double>> TrackTime;
    std::vector<std::vector<double>> TrackLat;
    std::vector<std::vector<double>> TrackLon;
    std::vector<std::vector<double>> TrackSpeed;
    std::vector<std::vector<double>> TrackHeading;

    // Empties the five tables (the race loader does so before AllocateTrackTables).
    void Clear();
    // Capacity of slot b (0 for a slot the tables do not have).
    int Capacity(int b) const;

    // What the tables really hold, for readers that must not trust the counts: boats
    // 1..HeldBoatCount (at most boatCount and MaxBoats) have a slot in all five tables, and boat b's
    // points 1..HeldPointCount (at most TrackPointCount[b]) a place in all five of its tables.
    int HeldBoatCount(int boatCount) const;
    int HeldPointCount(int b) const;
};

// Sets the outer length of the five tables to boatCount + 2.
void AllocateTrackTables(TTrackTables& tracks, int boatCount);
// Sets the inner length of boat b's five tables to capacity, keeping the points that fit.
// A slot outside the outer table is left alone.
void SetTrackCapacity(TTrackTables& tracks, int b, int capacity);

} // namespace qarvel
