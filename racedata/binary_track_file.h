#pragma once
// What the four binary track readers share: the file held in memory, little-endian values read
// from it with their bounds checked, the window's message handling during a long read, the beep at
// the end, the fixed-record array of trb and trl and the byte-pattern scan of gdb and mps.

#include "platform/core/date_time.h"
#include "racedata/track_frame.h"
#include "racedata/window_link.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qarvel {

// Sample interval thresholds of the binary readers.
constexpr int TrbIntervalThreshold = 100;
constexpr int BinaryIntervalThreshold = 50; // trl, gdb, mps

// Seconds since 1970-01-01 00:00:00 UTC, as the binary formats store their times.
inline TDateTime UnixTimeToDateTime(int32_t seconds)
{
    return FromUnixSeconds(static_cast<double>(seconds));
}

// A Garmin semicircle count (2^31 = 180 degrees) in minutes of arc, sign kept.
inline double SemicirclesToMinutes(int32_t value)
{
    return static_cast<double>(value) * 180.0 / 2147483648.0 * 60.0;
}

// The whole file, in a buffer of exactly its size.
using TrackFileBytes = std::vector<unsigned char>;

// Callers have checked that offset + 4 <= bytes.size().
inline int32_t Int32At(const TrackFileBytes& bytes, size_t offset)
{
    const unsigned char* p = bytes.data() + offset;
    uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                 (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(v);
}

inline float Float32At(const TrackFileBytes& bytes, size_t offset)
{
    uint32_t v = static_cast<uint32_t>(Int32At(bytes, offset));
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// Lets the window handle its pending messages while a file is read: at the first position, then
// whenever at least PumpInterval has passed, looking at the clock only every CheckBytes bytes so
// that a byte-by-byte scan does not pay for it at every byte.
class MessagePump {
public:
    static constexpr size_t CheckBytes = 4096;
    static constexpr std::chrono::milliseconds PumpInterval{5};

    explicit MessagePump(RaceWindowLink& window) : window_(window) {}

    void At(size_t position)
    {
        if (started_ && position - lastCheck_ < CheckBytes) {
            return;
        }
        lastCheck_ = position;
        auto now = std::chrono::steady_clock::now();
        if (!started_ || now - lastPump_ >= PumpInterval) {
            started_ = true;
            lastPump_ = now;
            window_.ProcessMessages();
        }
    }

private:
    RaceWindowLink& window_;
    bool started_ = false;
    size_t lastCheck_ = 0;
    std::chrono::steady_clock::time_point lastPump_{};
};

// Sounds the beep when the reader is done, also when it leaves with an error.
class BeepWhenDone {
public:
    explicit BeepWhenDone(RaceWindowLink& window) : window_(window) {}
    ~BeepWhenDone() { window_.Beep(); }
    BeepWhenDone(const BeepWhenDone&) = delete;
    BeepWhenDone& operator=(const BeepWhenDone&) = delete;

private:
    RaceWindowLink& window_;
};

// The whole track file. When it cannot be read the slot is closed with the points it has (none)
// and the FileError goes on to the race loader.
TrackFileBytes ReadBinaryTrackFile(TrackFrame& frame, int intervalThreshold);

// trb and trl: Round(size / recordSize) records of time (int32), latitude and longitude (float
// degrees). A last record that the file does not hold in full is not read.
void ReadRecordArray(TrackFrame& frame, const TrackFileBytes& bytes, int recordSize, MessagePump& pump);

// Where a pattern found a point, relative to the scan position; recordSize 0 when none matched.
struct PatternHit {
    int recordSize = 0;
    int latAt = 0;
    int lonAt = 0;
    int timeAt = 0;
};

// The first scan position of gdb and mps. A point lies behind the file's header and its track's
// header, which are longer than this, and every pattern reads at most 11 bytes before it.
constexpr int64_t ScanStart = 30;

// gdb and mps: tests every position i from ScanStart on with match(b, i, size), which tests a
// pattern only when every byte it reads lies inside the file; the scan ends at the last position
// where the pattern of shortest reach (lastReach bytes after i) still fits. After a hit the scan
// resumes at i + recordSize - 3, so the bytes of one record do not match again. A point whose time
// is not above 0, or whose latitude and longitude are both 0, is not stored.
template <typename Match>
void ScanTrackPatterns(TrackFrame& frame, const TrackFileBytes& bytes, int64_t lastReach, MessagePump& pump,
                       Match match)
{
    const unsigned char* b = bytes.data();
    const int64_t size = static_cast<int64_t>(bytes.size());
    const int64_t last = size - 1 - lastReach;
    int64_t i = ScanStart;
    while (i <= last) {
        pump.At(static_cast<size_t>(i));
        PatternHit hit = match(b, i, size);
        if (hit.recordSize == 0) {
            ++i;
            continue;
        }
        int32_t lat = Int32At(bytes, static_cast<size_t>(i + hit.latAt));
        int32_t lon = Int32At(bytes, static_cast<size_t>(i + hit.lonAt));
        int32_t time = Int32At(bytes, static_cast<size_t>(i + hit.timeAt));
        // A waypoint's or a track header's bytes can match with zeros where the position would
        // be; no track point lies exactly at 0 N 0 E.
        if (time > 0 && (lat != 0 || lon != 0)) {
            AddTrackPoint(frame, UnixTimeToDateTime(time), SemicirclesToMinutes(lat),
                          SemicirclesToMinutes(lon));
        }
        i += hit.recordSize - 3;
    }
}

// A whole gdb or mps read: the file, the pattern scan with match, the beep and the slot's end.
template <typename Match> void ReadPatternTrack(RaceModel& model, int n, int64_t lastReach, Match match)
{
    BeepWhenDone beep(model.Window());
    TrackFrame frame = BeginTrack(model, n);
    const TrackFileBytes bytes = ReadBinaryTrackFile(frame, BinaryIntervalThreshold);
    MessagePump pump(model.Window());
    ScanTrackPatterns(frame, bytes, lastReach, pump, match);
    EndTrack(frame, BinaryIntervalThreshold);
}

} // namespace qarvel
