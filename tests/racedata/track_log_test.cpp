// The log reader on NMEA 0183 logs: RMC sentences only, the position from the standard fields.
#include "../case_names.h"
#include "platform/core/conversion_error.h"
#include "racedata/track_readers.h"
#include "tests/case_print.h"
#include "track_test_support.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

using namespace testing_tracks;

// Feeds NMEA text straight to ReadLogTrack and checks the stored points or the error it raises.
// Each test passes its text to one helper, which writes it as boat.log, builds a one-boat race and
// reads into slot 1. The per-boat offset is set to 0, so stored times are seconds from the gun at
// 01:00:00 UTC. Positions are stored in minutes of arc, with south and west negative.
RaceModel ReadLog(const TrackFolder& folder, const std::string& text)
{
    folder.Write("boat.log", text);
    RaceModel m = MakeRace(folder, {"boat.log"});
    m.boats.TimeOffset[1] = 0;
    // LoadAllTracks is not involved here, so the path that the reader opens has to be set by hand
    // before the call.
    m.paths.TrackFilePath = folder.TrackPath("boat.log");
    ReadLogTrack(m, 1);
    return m;
}

// Of the eight sentences three give points. GGA and GSV are other sentence types, status V marks a
// fix that is not valid, the date 000000 gives no usable time, and 00:55:00 is 300 s before the
// gun, earlier than the -240 s limit. GNRMC counts as RMC just as GPRMC does.
TEST(LogTrack, ReadsRmcSentencesAndPassesOverTheRest)
{
    TrackFolder folder;
    RaceModel m = ReadLog(folder, "$GPGGA,010004.00,3530.5000,N,13945.2500,E,1,08,0.9,5.0,M,39.0,M,,*47\r\n"
                                  "$GPRMC,005958.00,V,,,,,,,210609,,,N*7C\r\n"
                                  "$GPRMC,010005.50,A,3530.5000,N,13945.2500,E,5.2,180.0,210609,,,A*6C\r\n"
                                  "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74\r\n"
                                  "$GPRMC,010006,A,3530.5000,S,13945.2500,W,5.2,180.0,210609,7.0,W,A*6C\r\n"
                                  "$GNRMC,010007.000,A,0030.0000,N,00015.0000,E,0.0,0.0,210609,,,A*7F\r\n"
                                  "$GPRMC,010008,A,3530.5,N,13945.25,E,0,0,000000,,,A*6C\r\n"
                                  "$GPRMC,005500,A,3530.5,N,13945.25,E,0,0,210609,,,A*6C\r\n");
    struct Point {
        double t, lat, lon;
    };
    // 3530.5 is 35 degrees 30.5 minutes, so 35 x 60 + 30.5 = 2130.5, and 13945.25 gives 139 x 60 +
    // 45.25 = 8385.25. The half second in 010005.50 is cut off, leaving 5.
    const std::vector<Point> expected = {{5, 2130.5, 8385.25}, {6, -2130.5, -8385.25}, {7, 30, 15}};
    ASSERT_EQ(m.tracks.TrackPointCount[1], 3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_EQ(m.tracks.TrackTime[1][i + 1], expected[i].t);
        EXPECT_DOUBLE_EQ(m.tracks.TrackLat[1][i + 1], expected[i].lat);
        EXPECT_DOUBLE_EQ(m.tracks.TrackLon[1][i + 1], expected[i].lon);
    }
}

// The latitude 35x30.5 would raise a ConversionError if it were parsed. The read ends normally
// with no points, which shows that the time filter comes first.
TEST(LogTrack, APositionIsReadOnlyForPointsKept)
{
    TrackFolder folder;
    // 00:50:00 UTC is 600 s before the gun: dropped before its position is looked at.
    RaceModel m = ReadLog(folder, "$GPRMC,005000,A,35x30.5,N,13945.25,E,0,0,210609,,,A*6C\n");
    EXPECT_EQ(m.tracks.TrackPointCount[1], 0);
}

// A faulty sentence, with the text and the field name that the error must report for it.
struct BadSentence {
    const char* sentence;
    const char* text;
    const char* field;
};
QARVEL_PRINTS_CASE(BadSentence, sentence, text, field)

class LogBadSentence : public ::testing::TestWithParam<BadSentence> {};

TEST_P(LogBadSentence, EndsTheReadNamingFileLineAndText)
{
    TrackFolder folder;
    std::string text = "$GPRMC,010005,A,3530.5,N,13945.25,E,0,0,210609,,,A*6C\n";
    text += std::string(GetParam().sentence) + "\n";
    try {
        ReadLog(folder, text);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.File(), folder.TrackPath("boat.log"));
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.Text(), GetParam().text);
        EXPECT_EQ(e.Field(), GetParam().field);
    }
}

// The reported text is what the reader was converting, not always the raw field: the hemisphere
// letter stands before the digits, and a bad time appears joined to its date. In 21x609 the day 21
// is good, so the month pair x6 is reported. The longitude 13945 fails for its lack of a decimal
// point. These sentences have no checksum and are still parsed.
INSTANTIATE_TEST_SUITE_P(
    Sentences, LogBadSentence,
    ::testing::Values(
        BadSentence{"$GPRMC,010006,A,35x30.5,N,13945.25,E,0,0,210609,,,A", "N35x30.5", "latitude"},
        BadSentence{"$GPRMC,010006,A,3530.5,N,13945,E,0,0,210609,,,A", "E13945", "longitude"},
        BadSentence{"$GPRMC,010006,A,3530.5,N,13945.25,E,0,0,21x609,,,A", "x6", "date"},
        BadSentence{"$GPRMC,010006,A,3530.5,N,13945.25,E,0,0,,,,A", "", "date"},
        BadSentence{"$GPRMC,ab0006,A,3530.5,N,13945.25,E,0,0,210609,,,A", "2009/06/21 ab:00:06", "time"}),
    [](const ::testing::TestParamInfo<BadSentence>& info) {
        // Two cases fail on the date, so the field alone would give the same test name twice; the
        // text tells them apart.
        return std::string(info.param.field) + "_" + testing_names::CaseName(info.param.text);
    });

} // namespace
} // namespace qarvel
