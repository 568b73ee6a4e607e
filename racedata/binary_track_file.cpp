#include "racedata/binary_track_file.h"

#include "platform/core/rounding.h"
#include "platform/core/text_file.h"

namespace qarvel {

TrackFileBytes ReadBinaryTrackFile(TrackFrame& frame, int intervalThreshold)
{
    try {
        std::string bytes = ReadFileBytes(frame.model->paths.TrackFilePath);
        return TrackFileBytes(bytes.begin(), bytes.end());
    } catch (...) {
        EndTrack(frame, intervalThreshold);
        throw;
    }
}

void ReadRecordArray(TrackFrame& frame, const TrackFileBytes& bytes, int recordSize, MessagePump& pump)
{
    const size_t size = bytes.size();
    const size_t record = static_cast<size_t>(recordSize);
    const int64_t count = Round(static_cast<double>(size) / recordSize);
    for (int64_t k = 1; k <= count; ++k) {
        size_t offset = static_cast<size_t>(k - 1) * record;
        // The rounded count takes in a trailing part of half a record or more; it is not a record.
        if (offset + record > size) {
            break;
        }
        pump.At(offset);
        int32_t time = Int32At(bytes, offset);
        double lat = static_cast<double>(Float32At(bytes, offset + 4)) * 60.0;
        double lon = static_cast<double>(Float32At(bytes, offset + 8)) * 60.0;
        AddTrackPoint(frame, UnixTimeToDateTime(time), lat, lon);
    }
}

} // namespace qarvel
