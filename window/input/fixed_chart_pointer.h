#pragma once
// The fixed chart's projection as the mouse's nearest-mark search takes it.

#include "racedata/chart_geometry.h"
#include "window/input/chart_pointer.h"

namespace qarvel {

// Window pixel of a position on the fixed chart as last drawn (x in Lat, y in Lon).
ProjectToWindow FixedChartWindowProjection(const TChartView& view, const TChartGeometry& geometry,
                                           int meanWindDirTrue);

} // namespace qarvel
