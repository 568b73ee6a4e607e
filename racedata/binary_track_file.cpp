#include "racedata/binary_track_file.h"

#include "platform/core/rounding.h"
#include "platform/core/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace qarvel {

namespace {

// Read in one go into a buffer of the file's size (no copy, and a read past the end of the data
// is a read past the end of the buffer, which the sanitizer build reports).
TrackFileBytes ReadWholeFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) {
        throw FileError(path + ": cannot open (" + std::strerror(errno) + ")");
    }
    long size = -1;
    if (std::fseek(f.get(), 0, SEEK_END) == 0) {
        size = std::ftell(f.get());
    }
    if (size < 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) {
        throw FileError(path + ": cannot read (" + std::strerror(errno) + ")");
    }
    TrackFileBytes bytes(static_cast<size_t>(size));
    size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f.get());
    if (std::ferror(f.get()) != 0) {
        throw FileError(path + ": read error");
    }
    bytes.resize(got); // a file that shrank meanwhile
    return bytes;
}

} // namespace

TrackFileBytes ReadBinaryTrackFile(TrackFrame& frame, int intervalThreshold)
{
    try {
        return ReadWholeFile(frame.model->paths.TrackFilePath);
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
