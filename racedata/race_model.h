#pragma once
// The race model: every group that the race data routines read and write, held together.
// Routines take the model (or the groups they use) by reference, so a test builds one in a line.

#include "racedata/boat_table.h"
#include "racedata/chart_geometry.h"
#include "racedata/coastline.h"
#include "racedata/course.h"
#include "racedata/edition.h"
#include "racedata/graph_scale.h"
#include "racedata/load_state.h"
#include "racedata/race_header.h"
#include "racedata/race_results.h"
#include "racedata/text_fields.h"
#include "racedata/track_tables.h"
#include "racedata/wind_series.h"
#include "racedata/window_link.h"

namespace qarvel {

struct RaceModel {
    Edition edition = Edition::Current;
    TRaceHeader header;
    TClassTable classes;
    TBoatTable boats;
    TCourse course;
    TTrackTables tracks;
    TTextFields text;
    TRaceResults results;
    TWindSeries wind;
    TCoastline coast;
    TLightTable lights;
    TChartGeometry geometry;
    TGraphScale graphScale;
    TLoadState load;
    TFilePaths paths;
    RaceWindowLink* link = &NoWindowLink();

    bool Is2010() const { return edition == Edition::Edition2010; }
    RaceWindowLink& Window() const { return *link; }
};

} // namespace qarvel
