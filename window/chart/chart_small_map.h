#pragma once
// What every chart frame does on the small map: the red frame of the chart's view, the boats'
// dots at their present positions, and in small-screen mode the dots on the inset map in the
// chart's top right corner. The small map's picture itself is panels/small_map.

#include "platform/gui/canvas.h"
#include "racedata/boat_frame.h"
#include "racedata/boat_table.h"
#include "racedata/chart_geometry.h"
#include "racedata/edition.h"
#include "racedata/race_model.h"
#include "window/chart/chart_projection.h"
#include "window/chart/small_map_marks.h"
#include "window/state/finish_announcements.h"
#include "window/state/ui_state.h"

#include <QPoint>
#include <QRect>

namespace qarvel {

// Where the small map sits in the logo panel.
constexpr int SmallMapLeft = 3;
constexpr int SmallMapTop = 3;

// The small map drawn as a chart of its own: centred on the race at the small map's scales, the
// size of the small map, north up or wind up as the chart is.
TChartView SmallMapView(const TChartGeometry& geometry, const TChartView& chartView);
// Positions to small-map pixels and back through the chart's one projection, over the small map's
// view, turned like the chart so that the mean wind points up when the chart is wind up.
ChartProjection SmallMapProjectionOf(const TChartGeometry& geometry, const TChartView& chartView,
                                     int meanWindDirTrue);
ChartProjection SmallMapProjectionOf(const RaceModel& model, const TChartView& chartView);

// The red frame of the chart's view on the small map (see SmallMapViewFrame).
SmallMapViewFrame DrawSmallMapViewFrame(const ChartProjection& p, const TChartView& view, Edition edition);

// Places the dots at the boats' present positions and, with the inset map on in small-screen
// mode, paints the dots of the boats not yet announced as finished into the inset in the top right
// corner of the chart frame (chart); the inset must be copied there before.
SmallMapDots PlaceSmallMapBoatDots(Canvas& chart, const ChartProjection& p, const TBoatTable& boats,
                                   const TBoatFrame& frame, const TFinishAnnouncements& announced,
                                   const TUiState& ui, int chartWidth);

} // namespace qarvel
