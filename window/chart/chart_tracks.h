#pragma once
// A boat's whole track on the chart, as the fixed chart and its highlight show it.

#include "platform/gui/canvas.h"
#include "racedata/track_tables.h"
#include "window/chart/chart_projection.h"

namespace qarvel {

// Boat b's whole track with the pen as it stands, cut to the chart and its clip margin.
void DrawWholeTrack(Canvas& c, const ChartProjection& p, const TTrackTables& tracks, int b);

} // namespace qarvel
