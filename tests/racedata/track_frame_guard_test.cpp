// A reader's frame stays inside the tables even when they were emptied and sized anew under it.
#include "racedata/track_frame.h"

#include <gtest/gtest.h>

#include <limits>

namespace qarvel {
namespace {

TEST(TrackFrame, TablesEmptiedUnderAReaderAreSizedAnew)
{
    RaceModel m;
    m.boats.BoatCount = 1;
    AllocateTrackTables(m.tracks, 1);
    TrackFrame f = BeginTrack(m, 1);
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(AddTrackPointSeconds(f, k, 2070.0, 8202.0));
    }
    // Another load empties the tables while this reader waits on window messages.
    m.tracks.Clear();
    AllocateTrackTables(m.tracks, 1);
    EXPECT_TRUE(AddTrackPointSeconds(f, 11, 2070.0, 8202.0));
    EXPECT_GE(m.tracks.Capacity(1), 11);
    EndTrack(f, 100);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 11);
}

// A pre-start time at the ends of the integer range (a huge BT line saturates there) is compared
// without overflow: everything after the far past is kept, nothing before the far future.
TEST(TrackFrame, PreStartAtTheIntegerRangeEnds)
{
    const struct {
        int preStart;
        int seconds;
        bool kept;
    } cases[] = {{std::numeric_limits<int>::max(), -2000000000, true},
                 {std::numeric_limits<int>::max(), 0, true},
                 {std::numeric_limits<int>::min(), 0, false},
                 {std::numeric_limits<int>::min(), 2147483000, false}};
    for (const auto& c : cases) {
        RaceModel m;
        m.boats.BoatCount = 1;
        m.header.PreStartSec = c.preStart;
        AllocateTrackTables(m.tracks, 1);
        TrackFrame f = BeginTrack(m, 1);
        EXPECT_EQ(AddTrackPointSeconds(f, c.seconds, 2070.0, 8202.0), c.kept)
            << c.preStart << " " << c.seconds;
    }
}

// Tables emptied after the reader's last point (its scan went on past it, handling window
// messages): the points are gone, so the slot ends with none rather than a count over an empty table.
TEST(TrackFrame, TablesEmptiedAfterTheLastPointEndTheTrackEmpty)
{
    RaceModel m;
    m.boats.BoatCount = 1;
    AllocateTrackTables(m.tracks, 1);
    TrackFrame f = BeginTrack(m, 1);
    for (int k = 0; k < 60; ++k) {
        ASSERT_TRUE(AddTrackPointSeconds(f, k, 2070.0, 8202.0));
    }
    m.tracks.Clear();
    AllocateTrackTables(m.tracks, 1);
    EndTrack(f, 50);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 0);
    EXPECT_EQ(m.tracks.SampleInterval[1], DefaultSampleInterval);
}

} // namespace
} // namespace qarvel
