#pragma once
// Coastline polylines and navigation lights.

#include "racedata/model_bounds.h"

#include <string>
#include <vector>

namespace qarvel {

struct TCoastline {
    int CoastTileCount = 0;
    // "TOBA" for the overview, else the first-level mesh code of each tile.
    Table<std::string, MaxCoastTiles> CoastTile{};
    // Path of the coastline or light-list file being read; LoadLightList reads the file named here.
    std::string CoastFilePath;
    int CoastPointCount = 0;
    // Points 1..CoastPointCount; the first point of every polyline carries PenUpOffset on its latitude,
    // so a stored latitude above PenUpThreshold starts a new polyline.
    std::vector<double> CoastLat;
    std::vector<double> CoastLon;
    // TokyoToWgs84: input position (the race centre) and the minutes to add to a Tokyo-datum position.
    double DatumInLat = 0;
    double DatumInLon = 0;
    double DatumShiftLat = 0;
    double DatumShiftLon = 0;
};

struct TLightTable {
    int LightCount = 0;
    // Lights 1..LightCount (index 0 holds nothing); each list grows by one element per line read.
    std::vector<std::string> LightName;
    std::vector<double> LightLat;       // minutes, north
    std::vector<double> LightLon;       // minutes, east
    std::vector<int> LightPeriod;       // seconds; below 1 the light never lights
    std::vector<int> LightOnTicks;      // seconds lit per period
    std::vector<std::string> LightCode; // first and last letter: "R" red, "G" green, else white
    std::vector<double> LightRange;     // minutes; the chart's ring grows to half of it
    std::vector<TColor> LightColor;     // colour of the present flash (blink timer)
    std::vector<int> LightState;        // 0 dark, above 0 lit (blink timer)
    int LightTick = 0;                  // seconds counter of the blink timer
    double LightTickElapsed = 0;        // time since the last blink tick
};

} // namespace qarvel
