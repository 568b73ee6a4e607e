#pragma once
// The coastline on the chart: one polyline per pen-up run.

#include "platform/gui/canvas.h"
#include "racedata/coastline.h"
#include "window/chart/chart_projection.h"

#include <QPoint>

#include <vector>

namespace qarvel {

// Lines reach this far beyond the chart before they are cut, px, so a deep zoom never hands the
// painter coordinates far beyond the bitmap; a cut line shows the same pixels.
constexpr double ChartClipMargin = 64.0;

// Cuts the segment a-b to the box (Liang-Barsky); false when nothing of it lies inside.
bool ClipSegment(ChartSpot& a, ChartSpot& b, double left, double top, double right, double bottom);

// Collects the pieces of a path of chart spots that lie on the chart and its clip margin, as
// polylines in whole pixels: a piece ends where the path leaves the box, and one of a single point
// is dropped.
class ClippedRuns {
public:
    ClippedRuns(const ChartProjection& p, std::vector<std::vector<QPoint>>& out);
    void Point(const ChartSpot& s);
    // Ends the path; the next point starts a new one.
    void Close();

private:
    double minX_, minY_, maxX_, maxY_;
    std::vector<std::vector<QPoint>>& out_;
    ChartSpot prev_{};
    bool havePrev_ = false;
    bool open_ = false;
};

// The polylines of the coastline as they fall on the chart: runs whose box lies outside the view
// are left out (for any turn), points closer than a pixel to the last one kept are dropped, and
// every line is cut to the chart and a small margin, so no coordinate lies far outside it.
std::vector<std::vector<QPoint>> CoastPolylines(const ChartProjection& p, const TCoastline& coast);
// The coastline in white.
void DrawCoastline(Canvas& c, const ChartProjection& p, const TCoastline& coast);

} // namespace qarvel
