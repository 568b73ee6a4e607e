#pragma once
// Wind samples with the mean and the present and smoothed wind.

#include <string>
#include <vector>

namespace qarvel {

// The wind at the replay time, with the search position and the smoothed wind that the next frame
// goes on from.
struct TWindNow {
    int WindCursor = 0;
    int CurWindDirTrue = 0;
    int CurWindDirMag = 0;
    double CurWindSpeed = 0;
    // Smoothed wind shown on the chart.
    double SmoothWindDir = 0;
    double SmoothWindSpeed = 0;
};

// The present wind (TWindNow) as the last frame kept it, and the samples.
struct TWindSeries : TWindNow {
    int MeanWindDirMag = 0;   // WD: mean wind direction, magnetic; the wind when there are no samples
    int MeanWindDirTrue = 0;  // Round(MagVariation) + MeanWindDirMag, not wrapped
    std::string WindFileName; // WF: file in winddat/; empty = no wind data
    int WindCount = 0;
    // Samples 1..WindCount (index 0 unused); each table holds at least WindCount + 1 elements
    // (WindCount + 2 after a file is read).
    std::vector<double> WindTime;  // whole seconds from RaceStartLocal (wind times are local)
    std::vector<int> WindDir;      // whole degrees, magnetic
    std::vector<double> WindSpeed; // knots; 0 for made samples
    double MaxWindSpeed = 0;       // largest WindSpeed of the file; above 0: speed curves are drawn
};

} // namespace qarvel
