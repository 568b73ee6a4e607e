/*
 * Picks a round step for the kilometre grid, draws the grid, and draws a scale bar one step long.
 * GridStepKm derives the step from the window's height and the scale; the same step must then go
 * to DrawKmGrid and DrawScaleBar, or the bar no longer matches the squares. The scale bar sets its
 * pen colour but not its width, so it takes the width that earlier drawing left on the canvas.
 */
#include "window/chart/chart_grid.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"
#include "window/chart/chart_labels.h"

#include <cmath>
#include <vector>

namespace qarvel {

namespace {

// Positions of the lines k steps from origin on either side that fall inside 0..size: forwards up
// to the first beyond size, backwards down to the first below 0.
std::vector<int> GridPositions(double origin, double stepPx, int size)
{
    // Step 0 belongs to the forward loop alone, so the origin's line is not entered twice. With
    // origin 250, step 100 and size 600 the result is 250, 350, 450, 550, 150, 50.
    std::vector<int> at;
    for (int k = 0; k <= MaxGridLinesPerSide; ++k) {
        const double v = origin + k * stepPx;
        if (v > size) {
            break;
        }
        if (v > 0) {
            at.push_back(RoundToInt(v));
        }
    }
    for (int k = 1; k <= MaxGridLinesPerSide; ++k) {
        const double v = origin - k * stepPx;
        if (v < 0) {
            break;
        }
        if (v < size) {
            at.push_back(RoundToInt(v));
        }
    }
    return at;
}

} // namespace

double GridStepKm(int windowHeight, double pxPerKm)
{
    // Written as a negated comparison so that NaN takes this way out too, not only zero and
    // negative scales.
    if (!(pxPerKm > 0)) {
        return 0.05;
    }
    // A quarter of the height in km, rounded to tenths. 600 px at 100 px/km is 6 km, so 60 / 4 =
    // 15 and c = 1.5, which gives a step of 1 km.
    const double c = RoundHalfEven(std::trunc(windowHeight / pxPerKm * 10) / 4) / 10;
    double s = 0;
    if (c <= 0.5) {
        s = c;
    } else if (c <= 1) {
        s = 0.5;
    } else if (c <= 2) {
        s = 1;
    } else if (c <= 5) {
        s = 2;
    } else if (c <= 10) {
        s = 5;
    } else {
        s = std::trunc(c / 10) * 10;
    }
    return s < 0.1 ? 0.05 : s;
}

void DrawKmGrid(Canvas& c, const ChartProjection& p, double stepKm, TColor gridColor, TColor seaColor)
{
    c.BrushColor = seaColor;
    const TChartView& v = p.View();
    const double stepPx = stepKm * v.PxPerKm;
    // An infinite step would make 0 * stepPx NaN in GridPositions, and a NaN passes none of its
    // comparisons, so such steps end here.
    if (!(stepKm > 0) || !(stepPx > 0) || !std::isfinite(stepPx)) {
        return;
    }
    const double gLat = std::trunc(v.DrawCenterLat / stepKm + 0.5) * stepKm;
    const double gLon = std::trunc(v.DrawCenterLon / stepKm + 0.5) * stepKm;
    const ChartSpot origin = p.Spot(gLat, gLon);
    std::vector<std::vector<QPoint>> lines;
    for (int y : GridPositions(origin.Y, stepPx, p.Height())) {
        lines.push_back({QPoint(0, y), QPoint(p.Width(), y)});
    }
    for (int x : GridPositions(origin.X, stepPx, p.Width())) {
        lines.push_back({QPoint(x, 0), QPoint(x, p.Height())});
    }
    c.PenWidth = 1;
    c.PenColor = gridColor;
    c.Polylines(lines);
}

std::string ScaleBarText(double stepKm)
{
    return stepKm < 1 ? GeneralNumber(stepKm * 1000) + "M" : GeneralNumber(stepKm) + "Km";
}

void DrawScaleBar(Canvas& c, const ChartProjection& p, double stepKm)
{
    const int y0 = p.Height() - 10;
    // The bar starts at x = 20, so half a kilometre at 100 px/km ends at 70.
    const int x1 = RoundToInt(stepKm * p.View().PxPerKm + 20);
    c.PenColor = WhiteColor;
    c.MoveTo(20, y0 - 5);
    c.LineTo(20, y0 + 5);
    c.MoveTo(x1, y0 - 5);
    c.LineTo(x1, y0 + 5);
    c.MoveTo(20, y0);
    c.LineTo(x1, y0);
    c.FontColor = WhiteColor;
    c.TextOut(50, y0 - 15, ScaleBarText(stepKm));
}

} // namespace qarvel
