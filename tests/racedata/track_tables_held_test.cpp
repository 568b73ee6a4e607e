// What the track tables really hold, for readers that must not trust the boat and point counts.
#include "racedata/track_tables.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

TEST(HeldCounts, NeverReachPastAnyOfTheFiveTables)
{
    TTrackTables t;
    EXPECT_EQ(t.HeldBoatCount(3), 0); // no tables yet
    EXPECT_EQ(t.HeldPointCount(1), 0);

    AllocateTrackTables(t, 2); // slots 0..3
    SetTrackCapacity(t, 1, 11);
    SetTrackCapacity(t, 2, 6);
    t.TrackPointCount[1] = 10;
    t.TrackPointCount[2] = 50; // more points than boat 2's tables have room for
    EXPECT_EQ(t.HeldBoatCount(2), 2);
    EXPECT_EQ(t.HeldBoatCount(40), 3); // the last slot exists, though it is never filled
    EXPECT_EQ(t.HeldBoatCount(-1), 0);
    EXPECT_EQ(t.HeldPointCount(1), 10);
    EXPECT_EQ(t.HeldPointCount(2), 5);
    EXPECT_EQ(t.HeldPointCount(3), 0);
    EXPECT_EQ(t.HeldPointCount(0), 0);
    EXPECT_EQ(t.HeldPointCount(MaxBoats + 1), 0);

    t.TrackHeading[1].resize(4); // one table shorter than the others
    EXPECT_EQ(t.HeldPointCount(1), 3);
    t.TrackSpeed.resize(2);
    EXPECT_EQ(t.HeldBoatCount(2), 1);
}

TEST(HeldCounts, AtMostTheFixedBoundOfBoats)
{
    TTrackTables t;
    AllocateTrackTables(t, MaxBoats + 20);
    EXPECT_EQ(t.HeldBoatCount(MaxBoats + 20), MaxBoats);
}

} // namespace
} // namespace qarvel
