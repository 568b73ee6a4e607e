#pragma once
// The kilometre grid and the scale bar under it.

#include "platform/gui/canvas.h"
#include "window/chart/chart_projection.h"

#include <string>

namespace qarvel {

// Grid step, km: about a quarter of the window's height rounded to 0.5, 1, 2, 5 or tens of km,
// 0.05 km at the least.
double GridStepKm(int windowHeight, double pxPerKm);
// At most this many grid lines on each side of the grid's origin, in each direction.
constexpr int MaxGridLinesPerSide = 100;
// The grid's lines in the grid colour, level whatever the chart's turn: horizontal and vertical
// lines stepKm apart through the drawing centre rounded to a multiple of the step.
void DrawKmGrid(Canvas& c, const ChartProjection& p, double stepKm, TColor gridColor, TColor seaColor);
// "500M" below a kilometre, else "2Km".
std::string ScaleBarText(double stepKm);
// The scale bar of one grid step at the bottom left, white.
void DrawScaleBar(Canvas& c, const ChartProjection& p, double stepKm);

} // namespace qarvel
