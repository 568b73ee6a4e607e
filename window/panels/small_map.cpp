/*
 * Draws a small map of tracks, coast and lights, north up or wind up, and works out the frame of
 * the chart's view and the boats' dots on it. SmallMapProjection is the shared base: it turns a
 * latitude and longitude into a pixel offset from the race centre, so whatever is drawn through it
 * scales and turns together. DrawSmallMapViewFrame and PlaceSmallMapBoatDots return places, which
 * PlaceViewFrameShapes and MoveSmallMapDots then put on the controls.
 */
#include "window/panels/small_map.h"

#include "platform/core/rounding.h"
#include "racedata/race_math.h"
#include "window/panels/pixel_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

void DrawTracks(Canvas& c, const SmallMapProjection& p, const TBoatTable& boats, const TTrackTables& tracks)
{
    PixelPath path;
    // From the last boat down, so boat 1 ends on top.
    for (int b = tracks.HeldBoatCount(boats.BoatCount); b >= 1; --b) {
        const int n = tracks.HeldPointCount(b);
        if (n < 1) {
            continue;
        }
        c.PenColor = boats.BoatColor[b];
        const std::vector<double>& lat = tracks.TrackLat[b];
        const std::vector<double>& lon = tracks.TrackLon[b];
        path.MoveTo(c, p.Pixel(lat[1], lon[1]));
        for (int i = 2; i <= n; ++i) {
            path.LineTo(p.Pixel(lat[i], lon[i]));
        }
        // Flushed before the next boat sets PenColor; left to the next MoveTo, this track would be
        // drawn in the next boat's colour.
        path.Flush(c);
    }
}

void DrawCoastline(Canvas& c, const SmallMapProjection& p, const TCoastline& coast)
{
    // Points count from 1, so a vector of size s holds points up to s - 1. An empty vector gives
    // -1, and nothing is drawn.
    const int n = std::min<int>(coast.CoastPointCount,
                                static_cast<int>(std::min(coast.CoastLat.size(), coast.CoastLon.size())) - 1);
    if (n < 1) {
        return;
    }
    c.PenColor = 0xFFFFFF;
    PixelPath path;
    for (int i = 1; i <= n; ++i) {
        double lat = coast.CoastLat[i];
        // The first point of every polyline carries the pen-up offset.
        if (lat > PenUpThreshold) {
            // The offset comes off again to give the real latitude. MoveTo first draws the
            // polyline before this one, so one path serves the whole coast.
            path.MoveTo(c, p.Pixel(lat - PenUpOffset, coast.CoastLon[i]));
        } else {
            path.LineTo(p.Pixel(lat, coast.CoastLon[i]));
        }
    }
    path.Flush(c);
}

void DrawLights(Canvas& c, const SmallMapProjection& p, const TLightTable& lights)
{
    const int n = std::min<int>(
        lights.LightCount, static_cast<int>(std::min(lights.LightLat.size(), lights.LightLon.size())) - 1);
    if (n < 1) {
        return;
    }
    c.PenColor = 0xFF0000;
    c.BrushColor = 0xFFFF00;
    for (int i = 1; i <= n; ++i) {
        const QPoint at = p.Pixel(lights.LightLat[i], lights.LightLon[i]);
        c.Ellipse(at.x() - 2, at.y() - 2, at.x() + 2, at.y() + 2);
    }
}

// The part of an edge that lies on the small map; empty when none does.
QRect OnSmallMap(const SmallMapProjection& p, int left, int top, int width, int height)
{
    const QRect map(SmallMapLeft, SmallMapTop, p.Width(), p.Height());
    const QRect edge = QRect(left, top, width, height).intersected(map);
    // An edge off the map comes back as an empty rectangle, which PlaceViewFrameShapes takes as
    // the sign to hide its shape.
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
        // Worked out once and kept, so Offset needs no trigonometry for each track point.
        cos_ = std::cos(a);
        sin_ = std::sin(a);
    }
}

SmallMapOffset SmallMapProjection::Offset(double lat, double lon) const
{
    const double dx = (lon - centerLon_) * pxPerMinLon_;
    // Subtracted the other way round from the longitude, because screen y grows downwards while
    // latitude grows to the north.
    const double dy = (centerLat_ - lat) * pxPerMinLat_;
    if (!turned_) {
        return {dx, dy};
    }
    // With a mean wind of 90 degrees the cosine is 0 and the sine -1, so a point 10 pixels east,
    // (10, 0), becomes (0, -10), straight up.
    return {dx * cos_ - dy * sin_, dx * sin_ + dy * cos_};
}

QPoint SmallMapProjection::Pixel(double lat, double lon) const
{
    const SmallMapOffset o = Offset(lat, lon);
    return {RoundToInt(width_ / 2.0 + o.X), RoundToInt(height_ / 2.0 + o.Y)};
}

double SmallMapCompassAngle(const TChartView& view, double magVariation, int meanWindDirTrue)
{
    // Turning the map turns its north too: a variation of 7 and a mean wind of 40 give -33.
    return view.NorthUp > 0 ? magVariation : magVariation - meanWindDirTrue;
}

void DrawSmallMap(Canvas& c, const SmallMapProjection& p, const TBoatTable& boats, const TTrackTables& tracks,
                  const TCoastline& coast, const TLightTable& lights)
{
    // The order of drawing is the stacking: the sea covers the old picture, the coast lies over
    // the tracks, and the lights come last.
    c.BrushColor = SmallMapSeaColor;
    c.Rectangle(0, 0, p.Width(), p.Height());
    // Every point of every track, whatever the replay time.
    DrawTracks(c, p, boats, tracks);
    DrawCoastline(c, p, coast);
    DrawLights(c, p, lights);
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
    // At 10 pixels per minute here and 200 on the chart the scale is 0.05, so a chart 1000 pixels
    // wide gives a frame 50 wide.
    const int w = RoundToInt(view.ChartWidth * scale);
    const int h = RoundToInt(view.ChartHeight * scale);
    // px and py count from the map's own corner; the added SmallMapLeft and SmallMapTop move them
    // to the coordinates OnSmallMap clips in.
    const int left = RoundToInt(px - w / 2.0 + SmallMapLeft);
    const int top = RoundToInt(py - h / 2.0 + SmallMapTop);
    SmallMapViewFrame f;
    // The sides are one-pixel strips clipped one by one, so a view partly off the map shows only
    // the parts that lie on it.
    f.Top = OnSmallMap(p, left, top, w, 1);
    f.Left = OnSmallMap(p, left, top, 1, h);
    f.Bottom = OnSmallMap(p, left, top + h, w, 1);
    f.Right = OnSmallMap(p, left + w, top, 1, h);
    return f;
}

SmallMapDots PlaceSmallMapBoatDots(Canvas& chart, const SmallMapProjection& p, const TBoatTable& boats,
                                   const TBoatFrame& frame, const TRaceResults& results, const TUiState& ui,
                                   int chartWidth)
{
    SmallMapDots dots;
    const bool inset = ui.SmallMapOn > 0;
    // While the time bar is hovered the dots show the hovered time.
    if (ui.TimeBarHover != 0 && !inset) {
        return dots;
    }
    // With the inset on, a hover still runs the loop to draw the inset, but the panel's dots are
    // not to be moved.
    dots.Move = ui.TimeBarHover == 0;
    dots.Count = boats.HeldCount();
    for (int b = dots.Count; b >= 1; --b) {
        const SmallMapOffset o = p.Offset(frame.CurLat[b], frame.CurLon[b]);
        if (dots.Move) {
            // With the 7-pixel dot and the map at (3, 3) in the panel, the dot's centre is the boat.
            dots.TopLeft[b] = QPoint(RoundToInt(p.Width() / 2.0 + o.X), RoundToInt(p.Height() / 2.0 + o.Y));
        }
        if (inset && results.FinishShown[b] == 0) {
            // The inset lies against the chart's right and top edges, so its centre is half a map
            // width in: a chart 1000 wide and a map 200 wide give x 900.
            const int x = RoundToInt(chartWidth - p.Width() / 2.0 + o.X);
            const int y = RoundToInt(p.Height() / 2.0 + o.Y);
            chart.PenColor = 0xFFFFFF;
            chart.BrushColor = boats.BoatColor[b];
            chart.Ellipse(x - 3, y - 3, x + 2, y + 2);
        }
    }
    return dots;
}

// ---------------------------------------------------------------------------------------------
// The window's controls

SmallMapProjection SmallMapProjectionOf(const RaceModel& model)
{
    // Built anew on each call, so a changed wind or view counts from the next call.
    return SmallMapProjection(model.geometry, model.view, model.wind.MeanWindDirTrue);
}

void DrawSmallMapPicture(ImageBox* picture, const RaceModel& model)
{
    picture->FitPicture();
    Canvas c(picture->Picture());
    DrawSmallMap(c, SmallMapProjectionOf(model), model.boats, model.tracks, model.coast, model.lights);
    picture->Changed();
}

void ClearSmallMapPicture(ImageBox* picture, const TChartGeometry& geometry, TColor sea)
{
    Canvas c(picture->Picture());
    c.BrushColor = sea;
    c.BrushMode = BrushStyle::Solid;
    c.Rectangle(0, 0, geometry.SmallMapWidth, geometry.SmallMapHeight);
    picture->Changed();
}

void PlaceViewFrameShapes(const SmallMapViewFrame& frame, const std::array<QWidget*, 4>& shapes)
{
    // The caller's shapes must come in this same order, since they are matched by index alone.
    const std::array<QRect, 4> edges = {frame.Top, frame.Left, frame.Bottom, frame.Right};
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (edges[i].isEmpty()) {
            shapes[i]->hide();
        } else {
            shapes[i]->setGeometry(edges[i]);
            shapes[i]->show();
        }
    }
}

void MoveSmallMapDots(const SmallMapDots& dots, const Table<ShapeBox*, MaxBoats>& dotControls)
{
    if (!dots.Move) {
        return;
    }
    for (int b = dots.Count; b >= 1; --b) {
        // A boat with no dot control is passed over.
        if (dotControls[b] != nullptr) {
            dotControls[b]->move(dots.TopLeft[b]);
        }
    }
}

} // namespace qarvel
