#pragma once
// The frame every track reader runs in: the boat's slot (its data moved down over dropped boats),
// the capacity and its growth, the time base and the point filter, the point count and the
// sample interval. A reader calls BeginTrack, then AddTrackPoint for each point of its file in
// file order, then EndTrack.

#include "platform/core/date_time.h"
#include "racedata/race_model.h"

namespace qarvel {

// Seconds between points of a track too short to measure it.
constexpr int DefaultSampleInterval = 30;

struct TrackFrame {
    RaceModel* model = nullptr;
    int slot = 0; // n - DroppedCount
    int capacity = 0;
    int count = 0; // points stored so far
};

// Boat n (its index in the race administration file) is about to be read: moves its data down to
// its slot when boats were dropped, and sizes the slot's tables to 100 points.
TrackFrame BeginTrack(RaceModel& model, int n);

// One point of the file: utc date-time, position in minutes of arc. Keeps it when its time from the
// gun is later than 60 s before the pre-start time (and, in the 2010 edition, before the end of the
// race plus 150 s) and its position is one on the earth (finite, latitude within 90 and longitude
// within 180 degrees). Returns whether the point was stored.
bool AddTrackPoint(TrackFrame& frame, TDateTime utc, double lat, double lon);

// The same with the seconds from RaceStartUtc already counted (CalcSecondsFrom's result, before the
// boat's TimeOffset is added).
bool AddTrackPointSeconds(TrackFrame& frame, int secondsFromStartUtc, double lat, double lon);

// Whether AddTrackPointSeconds would keep a point of this time (for readers that convert the
// position only of the points they keep).
bool TrackPointTimeKept(const TrackFrame& frame, int secondsFromStartUtc);

// Sets the point count and the sample interval; intervalThreshold is 100 for the gpx, trb,
// dtr/trk and log readers and 50 for the gdb, mps and trl readers.
void EndTrack(TrackFrame& frame, int intervalThreshold);

} // namespace qarvel
