// Coordinate and date texts of the text tracks, and the dtr/trk reader.
#include "../case_names.h"
#include "platform/core/conversion_error.h"
#include "platform/core/regional.h"
#include "racedata/track_readers.h"
#include "tests/case_print.h"
#include "track_test_support.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

using namespace testing_tracks;
using testing_names::CaseName;

// Checks the text conversions used by the text track readers, first one at a time and then through
// ReadDtrTrack on whole files. ParseCoordinate turns a letter and digits into signed minutes of
// arc according to a form number. NormalizeTrackDate puts a dashed date into slash form, or
// replaces it if it is too far from the race. In the file tests a header line can change the
// coordinate form for the lines after it, so the order of lines matters.
struct Expected3 {
    double t, lat, lon;
};

// Form 1 is degrees, 2 degrees and minutes, 3 degrees, minutes and seconds. The error cases use
// the same type and leave minutes at 0, which is not looked at there.
struct CoordinateCase {
    const char* text;
    int mode;
    double minutes;
};
QARVEL_PRINTS_CASE(CoordinateCase, text, mode, minutes)

// The case's text and its coordinate form in words.
std::string CoordinateCaseName(const ::testing::TestParamInfo<CoordinateCase>& info)
{
    const int mode = info.param.mode;
    const std::string form = mode == 1   ? "degrees"
                             : mode == 2 ? "degrees_minutes"
                             : mode == 3 ? "degrees_minutes_seconds"
                                         : "form_" + std::to_string(mode);
    // N3530.5 occurs with several forms in one table, so the text alone would not give unique test
    // names.
    return CaseName(info.param.text) + "_as_" + form;
}

class ParseCoordinateTable : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(ParseCoordinateTable, GivesMinutesOfArc)
{
    EXPECT_DOUBLE_EQ(ParseCoordinate(GetParam().text, GetParam().mode), GetParam().minutes)
        << GetParam().text;
}

// In form 3, N353030.0 is 35 x 60 + 30 + 30 / 60 = 2130.5. The first character is taken off
// whatever it is, so 3530.5 is read as 530.5: 5 degrees 30.5 minutes, or 330.5. An unknown form
// gives 0 and no error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCoordinateTable,
    ::testing::Values(CoordinateCase{"N3530.5", 2, 2130.5}, CoordinateCase{"S3530.5", 2, -2130.5},
                      CoordinateCase{"E13945.25", 2, 8385.25}, CoordinateCase{"W13945.25", 2, -8385.25},
                      CoordinateCase{"N35.5", 1, 2130}, CoordinateCase{"W0.5", 1, -30},
                      CoordinateCase{"N353030.0", 3, 2130.5}, CoordinateCase{"E1394515.0", 3, 8385.25},
                      CoordinateCase{"N0030.0", 2, 30},
                      // Only upper-case S and W turn the sign; any first character is the letter.
                      CoordinateCase{"s3530.5", 2, 2130.5}, CoordinateCase{"3530.5", 2, 330.5},
                      CoordinateCase{"N3530.5", 4, 0}, CoordinateCase{"N3530.5", 0, 0}),
    CoordinateCaseName);

class ParseCoordinateError : public ::testing::TestWithParam<CoordinateCase> {};

// The digits are converted in pieces, but the error must carry the text as it was passed in,
// letter included, so that it can be found in the track file.
TEST_P(ParseCoordinateError, NamesTheWholeText)
{
    try {
        ParseCoordinate(GetParam().text, GetParam().mode);
        FAIL() << GetParam().text << " gave no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Text(), GetParam().text);
    }
}

// Minutes are the two digits before the decimal point and degrees whatever stands before those.
// N30.5 therefore has no degrees left, and in form 3 the digits of N3530.5 are used up by minutes
// and seconds.
INSTANTIATE_TEST_SUITE_P(Cases, ParseCoordinateError,
                         ::testing::Values(CoordinateCase{"N3530", 2, 0},   // no decimal point
                                           CoordinateCase{"N30.5", 2, 0},   // no degree digits
                                           CoordinateCase{"N3530.5", 3, 0}, // too short for DMS
                                           CoordinateCase{"N35x30.5", 2, 0}, CoordinateCase{"", 2, 0},
                                           CoordinateCase{"N", 1, 0}, CoordinateCase{"N35.5.5", 1, 0}),
                         CoordinateCaseName);

// A track date, the day of the race, and the text expected in TrackDate afterwards.
struct DateCase {
    const char* date;
    int raceYear, raceMonth, raceDay;
    const char* trackDate;
};
QARVEL_PRINTS_CASE(DateCase, date, raceYear, raceMonth, raceDay, trackDate)

class NormalizeTrackDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(NormalizeTrackDateTable, SlashesADashedDateNearTheRace)
{
    // Day-first order makes 12-05-2008 the 12th of May. Dates that begin with the year are still
    // read correctly under it.
    ScopedRegionalFormat british(RegionalFormat::British());
    RaceModel m;
    m.header.RaceDate = EncodeDateTime(GetParam().raceYear, GetParam().raceMonth, GetParam().raceDay);
    NormalizeTrackDate(m, GetParam().date);
    EXPECT_EQ(m.text.TrackDate, GetParam().trackDate);
}

// A dashed date 365 days or more from the race becomes 2000/1/1. The 2007 race is 364 days before
// its track date, so the distance counts both ways. A date with slashes is passed on without this
// check, even eight years off.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeTrackDateTable,
                         ::testing::Values(DateCase{"12-05-2008", 2008, 6, 1, "12/05/2008"},
                                           DateCase{"12-05-2008", 2009, 6, 21, "2000/1/1"},
                                           DateCase{"2008-05-12", 2009, 5, 11, "2008/05/12"}, // 364 days
                                           DateCase{"2008-05-12", 2009, 5, 12, "2000/1/1"},   // 365 days
                                           DateCase{"2008-05-12", 2007, 5, 14, "2008/05/12"},
                                           DateCase{"2001/05/12", 2009, 6, 21, "2001/05/12"}), // no dashes
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                             const DateCase& c = info.param;
                             return CaseName(c.date) + "_for_a_race_of_" + std::to_string(c.raceYear) + "_" +
                                    std::to_string(c.raceMonth) + "_" + std::to_string(c.raceDay);
                         });

// One text has no such month and the other has two parts instead of three. Neither falls back to
// 2000/1/1.
TEST(NormalizeTrackDate, ABadDashedDateIsAConversionError)
{
    RaceModel m;
    EXPECT_THROW(NormalizeTrackDate(m, "2009-13-45"), ConversionError);
    EXPECT_THROW(NormalizeTrackDate(m, "12-05"), ConversionError);
}

RaceModel ReadDtr(const TrackFolder& folder, const std::string& name)
{
    RaceModel m = MakeRace(folder, {name});
    m.boats.TimeOffset[1] = 0;
    // The reader is called directly, so the path is set here, and the zero offset above leaves
    // times as seconds from the gun.
    m.paths.TrackFilePath = folder.TrackPath(name);
    ReadDtrTrack(m, 1);
    return m;
}

// Until a COORD line comes, degrees and minutes are assumed. Lines with an extra item, a small t,
// an impossible date or time, or a date ten years off are passed over without an error, so 3 of
// the 9 point lines remain. TP is accepted as well as T.
TEST(DtrTrack, CoordinateFormSwitchesAndOnlyGoodPointLinesAreRead)
{
    TrackFolder folder;
    folder.Write("boat.dtr", "H  SOFTWARE NAME & VERSION\r\n"
                             "H  R DATUM  WGS84\r\n"
                             "T  N3530.5000 E13945.2500 2009-06-21 01:00:05 0\r\n"
                             "T  N3530.5000 E13945.2500 2009-06-21 01:00:06 0 extra\r\n"
                             "t  N3530.5000 E13945.2500 2009-06-21 01:00:07 0\r\n"
                             "H  COORD DMS\r\n"
                             "T  N353030.0 E1394515.0 2009-06-21 01:00:08 0\r\n"
                             "T  N353030.0 E1394515.0 2009-13-45 01:00:09 0\r\n"
                             "T  N353030.0 E1394515.0 2019-06-21 01:00:09 0\r\n"
                             "T  N353030.0 E1394515.0 2009-06-21 25:61:09 0\r\n"
                             "H  COORD DEG\r\n"
                             "TP S35.5 W139.25 2009-06-21 01:00:10 0\r\n");
    RaceModel m = ReadDtr(folder, "boat.dtr");
    // The first two points are the same place written in two forms. The last is south and west in
    // plain degrees: -35.5 x 60 = -2130 and -139.25 x 60 = -8355.
    const std::vector<Expected3> expected = {{5, 2130.5, 8385.25}, {8, 2130.5, 8385.25}, {10, -2130, -8355}};
    ASSERT_EQ(m.tracks.TrackPointCount[1], 3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m.tracks.TrackTime[1][i + 1], expected[i].t);
        EXPECT_DOUBLE_EQ(m.tracks.TrackLat[1][i + 1], expected[i].lat);
        EXPECT_DOUBLE_EQ(m.tracks.TrackLon[1][i + 1], expected[i].lon);
    }
    // The form set by the last COORD line stays in the model after the read.
    EXPECT_EQ(m.text.CoordMode, 1);
}

// 21 cannot be a month, so this point is found just with day-first dates. TrackDate keeps the
// order of the file and changes only the dashes.
TEST(DtrTrack, DayFirstDatesFollowTheRegionalFormat)
{
    ScopedRegionalFormat british(RegionalFormat::British());
    TrackFolder folder;
    folder.Write("boat.trk", "T  N3530.5 E13945.25 21-06-2009 01:00:05 0\n");
    RaceModel m = ReadDtr(folder, "boat.trk");
    ASSERT_EQ(m.tracks.TrackPointCount[1], 1);
    EXPECT_EQ(m.tracks.TrackTime[1][1], 5);
    EXPECT_EQ(m.text.TrackDate, "21/06/2009");
}

// A bad date skips its line, but a bad coordinate on an otherwise good line ends the read. Header
// lines count too, which makes the faulty line number 3.
TEST(DtrTrack, AMalformedCoordinateEndsTheReadNamingTheLine)
{
    TrackFolder folder;
    folder.Write("boat.dtr", "H  header\n"
                             "T  N3530.5 E13945.25 2009-06-21 01:00:05 0\n"
                             "T  N3530.5 E13945 2009-06-21 01:00:06 0\n");
    try {
        ReadDtr(folder, "boat.dtr");
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.File(), folder.TrackPath("boat.dtr"));
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Text(), "E13945");
        EXPECT_EQ(e.Field(), "longitude");
    }
}

} // namespace
} // namespace qarvel
