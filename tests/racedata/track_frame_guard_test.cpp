// A reader's frame stays inside the tables even when they were emptied and sized anew under it.
#include "racedata/track_frame.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace qarvel
