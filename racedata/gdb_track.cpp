#include "racedata/binary_track_file.h"
#include "racedata/track_readers.h"

namespace qarvel {

namespace {

// A MapSource track point is latitude, longitude (semicircles), then a flag byte before each of
// altitude (double), time (int32), depth (double) and temperature (double), the value following
// only when its flag is 1. Pattern A is a point with altitude and time and neither depth nor
// temperature (24 bytes); pattern B the same without altitude (16 bytes). The two bytes before
// either are the flags of the point before, or the high bytes of the track's point count.
// i is the altitude flag in A and the time flag in B.
constexpr int64_t ReachA = 15; // temperature flag
constexpr int64_t ReachB = 6;  // temperature flag

inline PatternHit MatchGdbPoint(const unsigned char* b, int64_t i, int64_t size)
{
    if (b[i] != 1) {
        return {};
    }
    if (i + ReachA < size && b[i - 10] == 0 && b[i - 9] == 0 && b[i + 9] == 1 && b[i + 14] == 0 &&
        b[i + 15] == 0) {
        return {24, -8, -4, 10};
    }
    if (b[i - 1] == 0 && b[i - 11] == 0 && b[i - 10] == 0 && b[i + 5] == 0 && b[i + 6] == 0) {
        return {16, -9, -5, 1};
    }
    return {};
}

} // namespace

void ReadGdbTrack(RaceModel& model, int n)
{
    ReadPatternTrack(model, n, ReachB, [](const unsigned char* b, int64_t i, int64_t size) {
        return MatchGdbPoint(b, i, size);
    });
}

} // namespace qarvel
