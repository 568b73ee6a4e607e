// Loading all tracks: slots over dropped boats, corrected-time scaling, the time filter, the
// reader chosen by the ending, the progress shown, and the 2010 edition's differences.
#include "platform/core/conversion_error.h"
#include "racedata/track_readers.h"
#include "tests/case_print.h"
#include "track_test_support.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

using namespace testing_tracks;

// Writes small track files to a temporary folder, builds a race model naming them, and compares
// the slots, times and counts that LoadAllTracks leaves in that model. Boats and points are
// numbered from 1, while the vectors beside them start at 0. A boat whose track is too short,
// unreadable by ending or gone from disk gives up its slot to the next boat, so much of the
// checking is about which slot holds whose data. MakeRace gives each boat a time offset of ten
// times its number, which tests of exact times set to a known value or add to the expected number.
TEST(LoadAllTracks, DroppedBoatMovesTheLaterBoatsDownWithAllTheirData)
{
    TrackFolder folder;
    const std::vector<int> sizes = {120, 10, 130, 140, 150};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        files.push_back("boat" + std::to_string(i + 1) + ".gpx");
        folder.Write(files.back(), GpxTrackOf(sizes[i]));
    }
    RaceModel m = MakeRace(folder, files);
    // The load rewrites the boat tables in place, so the values as they stood before it must be
    // copied first.
    const RaceModel before = m;
    LoadAllTracks(m);

    EXPECT_EQ(m.boats.BoatCount, 4);
    EXPECT_EQ(m.load.DroppedCount, 1);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 120);
    // Boat 2, with 10 points, is dropped, so boat n ends in slot n - 1: boat 5 moves to slot 4
    // with its 150 points, found at sizes[4].
    for (std::size_t n = 3; n <= 5; ++n) {
        std::size_t s = n - 1;
        SCOPED_TRACE("boat " + std::to_string(n));
        EXPECT_EQ(m.boats.TrackFile[s], before.boats.TrackFile[n]);
        EXPECT_EQ(m.boats.BoatName[s], before.boats.BoatName[n]);
        EXPECT_EQ(m.boats.BoatClass[s], before.boats.BoatClass[n]);
        EXPECT_EQ(m.boats.Handicap[s], before.boats.Handicap[n]);
        EXPECT_EQ(m.boats.TimeOffset[s], before.boats.TimeOffset[n]);
        EXPECT_EQ(m.boats.BoatFocused[s], before.boats.BoatFocused[n]);
        EXPECT_EQ(m.tracks.TrackPointCount[s], sizes[n - 1]);
        // The first point is at the gun plus the boat's own offset.
        EXPECT_EQ(m.tracks.TrackTime[s][1], before.boats.TimeOffset[n]);
    }
}

// The short track is dropped, which moves the long one from slot 2 to slot 1. Its factor 0.5 has
// to move before the scaling. If slot 1 still held 3.0, the second point would come out at 30 s
// instead of 5.
TEST(LoadAllTracks, CorrectedTimeScalesWithTheBoatsOwnFactorInItsNewSlot)
{
    TrackFolder folder;
    folder.Write("short.gpx", GpxTrackOf(5));
    folder.Write("long.gpx", GpxTrackOf(200, 0, 10));
    RaceModel m = MakeRace(folder, {"short.gpx", "long.gpx"});
    m.header.CTMode = 1;
    m.boats.Handicap[1] = 3.0;
    m.boats.Handicap[2] = 0.5;
    m.boats.TimeOffset[2] = 0;
    LoadAllTracks(m);
    ASSERT_EQ(m.boats.BoatCount, 1);
    EXPECT_EQ(m.boats.Handicap[1], 0.5);
    EXPECT_EQ(m.tracks.TrackTime[1][2], 5);     // 10 s x 0.5
    EXPECT_EQ(m.tracks.TrackTime[1][200], 995); // 1990 s x 0.5
}

// Points at -10, 0, 5, 7 and then every second; the factor is 0.5.
struct ScalingCase {
    int points;
    bool scaled;
};
QARVEL_PRINTS_CASE(ScalingCase, points, scaled)

class CorrectedTimeScaling : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(CorrectedTimeScaling, OnlyTracksOfMoreThan100PointsAndOnlyTimesAfterTheGun)
{
    TrackFolder folder;
    std::vector<GpxPoint> points = {{-10, 35, 139}, {0, 35, 139}, {5, 35, 139}, {7, 35, 139}};
    // Filler from 104 s onward brings the track up to the wanted length and stays later than the
    // four points being checked.
    for (int i = static_cast<int>(points.size()); i < GetParam().points; ++i) {
        points.push_back({100 + i, 35, 139});
    }
    folder.Write("a.gpx", GpxTrack(points));
    RaceModel m = MakeRace(folder, {"a.gpx"});
    m.header.CTMode = 1;
    m.boats.Handicap[1] = 0.5;
    m.boats.TimeOffset[1] = 0;
    LoadAllTracks(m);
    ASSERT_EQ(m.tracks.TrackPointCount[1], GetParam().points);
    const auto& t = m.tracks.TrackTime[1];
    // A scaled -10 would be -5, so this value shows that times before the gun keep their real
    // length even in a scaled track.
    EXPECT_EQ(t[1], -10);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(t[3], GetParam().scaled ? 2 : 5); // Round(2.5) = 2, halves to even
    EXPECT_EQ(t[4], GetParam().scaled ? 4 : 7); // Round(3.5) = 4
}

// A track of exactly 100 points keeps its elapsed times, and one more point turns the scaling on.
INSTANTIATE_TEST_SUITE_P(Limits, CorrectedTimeScaling,
                         ::testing::Values(ScalingCase{100, false}, ScalingCase{101, true}),
                         [](const ::testing::TestParamInfo<ScalingCase>& info) {
                             return std::to_string(info.param.points) + "_points";
                         });

// The track has 150 points, so its length does not hold the scaling back. Elapsed time ignores the
// factor 0.5, which would have given 75, and a factor of 0 counts as no factor instead of moving
// every time to the gun.
TEST(LoadAllTracks, ElapsedTimeAndZeroFactorLeaveTimesAlone)
{
    TrackFolder folder;
    folder.Write("a.gpx", GpxTrackOf(150, 1));
    for (auto [ct, factor] : {std::pair{0, 0.5}, std::pair{1, 0.0}}) {
        RaceModel m = MakeRace(folder, {"a.gpx"});
        m.header.CTMode = ct;
        m.boats.Handicap[1] = factor;
        m.boats.TimeOffset[1] = 0;
        LoadAllTracks(m);
        EXPECT_EQ(m.tracks.TrackTime[1][150], 150);
    }
}

TEST(LoadAllTracks, PointsFromFiftySecondsBeforeTheReplayAreKept)
{
    TrackFolder folder;
    // PreStartSec 180: -240 is dropped, -239 kept.
    std::vector<GpxPoint> points = {{-241, 35, 139}, {-240, 35, 139}, {-239, 35, 139}};
    // Twenty ordinary points keep the boat from being dropped as too short. With the one early
    // point that passes the filter they make the 21 expected below.
    for (int i = 0; i < 20; ++i) {
        points.push_back({i, 35, 139});
    }
    folder.Write("a.gpx", GpxTrack(points));
    RaceModel m = MakeRace(folder, {"a.gpx"});
    m.boats.TimeOffset[1] = 0;
    LoadAllTracks(m);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 21);
    EXPECT_EQ(m.tracks.TrackTime[1][1], -239);
}

// The first point is 10 s before the gun in the file, and the offset of 30 s moves it to -10 + 30
// = 20.
TEST(LoadAllTracks, TimeOffsetIsAddedToEveryPoint)
{
    TrackFolder folder;
    folder.Write("a.gpx", GpxTrackOf(20, -10));
    RaceModel m = MakeRace(folder, {"a.gpx"});
    m.boats.TimeOffset[1] = 30;
    LoadAllTracks(m);
    EXPECT_EQ(m.tracks.TrackTime[1][1], 20);
}

TEST(LoadAllTracks, TheEndingChoosesTheReaderIgnoringCase)
{
    TrackFolder folder;
    folder.Write("boat.GPX", GpxTrackOf(20));
    folder.Write("boat.txt", GpxTrackOf(20)); // a GPX text, but no reader is named .txt
    folder.Write("after.gpx", GpxTrackOf(30));
    RaceModel m = MakeRace(folder, {"boat.GPX", "boat.txt", "after.gpx"});
    LoadAllTracks(m);
    // The .txt boat goes although its 20 points would have been enough, and after.gpx moves from
    // slot 3 to slot 2.
    ASSERT_EQ(m.boats.BoatCount, 2);
    EXPECT_EQ(m.boats.TrackFile[1], "boat.GPX");
    EXPECT_EQ(m.tracks.TrackPointCount[1], 20);
    EXPECT_EQ(m.boats.TrackFile[2], "after.gpx");
    EXPECT_EQ(m.tracks.TrackPointCount[2], 30);
}

// A file that cannot be found costs its boat the slot but does not stop the load, so b.gpx is
// still read and becomes boat 1.
TEST(LoadAllTracks, AFileGoneSinceTheRaceFileWasReadIsDropped)
{
    TrackFolder folder;
    folder.Write("b.gpx", GpxTrackOf(20));
    RaceModel m = MakeRace(folder, {"gone.gpx", "b.gpx"});
    LoadAllTracks(m);
    ASSERT_EQ(m.boats.BoatCount, 1);
    EXPECT_EQ(m.boats.TrackFile[1], "b.gpx");
}

// Both tracks have a point every 2 s. The interval is taken from the 200-point track, while the
// 100-point track gets the fixed value 30 instead of its real spacing.
TEST(LoadAllTracks, SampleInterval)
{
    TrackFolder folder;
    folder.Write("a.gpx", GpxTrackOf(200, 0, 2));
    folder.Write("b.gpx", GpxTrackOf(100, 0, 2));
    RaceModel m = MakeRace(folder, {"a.gpx", "b.gpx"});
    LoadAllTracks(m);
    EXPECT_EQ(m.tracks.SampleInterval[1], 2);
    EXPECT_EQ(m.tracks.SampleInterval[2], 30);
}

TEST(LoadAllTracks, ShowsTheProgressOnTheSplashPanel)
{
    TrackFolder folder;
    folder.Write("a.gpx", GpxTrackOf(20));
    folder.Write("b.gpx", GpxTrackOf(20));
    RaceModel m = MakeRace(folder, {"a.gpx", "b.gpx"});
    m.header.RaceTitle = "  Summer Race ";
    m.header.RaceSubtitle = "2009/06/21";
    RecordingLink link;
    // The model holds a plain pointer to the recorder, so the recorder has to live until the load
    // is over.
    m.link = &link;
    LoadAllTracks(m);
    // The order counts as well as the texts. The title loses its outer blanks, and the subtitle
    // set above brings no call here, unlike in the 2010 edition.
    std::vector<std::string> expected = {"HideHintBox",
                                         "ProcessMessages",
                                         "ShowSplashPanel",
                                         "HideCorrectedTimePanel",
                                         "Title:Summer Race",
                                         "Progress:1/2:LOADING  a.gpx  (1/2)",
                                         "Progress:2/2:LOADING  b.gpx  (2/2)"};
    EXPECT_EQ(link.calls, expected);
    EXPECT_GT(m.load.LoadStartTime, 0);
    // The number of the last boat read stays in place after the load; it is not reset to 0.
    EXPECT_EQ(m.load.LoadingBoat, 2);
}

TEST(LoadAllTracks, Edition2010ShowsTheTitlesForEveryBoat)
{
    TrackFolder folder;
    // Sixty points clear the 2010 minimum of fifty.
    folder.Write("a.gpx", GpxTrackOf(60));
    RaceModel m = MakeRace(folder, {"a.gpx"}, Edition::Edition2010);
    m.header.RaceTitle = "Summer Race";
    // A blank subtitle is trimmed to nothing and still sent, which gives the bare "Subtitle:"
    // entry below.
    m.header.RaceSubtitle = " ";
    RecordingLink link;
    m.link = &link;
    LoadAllTracks(m);
    std::vector<std::string> expected = {"HideHintBox",
                                         "ProcessMessages",
                                         "ShowSplashPanel",
                                         "HideCorrectedTimePanel",
                                         "Title:Summer Race",
                                         "Subtitle:",
                                         "Progress:1/1:LOADING  a.gpx  (1/1)"};
    EXPECT_EQ(link.calls, expected);
}

// The same three files are loaded under both editions. The current one keeps the 40-point track.
// The 2010 one drops it and moves c.gpx to slot 2, but leaves BoatCount at 3, so code that loops
// up to the count also visits the left-over slot 3.
TEST(LoadAllTracks, Edition2010NeedsFiftyPointsAndKeepsTheBoatCount)
{
    TrackFolder folder;
    folder.Write("a.gpx", GpxTrackOf(60));
    folder.Write("b.gpx", GpxTrackOf(40));
    folder.Write("c.gpx", GpxTrackOf(70));
    RaceModel current = MakeRace(folder, {"a.gpx", "b.gpx", "c.gpx"});
    LoadAllTracks(current);
    EXPECT_EQ(current.boats.BoatCount, 3);

    RaceModel m = MakeRace(folder, {"a.gpx", "b.gpx", "c.gpx"}, Edition::Edition2010);
    LoadAllTracks(m);
    EXPECT_EQ(m.boats.BoatCount, 3);
    EXPECT_EQ(m.load.DroppedCount, 1);
    EXPECT_EQ(m.boats.TrackFile[2], "c.gpx");
    EXPECT_EQ(m.tracks.TrackPointCount[2], 70);
    // The slot left over at the end shows the dropped boat, with no track, not c.gpx a second time.
    EXPECT_EQ(m.tracks.TrackPointCount[3], 0);
    EXPECT_EQ(m.boats.TrackFile[3], "b.gpx");
}

TEST(LoadAllTracks, Edition2010DropsPointsFrom150SecondsAfterTheEnd)
{
    TrackFolder folder;
    // TimelineEnd 3630: a time must stay below 3750, after scaling.
    folder.Write("a.gpx", GpxTrackOf(200, 3650)); // 3650 .. 3849 s
    // Without scaling, the points from 3650 to 3749 s pass, which is 100 of the 200. With the
    // factor 0.5 the latest time is about 1925 s, so all 200 pass; filtering before scaling would
    // lose half of them.
    for (auto [ct, expected] : {std::pair{0, 100}, std::pair{1, 200}}) {
        RaceModel m = MakeRace(folder, {"a.gpx"}, Edition::Edition2010);
        m.boats.TimeOffset[1] = 0;
        m.boats.Handicap[1] = 0.5;
        m.header.CTMode = ct;
        LoadAllTracks(m);
        EXPECT_EQ(m.tracks.TrackPointCount[1], expected) << "CTMode " << ct;
    }
    // The current edition has no such upper limit at these times: with boat 1's offset of 10 s the
    // points run from 3660 to 3859 s, and all are kept.
    RaceModel current = MakeRace(folder, {"a.gpx"});
    LoadAllTracks(current);
    EXPECT_EQ(current.tracks.TrackPointCount[1], 200);
}

TEST(LoadAllTracks, Edition2010HasNoTrbReader)
{
    TrackFolder folder;
    folder.Write("a.trb", std::string(4000, '\0'));
    folder.Write("b.gpx", GpxTrackOf(60));
    // The .trb boat is dropped like one with an unknown ending, and b.gpx takes slot 1.
    RaceModel m = MakeRace(folder, {"a.trb", "b.gpx"}, Edition::Edition2010);
    LoadAllTracks(m);
    EXPECT_EQ(m.load.DroppedCount, 1);
    EXPECT_EQ(m.boats.TrackFile[1], "b.gpx");
}

// A conversion error passes out of LoadAllTracks and ends the whole load, unlike a short or absent
// file, which costs one boat. What was finished before it stays usable, and the slot being filled
// must show no points.
TEST(LoadAllTracks, AnErrorLeavesTheTracksReadBeforeAndNoCountOverThePartlyReadSlot)
{
    TrackFolder folder;
    folder.Write("a.gpx", GpxTrackOf(30));
    folder.Write("b.gpx", GpxTrackOf(5)); // dropped: c.gpx is read into its slot
    std::string bad = GpxTrackOf(3);
    // The bad point goes in behind three good ones, so the reader is already part of the way
    // through the slot when it fails.
    bad.insert(bad.find("</trkseg>"),
               "<trkpt lat=\"35.x\" lon=\"139\"><time>" + IsoTime(9) + "</time></trkpt>\n");
    folder.Write("c.gpx", bad);
    RaceModel m = MakeRace(folder, {"a.gpx", "b.gpx", "c.gpx"});
    EXPECT_THROW(LoadAllTracks(m), ConversionError);
    EXPECT_EQ(m.tracks.TrackPointCount[1], 30);
    // The last of 30 points is 29 s after the first, and boat 1's offset adds 10.
    EXPECT_EQ(m.tracks.TrackTime[1][30], 29 + 10);
    // Neither the 5 points of the dropped b.gpx nor the 3 good ones of c.gpx may be left as a
    // count here.
    EXPECT_EQ(m.tracks.TrackPointCount[2], 0);
}

} // namespace
} // namespace qarvel
