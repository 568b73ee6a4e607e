#include "racedata/race_data_load.h"

#include "platform/core/files.h"
#include "racedata/chart_geometry.h"
#include "racedata/coastline_file.h"
#include "racedata/course_legs.h"
#include "racedata/headings_speeds.h"
#include "racedata/race_admin_file.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"
#include "racedata/wind_file.h"

namespace qarvel {

namespace {

// The name of the race file as the window keeps it: what follows the last "/", at most 50 characters.
constexpr std::size_t MaxRaceAdminNameLength = 50;

} // namespace

void LoadRaceData(RaceModel& model, const std::string& raceAdminPath, const RaceDataLoadOptions& options)
{
    model.paths.RaceAdminPath = raceAdminPath;
    ReadRaceAdminFile(model, raceAdminPath);
    if (model.boats.HasHandicaps > 0 && options.CorrectedTime >= 0) {
        model.header.CTMode = options.CorrectedTime > 0 ? 1 : 0;
    }
    model.paths.RaceAdminName = FileNameOf(raceAdminPath).substr(0, MaxRaceAdminNameLength);

    // wind file
    LoadWindFile(model);

    model.tracks.Clear();
    AllocateTrackTables(model.tracks, model.boats.BoatCount);
    LoadAllTracks(model);

    // mark passing times (may shorten the replay to the latest finish)
    CalcMarkTimes(model);

    // chart geometry: race extents, centre latitude and scales (the window's map set-up step)
    ComputeChartGeometry(model, options.ChartWidth, options.ChartHeight);

    // coastline
    LoadCoastline(model);

    // per-point headings and speeds
    CalcHeadingsAndSpeeds(model);

    // trimming of the tracks after the finish, when the course has more than one item
    if (model.course.CourseCount > 1) {
        TrimTracksAfterFinish(model);
    }

    // leg distances, then course legs
    CalcLegDistances(model);
    CalcCourseLegs(model);
}

} // namespace qarvel
