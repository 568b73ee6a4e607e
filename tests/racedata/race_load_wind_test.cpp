// The windowless race load reads the race's wind file before the tracks and gives every track
// point its heading and speed on the scales of the race's centre latitude.
#include "platform/core/conversion_error.h"
#include "racedata/race_data_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qarvel {
namespace {

// SetUp builds a program folder with one good track, and each test adds a race file naming a wind
// file that is valid, absent or malformed before it calls LoadRaceData. The track is the same in
// all three, so differences in the loaded points come from the wind file alone. Every point lies
// at 34.5 N, which makes that the centre latitude and lets the expected scales and speed be worked
// out by hand.
class RaceLoadWind : public testing::Test {
protected:
    void SetUp() override
    {
        std::string t = testing::TempDir() + "qarvel-load-wind-XXXXXX";
        // mkdtemp writes the final name over the X characters without changing the length, so t
        // holds the folder's name afterwards.
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        dir_ = t;
        for (const char* sub : {"/raceadmin", "/gpsdat", "/winddat", "/coastline"}) {
            std::filesystem::create_directory(dir_ + sub);
        }
        model_.paths.AppDir = dir_ + "/";
        // A boat sailing due east at 34.5 N, 0.01 minutes of longitude every 10 s, from 3 minutes
        // before the gun (10:00 local, zone +9).
        std::string gpx = "<?xml version=\"1.0\"?>\n<gpx><trk><trkseg>\n";
        for (int i = 0; i < 120; ++i) {
            int sec = 57 * 60 + 10 * i;
            char line[200];
            std::snprintf(
                line, sizeof line,
                "<trkpt lat=\"34.50000\" lon=\"%.7f\"><time>2009-06-21T%02d:%02d:%02dZ</time></trkpt>\n",
                136.8 + i * 0.01 / 60, sec / 3600, sec / 60 % 60, sec % 60);
            gpx += line;
        }
        gpx += "</trkseg></trk></gpx>\n";
        Write("gpsdat/a.gpx", gpx);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream out(dir_ + "/" + name, std::ios::binary);
        out << text;
    }

    void WriteRace(const std::string& windFile)
    {
        Write("raceadmin/race.txt", "ST,2009/06/21 10:00:00\r\nFT,2009/06/21 10:30:00\r\nTD,9\r\nBT,3\r\n"
                                    "WF," +
                                        windFile + "\r\nBN,a.gpx,Alpha\r\n");
    }

    std::string dir_;
    RaceModel model_;
};

TEST_F(RaceLoadWind, WindSamplesAndSpeedsAfterTheLoad)
{
    WriteRace("race_wind.csv");
    Write("winddat/race_wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,8,200\r\n"
                                   "2009/06/21 10:10:00,12.5,215\r\n");
    LoadRaceData(model_, dir_ + "/raceadmin/race.txt");
    EXPECT_EQ(model_.wind.WindCount, 2);
    // Samples are numbered from 1 and timed in seconds from the start: 10:10:00 less 10:00:00 is
    // 600.
    EXPECT_EQ(model_.wind.WindTime[2], 600);
    EXPECT_EQ(model_.wind.MaxWindSpeed, 12.5);

    ASSERT_GT(model_.tracks.TrackPointCount[1], 10);
    double cosLat = std::cos(34.5 * M_PI / 180);
    EXPECT_NEAR(model_.geometry.CosCenterLat, cosLat, 1e-9);
    EXPECT_NEAR(model_.geometry.MetresPerMinLon, 1852 * cosLat, 1e-6);
    // 0.01 minutes of longitude in 10 s.
    double knots = 0.01 * 1852 * cosLat / 10 * 3.6 / 1.852;
    // cos 34.5° is about 0.8241, so a step is 15.26 m in 10 s, or 1.526 m/s, which is 5.49 km/h
    // and about 2.97 knots.
    EXPECT_NEAR(model_.tracks.TrackSpeed[1][5], knots, 1e-6);
    EXPECT_EQ(model_.tracks.TrackHeading[1][5], 90);
}

TEST_F(RaceLoadWind, MissingWindFileLoadsWithoutWind)
{
    WriteRace("gone.csv");
    LoadRaceData(model_, dir_ + "/raceadmin/race.txt");
    // The load clears the name of a file it cannot find, and the tracks are still read.
    EXPECT_EQ(model_.wind.WindFileName, "");
    EXPECT_EQ(model_.wind.WindCount, 0);
    EXPECT_GT(model_.tracks.TrackPointCount[1], 10);
}

TEST_F(RaceLoadWind, MalformedWindLineEndsTheLoad)
{
    WriteRace("race_wind.csv");
    Write("winddat/race_wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,8,2o0\r\n");
    try {
        LoadRaceData(model_, dir_ + "/raceadmin/race.txt");
        // ADD_FAILURE records the failure without throwing, so the handler below does not take it
        // for the expected error.
        ADD_FAILURE() << "the load went on";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.File(), dir_ + "/winddat/race_wind.csv");
        EXPECT_EQ(e.Line(), 2);
    }
    // The wind file comes before the tracks: none was read.
    EXPECT_EQ(model_.tracks.TrackPointCount[1], 0);
}

} // namespace
} // namespace qarvel
