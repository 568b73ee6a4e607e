#pragma once
// Wind samples with the mean and the present and smoothed wind.

#include <string>
#include <vector>

namespace qarvel {

struct TWindSeries {
    int MeanWindDirMag = 0;  // WD: mean wind direction, magnetic
    int MeanWindDirTrue = 0; // Round(MagVariation) + MeanWindDirMag, not wrapped
    std::string WindFileName; // WF: file in winddat/
    int WindCount = 0;
    // Samples 1..WindCount (index 0 unused).
    std::vector<double> WindTime;  // seconds from RaceStartLocal
    std::vector<double> WindDir;   // degrees, magnetic
    std::vector<double> WindSpeed; // knots
};

} // namespace qarvel
