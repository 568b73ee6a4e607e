#pragma once
// Marks and lines with their zone circles and laylines, the reference lines and the course.

#include "platform/gui/canvas.h"
#include "racedata/course.h"
#include "racedata/edition.h"
#include "racedata/wind_series.h"
#include "window/chart/chart_projection.h"
#include "window/state/draw_style.h"

namespace qarvel {

// Zone circles are at least this wide, px.
constexpr int MinZoneRadiusPx = 10;
// The yellow dot of a mark or line end, px, and where its label stands from its centre.
constexpr int MarkDotRadius = 4;
constexpr int MarkLabelDx = 8;
constexpr int MarkLabelDy = -6;

// Radius of the zone circles: two hull lengths, at least MinZoneRadiusPx.
int ZoneRadiusPx(double boatLength, double drawPxPerMinLat);

// What the marks and lines are drawn with.
struct CourseDrawing {
    int ZoneRadius = MinZoneRadiusPx;
    bool Laylines = false;   // "Lay line" is checked
    bool ZoneCircles = true; // not in the 2010 edition
    int LaylineUpAngle = 0;
    int LaylineDownAngle = 0;
    int NameLevel = 0;
    TColor SeaColor = 0;
};

// Every mark: laylines, the dotted yellow zone circle, the yellow dot and "MK" with its number.
void DrawMarks(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d,
               const ChartWind& wind, const TDrawStyle& style);
// Every line: laylines, the yellow line between its ends, zone circles, dots and "L" with its
// number at each end; an end not set yet gets nothing.
void DrawLines(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d,
               const ChartWind& wind, const TDrawStyle& style);
// The same without laylines, as the fixed chart shows them.
void DrawMarks(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d);
void DrawLines(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d);
// The reference lines in dotted red; without them, at a name level above 1, the course as a
// dotted yellow polyline. The pen stays dotted.
void DrawReferenceLinesAndCourse(Canvas& c, const ChartProjection& p, const TCourse& course, int nameLevel);

} // namespace qarvel
