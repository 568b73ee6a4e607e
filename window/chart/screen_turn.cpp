/*
 * Rotates offsets by an angle, or places a direction on a circle half the chart high.
 */
#include "window/chart/screen_turn.h"

#include <numbers>

namespace qarvel {

ScreenOffset RotateToScreen(const TChartView& view, double x, double y, double angle)
{
    if (view.NorthUp > 0) {
        return {x, y};
    }
    return RotateToScreen(view, x, y, TurnOf(angle));
}

ScreenOffset PolarScreenOffset(const TChartView& view, double direction)
{
    double r = view.ChartHeight / 2.0;
    if (direction < -180) {
        direction += 360;
    }
    if (direction > 360) {
        direction -= 360;
    }
    double a = direction * std::numbers::pi / 180;
    // Screen y grows downward, hence the minus: direction 0 gives (0, -r) and 90 gives (r, 0).
    return {std::sin(a) * r, -std::cos(a) * r};
}

} // namespace qarvel
