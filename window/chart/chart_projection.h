#pragma once
// The projection a chart layer draws with: positions to chart points, offsets turned onto the
// chart, and the chart's size and scales. The replay frame makes one from its view and frame; the
// fixed chart makes its own from the view and turn it is drawn with.

#include "racedata/chart_geometry.h"
#include "window/chart/frame_state.h"

#include <QPoint>

namespace qarvel {

class ChartProjection {
public:
    ChartProjection(const TChartView& view, const ChartFrame& frame) : view_(view), frame_(frame) {}

    // Chart point of a position (minutes of arc), before and after rounding.
    ChartSpot Spot(double lat, double lon) const { return ChartSpotOf(view_, frame_, lat, lon); }
    QPoint Point(double lat, double lon) const { return ChartPointOf(view_, frame_, lat, lon); }
    // A chart offset (x east, y down, px) as it lies on the screen.
    ScreenOffset Turn(double x, double y) const { return RotateToScreen(view_, x, y, frame_.ChartTurn); }
    // Offset of a direction (degrees clockwise from the top of the chart) at half the chart height.
    ScreenOffset Polar(double direction) const { return PolarScreenOffset(view_, direction); }

    const TChartView& View() const { return view_; }
    const ChartFrame& Frame() const { return frame_; }
    bool NorthUp() const { return view_.NorthUp > 0; }
    int Width() const { return view_.ChartWidth; }
    int Height() const { return view_.ChartHeight; }

private:
    TChartView view_;
    ChartFrame frame_;
};

} // namespace qarvel
