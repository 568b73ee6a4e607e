#include "racedata/binary_track_file.h"
#include "racedata/track_readers.h"

namespace qarvel {

namespace {
constexpr int TrbRecordSize = 12;
}

void ReadTrbTrack(RaceModel& model, int n)
{
    TrackFrame frame = BeginTrack(model, n);
    // The 2010 edition has no trb reader: should it be called anyway, the boat gets no points
    // (and is dropped) rather than whatever its slot held before.
    if (model.Is2010()) {
        EndTrack(frame, TrbIntervalThreshold);
        return;
    }
    const TrackFileBytes bytes = ReadBinaryTrackFile(frame, TrbIntervalThreshold);
    MessagePump pump(model.Window());
    ReadRecordArray(frame, bytes, TrbRecordSize, pump);
    EndTrack(frame, TrbIntervalThreshold);
}

} // namespace qarvel
