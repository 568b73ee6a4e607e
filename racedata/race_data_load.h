#pragma once
// The race data steps of a race load, without a window: the race administration file, the wind
// file, every track, and the computations over them, in the order the window's race loader runs
// them. Tools and tests use it to load a race as the program does.

#include "racedata/race_model.h"

#include <string>

namespace qarvel {

struct RaceDataLoadOptions {
    // What the ET/CT buttons choose for a race with handicaps: -1 leaves the race file's
    // choice, 0 elapsed time, 1 corrected time.
    int CorrectedTime = -1;
    // Chart size in px the race's scales are computed for; without a window, 1600 x 1000.
    int ChartWidth = 1600;
    int ChartHeight = 1000;
};

// model.paths.AppDir must be set (the program folder, ending with "/"). Throws ConversionError or
// FileError when a file cannot be read; the tracks read before stay.
void LoadRaceData(RaceModel& model, const std::string& raceAdminPath,
                  const RaceDataLoadOptions& options = {});

} // namespace qarvel
