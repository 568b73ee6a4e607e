#pragma once
// Offsets on the chart turned onto the screen: a wind-up chart turns every point it draws, a
// north-up one passes it through.

#include "window/state/chart_view.h"

#include <cmath>

namespace qarvel {

// Screen offset in px (x right, y down).
struct ScreenOffset {
    double RotX = 0;
    double RotY = 0;
};

// A turn's cosine and sine, worked out once for the many offsets a chart turns by it.
struct ScreenTurn {
    double Cos = 1;
    double Sin = 0;
};
inline ScreenTurn TurnOf(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// Turns a chart offset (x east, y down, px) by the turn (clockwise on the screen) when the chart
// is wind up; passes it through when north up. Inline: a chart turns every point it draws.
inline ScreenOffset RotateToScreen(const TChartView& view, double x, double y, const ScreenTurn& turn)
{
    if (view.NorthUp > 0) {
        return {x, y};
    }
    return {x * turn.Cos - y * turn.Sin, x * turn.Sin + y * turn.Cos};
}
// The same by angle radians.
ScreenOffset RotateToScreen(const TChartView& view, double x, double y, double angle);

// Offset of a direction (degrees clockwise from the top of the screen) at half the chart height.
ScreenOffset PolarScreenOffset(const TChartView& view, double direction);

} // namespace qarvel
