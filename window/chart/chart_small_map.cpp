#include "window/chart/chart_small_map.h"

#include "platform/core/rounding.h"

namespace qarvel {

namespace {

// The part of an edge that lies on the small map; empty when none does.
QRect OnSmallMap(const ChartProjection& p, int left, int top, int width, int height)
{
    const QRect map(SmallMapLeft, SmallMapTop, p.Width(), p.Height());
    const QRect edge = QRect(left, top, width, height).intersected(map);
    return edge.isEmpty() ? QRect() : edge;
}

} // namespace

TChartView SmallMapView(const TChartGeometry& g, const TChartView& chartView)
{
    TChartView v;
    v.NorthUp = chartView.NorthUp;
    v.ChartWidth = g.SmallMapWidth;
    v.ChartHeight = g.SmallMapHeight;
    v.DrawCenterLat = g.RaceCenterLat;
    v.DrawCenterLon = g.RaceCenterLon;
    v.DrawPxPerMinLat = g.SmallMapPxPerMinLat;
    v.DrawPxPerMinLon = g.SmallMapPxPerMinLon;
    return v;
}

ChartProjection SmallMapProjectionOf(const TChartGeometry& geometry, const TChartView& chartView,
                                     int meanWindDirTrue)
{
    // Turned by minus the mean wind, as the chart is: the wind then points up.
    return DrawnChartProjection(SmallMapView(geometry, chartView), meanWindDirTrue);
}

ChartProjection SmallMapProjectionOf(const RaceModel& model, const TChartView& chartView)
{
    return SmallMapProjectionOf(model.geometry, chartView, model.wind.MeanWindDirTrue);
}

SmallMapViewFrame DrawSmallMapViewFrame(const ChartProjection& p, const TChartView& view, Edition edition)
{
    // The 2010 edition has no frame; before the first frame there is no scale to size it by.
    if (edition == Edition::Edition2010 || !(view.DrawPxPerMinLon > 0)) {
        return {};
    }
    const ScreenOffset o = p.Offset(view.DrawCenterLat, view.DrawCenterLon);
    const double px = p.Width() / 2.0 + o.RotX;
    const double py = p.Height() / 2.0 + o.RotY;
    // Both sides scale by the longitude scales, which are equal on the ground.
    const double scale = p.View().DrawPxPerMinLon / view.DrawPxPerMinLon;
    const int w = RoundToInt(view.ChartWidth * scale);
    const int h = RoundToInt(view.ChartHeight * scale);
    const int left = RoundToInt(px - w / 2.0 + SmallMapLeft);
    const int top = RoundToInt(py - h / 2.0 + SmallMapTop);
    SmallMapViewFrame f;
    f.Top = OnSmallMap(p, left, top, w, 1);
    f.Left = OnSmallMap(p, left, top, 1, h);
    f.Bottom = OnSmallMap(p, left, top + h, w, 1);
    f.Right = OnSmallMap(p, left + w, top, 1, h);
    return f;
}

SmallMapDots PlaceSmallMapBoatDots(Canvas& chart, const ChartProjection& p, const TBoatTable& boats,
                                   const TBoatFrame& frame, const TFinishAnnouncements& announced,
                                   const TUiState& ui, int chartWidth)
{
    SmallMapDots dots;
    const bool inset = ui.SmallMapOn > 0;
    // While the time bar is hovered the dots show the hovered time.
    if (ui.TimeBarHover != 0 && !inset) {
        return dots;
    }
    dots.Move = ui.TimeBarHover == 0;
    dots.Count = boats.HeldCount();
    for (int b = dots.Count; b >= 1; --b) {
        const ScreenOffset o = p.Offset(frame.CurLat[b], frame.CurLon[b]);
        if (dots.Move) {
            // With the 7-pixel dot and the map at (3, 3) in the panel, the dot's centre is the boat.
            dots.TopLeft[b] =
                QPoint(RoundToInt(p.Width() / 2.0 + o.RotX), RoundToInt(p.Height() / 2.0 + o.RotY));
        }
        if (inset && announced.FinishShown[b] == 0) {
            const int x = RoundToInt(chartWidth - p.Width() / 2.0 + o.RotX);
            const int y = RoundToInt(p.Height() / 2.0 + o.RotY);
            chart.PenColor = 0xFFFFFF;
            chart.BrushColor = boats.BoatColor[b];
            chart.Ellipse(x - 3, y - 3, x + 2, y + 2);
        }
    }
    return dots;
}

} // namespace qarvel
