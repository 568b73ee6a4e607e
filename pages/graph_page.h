#pragma once
// The Graph page: the course and the speed of every boat in focus against race time, in two
// side-by-side plots, with the wind of the wind data. Time runs upward, from the start of the
// replay timeline at the bottom to its end at the top.
//
// The geometry and the curves are plain functions (model and sizes in, points out); the drawing
// routines put them on a Canvas: the page bitmap, or the window for the hover marks.

#include "pages/page.h"
#include "platform/core/color.h"
#include "racedata/graph_scale.h"

#include <QPoint>

#include <cstdint>
#include <string>
#include <vector>

namespace qarvel {

// Colours of the page.
constexpr TColor GraphPlotColor = RGB(225, 225, 255);
constexpr TColor GraphGridColor = RGB(192, 192, 225);
constexpr TColor GraphHourLineColor = RGB(142, 142, 225);
constexpr TColor GraphDirectionLineColor = RGB(162, 162, 225);
constexpr TColor GraphRed = RedColor;
constexpr TColor GraphWhite = WhiteColor;
constexpr TColor GraphBlue = RGB(0, 0, 255);

// The speed axis: the current edition takes the largest speed of every track point (at least 3 kn)
// and gives 1.5 times it in one-knot divisions, 5 to 16. The 2010 edition keeps the speed the load
// took from the boats' second-to-last points (MaxBoatSpeed as it stands) and gives 6 to 16.
TGraphScale ScaleSpeedAxis(const RaceModel& model);

// Where the two plots lie, from the chart width and the window's client height, and how race
// time, direction and speed map into them.
struct GraphGeometry {
    int xL = 40; // course plot: left edge and width
    int wL = 0;
    int xR = 0; // speed plot: left edge and width
    int wR = 0;
    int y0 = 40; // both plots: top and height
    int h = 0;
    double TimelineStart = 0;
    int TimelineLength = 0;
    int MeanWindDirTrue = 0;
    int SpeedAxisMax = 5;

    // A timeline of no length (a race file whose end lies before its start) maps no time: the
    // page then shows its plots without time lines or curves.
    bool HasTimeline() const { return TimelineLength > 0; }
    int TimeToY(double t) const; // call only when HasTimeline()
    // Degrees (magnetic) to x: the mean wind lies a quarter of the width from the left edge.
    int DirectionToX(double d) const;
    int SpeedToX(double knots) const;
    // The wind's speed scale: two knots of wind to one division of boat speed.
    int WindSpeedToX(double knots) const;
};

GraphGeometry GraphPlotGeometry(const PageInputs& in, const TGraphScale& scale);

// A curve in pieces: each piece is one polyline, started with a move to its first point.
using CurvePieces = std::vector<std::vector<QPoint>>;

// Joins points of a direction curve; where two neighbours lie more than half the plot width apart
// the curve goes round the 0/360 seam instead: out through one side edge and back in through the
// other, both at their middle height.
CurvePieces WrapAtSeam(const std::vector<QPoint>& points, const GraphGeometry& g);

// Course of boat b (magnetic heading), speed of boat b, and the wind's direction and speed, over
// the timeline. The wind speed curve has no upper time limit.
CurvePieces CourseCurve(const PageInputs& in, const GraphGeometry& g, int b);
std::vector<QPoint> SpeedCurve(const PageInputs& in, const GraphGeometry& g, int b);
CurvePieces WindDirectionCurve(const PageInputs& in, const GraphGeometry& g);
std::vector<QPoint> WindSpeedCurve(const PageInputs& in, const GraphGeometry& g);

// Label of a time line T seconds after the gun: "h:mm".
std::string GraphTimeLabel(int64_t seconds);
// Time grid step for a timeline of this many seconds.
int GraphTimeStep(int timelineLength);

// Draws the whole page on the page bitmap's canvas. Returns the speed axis it drew with (the
// caller keeps it for the hover marks).
TGraphScale DrawGraphPage(Canvas& page, const PageInputs& in);

// On the window, over the copied page: the wind file's direction and speed curves with a white
// halo. The 2010 edition has no such overlay.
void OverlayWindOnGraphPage(Canvas& window, const PageInputs& in);

// On the window: copies the page back (erasing an earlier highlight), then draws boat
// in.ui.HoverBoat's curves haloed, with its name (no name in the 2010 edition). The boat is drawn
// whether or not it is in focus.
void HighlightGraphBoat(Canvas& window, const QImage& pageBitmap, const PageInputs& in);

} // namespace qarvel
