// The gpx reader on files as loggers and other programs write them, and on the real files of the
// corpus, checked point by point against an independent reading.
#include "../case_names.h"
#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "racedata/track_readers.h"
#include "tests/case_print.h"
#include "track_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <regex>

namespace qarvel {
namespace {

using namespace testing_tracks;

// A GPX 1.1 file as a phone app or gpsbabel writes it: namespaces, metadata and waypoints with their
// own times, two segments, elevation, extensions, fractions of seconds, CR LF line ends.
const char* RealLookingGpx =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n"
    "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" creator=\"SailLogger 2.3\" version=\"1.1\"\r\n"
    "  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
    "  xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\"\r\n"
    "  xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
    "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n"
    "  <metadata><name>Race day</name><time>2009-06-20T23:00:00Z</time></metadata>\r\n"
    "  <wpt lat=\"35.2\" lon=\"139.2\"><time>2009-06-21T01:00:30Z</time><name>Start</name></wpt>\r\n"
    "  <trk><name>Track 1</name><trkseg>\r\n"
    "    <trkpt lat=\"35.1234567\" lon=\"139.7654321\">\r\n"
    "      <ele>3.2</ele>\r\n"
    "      <time>2009-06-21T01:00:05.750Z</time>\r\n"
    "      <extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>92</gpxtpx:hr>"
    "</gpxtpx:TrackPointExtension></extensions>\r\n"
    "    </trkpt>\r\n"
    "    <trkpt lon=\"139.5\" lat=\"-35.5\"><ele>1</ele><time>2009-06-21T01:00:06.250Z</time></trkpt>\r\n"
    "  </trkseg>\r\n"
    "  <trkseg>\r\n"
    "    <trkpt lat='35.25' lon='-0.5'><time>2009-06-21T01:00:10Z</time></trkpt>\r\n"
    "    <trkpt lat=\"35.0\" lon=\"139.0\"/>\r\n"
    "    <TRKPT LAT=\"35.75\" LON=\"139.25\"><TIME>2009-06-21T01:00:11Z</TIME></TRKPT>\r\n"
    "    <trkpt lat=\"35.5\" lon=\"139.5\"><time>2009-06-21T10:00:12+09:00</time></trkpt>\r\n"
    "    <trkpt lat=\"35.5\" lon=\"139.5\"><ele>2</ele></trkpt>\r\n"
    "  </trkseg></trk>\r\n"
    "</gpx>\r\n"
    "<trkpt lat=\"1\" lon=\"1\"><time>2009-06-21T01:00:20Z</time></trkpt>\r\n";

// A point as the track tables should hold it: t in seconds relative to the race start, lat and lon
// in minutes of arc, so 35.5 degrees is 2130.
struct Expected {
    double t, lat, lon;
};

// Reads a file already written to the folder as the track of boat 1. The time offset is set to
// zero so that table times compare directly with the UTC times in the file. A ConversionError is
// not caught here and fails the calling test.
RaceModel ReadOne(const TrackFolder& folder, const std::string& name, Edition edition = Edition::Current)
{
    RaceModel m = MakeRace(folder, {name}, edition);
    m.boats.TimeOffset[1] = 0;
    m.paths.TrackFilePath = folder.TrackPath(name);
    ReadGpxTrack(m, 1);
    return m;
}

TEST(GpxTrack, ReadsARealLookingFile)
{
    TrackFolder folder;
    folder.Write("app.gpx", RealLookingGpx);
    RaceModel m = ReadOne(folder, "app.gpx");
    // The text holds eight trkpt elements and five are expected. The two without a time are
    // dropped, and so is the one after the closing gpx tag. The waypoint, which has a time of its
    // own, must not turn up as a point either.
    const std::vector<Expected> expected = {
        {5, 35.1234567 * 60, 139.7654321 * 60}, // the fraction is cut
        {6, -35.5 * 60, 139.5 * 60},            // lon before lat
        {10, 35.25 * 60, -0.5 * 60},            // single quotes
        {11, 35.75 * 60, 139.25 * 60},          // upper case
        {12, 35.5 * 60, 139.5 * 60},            // a zone offset is taken off
    };
    ASSERT_EQ(m.tracks.TrackPointCount[1], static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_EQ(m.tracks.TrackTime[1][i + 1], expected[i].t);
        EXPECT_NEAR(m.tracks.TrackLat[1][i + 1], expected[i].lat, 1e-9);
        EXPECT_NEAR(m.tracks.TrackLon[1][i + 1], expected[i].lon, 1e-9);
    }
    // The date comes from the track points; the metadata time in the same file is on the day
    // before, 2009-06-20.
    EXPECT_EQ(m.text.TrackDate, "2009-06-21");
    // The gaps between these five points are 1 to 4 s, so the 30 expected here is not their
    // spacing.
    EXPECT_EQ(m.tracks.SampleInterval[1], 30);
}

// The fraction counts only through rounding: the stored times are still whole seconds. The first
// two points, 5.75 s and 6.25 s, both become 6, so neighbouring points can share a time in this
// edition, while the current one cuts the same values to 5 and 6.
TEST(GpxTrack, Edition2010KeepsTheFractionOfASecond)
{
    TrackFolder folder;
    folder.Write("app.gpx", RealLookingGpx);
    RaceModel m = ReadOne(folder, "app.gpx", Edition::Edition2010);
    ASSERT_EQ(m.tracks.TrackPointCount[1], 5);
    EXPECT_EQ(m.tracks.TrackTime[1][1], 6); // 5.75 s rounds to 6
    EXPECT_EQ(m.tracks.TrackTime[1][2], 6); // 6.25 s rounds to 6
    EXPECT_EQ(m.tracks.TrackTime[1][3], 10);
}

TEST(GpxTrack, StopsAtTheClosingGpxElement)
{
    TrackFolder folder;
    // Two complete documents in one file. Reading on past the first closing tag would give 7
    // points instead of 3.
    std::string text = GpxTrackOf(3) + GpxTrackOf(4, 100);
    folder.Write("twice.gpx", text);
    RaceModel m = ReadOne(folder, "twice.gpx");
    EXPECT_EQ(m.tracks.TrackPointCount[1], 3);
}

TEST(GpxTrack, TracksGrowPastTheirFirstCapacity)
{
    TrackFolder folder;
    folder.Write("long.gpx", GpxTrackOf(1000, -200));
    RaceModel m = ReadOne(folder, "long.gpx");
    ASSERT_EQ(m.tracks.TrackPointCount[1], 1000);
    EXPECT_GT(m.tracks.Capacity(1), 1000);
    // The points are a second apart from 200 s before the start, so point 1 is at -200 and point
    // 1000 at 799. Comparing every time, not just the count, catches a table growth that loses or
    // shifts points stored earlier.
    for (int i = 1; i <= 1000; ++i) {
        ASSERT_EQ(m.tracks.TrackTime[1][static_cast<std::size_t>(i)], -201 + i);
    }
}

// A fix whose position is not one on the earth is skipped like a point without a time, so one
// broken fix does not stretch the race to infinity; the pole and the date line are positions.
TEST(GpxTrack, PointsWithoutAPositionAreSkipped)
{
    // The coordinates are kept as text so that they reach the file exactly as written. 1e308 is a
    // valid double, but becomes infinite once multiplied by 60 to give minutes.
    struct Case {
        const char* lat;
        const char* lon;
        bool kept;
    };
    for (const Case& c : {Case{"1e308", "139", false}, Case{"35", "-1e308", false},
                          Case{"90.001", "139", false}, Case{"-91", "139", false}, Case{"35", "180.5", false},
                          Case{"35", "-200", false}, Case{"90", "180", true}, Case{"-90", "-180", true}}) {
        TrackFolder folder;
        std::string text = GpxTrackOf(3);
        // The fix under test goes in as the last point of the segment, after three good ones, so a
        // skipped fix leaves 3 points and a kept one makes 4.
        std::size_t at = text.find("</trkseg>");
        text.insert(at, std::string("<trkpt lat=\"") + c.lat + "\" lon=\"" + c.lon +
                            "\"><time>2009-06-21T01:00:09Z</time></trkpt>\n");
        folder.Write("fix.gpx", text);
        RaceModel m = ReadOne(folder, "fix.gpx");
        ASSERT_EQ(m.tracks.TrackPointCount[1], c.kept ? 4 : 3) << c.lat << " " << c.lon;
        for (int i = 1; i <= m.tracks.TrackPointCount[1]; ++i) {
            // The limits are in minutes: 90 degrees is 5400 and 180 degrees is 10800, both
            // inclusive.
            EXPECT_LE(std::fabs(m.tracks.TrackLat[1][static_cast<std::size_t>(i)]), 90 * 60.0);
            EXPECT_LE(std::fabs(m.tracks.TrackLon[1][static_cast<std::size_t>(i)]), 180 * 60.0);
        }
    }
}

// A trkpt element that cannot be read, with the exact text and the attribute or element name the
// error must report. Unlike a position out of range, which is skipped, unreadable text ends the
// whole read.
struct BadPoint {
    const char* point;
    const char* text;
    const char* field;
};
QARVEL_PRINTS_CASE(BadPoint, point, text, field)

class GpxBadPoint : public ::testing::TestWithParam<BadPoint> {};

TEST_P(GpxBadPoint, EndsTheReadNamingFileLineAndText)
{
    TrackFolder folder;
    std::string text = GpxTrackOf(3);
    std::size_t at = text.find("</trkseg>");
    long line = 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    text.insert(at, std::string(GetParam().point) + "\n");
    folder.Write("bad.gpx", text);
    RaceModel m = MakeRace(folder, {"bad.gpx"});
    m.paths.TrackFilePath = folder.TrackPath("bad.gpx");
    try {
        ReadGpxTrack(m, 1);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.File(), folder.TrackPath("bad.gpx"));
        EXPECT_EQ(e.Line(), line);
        EXPECT_EQ(e.Text(), GetParam().text);
        EXPECT_EQ(e.Field(), GetParam().field);
        EXPECT_NE(e.Message().find("bad.gpx"), std::string::npos);
    }
}

// "35.x" and "1e" begin with a valid number, so a parser that stops at the first odd character
// would accept them as 35 and 1. The empty lon must be an error too, not a zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, GpxBadPoint,
    ::testing::Values(
        BadPoint{"<trkpt lat=\"35.x\" lon=\"139\"><time>2009-06-21T01:00:09Z</time></trkpt>", "35.x", "lat"},
        BadPoint{"<trkpt lat=\"35\" lon=\"\"><time>2009-06-21T01:00:09Z</time></trkpt>", "", "lon"},
        BadPoint{"<trkpt lat=\"35\" lon=\"1e\"><time>2009-06-21T01:00:09Z</time></trkpt>", "1e", "lon"},
        BadPoint{"<trkpt lat=\"35\" lon=\"139\"><time>2009-06-21T01:0x:09Z</time></trkpt>",
                 "2009-06-21T01:0x:09Z", "time"},
        BadPoint{"<trkpt lat=\"35\" lon=\"139\"><time>yesterday</time></trkpt>", "yesterday", "time"}),
    [](const ::testing::TestParamInfo<BadPoint>& info) {
        // The field alone would repeat, as lon and time each have two cases, and test names within
        // a suite must be unique.
        return std::string(info.param.field) + "_" + testing_names::CaseName(info.param.text);
    });

// The corpus, read point by point with a reading of our own: the first lat and lon attributes and
// the time element of every trkpt.
struct CorpusPoint {
    // Degrees as written in the file; the track tables hold minutes, so comparisons multiply by
    // 60.
    double lat, lon;
    long long unixSeconds;
};

// Cuts the text into trkpt elements and searches each with regular expressions, sharing no parsing
// code with the reader, so that a mistake in one is not repeated in the other.
std::vector<CorpusPoint> IndependentReading(const std::string& text)
{
    std::vector<CorpusPoint> points;
    // The re delimiter is needed because the pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string. The word boundary stops a match on the tail of a
    // longer attribute name.
    const std::regex lat(R"re(\blat="([^"]+)")re");
    const std::regex lon(R"re(\blon="([^"]+)")re");
    // Only UTC times ending in Z match. The fraction is allowed but never used, which cuts it as
    // the reader's current edition does.
    const std::regex time(R"re(<time>(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(\.\d+)?Z</time>)re");
    std::size_t at = 0;
    while ((at = text.find("<trkpt ", at)) != std::string::npos) {
        std::size_t end = text.find("</trkpt>", at);
        std::string point = text.substr(at, end - at);
        // If the closing tag is missing, end is npos: the point then runs to the end of the text
        // and the next find stops the loop.
        at = end;
        std::smatch a, o, t;
        if (!std::regex_search(point, a, lat) || !std::regex_search(point, o, lon) ||
            !std::regex_search(point, t, time)) {
            continue;
        }
        std::tm tm{};
        // A tm counts years from 1900 and months from 0, so June 2009 is stored as 109 and 5.
        tm.tm_year = std::stoi(t[1]) - 1900;
        tm.tm_mon = std::stoi(t[2]) - 1;
        tm.tm_mday = std::stoi(t[3]);
        tm.tm_hour = std::stoi(t[4]);
        tm.tm_min = std::stoi(t[5]);
        tm.tm_sec = std::stoi(t[6]);
        // timegm takes the fields as UTC; mktime would apply the time zone of the machine running
        // the test.
        points.push_back({std::stod(a[1]), std::stod(o[1]), static_cast<long long>(timegm(&tm))});
    }
    return points;
}

struct CorpusFile {
    const char* name;
    int points;
};
QARVEL_PRINTS_CASE(CorpusFile, name, points)

class GpxCorpus : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(GpxCorpus, ReadsEveryTrackPoint)
{
    const std::string path = std::string(QARVEL_CORPUS_DIR) + "/gpx/" + GetParam().name;
    if (!FileExists(path)) {
        GTEST_SKIP() << "corpus file not found: " << path;
    }
    std::vector<CorpusPoint> expected = IndependentReading(ReadFileBytes(path));
    // The independent reading must itself give the listed count before it serves as the reference.
    // As the listed counts are above zero, this also guarantees that front() below has an element.
    ASSERT_EQ(static_cast<int>(expected.size()), GetParam().points);

    // The race starts at midnight UTC of the first point's day, so that every point is kept.
    long long midnight = expected.front().unixSeconds / 86400 * 86400;
    TrackFolder folder;
    RaceModel m = MakeRace(folder, {GetParam().name});
    // With the start at midnight, a point logged at 01:00:05 has the table time 3605.
    m.header.RaceStartUtc = FromUnixSeconds(static_cast<double>(midnight));
    m.boats.TimeOffset[1] = 0;
    // The track is read in place from the corpus; the temporary folder only serves to set up the
    // race.
    m.paths.TrackFilePath = path;
    ReadGpxTrack(m, 1);

    ASSERT_EQ(m.tracks.TrackPointCount[1], GetParam().points);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        // Times compare exactly because both sides are whole seconds, whereas positions get a
        // small tolerance for the conversion to minutes.
        ASSERT_EQ(m.tracks.TrackTime[1][i + 1], static_cast<double>(expected[i].unixSeconds - midnight));
        ASSERT_NEAR(m.tracks.TrackLat[1][i + 1], expected[i].lat * 60, 1e-9);
        ASSERT_NEAR(m.tracks.TrackLon[1][i + 1], expected[i].lon * 60, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, GpxCorpus,
                         ::testing::Values(CorpusFile{"garmin-edge-800-output.gpx", 1286},
                                           CorpusFile{"garmin-oregon-700-output.gpx", 997},
                                           CorpusFile{"wahoo-element-bolt.gpx", 1101},
                                           CorpusFile{"mtk_logger_m241.gpx", 1199},
                                           CorpusFile{"sbn.gpx", 918}),
                         [](const ::testing::TestParamInfo<CorpusFile>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "wahoo-element-bolt.gpx" becomes "wahoo_element_bolt_gpx".
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can have, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace qarvel
