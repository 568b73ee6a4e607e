#include "racedata/binary_track_file.h"
#include "racedata/track_readers.h"

namespace qarvel {

namespace {

// A MapSource .mps track point: latitude, longitude (semicircles), altitude flag and altitude,
// time flag and time, depth flag and depth, all always present. i is the altitude flag; the
// depth flag and depth must be 0, and so must the last two bytes of the point before.
constexpr int64_t ReachM = 22; // last byte of the depth

inline PatternHit MatchMpsPoint(const unsigned char* b, int64_t i, int64_t /*size*/)
{
    if (b[i] > 1 || b[i + 9] != 1 || b[i - 10] != 0 || b[i - 9] != 0) {
        return {};
    }
    for (int64_t k = 14; k <= ReachM; ++k) {
        if (b[i + k] != 0) {
            return {};
        }
    }
    return {24, -8, -4, 10};
}

} // namespace

void ReadMpsTrack(RaceModel& model, int n)
{
    ReadPatternTrack(model, n, ReachM, [](const unsigned char* b, int64_t i, int64_t size) {
        return MatchMpsPoint(b, i, size);
    });
}

} // namespace qarvel
