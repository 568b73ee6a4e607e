#pragma once
// The small overview map in the logo panel: whole tracks, coastline and lights of the race area,
// the frame of the part the chart shows, and one dot per boat.

#include "platform/gui/canvas.h"
#include "platform/gui/controls.h"
#include "racedata/boat_frame.h"
#include "racedata/boat_table.h"
#include "racedata/chart_geometry.h"
#include "racedata/coastline.h"
#include "racedata/edition.h"
#include "racedata/race_model.h"
#include "racedata/race_results.h"
#include "racedata/track_tables.h"
#include "window/chart/chart_small_map.h"
#include "window/state/ui_state.h"
#include "window/state/chart_view.h"

#include <QPoint>
#include <QRect>

#include <array>

namespace qarvel {

constexpr TColor SmallMapSeaColor = 0x7896FF; // (120, 150, 255)

// Degrees the compass rose is turned by: its top is magnetic north, on a wind-up chart turned
// with the mean wind.
double SmallMapCompassAngle(const TChartView& view, double magVariation, int meanWindDirTrue);

// Draws the whole small map (sea, tracks with boat 1 on top, coastline, lights) on c, the picture
// of the small map.
void DrawSmallMap(Canvas& c, const ChartProjection& p, const TBoatTable& boats, const TTrackTables& tracks,
                  const TCoastline& coast, const TLightTable& lights);

// The window's controls: the small map picture Image1 and the frame's Shape1 to Shape4 (top,
// left, bottom, right).
void DrawSmallMapPicture(ImageBox* picture, const RaceModel& model, const TChartView& view);
// The small map before its race is drawn: the map's area in the chart's sea colour.
void ClearSmallMapPicture(ImageBox* picture, const TChartGeometry& geometry, TColor sea);
void PlaceViewFrameShapes(const SmallMapViewFrame& frame, const std::array<QWidget*, 4>& shapes);

} // namespace qarvel
