/*
 * Draws the course: marks, start and finish style lines with two ends, reference lines and the
 * planned course. The public DrawMarks and DrawLines come in two forms that share MarksWith and
 * LinesWith; the form that takes the wind passes in a function that draws laylines, the other an
 * empty one. Both loops hand their points to CoursePoints, which stacks zone circles, dots and
 * labels. Pen and brush are canvas state that carries over from one step to the next, so the order
 * of calls matters.
 */
#include "window/chart/chart_course.h"

#include "platform/core/color.h"
#include "platform/core/pixel_place.h"
#include "platform/core/rounding.h"
#include "window/chart/chart_wind.h"

#include <algorithm>
#include <functional>
#include <string>

namespace qarvel {

namespace {

void ZoneCircle(Canvas& c, QPoint at, int zr)
{
    c.PenWidth = 1;
    c.PenColor = YellowColor;
    c.PenMode = PenStyle::Dot;
    // A clear brush leaves what is already drawn inside the zone visible. Brush and pen go back to
    // solid afterwards so that later shapes are not hollow or dotted.
    c.BrushMode = BrushStyle::Clear;
    c.Ellipse(at.x() - zr, at.y() - zr, at.x() + zr, at.y() + zr);
    c.BrushMode = BrushStyle::Solid;
    c.PenMode = PenStyle::Solid;
}

void MarkDot(Canvas& c, QPoint at)
{
    c.BrushMode = BrushStyle::Solid;
    c.PenMode = PenStyle::Solid;
    c.PenColor = BlackColor;
    c.BrushColor = YellowColor;
    c.Ellipse(at.x() - MarkDotRadius, at.y() - MarkDotRadius, at.x() + MarkDotRadius, at.y() + MarkDotRadius);
}

void MarkLabel(Canvas& c, QPoint at, const std::string& text, TColor seaColor)
{
    c.FontColor = RedColor;
    // Replaces the yellow that MarkDot left in the brush.
    c.BrushColor = seaColor;
    c.TextOut(at.x() + MarkLabelDx, at.y() + MarkLabelDy, text);
}

// Zone circles, then dots, then labels of the mark or the line ends at points.
void CoursePoints(Canvas& c, const CourseDrawing& d, const std::vector<QPoint>& points,
                  const std::string& label)
{
    // Three passes instead of one per point, so that where the two ends of a line lie close
    // together no circle or dot covers a label.
    if (d.ZoneCircles) {
        for (const QPoint& at : points) {
            ZoneCircle(c, at, d.ZoneRadius);
        }
    }
    for (const QPoint& at : points) {
        MarkDot(c, at);
    }
    for (const QPoint& at : points) {
        MarkLabel(c, at, label, d.SeaColor);
    }
}

// Laylines from a chart spot, or none.
using LaylinesAt = std::function<void(ChartSpot)>;

void MarksWith(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d,
               const LaylinesAt& laylines)
{
    // The count is held to the table size because the entries run from 1 to MaxMarks; a negative
    // count draws nothing.
    const int n = std::clamp(course.MarkCount, 0, MaxMarks);
    for (int i = 1; i <= n; ++i) {
        const ChartSpot spot = p.Spot(course.MarkLat[i], course.MarkLon[i]);
        // An empty function tests false, which is how a caller asks for no laylines. They are
        // drawn first so that the mark lies on top, and they start from the unrounded spot.
        if (laylines) {
            laylines(spot);
        }
        CoursePoints(c, d, {PixelOf(spot)}, "MK" + std::to_string(i));
    }
}

void LinesWith(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d,
               const LaylinesAt& laylines)
{
    const int n = std::clamp(course.LineCount, 0, MaxLines);
    for (int i = 1; i <= n; ++i) {
        const ChartSpot s1 = p.Spot(course.LineLat1[i], course.LineLon1[i]);
        const ChartSpot s2 = p.Spot(course.LineLat2[i], course.LineLon2[i]);
        const QPoint e1 = PixelOf(s1);
        const QPoint e2 = PixelOf(s2);
        // A second latitude of exactly 0 means that only the first end is set. The line is then
        // drawn as a single point, with no connecting stroke and one set of laylines.
        const bool secondSet = course.LineLat2[i] != 0;
        if (laylines) {
            laylines(s1);
            if (secondSet) {
                laylines(s2);
            }
        }
        if (secondSet) {
            c.PenColor = YellowColor;
            c.MoveTo(e1.x(), e1.y());
            c.LineTo(e2.x(), e2.y());
        }
        // Both ends carry the same label, such as L1.
        CoursePoints(c, d, secondSet ? std::vector<QPoint>{e1, e2} : std::vector<QPoint>{e1},
                     "L" + std::to_string(i));
    }
}

LaylinesAt Laylines(Canvas& c, const ChartProjection& p, const CourseDrawing& d, const ChartWind& wind,
                    const TDrawStyle& style)
{
    if (!d.Laylines) {
        return {};
    }
    // Captures references to the caller's arguments, so the function may be used only within the
    // Draw call that made it and must not be stored.
    return [&c, &p, &d, &wind, &style](ChartSpot at) {
        DrawLaylines(c, p, wind, style, d.LaylineUpAngle, d.LaylineDownAngle, at.X, at.Y);
    };
}

} // namespace

// The radius is two boat lengths, using one minute of latitude as one nautical mile. A 9.26 m boat
// is 0.005 miles, so at 2000 px per minute the radius is 0.005 * 2 * 2000 = 20 px before the
// limits apply.
int ZoneRadiusPx(double boatLength, double drawPxPerMinLat)
{
    // A circle larger than any picture looks the same as one a little larger than the picture.
    return std::clamp(RoundToInt(boatLength / MetresPerNauticalMile * 2 * drawPxPerMinLat), MinZoneRadiusPx,
                      FarOffPicture);
}

void DrawMarks(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d,
               const ChartWind& wind, const TDrawStyle& style)
{
    MarksWith(c, p, course, d, Laylines(c, p, d, wind, style));
}

void DrawLines(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d,
               const ChartWind& wind, const TDrawStyle& style)
{
    LinesWith(c, p, course, d, Laylines(c, p, d, wind, style));
}

// Without a wind there is nothing to lay the laylines by, so d.Laylines has no effect here.
void DrawMarks(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d)
{
    MarksWith(c, p, course, d, {});
}

void DrawLines(Canvas& c, const ChartProjection& p, const TCourse& course, const CourseDrawing& d)
{
    LinesWith(c, p, course, d, {});
}

// Reference lines take precedence: with at least one of them the course line is not drawn,
// whatever the name level. Once something is drawn the pen mode stays Dot on return, so a later
// line is dotted too unless its code sets the mode.
void DrawReferenceLinesAndCourse(Canvas& c, const ChartProjection& p, const TCourse& course, int nameLevel)
{
    const int refs = std::clamp(course.RefLineCount, 0, MaxRefLines);
    if (refs > 0) {
        c.PenColor = RedColor;
        c.PenMode = PenStyle::Dot;
        for (int i = 1; i <= refs; ++i) {
            const QPoint a = p.Point(course.RefLineLat1[i], course.RefLineLon1[i]);
            const QPoint b = p.Point(course.RefLineLat2[i], course.RefLineLon2[i]);
            c.MoveTo(a.x(), a.y());
            c.LineTo(b.x(), b.y());
        }
        return;
    }
    if (nameLevel > 1) {
        c.PenColor = YellowColor;
        c.PenMode = PenStyle::Dot;
        std::vector<QPoint> points;
        const int n = std::clamp(course.CourseCount, 0, MaxCourseItems);
        for (int k = 1; k <= n; ++k) {
            points.push_back(p.Point(course.CoursePointLat[k], course.CoursePointLon[k]));
        }
        c.Polyline(points);
    }
}

} // namespace qarvel
