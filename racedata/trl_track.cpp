#include "racedata/binary_track_file.h"
#include "racedata/track_readers.h"

#include <cstdlib>

namespace qarvel {

namespace {

constexpr int TrlShortRecord = 16;
constexpr int TrlLongRecord = 20;
// The record size is told from the times at offsets 0, 16 and 20.
constexpr size_t TrlSizeProbeBytes = TrlLongRecord + 4;

// The time of the first record is compared with the time a second record would have under each
// size; the nearer one decides, a tie gives 20.
int TrlRecordSize(const TrackFileBytes& bytes)
{
    int64_t t0 = Int32At(bytes, 0);
    int64_t t16 = Int32At(bytes, TrlShortRecord);
    int64_t t20 = Int32At(bytes, TrlLongRecord);
    return std::llabs(t0 - t16) < std::llabs(t0 - t20) ? TrlShortRecord : TrlLongRecord;
}

} // namespace

void ReadTrlTrack(RaceModel& model, int n)
{
    BeepWhenDone beep(model.Window());
    TrackFrame frame = BeginTrack(model, n);
    const TrackFileBytes bytes = ReadBinaryTrackFile(frame, BinaryIntervalThreshold);
    // A file too short to tell the record size holds at most one record: no track.
    if (bytes.size() >= TrlSizeProbeBytes) {
        MessagePump pump(model.Window());
        ReadRecordArray(frame, bytes, TrlRecordSize(bytes), pump);
    }
    EndTrack(frame, BinaryIntervalThreshold);
}

} // namespace qarvel
