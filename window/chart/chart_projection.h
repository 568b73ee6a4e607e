#pragma once
// The projection a chart layer draws with: positions to chart points and back, offsets turned
// onto the chart, and the chart's size and scales. The replay frame makes one from its view and
// frame; the fixed chart makes its own from the view and turn it is drawn with; the mouse reads a
// position under a pixel with the one the chart was last drawn with.

#include "racedata/chart_geometry.h"
#include "racedata/race_math.h"
#include "window/chart/frame_state.h"

#include <QPoint>

#include <cmath>

namespace qarvel {

// A position on the chart, minutes of arc.
struct ChartPosition {
    double Lat = 0;
    double Lon = 0;
};

class ChartProjection {
public:
    ChartProjection(const TChartView& view, const ChartFrame& frame)
        : view_(view), frame_(frame), turn_(TurnOf(frame.ChartTurn))
    {
    }

    // Chart point of a position (minutes of arc), before and after rounding.
    ChartSpot Spot(double lat, double lon) const { return ChartSpotOf(view_, frame_, turn_, lat, lon); }
    QPoint Point(double lat, double lon) const { return PixelOf(Spot(lat, lon)); }
    // Offset of a position from the chart's centre as it lies on the screen, before rounding.
    ScreenOffset Offset(double lat, double lon) const { return ChartOffsetOf(view_, turn_, lat, lon); }
    // The position at a chart point: the offset from the chart's centre turned back and taken off
    // the drawing centre at its scale. A chart without a scale yet reads as its drawing centre.
    ChartPosition PositionAt(ChartSpot at) const
    {
        const ScreenOffset r =
            RotateToScreen(view_, at.X - frame_.ChartCenterX, at.Y - frame_.ChartCenterY, -frame_.ChartTurn);
        ChartPosition p{view_.DrawCenterLat, view_.DrawCenterLon};
        if (view_.DrawPxPerMinLat != 0 && std::isfinite(view_.DrawPxPerMinLat)) {
            p.Lat = view_.DrawCenterLat - r.RotY / view_.DrawPxPerMinLat;
        }
        if (view_.DrawPxPerMinLon != 0 && std::isfinite(view_.DrawPxPerMinLon)) {
            p.Lon = view_.DrawCenterLon + r.RotX / view_.DrawPxPerMinLon;
        }
        return p;
    }
    // A chart offset (x east, y down, px) as it lies on the screen.
    ScreenOffset Turn(double x, double y) const { return RotateToScreen(view_, x, y, turn_); }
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
    ScreenTurn turn_; // the frame's turn, its cosine and sine worked out once
};

// The chart as the view records it was last drawn: its drawing centre and scale, centred on the
// chart and, wind up, turned by the true mean wind.
inline ChartProjection DrawnChartProjection(const TChartView& view, int meanWindDirTrue)
{
    ChartFrame frame;
    frame.ChartCenterX = view.ChartWidth / 2.0;
    frame.ChartCenterY = view.ChartHeight / 2.0;
    frame.ChartTurn = -RadiansOf(meanWindDirTrue);
    return ChartProjection(view, frame);
}

} // namespace qarvel
