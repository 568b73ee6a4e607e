// The windowless race load computes the chart geometry from the loaded tracks and reads the
// coastline tile and light list of the race area.
#include "platform/core/date_time.h"
#include "racedata/race_data_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

// Each test gets its own temporary program folder, fills it with a race file, a track and in one
// case coastline data, runs LoadRaceData on it and checks the model. SetUp has to create the
// subfolders before Write is called, because an output stream does not create them. The expected
// values follow from the positions that WriteRace generates, so a change there moves the
// expectations of both tests. The geometry holds latitudes and longitudes in minutes of arc.
class RaceLoadGeometry : public testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = testing::TempDir() + "qarvel-load-geo-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable copy that ends in a
        // null byte.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
        for (const char* sub : {"/raceadmin", "/gpsdat", "/coastline"}) {
            std::filesystem::create_directory(dir_ + sub);
        }
        model_.paths.AppDir = dir_ + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream out(dir_ + "/" + name, std::ios::binary);
        out << text;
    }

    // A boat sailing north-east from 34.5 N 136.8 E, one point every 10 s from 3 minutes before the
    // gun (10:00 local, zone +9).
    void WriteRace()
    {
        Write("raceadmin/race.txt", "ST,2009/06/21 10:00:00\r\nFT,2009/06/21 11:30:00\r\nTD,9\r\nBT,3\r\n"
                                    "BN,a.gpx,Alpha\r\n");
        std::string gpx = "<?xml version=\"1.0\"?>\n<gpx><trk><trkseg>\n";
        for (int i = 0; i < 200; ++i) {
            int sec = 57 * 60 + 10 * i; // from 00:57:00 UTC
            char line[200];
            std::snprintf(
                line, sizeof line,
                "<trkpt lat=\"%.5f\" lon=\"%.5f\"><time>2009-06-21T%02d:%02d:%02dZ</time></trkpt>\n",
                34.5 + i * 0.0002, 136.8 + i * 0.0003, sec / 3600, sec / 60 % 60, sec % 60);
            gpx += line;
        }
        gpx += "</trkseg></trk></gpx>\n";
        Write("gpsdat/a.gpx", gpx);
    }

    std::string dir_;
    RaceModel model_;
};

TEST_F(RaceLoadGeometry, GeometryAndCoastlineFollowTheTracks)
{
    WriteRace();
    // Mesh 513666 (corner 2070', 8205'): one polyline of three points.
    std::string data;
    // Each pair fills two five-column fields, so the seven pairs make a line of 70 characters. The
    // last four pairs are padding: the L header gives a count of 3.
    for (auto [x, y] : {std::pair{4000, 1000}, {5000, 2000}, {6000, 3000}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) {
        char b[16];
        std::snprintf(b, sizeof b, "%5d%5d", x, y);
        data += b;
    }
    Write("coastline/5136.cst", "M 513666\r\nL" + std::string(48, ' ') + "     3\r\n" + data + "\r\n");
    Write("coastline/5136.lh", "Toba Port,3425.123,13650.000,4,1,G,5.5\r\n");

    RaceDataLoadOptions options;
    options.ChartWidth = 1000;
    options.ChartHeight = 800;
    LoadRaceData(model_, dir_ + "/raceadmin/race.txt", options);

    const TChartGeometry& g = model_.geometry;
    ASSERT_GT(model_.tracks.TrackPointCount[1], 0);
    EXPECT_NEAR(g.RaceMinLat, 34.5 * 60, 1e-6);
    EXPECT_NEAR(g.RaceMinLon, 136.8 * 60, 1e-6);
    EXPECT_GT(g.RaceMaxLat, g.RaceMinLat);
    EXPECT_DOUBLE_EQ(g.RaceCenterLat, (g.RaceMaxLat + g.RaceMinLat) / 2);
    EXPECT_NEAR(g.RacePxPerMinLat, 800 / g.RaceSpanLat, 1e-9);

    const TCoastline& c = model_.coast;
    ASSERT_EQ(c.CoastTileCount, 1);
    EXPECT_EQ(c.CoastTile[1], "5136");
    EXPECT_EQ(c.CoastPointCount, 3);
    // The first point of a polyline carries PenUpOffset on its latitude, so it is taken off before
    // comparing. The 2070.5 is the mesh corner 2070 plus 0.5 for y = 1000, a tenth of a mesh 5
    // minutes high.
    EXPECT_NEAR(c.CoastLat[1] - PenUpOffset, 2070.5 + c.DatumShiftLat, 1e-9);
    EXPECT_EQ(model_.lights.LightCount, 1);
}

TEST_F(RaceLoadGeometry, DefaultChartSizeWithoutAWindow)
{
    WriteRace();
    LoadRaceData(model_, dir_ + "/raceadmin/race.txt");
    // Without options the scale comes from a chart height of 1000, where the test above passes
    // 800.
    EXPECT_NEAR(model_.geometry.RacePxPerMinLat, 1000 / model_.geometry.RaceSpanLat, 1e-9);
    EXPECT_EQ(model_.coast.CoastPointCount, 0); // no tile file: nothing, and no error
}

} // namespace
} // namespace qarvel
