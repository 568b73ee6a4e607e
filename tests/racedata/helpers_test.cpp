// The shared helpers: field splitting, seconds between date-times, bearings.
#include "platform/core/date_time.h"
#include "racedata/race_math.h"
#include "racedata/text_fields.h"
#include "racedata/track_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qarvel {
namespace {

// Slots count from 1, and an empty field between two separators reads "0" instead of an empty
// string, so "Aoi,,30" gives "Aoi", "0" and "30".
TEST(SplitFields, CommaLineWithEmptyField)
{
    TTextFields f;
    SplitFields(f, "BN,boat.gpx,Aoi,,30", ',');
    ASSERT_EQ(f.SplitFieldCount, 5);
    EXPECT_EQ(f.SplitField[1], "BN");
    EXPECT_EQ(f.SplitField[2], "boat.gpx");
    EXPECT_EQ(f.SplitField[3], "Aoi");
    EXPECT_EQ(f.SplitField[4], "0");
    EXPECT_EQ(f.SplitField[5], "30");
}

TEST(SplitFields, RunsOfBlanksCountAsOne)
{
    TTextFields f;
    SplitFields(f, "T  35   139", ' ');
    ASSERT_EQ(f.SplitFieldCount, 3);
    EXPECT_EQ(f.SplitField[1], "T");
    EXPECT_EQ(f.SplitField[2], "35");
    EXPECT_EQ(f.SplitField[3], "139");
}

TEST(SplitFields, EmptyLastFieldAndEmptyLine)
{
    TTextFields f;
    SplitFields(f, "MK,", ',');
    ASSERT_EQ(f.SplitFieldCount, 2);
    EXPECT_EQ(f.SplitField[2], "0");
    SplitFields(f, "", ',');
    ASSERT_EQ(f.SplitFieldCount, 1);
    EXPECT_EQ(f.SplitField[1], "0");
}

// Splitting a new line empties the low slots, but slots 11 and 12 still hold the text of the
// twelve-field line, so code that reads a slot above ten must check SplitFieldCount first.
TEST(SplitFields, FieldsOfAnEarlierLineCarryOverOnlyBeyondTen)
{
    TTextFields f;
    SplitFields(f, "a,b,c,d,e,f", ',');
    SplitFields(f, "x,y,z", ',');
    EXPECT_EQ(f.SplitField[4], "");
    EXPECT_EQ(f.SplitField[6], "");
    SplitFields(f, "1,2,3,4,5,6,7,8,9,10,11,12", ',');
    SplitFields(f, "x,y,z", ',');
    EXPECT_EQ(f.SplitField[11], "11");
    EXPECT_EQ(f.SplitField[12], "12");
    EXPECT_EQ(f.SplitFieldCount, 3);
}

// With a blank as separator the leading run ends an empty first field, which reads "0". With a
// comma the blanks belong to the field itself: they are trimmed away, and the result stays ""
// instead of becoming "0".
TEST(SplitFields, LeadingBlanksOfTheFirstField)
{
    TTextFields f;
    SplitFields(f, "  T 1", ' ');
    EXPECT_EQ(f.SplitField[1], "0");
    SplitFields(f, "  ,x", ',');
    EXPECT_EQ(f.SplitField[1], "");
}

// The twentieth slot takes the rest of the line unsplit, commas included.
TEST(SplitFields, MoreThanTwentyFieldsStayInTheTable)
{
    TTextFields f;
    std::string line;
    for (int k = 1; k <= 25; ++k) {
        line += std::to_string(k) + (k < 25 ? "," : "");
    }
    SplitFields(f, line, ',');
    EXPECT_EQ(f.SplitFieldCount, 20);
    EXPECT_EQ(f.SplitField[19], "19");
    EXPECT_EQ(f.SplitField[20], "20,21,22,23,24,25");
}

// The offset is divided because a TDateTime counts days. The result is the second time minus the
// first, so a later time is positive: 1.6 gives 2 and -0.51 gives -1.
TEST(CalcSecondsFrom, RoundsHalfAwayFromZeroAndSigns)
{
    TDateTime ref = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    struct Case {
        double offsetSec;
        int expected;
    } cases[] = {{1.6, 2},     {-1.6, -2}, {1.4, 1},    {0.0004, 0},
                 {-0.0004, 0}, {0.51, 1},  {-0.51, -1}, {3600, 3600}};
    for (const auto& c : cases) {
        EXPECT_EQ(CalcSecondsFrom(ref, ref + c.offsetSec / SecondsPerDay), c.expected) << c.offsetSec;
    }
}

// A hundred years are about 3.16 billion seconds, more than a 32-bit int holds, and both
// directions give the same mark.
TEST(CalcSecondsFrom, OverflowGivesBadTime)
{
    TDateTime ref = EncodeDateTime(2009, 6, 21);
    EXPECT_EQ(CalcSecondsFrom(ref, EncodeDateTime(1909, 6, 21)), BadTimeSec);
    EXPECT_EQ(CalcSecondsFrom(ref, EncodeDateTime(2109, 6, 21)), BadTimeSec);
}

// The second argument grows downward, so north is -1 and (1, -1) gives 45. West comes out as 270,
// not -90, and a vector of no length gives 0.
TEST(BearingOfVector, Quadrants)
{
    struct Case {
        double east, down, expected;
    } cases[] = {{0, 0, 0}, {1, 0, 90}, {-1, 0, 270}, {0, 1, 180}, {1, -1, 45}, {-1, -1, 315}, {0, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(BearingOfVector(c.east, c.down), c.expected, 1e-9) << c.east << "," << c.down;
    }
}

TEST(CalcDistanceAndBearing, MagneticWrap)
{
    TChartGeometry g; // 1852 m per minute both ways
    // A true bearing of 355 degrees with variation -7 gives 362 - 360 = 2.
    double east = std::sin(355 * M_PI / 180) / 1852.0;
    double north = std::cos(355 * M_PI / 180) / 1852.0;
    EXPECT_NEAR(CalcDistanceAndBearing(0, 0, north, east, g, -7).RbBearing, 2, 1e-6);
    // 353 + 7 lands on 360 and stays there, while due north without variation gives 0, so callers
    // can meet both values for north.
    east = std::sin(353 * M_PI / 180) / 1852.0;
    north = std::cos(353 * M_PI / 180) / 1852.0;
    EXPECT_NEAR(CalcDistanceAndBearing(0, 0, north, east, g, -7).RbBearing, 360, 1e-6);
    EXPECT_NEAR(CalcDistanceAndBearing(0, 0, 1, 0, g, 0).RbBearing, 0, 1e-9);
    EXPECT_NEAR(CalcDistanceAndBearing(0, 0, 1, 0, g, 0).RbRange, 1852, 1e-9);
}

TEST(TrackTables, CapacityGrowsAndKeepsPoints)
{
    TTrackTables t;
    AllocateTrackTables(t, 3);
    // A count of 3 gives five rows, so index 4 is still inside the outer table and index 9 is not.
    EXPECT_EQ(t.TrackTime.size(), 5u);
    SetTrackCapacity(t, 1, 100);
    t.TrackTime[1][50] = 42;
    SetTrackCapacity(t, 1, 151);
    EXPECT_EQ(t.Capacity(1), 151);
    EXPECT_EQ(t.TrackTime[1][50], 42);
    EXPECT_EQ(t.TrackHeading[1].size(), 151u);
    SetTrackCapacity(t, 9, 100); // beyond the outer table: ignored
    EXPECT_EQ(t.Capacity(9), 0);
}

} // namespace
} // namespace qarvel
