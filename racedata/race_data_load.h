#pragma once
// The race data steps of a race load: the race administration file, the wind file, every track,
// and the computations over them. The window and the tools both load a race through it; the
// window's own steps (titles, colours, map set-up, small map, result list, pictures) hang on it as
// hooks, run where the loader needs them between the race data steps.

#include "racedata/race_extent.h"
#include "racedata/race_model.h"

#include <functional>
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

// The size of the chart the race's scales are computed for.
struct ChartSize {
    int Width = 0;
    int Height = 0;
};

// The window's steps of a load. An empty hook is skipped.
struct RaceLoadHooks {
    // The race file is read: the window shows the titles and itself, before any track loads.
    std::function<void()> AfterRaceFile;
    // Every track is read (the window processed its messages meanwhile).
    std::function<void()> AfterTracks;
    // The mark passing times are known: the window sets up its colours and lays itself out, and
    // says the chart size the race's scales are computed for (instead of the options' size).
    std::function<ChartSize()> BeforeChartGeometry;
    // Extent, centre and scales are known: the window places the logo panel and makes its lists.
    std::function<void(const ReplaySunTimes&)> AfterChartGeometry;
    // The coastline is read: the small map.
    std::function<void()> AfterCoastline;
    // Headings and speeds are computed.
    std::function<void()> AfterHeadingsAndSpeeds;
    // The tracks are trimmed after the finish: the result list, the replay buttons, the hull.
    std::function<void()> AfterTrim;
};

// The race file's name as the loader keeps it (RaceAdminName): what follows the last "/", at most
// this many characters.
constexpr std::size_t MaxRaceAdminNameLength = 50;

// model.paths.AppDir must be set (the program folder, ending with "/"). Throws ConversionError or
// FileError when a file cannot be read, and FileError when the race's header cannot be replayed
// (ReplayHeaderProblem); the tracks read before stay.
void LoadRaceData(RaceModel& model, const std::string& raceAdminPath, const RaceDataLoadOptions& options = {},
                  const RaceLoadHooks& hooks = {});

} // namespace qarvel
