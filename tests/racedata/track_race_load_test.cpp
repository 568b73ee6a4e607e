// Loading a race's data without a window, and race-dump's output of it.
#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "racedata/race_data_load.h"
#include "track_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_tracks;

// The stream is a temporary, so the file is flushed and closed when the statement ends and a load
// may follow at once. Binary mode keeps the \r\n line ends of the text as written. The folder call
// does nothing when raceadmin is already there, so a test can add a second race file beside the
// first.
void WriteRaceFile(const TrackFolder& folder, const std::string& name, const std::string& text)
{
    std::filesystem::create_directories(folder.AppDir() + "raceadmin");
    std::ofstream(folder.AppDir() + "raceadmin/" + name, std::ios::binary) << text;
}

// Each boat exercises one rule: Alpha has a handicap of 0.5, Short has a track too small to be
// kept, and Charlie has a handicap of 1 and a time offset of 30 s. The start is 10:00 local time,
// 9 hours ahead of UTC.
const char* RaceText = "ST,2009/06/21 10:00:00\r\n"
                       "FT,2009/06/21 11:00:00\r\n"
                       "TD,9\r\n"
                       "BN,a.gpx,Alpha,0.5\r\n"
                       "BN,short.gpx,Short\r\n"
                       "BN,c.gpx,Charlie,1,30\r\n";

void WriteRace(const TrackFolder& folder)
{
    WriteRaceFile(folder, "race1.txt", RaceText);
    folder.Write("a.gpx", GpxTrackOf(200, 0, 2));
    // Ten points are too few for the loader to keep the boat, so three BN lines end as two boats
    // and Charlie moves from slot 3 to slot 2.
    folder.Write("short.gpx", GpxTrackOf(10));
    folder.Write("c.gpx", GpxTrackOf(150));
}

TEST(LoadRaceData, ReadsTheRaceFileAndEveryTrack)
{
    TrackFolder folder;
    WriteRace(folder);
    RaceModel m;
    m.paths.AppDir = folder.AppDir();
    LoadRaceData(m, folder.AppDir() + "raceadmin/race1.txt");
    EXPECT_EQ(m.paths.RaceAdminName, "race1.txt");
    ASSERT_EQ(m.boats.BoatCount, 2);
    EXPECT_EQ(m.boats.BoatName[2], "Charlie");
    EXPECT_EQ(m.tracks.TrackPointCount[2], 150);
    EXPECT_EQ(m.tracks.TrackTime[2][1], 30); // its time offset
    // Alpha's 200 points lie 2 s apart from 0, so the last is at 199 x 2 = 398. Boats and points
    // both count from 1.
    EXPECT_EQ(m.tracks.TrackTime[1][200], 398);
}

TEST(LoadRaceData, TheCorrectedTimeChoiceComesBeforeTheTracks)
{
    TrackFolder folder;
    WriteRace(folder);
    RaceModel m;
    m.paths.AppDir = folder.AppDir();
    // The choice is passed as an option because it has to be in the header before the tracks are
    // read: the handicap is applied to the point times themselves.
    LoadRaceData(m, folder.AppDir() + "raceadmin/race1.txt", RaceDataLoadOptions{1});
    EXPECT_EQ(m.header.CTMode, 1);
    EXPECT_EQ(m.tracks.TrackTime[1][200], 199); // 398 x 0.5
}

// The window's steps run between the race data steps, each seeing what the loader needs it to.
TEST(LoadRaceData, HooksRunInTheLoadersOrder)
{
    TrackFolder folder;
    WriteRace(folder);
    RaceModel m;
    m.paths.AppDir = folder.AppDir();
    std::vector<std::string> order;
    // The hooks capture the model and the order list by reference and run inside LoadRaceData, so
    // each one sees the model as it stands at that step.
    RaceLoadHooks hooks;
    hooks.AfterRaceFile = [&] {
        order.push_back("race file");
        EXPECT_EQ(m.boats.BoatCount, 3); // the tracks are not read yet
    };
    hooks.AfterTracks = [&] {
        order.push_back("tracks");
        // The boat with the short track has been dropped by now, so a hook that keeps boat numbers
        // from AfterRaceFile would hold stale ones.
        EXPECT_EQ(m.boats.BoatCount, 2);
        EXPECT_GT(m.tracks.HeldPointCount(1), 0);
        EXPECT_EQ(m.geometry.RacePxPerMinLat, 0); // before the geometry
    };
    hooks.BeforeChartGeometry = [&] {
        order.push_back("before geometry");
        EXPECT_EQ(m.boats.BoatCount, 2);
        // The returned size feeds the geometry step that follows; its height of 500 is what the
        // latitude scale is checked against below.
        return ChartSize{800, 500};
    };
    hooks.AfterChartGeometry = [&](const ReplaySunTimes& sun) {
        order.push_back("after geometry");
        // Seconds since local midnight: 10:00 gives 36000.
        EXPECT_DOUBLE_EQ(sun.StartTimeOfDay, 10 * 3600.0);
        // The scales are the window's chart's, not the options'.
        EXPECT_DOUBLE_EQ(m.geometry.RacePxPerMinLat, 500 / m.geometry.RaceSpanLat);
    };
    hooks.AfterCoastline = [&] { order.push_back("coastline"); };
    hooks.AfterHeadingsAndSpeeds = [&] {
        order.push_back("headings");
        EXPECT_GT(m.tracks.TrackSpeed[2][20], 0);
    };
    hooks.AfterTrim = [&] { order.push_back("trim"); };
    LoadRaceData(m, folder.AppDir() + "raceadmin/race1.txt", {}, hooks);
    const std::vector<std::string> expected = {"race file", "tracks",   "before geometry", "after geometry",
                                               "coastline", "headings", "trim"};
    // Comparing the whole list also catches a hook that is skipped or called twice.
    EXPECT_EQ(order, expected);
}

// The race file's name is kept to 50 characters, never a split one: it names the wind file.
TEST(LoadRaceData, ALongJapaneseRaceNameIsCutByCharacters)
{
    TrackFolder folder;
    WriteRace(folder);
    std::string name;
    // The 55 characters take 165 bytes. A cut at 50 bytes would fall inside the 17th character,
    // while 50 characters end cleanly at byte 150, which also drops the extension.
    for (int i = 0; i < 55; ++i) {
        name += "\xe6\xb9\x96"; // three bytes each
    }
    name += ".txt";
    WriteRaceFile(folder, name, RaceText);
    RaceModel m;
    m.paths.AppDir = folder.AppDir();
    LoadRaceData(m, folder.AppDir() + "raceadmin/" + name);
    EXPECT_EQ(m.paths.RaceAdminName, name.substr(0, 150));
    EXPECT_EQ(m.boats.BoatCount, 2);
}

// Runs race-dump and gives its exit code, its standard output and its error output.
struct DumpRun {
    // Stays -1 when the program could not be started or was ended by a signal, which keeps those
    // cases apart from the exit code 1 of a load error.
    int code = -1;
    std::string out, err;
};

// The shell splits the arguments at spaces, so a folder, a race name and options go in as one
// string. Standard output comes through the pipe and error output goes to a file, so a single loop
// can drain the one pipe without blocking on the other stream.
DumpRun RaceDump(const std::string& arguments, const std::string& errFile)
{
    DumpRun run;
    std::string command = std::string(QARVEL_BIN_DIR) + "/race-dump " + arguments + " 2>" + errFile;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    // Waits for the program to end, so the error file is complete before it is read.
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

TEST(RaceDump, PrintsTheModelAsJson)
{
    // Without this check a missing program would show up merely as the shell's exit code 127.
    ASSERT_TRUE(FileExists(std::string(QARVEL_BIN_DIR) + "/race-dump")) << "race-dump is not built";
    TrackFolder folder;
    WriteRace(folder);
    // No race file is named, so race-dump has to find one in the folder; race1.txt is the one
    // written there.
    DumpRun run = RaceDump(folder.AppDir() + " --ct --points", folder.AppDir() + "err.txt");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.front(), '{');
    EXPECT_NE(run.out.find("\"CTMode\": 1"), std::string::npos);
    EXPECT_NE(run.out.find("\"BoatCount\": 2"), std::string::npos);
    EXPECT_NE(run.out.find("\"BoatName\": \"Charlie\""), std::string::npos);
    EXPECT_NE(run.out.find("\"TrackPointCount\": 150"), std::string::npos);
    // These are Alpha's points: with --ct the second one, logged at 2 s, becomes 2 x 0.5 = 1.
    // Positions are in minutes, so 2100 and 8340 are 35 and 139 degrees.
    EXPECT_NE(run.out.find("\"points\": [[0, 2100, 8340], [1, "), std::string::npos)
        << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find("\"course\""), std::string::npos);
    EXPECT_NE(run.out.find("\"wind\""), std::string::npos);
}

TEST(RaceDump, ALoadErrorGoesToStandardErrorWithExitCode1)
{
    ASSERT_TRUE(FileExists(std::string(QARVEL_BIN_DIR) + "/race-dump")) << "race-dump is not built";
    TrackFolder folder;
    WriteRace(folder);
    // Replaces Charlie's good track. The bad latitude stands on the file's second line, which the
    // message must name along with the text it could not read.
    folder.Write("c.gpx",
                 "<gpx><trk><trkseg>\n<trkpt lat=\"35,5x\" lon=\"1\"><time>2009-06-21T01:00:00Z</time>"
                 "</trkpt>\n</trkseg></trk></gpx>\n");
    DumpRun run = RaceDump(folder.AppDir() + " race1.txt", folder.AppDir() + "err.txt");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("c.gpx, line 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("35,5x"), std::string::npos) << run.err;
}

// The read warnings the window shows go to standard error, and the model still to standard output.
TEST(RaceDump, ReadWarningsGoToStandardError)
{
    ASSERT_TRUE(FileExists(std::string(QARVEL_BIN_DIR) + "/race-dump")) << "race-dump is not built";
    TrackFolder folder;
    WriteRace(folder);
    // One MK and one LN line define just MK1 and L1, so the third and fourth course items name
    // nothing. The race still loads, hence exit code 0.
    WriteRaceFile(folder, "race2.txt",
                  std::string(RaceText) + "MK,2071,8215\r\nLN,2070,8214,2070,8214.5\r\n"
                                          "CRS,L1,MK1,MK2,L2\r\n");
    DumpRun run = RaceDump(folder.AppDir() + " race2.txt", folder.AppDir() + "err.txt");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.front(), '{');
    EXPECT_NE(run.err.find("race2.txt: the course names MK2 (item 3) and L2 (item 4)"), std::string::npos)
        << run.err;
    // A warning mixed into standard output would break the JSON for whatever parses it.
    EXPECT_EQ(run.out.find("the course names"), std::string::npos);
}

// A race file that is not there is an error, not an empty race; so is a program folder without one.
TEST(RaceDump, AMissingRaceFileIsAnError)
{
    ASSERT_TRUE(FileExists(std::string(QARVEL_BIN_DIR) + "/race-dump")) << "race-dump is not built";
    TrackFolder folder;
    WriteRace(folder);
    // The cases are a bare name looked up in the program folder, a full path, and a program folder
    // that has no race file at all.
    for (const std::string& arguments :
         {folder.AppDir() + " race9.txt", folder.AppDir() + " " + folder.AppDir() + "raceadmin/none.txt",
          folder.AppDir() + "gpsdat"}) {
        DumpRun run = RaceDump(arguments, folder.AppDir() + "err.txt");
        EXPECT_EQ(run.code, 1) << arguments;
        // Nothing may be printed before the load has succeeded, or a caller could take a partial
        // model for a result.
        EXPECT_TRUE(run.out.empty()) << arguments << ": " << run.out.substr(0, 200);
        EXPECT_NE(run.err.find("race-dump: "), std::string::npos) << arguments << ": " << run.err;
    }
}

} // namespace
} // namespace qarvel
