#pragma once
// The wind on the chart: the arrow of the smoothed wind and the laylines through a mark.

#include "platform/gui/canvas.h"
#include "racedata/wind_series.h"
#include "window/chart/chart_projection.h"
#include "window/state/draw_style.h"

#include <string>

namespace qarvel {

// Directions of the wind as the chart shows them, degrees clockwise from the chart's top (turned
// with a wind-up chart): the present true wind, 0 to 360, and the smoothed wind (kept magnetic)
// made true.
double PresentWindOnChart(const ChartProjection& p, const ChartWind& wind);
double SmoothWindOnChart(const ChartProjection& p, const ChartWind& wind, double magVariation);

// "235°/ 8.5": the smoothed magnetic direction and, when known, the smoothed speed.
std::string WindArrowText(double smoothWindDir, double smoothWindSpeed);
// The eight outline points of the wind arrow on a chart of the projection's size: it stands on
// the circle of 0.4 chart heights on the side the wind comes from, its length growing with the
// speed up to 40 kt, its head towards the centre. Also the label's place.
struct WindArrowShape {
    std::vector<QPoint> Outline;
    QPoint LabelAt;
};
WindArrowShape ShapeOfWindArrow(const ChartProjection& p, const ChartWind& wind, double magVariation);
// The wind arrow in pen width 3 of the grid colour, and its label, yellow on the sea colour.
void DrawWindArrow(Canvas& c, const ChartProjection& p, const ChartWind& wind, double magVariation,
                   TColor gridColor, TColor seaColor);

// The wind axis through (x, y) both ways and the two upwind and two downwind laylines (upAngle
// and downAngle degrees off the wind), dotted, half the chart height long, following the present
// wind. The pen is solid again afterwards.
void DrawLaylines(Canvas& c, const ChartProjection& p, const ChartWind& wind, const TDrawStyle& style,
                  int upAngle, int downAngle, double x, double y);

} // namespace qarvel
