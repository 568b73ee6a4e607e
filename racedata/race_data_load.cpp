#include "racedata/race_data_load.h"

#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/core/text_util.h"
#include "racedata/coastline_file.h"
#include "racedata/course_legs.h"
#include "racedata/headings_speeds.h"
#include "racedata/race_admin_file.h"
#include "racedata/replay_header.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"
#include "racedata/wind_file.h"

namespace qarvel {

namespace {

template <typename Hook, typename... Args> void Run(const Hook& hook, Args&&... args)
{
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

} // namespace

void LoadRaceData(RaceModel& model, const std::string& raceAdminPath, const RaceDataLoadOptions& options,
                  const RaceLoadHooks& hooks)
{
    // A copy: the caller may pass the model's own path.
    const std::string path = raceAdminPath;
    model.paths.RaceAdminPath = path;
    ReadRaceAdminFile(model, path);
    if (model.boats.HasHandicaps > 0 && options.CorrectedTime >= 0) {
        model.header.CTMode = options.CorrectedTime > 0 ? 1 : 0;
    }
    // Cut by characters, so a long Japanese name keeps its last character whole.
    model.paths.RaceAdminName = FirstCharacters(FileNameOf(path), MaxRaceAdminNameLength);
    Run(hooks.AfterRaceFile);
    // A header without a timeline to replay ends the load here, named, before any track is read.
    // (With no boat at all the program ends anyway and says so.)
    if (model.boats.BoatCount > 0) {
        if (const std::string problem = ReplayHeaderProblem(model.header); !problem.empty()) {
            throw FileError(path + ": " + problem + " The race cannot be replayed and was not loaded.");
        }
    }

    LoadWindFile(model);
    model.tracks.Clear();
    AllocateTrackTables(model.tracks, model.boats.BoatCount);
    LoadAllTracks(model);
    Run(hooks.AfterTracks);
    // Mark passing times; the replay may end sooner, at the latest finish.
    CalcMarkTimes(model);

    // Race extent, centre latitude and scales: the geometry half of the map set-up.
    ChartSize chart{options.ChartWidth, options.ChartHeight};
    if (hooks.BeforeChartGeometry) {
        chart = hooks.BeforeChartGeometry();
    }
    const ReplaySunTimes sun = ComputeChartGeometry(model, chart.Width, chart.Height);
    Run(hooks.AfterChartGeometry, sun);

    LoadCoastline(model);
    Run(hooks.AfterCoastline);

    CalcHeadingsAndSpeeds(model);
    Run(hooks.AfterHeadingsAndSpeeds);
    // With a course of one item there is no finish to trim after.
    if (model.course.CourseCount > 1) {
        TrimTracksAfterFinish(model);
    }
    Run(hooks.AfterTrim);

    CalcLegDistances(model);
    CalcCourseLegs(model);
}

} // namespace qarvel
