/*
 * Paints the small map through one ChartProjection, in layers where later ones cover earlier ones:
 * sea, tracks, coastline, lights. DrawSmallMapPicture does this on an image box's picture, while
 * ClearSmallMapPicture leaves just a plain ground. PlaceViewFrameShapes is separate: it lays four
 * widgets as the edges of a frame and paints nothing. The point tables are read from index 1.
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

void DrawTracks(Canvas& c, const ChartProjection& p, const TBoatTable& boats, const TTrackTables& tracks)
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
        path.MoveTo(c, p.Point(lat[1], lon[1]));
        for (int i = 2; i <= n; ++i) {
            path.LineTo(p.Point(lat[i], lon[i]));
        }
        // The polyline is drawn with the pen set at the time of the flush, so it has to go out
        // before the next boat changes the colour.
        path.Flush(c);
    }
}

void DrawCoastline(Canvas& c, const ChartProjection& p, const TCoastline& coast)
{
    // Index 0 is not drawn, so a vector of 401 entries holds 400 points: with a count of 500 and
    // sizes 401 and 450, n is 400. The size becomes an int before 1 is taken off, so an empty
    // vector gives -1 and the function returns.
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
            // The offset comes off before projecting, so the point lands at its real latitude.
            // MoveTo also draws the polyline before it, which leaves just the last one for the
            // flush after the loop.
            path.MoveTo(c, p.Point(lat - PenUpOffset, coast.CoastLon[i]));
        } else {
            path.LineTo(p.Point(lat, coast.CoastLon[i]));
        }
    }
    path.Flush(c);
}

void DrawLights(Canvas& c, const ChartProjection& p, const TLightTable& lights)
{
    const int n = std::min<int>(
        lights.LightCount, static_cast<int>(std::min(lights.LightLat.size(), lights.LightLon.size())) - 1);
    if (n < 1) {
        return;
    }
    c.PenColor = 0xFF0000;
    c.BrushColor = 0xFFFF00;
    for (int i = 1; i <= n; ++i) {
        const QPoint at = p.Point(lights.LightLat[i], lights.LightLon[i]);
        // The box reaches 2 px to each side of the light: one at (50, 30) gets the corners (48,
        // 28) and (52, 32).
        c.Ellipse(at.x() - 2, at.y() - 2, at.x() + 2, at.y() + 2);
    }
}

} // namespace

double SmallMapCompassAngle(const TChartView& view, double magVariation, int meanWindDirTrue)
{
    // The result is not brought into a 0 to 360 range: a variation of -7 with a mean wind
    // direction of 200 gives -207.
    return view.NorthUp > 0 ? magVariation : magVariation - meanWindDirTrue;
}

void DrawSmallMap(Canvas& c, const ChartProjection& p, const TBoatTable& boats, const TTrackTables& tracks,
                  const TCoastline& coast, const TLightTable& lights)
{
    c.BrushColor = SmallMapSeaColor;
    c.Rectangle(0, 0, p.Width(), p.Height());
    // Every point of every track, whatever the replay time.
    DrawTracks(c, p, boats, tracks);
    DrawCoastline(c, p, coast);
    DrawLights(c, p, lights);
}

// ---------------------------------------------------------------------------------------------
// The window's controls

void DrawSmallMapPicture(ImageBox* picture, const RaceModel& model, const TChartView& view)
{
    // The picture is fitted before the canvas is opened on it, so the drawing goes to the fitted
    // picture.
    picture->FitPicture();
    Canvas c(picture->Picture());
    DrawSmallMap(c, SmallMapProjectionOf(model, view), model.boats, model.tracks, model.coast, model.lights);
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
    // The shapes must come in this same order: top, left, bottom, right. An edge without area
    // hides its shape, and a later call with a real edge shows it again.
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

} // namespace qarvel
