/*
 * Wraps the fixed chart's projection in a callable that owns its own copy of it and widens the
 * whole-pixel result to a ChartPosition of doubles.
 */
#include "window/input/fixed_chart_pointer.h"

#include "window/chart/fixed_chart.h"

namespace qarvel {

ProjectToWindow FixedChartWindowProjection(const TChartView& view, const TChartGeometry& geometry,
                                           int meanWindDirTrue)
{
    const FixedChartProjection p(view, geometry, meanWindDirTrue);
    return [p](double lat, double lon) {
        const QPoint at = p.Point(lat, lon);
        return ChartPosition{static_cast<double>(at.x()), static_cast<double>(at.y())};
    };
}

} // namespace qarvel
