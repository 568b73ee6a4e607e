#include "window/chart/chart_small_map.h"

#include "platform/core/rounding.h"
#include "racedata/race_math.h"

#include <cmath>

namespace qarvel {

namespace {

// The part of an edge that lies on the small map; empty when none does.
QRect OnSmallMap(const SmallMapProjection& p, int left, int top, int width, int height)
{
    const QRect map(SmallMapLeft, SmallMapTop, p.Width(), p.Height());
    const QRect edge = QRect(left, top, width, height).intersected(map);
    return edge.isEmpty() ? QRect() : edge;
}

} // namespace

SmallMapProjection::SmallMapProjection(const TChartGeometry& g, const TChartView& view, int meanWindDirTrue)
    : centerLat_(g.RaceCenterLat), centerLon_(g.RaceCenterLon), pxPerMinLat_(g.SmallMapPxPerMinLat),
      pxPerMinLon_(g.SmallMapPxPerMinLon), width_(g.SmallMapWidth), height_(g.SmallMapHeight),
      turned_(view.NorthUp <= 0)
{
    if (turned_) {
        // The chart's screen rotation by minus the mean wind: the wind then points up.
        const double a = -RadiansOf(meanWindDirTrue);
        cos_ = std::cos(a);
        sin_ = std::sin(a);
    }
}

SmallMapOffset SmallMapProjection::Offset(double lat, double lon) const
{
    const double dx = (lon - centerLon_) * pxPerMinLon_;
    const double dy = (centerLat_ - lat) * pxPerMinLat_;
    if (!turned_) {
        return {dx, dy};
    }
    return {dx * cos_ - dy * sin_, dx * sin_ + dy * cos_};
}

QPoint SmallMapProjection::Pixel(double lat, double lon) const
{
    const SmallMapOffset o = Offset(lat, lon);
    return {RoundToInt(width_ / 2.0 + o.X), RoundToInt(height_ / 2.0 + o.Y)};
}

SmallMapProjection SmallMapProjectionOf(const RaceModel& model)
{
    return SmallMapProjection(model.geometry, model.view, model.wind.MeanWindDirTrue);
}

SmallMapViewFrame DrawSmallMapViewFrame(const SmallMapProjection& p, const TChartView& view, Edition edition)
{
    // The 2010 edition has no frame; before the first frame there is no scale to size it by.
    if (edition == Edition::Edition2010 || !(view.DrawPxPerMinLon > 0)) {
        return {};
    }
    const SmallMapOffset o = p.Offset(view.DrawCenterLat, view.DrawCenterLon);
    const double px = p.Width() / 2.0 + o.X;
    const double py = p.Height() / 2.0 + o.Y;
    // Both sides scale by the longitude scales, which are equal on the ground.
    const double scale = p.PxPerMinLon() / view.DrawPxPerMinLon;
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

SmallMapDots PlaceSmallMapBoatDots(Canvas& chart, const SmallMapProjection& p, const TBoatTable& boats,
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
        const SmallMapOffset o = p.Offset(frame.CurLat[b], frame.CurLon[b]);
        if (dots.Move) {
            // With the 7-pixel dot and the map at (3, 3) in the panel, the dot's centre is the boat.
            dots.TopLeft[b] = QPoint(RoundToInt(p.Width() / 2.0 + o.X), RoundToInt(p.Height() / 2.0 + o.Y));
        }
        if (inset && announced.FinishShown[b] == 0) {
            const int x = RoundToInt(chartWidth - p.Width() / 2.0 + o.X);
            const int y = RoundToInt(p.Height() / 2.0 + o.Y);
            chart.PenColor = 0xFFFFFF;
            chart.BrushColor = boats.BoatColor[b];
            chart.Ellipse(x - 3, y - 3, x + 2, y + 2);
        }
    }
    return dots;
}

} // namespace qarvel
