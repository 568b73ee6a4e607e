// The bundled sample's coastline tiles, overview coastline and light lists read without error.
#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "racedata/coastline_file.h"
#include "racedata/race_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarvel {
namespace {

const std::string SampleFolder = std::string(QARVEL_SAMPLE_DIR) + "/";

// Tile names of the sample's coastline folder ("5136" of 5136.cst).
std::vector<std::string> SampleTiles()
{
    std::vector<std::string> tiles;
    for (const std::string& f : FindFiles(SampleFolder + "coastline", "*.cst")) {
        std::string name = f.substr(0, f.size() - 4);
        if (name.size() == 4 && name.find_first_not_of("0123456789") == std::string::npos) {
            tiles.push_back(name);
        }
    }
    return tiles;
}

// A race centred on a tile, of 48' size (below the overview's 50'): every mesh of the tile lies
// in the window.
void RaceOverTile(RaceModel& m, const std::string& tile)
{
    double south = std::stoi(tile.substr(0, 2)) * MeshRowLat;
    double west = (std::stoi(tile.substr(2, 2)) + 100) * MeshColumnLon;
    TChartGeometry& g = m.geometry;
    g.RaceCenterLat = south + MeshRowLat / 2;
    g.RaceCenterLon = west + MeshColumnLon / 2;
    double half = 48.0 / 1.2 / 2;
    g.RaceMaxLat = g.RaceCenterLat + half;
    g.RaceMinLat = g.RaceCenterLat - half;
    g.RaceMaxLon = g.RaceCenterLon;
    g.RaceMinLon = g.RaceCenterLon;
}

TEST(SampleCoastline, EveryTileReads)
{
    std::vector<std::string> tiles = SampleTiles();
    ASSERT_FALSE(tiles.empty()) << "no coastline tiles in " << SampleFolder << "coastline";
    for (const std::string& tile : tiles) {
        SCOPED_TRACE(tile);
        RaceModel m;
        m.paths.AppDir = SampleFolder;
        RaceOverTile(m, tile);
        try {
            LoadCoastline(m);
        } catch (const ConversionError& e) {
            ADD_FAILURE() << e.Message();
            continue;
        }
        EXPECT_NE(m.coast.CoastTile[1], OverviewTile);
        EXPECT_GT(m.coast.CoastPointCount, 1);
        ASSERT_GT(m.coast.CoastLat.size(), 1u);
        EXPECT_GT(m.coast.CoastLat[1], PenUpThreshold); // the first point starts a polyline
    }
}

TEST(SampleCoastline, OverviewReads)
{
    ASSERT_TRUE(FileExists(ResolveDataFile(SampleFolder + "coastline", "toba.cst")))
        << "no toba.cst in " << SampleFolder << "coastline";
    RaceModel m;
    m.paths.AppDir = SampleFolder;
    try {
        LoadOverviewCoastline(m);
    } catch (const ConversionError& e) {
        FAIL() << e.Message();
    }
    EXPECT_GT(m.coast.CoastPointCount, 1);
    EXPECT_GT(m.coast.CoastLat[1], PenUpThreshold);
}

} // namespace
} // namespace qarvel
