#pragma once
// Coastline polylines and navigation lights.

#include "racedata/model_bounds.h"

#include <string>
#include <vector>

namespace qarvel {

struct TCoastline {
    int CoastTileCount = 0;
    Table<std::string, MaxCoastTiles> CoastTile{};
    int CoastPointCount = 0;
    std::vector<double> CoastLat; // 1-based; a latitude above PenUpThreshold starts a new polyline
    std::vector<double> CoastLon;
};

struct TLightTable {
    int LightCount = 0;
};

} // namespace qarvel
