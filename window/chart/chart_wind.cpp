/*
 * Draws the smoothed wind as an arrow and the present wind as laylines through a point.
 * PresentWindOnChart and SmoothWindOnChart turn the wind into chart directions; ShapeOfWindArrow
 * and DrawLaylines build their geometry on these. DrawWindArrow leaves the pen at width 1 and
 * DrawLaylines leaves it solid, for whatever is drawn next.
 */
#include "window/chart/chart_wind.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"
#include "racedata/race_math.h"
#include "window/chart/chart_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

} // namespace

double PresentWindOnChart(const ChartProjection& p, const ChartWind& wind)
{
    const double w = static_cast<double>(wind.Now.CurWindDirTrue) - (p.NorthUp() ? 0 : wind.MeanWindDirTrue);
    // One added turn is enough for directions within 0 to 360: wind 10 with mean 350 gives -340,
    // shown as 20.
    return w < 0 ? w + 360 : w;
}

double SmoothWindOnChart(const ChartProjection& p, const ChartWind& wind, double magVariation)
{
    // The sum is not wrapped: ShapeOfWindArrow only takes its sine and cosine, for which 365
    // equals 5.
    const double w = wind.Now.SmoothWindDir + magVariation;
    return p.NorthUp() ? w : w - wind.MeanWindDirTrue;
}

std::string WindArrowText(double smoothWindDir, double smoothWindSpeed)
{
    std::string text = std::to_string(Round(smoothWindDir)) + "\u00B0";
    if (smoothWindSpeed > 0) {
        text += "/ " + GeneralNumber(RoundHalfEven(smoothWindSpeed * 10) / 10);
    }
    return text;
}

// For a chart 500 px high and 10 kt, r is 200, h 20 and the length 100: the tail stands at 200
// from the centre, the barbs at 150 and the tip at 100. Without a speed the length is half of r.
WindArrowShape ShapeOfWindArrow(const ChartProjection& p, const ChartWind& wind, double magVariation)
{
    const double a = RadiansOf(SmoothWindOnChart(p, wind, magVariation));
    const double r = static_cast<double>(Round(p.Height() / 2.0 * 0.8));
    const double h = static_cast<double>(Round(r * 0.1));
    double length = wind.Now.SmoothWindSpeed > 0 ? static_cast<double>(Round(r * wind.Now.SmoothWindSpeed / 20))
                                             : static_cast<double>(Round(r * 0.5));
    // At 40 kt the arrow spans the whole circle, its tip on the far side; stronger wind does not
    // lengthen it.
    length = std::min(length, 2 * r);
    const double m = static_cast<double>(Round(r - length / 2));
    const double cx = p.Frame().ChartCenterX;
    const double cy = p.Frame().ChartCenterY;
    // Takes a point given across the arrow and towards the wind. With a = 0 the wind is at the
    // top, so towardsWind is subtracted from y.
    auto place = [&](double along, double towardsWind) {
        return QPoint(RoundToInt(cx + along * std::cos(a) + towardsWind * std::sin(a)),
                      RoundToInt(cy + along * std::sin(a) - towardsWind * std::cos(a)));
    };
    WindArrowShape shape;
    // The first point is repeated at the end, because a polyline does not close itself.
    shape.Outline = {place(-h, r),    place(-h, m), place(-2 * h, m), place(0, r - length),
                     place(2 * h, m), place(h, m),  place(h, r),      place(-h, r)};
    const QPoint label = place(0, m);
    shape.LabelAt = QPoint(label.x() - 20, label.y() - 4);
    return shape;
}

void DrawWindArrow(Canvas& c, const ChartProjection& p, const ChartWind& wind, double magVariation,
                   TColor gridColor, TColor seaColor)
{
    const WindArrowShape shape = ShapeOfWindArrow(p, wind, magVariation);
    c.PenWidth = 3;
    c.PenColor = gridColor;
    c.Polyline(shape.Outline);
    c.FontColor = YellowColor;
    c.FontSize = 9;
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = seaColor;
    c.TextOut(shape.LabelAt.x(), shape.LabelAt.y(), WindArrowText(wind.Now.SmoothWindDir, wind.Now.SmoothWindSpeed));
    c.PenWidth = 1;
}

// The upwind laylines run to leeward of the point and the downwind ones to windward, where boats
// approach from. With w = 0, an upAngle of 45 gives -135 and 135, and a downAngle of 150 gives -30
// and 30.
void DrawLaylines(Canvas& c, const ChartProjection& p, const ChartWind& wind, const TDrawStyle& style,
                  int upAngle, int downAngle, double x, double y)
{
    // Rounded once, so that all six lines start from the same pixel.
    const int x0 = RoundToInt(x);
    const int y0 = RoundToInt(y);
    c.PenMode = PenStyle::Dot;
    const double w = PresentWindOnChart(p, wind);
    const struct {
        double direction;
        TColor color;
    } lines[] = {
        {w + 180, style.WindLineColor},
        {w, style.WindLineColor},
        {w + upAngle - 180, style.PortLaylineColor},
        {w - upAngle + 180, style.StbdLaylineColor},
        {w + downAngle - 180, style.PortLaylineColor},
        {w - downAngle + 180, style.StbdLaylineColor},
    };
    for (const auto& line : lines) {
        const ScreenOffset o = p.Polar(line.direction);
        c.PenColor = line.color;
        c.MoveTo(x0, y0);
        c.LineTo(RoundToInt(x0 + o.RotX), RoundToInt(y0 + o.RotY));
    }
    c.PenMode = PenStyle::Solid;
}

} // namespace qarvel
