/*
 * Filters the points a track reader delivers and stores them in the tables of the boat's slot.
 * BeginTrack fixes the slot and sizes its tables, each accepted point advances the frame's count,
 * and EndTrack publishes that count to the model. Until EndTrack runs, TrackPointCount does not
 * reflect the new points. The frame only points at the model, which must outlive it.
 */
#include "racedata/track_frame.h"

#include <algorithm>

#include "platform/core/rounding.h"
#include "racedata/race_math.h"

namespace qarvel {

TrackFrame BeginTrack(RaceModel& model, int n)
{
    TrackFrame frame;
    frame.model = &model;
    frame.slot = n - model.load.DroppedCount;
    TBoatTable& boats = model.boats;
    // With two boats dropped, boat 5 moves to slot 3. Boats are loaded in ascending order, so the
    // entry overwritten belongs to a boat already dropped or moved down, never to one still to be
    // read.
    if (model.load.DroppedCount > 0 && n >= 1 && n <= MaxBoats && frame.slot >= 1) {
        size_t s = static_cast<size_t>(frame.slot);
        size_t i = static_cast<size_t>(n);
        boats.TrackFile[s] = boats.TrackFile[i];
        boats.BoatName[s] = boats.BoatName[i];
        boats.BoatClass[s] = boats.BoatClass[i];
        boats.Handicap[s] = boats.Handicap[i];
        boats.TimeOffset[s] = boats.TimeOffset[i];
        boats.BoatFocused[s] = boats.BoatFocused[i];
    }
    frame.capacity = 100;
    SetTrackCapacity(model.tracks, frame.slot, frame.capacity);
    frame.count = 0;
    return frame;
}

namespace {

bool SlotInTables(const TrackFrame& frame)
{
    return frame.slot >= 1 && frame.slot <= MaxBoats &&
           frame.slot < static_cast<int>(frame.model->tracks.TrackTime.size());
}

// The time a point is stored with: seconds from the gun plus the boat's own offset, read from its
// slot, so BeginTrack must have moved the entry first.
double PointTime(const TrackFrame& frame, int secondsFromStartUtc)
{
    return static_cast<double>(secondsFromStartUtc) +
           frame.model->boats.TimeOffset[static_cast<size_t>(frame.slot)];
}

} // namespace

bool TrackPointTimeKept(const TrackFrame& frame, int secondsFromStartUtc)
{
    if (!SlotInTables(frame) || secondsFromStartUtc == BadTimeSec) {
        return false;
    }
    const RaceModel& m = *frame.model;
    double t = PointTime(frame, secondsFromStartUtc);
    // No earlier than 50 s before the replay's first second.
    if (!(t > -static_cast<double>(m.header.PreStartSec) - 60)) {
        return false;
    }
    if (m.Is2010()) {
        // The end of the race is tested on corrected time, but the stored time stays unscaled
        // because the loader scales the track after reading. With factor 0.9, a point at 1000 s is
        // tested as 900 s.
        double factor = m.header.CTMode > 0 ? m.boats.Handicap[static_cast<size_t>(frame.slot)] : 1.0;
        if (!(static_cast<double>(Round(t * factor)) < m.header.TimelineEnd + 120)) {
            return false;
        }
    }
    return true;
}

bool AddTrackPointSeconds(TrackFrame& frame, int secondsFromStartUtc, double lat, double lon)
{
    // A broken fix kept would stretch the race's extent to infinity or across the globe.
    if (!TrackPointTimeKept(frame, secondsFromStartUtc) || !IsEarthPosition(lat, lon)) {
        return false;
    }
    RaceModel& m = *frame.model;
    size_t s = static_cast<size_t>(frame.slot);
    double t = PointTime(frame, secondsFromStartUtc);
    // Points are stored from index 1, so the last index equals the count.
    int i = frame.count + 1;
    // The second test keeps a stale frame safe: tables emptied under a reader are sized anew.
    if (i > frame.capacity - 50 || static_cast<size_t>(i) >= m.tracks.TrackTime[s].size()) {
        // Growth starts 50 entries early: at capacity 100, point 51 raises it to 151.
        frame.capacity = std::max(frame.capacity, i + 100);
        SetTrackCapacity(m.tracks, frame.slot, frame.capacity);
    }
    frame.count = i;
    m.tracks.TrackTime[s][static_cast<size_t>(i)] = t;
    m.tracks.TrackLat[s][static_cast<size_t>(i)] = lat;
    m.tracks.TrackLon[s][static_cast<size_t>(i)] = lon;
    return true;
}

bool AddTrackPoint(TrackFrame& frame, TDateTime utc, double lat, double lon)
{
    return AddTrackPointSeconds(frame, CalcSecondsFrom(frame.model->header.RaceStartUtc, utc), lat, lon);
}

void EndTrack(TrackFrame& frame, int intervalThreshold)
{
    RaceModel& m = *frame.model;
    if (frame.slot < 1 || frame.slot > MaxBoats ||
        frame.slot >= static_cast<int>(m.tracks.TrackTime.size())) {
        return;
    }
    size_t s = static_cast<size_t>(frame.slot);
    // Tables emptied under the reader after its last point no longer hold its points.
    const size_t held = m.tracks.TrackTime[s].size();
    // Point count sits at index count, so the table must be strictly larger than count; otherwise
    // the track ends with no points.
    int n = static_cast<size_t>(frame.count) < held ? frame.count : 0;
    m.tracks.TrackPointCount[s] = n;
    if (n > intervalThreshold) {
        const auto& time = m.tracks.TrackTime[s];
        // Mean spacing without the points at either end: 110 points 2 s apart give (time[105] -
        // time[5]) / 100 = 2. The threshold must be at least 10 to keep the divisor positive and
        // the indexes inside the track.
        m.tracks.SampleInterval[s] =
            static_cast<int>(Round((time[static_cast<size_t>(n - 5)] - time[5]) / (n - 10)));
    } else {
        m.tracks.SampleInterval[s] = DefaultSampleInterval;
    }
}

} // namespace qarvel
