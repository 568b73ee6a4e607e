/*
 * Turns a mouse position over the course plot into a wind sample and draws the matching feedback.
 * Height becomes time and the place across becomes direction, and the result of WindSampleAt is
 * what AppendWindSample stores. Samples and strokes limit y through the same ClampedY, so a stroke
 * ends at the height its stored time was read from. The cursor and marker functions only compute
 * places around the mouse and change no wind data.
 */
#include "pages/wind_making.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"

#include <algorithm>

namespace qarvel {

namespace {

constexpr TColor CursorGreen = RGB(0, 128, 0);

int ClampedY(const GraphGeometry& g, int y)
{
    return std::clamp(y, g.y0, g.y0 + g.h);
}

} // namespace

std::optional<WindSample> WindSampleAt(const GraphGeometry& g, int x, int y)
{
    if (g.h <= 0 || g.wL <= 0 || !g.HasTimeline() || x < g.xL || x > g.xL + g.wL) {
        return std::nullopt;
    }
    const int cy = ClampedY(g, y);
    WindSample s;
    // Time grows upwards from TimelineStart at the bottom edge. With y0 = 20, h = 400, a length of
    // 4000 and a start of -300, y = 320 gives 100 * 4000 / 400 - 300 = 700.
    s.Time = RoundToInt(static_cast<double>(g.y0 + g.h - cy) * g.TimelineLength / g.h + g.TimelineStart);
    // Summed in doubles: the mean wind comes from the race file and may be as large as an int.
    int d = RoundToInt(RoundHalfEven(static_cast<double>(x - g.xL) * 360 / g.wL) + g.MeanWindDirTrue - 90);
    // For a mean of 0 to 360 the sum lies in -90 to 630, so one turn is enough. A mean of 350 at
    // three quarters of the width gives 270 + 350 - 90 = 530, stored as 170; 360 itself stays 360.
    if (d < 0) {
        d += 360;
    } else if (d > 360) {
        d -= 360;
    }
    s.Direction = d;
    return s;
}

void AppendWindSample(TWindSeries& wind, const WindSample& sample)
{
    // Samples count from 1, so entry 0 is left alone. An empty series gets k = 1 and tables of at
    // least 3 entries; longer tables are never cut.
    const int k = std::max(wind.WindCount, 0) + 1;
    const size_t length = static_cast<size_t>(k) + 2;
    wind.WindTime.resize(std::max(wind.WindTime.size(), length));
    wind.WindSpeed.resize(std::max(wind.WindSpeed.size(), length));
    wind.WindDir.resize(std::max(wind.WindDir.size(), length));
    wind.WindCount = k;
    wind.WindTime[static_cast<size_t>(k)] = sample.Time;
    wind.WindDir[static_cast<size_t>(k)] = sample.Direction;
    wind.WindSpeed[static_cast<size_t>(k)] = 0;
}

QPoint WindStrokeEnd(const GraphGeometry& g, int x, int y)
{
    return QPoint(x, ClampedY(g, y));
}

void DrawWindSampleStroke(Canvas& page, const GraphGeometry& g, std::optional<QPoint> previousEnd, int x,
                          int y)
{
    const QPoint from = previousEnd ? *previousEnd : QPoint(x, g.y0 + g.h);
    const QPoint to = WindStrokeEnd(g, x, y);
    page.PenColor = RedColor;
    page.PenWidth = 2;
    page.PenMode = PenStyle::Solid;
    page.MoveTo(from.x(), from.y());
    page.LineTo(to.x(), to.y());
}

void DrawWindMakingCursor(Canvas& window, const GraphGeometry& g, int x, int y)
{
    const double w = g.wL;
    // Both edges are excluded here, though WindSampleAt accepts them.
    if (!(x > g.xL && x < g.xL + g.wL)) {
        return;
    }
    // The plot's width stands for 360 degrees, so w / 8 is 45 degrees and 5 * w / 12 is 150.
    const struct {
        double at;
        TColor colour;
    } strokes[] = {{x - w / 8, RedColor},
                   {x + w / 8, CursorGreen},
                   {x + 5 * w / 12, RedColor},
                   {x + 7 * w / 12, CursorGreen}};
    window.PenWidth = 5;
    window.PenMode = PenStyle::Solid;
    for (const auto& s : strokes) {
        window.PenColor = s.colour;
        const int sx = RoundToInt(s.at);
        window.MoveTo(sx, y - 10);
        window.LineTo(sx, y + 10);
    }
}

std::vector<QPoint> WindMakingMarkerPlaces(const GraphGeometry& g, int x, int y)
{
    // The last marker sits half a width, or 180 degrees, to the right. Unlike the cursor, the
    // places are given for any x.
    const double w = g.wL;
    return {QPoint(RoundToInt(x - w / 8), y - 10), QPoint(RoundToInt(x + w / 8), y - 10),
            QPoint(RoundToInt(x + w / 2), y - 10)};
}

std::string ReplaceWindFileQuestion(const std::string& path, int fileSamples, int madeSamples, int language)
{
    const std::string held = std::to_string(fileSamples);
    const std::string made = std::to_string(madeSamples);
    if (language > 0) {
        const std::string holds =
            fileSamples >= 0 ? " holds " + held + " wind samples.\nReplace them" : " exists.\nReplace it";
        return "The wind file " + path + holds + " with the " + made + " samples made?";
    }
    const std::string holds =
        fileSamples >= 0 ? " には " + held + " 件の風データがあります。" : " があります。";
    return "風データファイル " + path + holds + "\n作成した " + made + " 件のデータで置き換えますか？";
}

} // namespace qarvel
