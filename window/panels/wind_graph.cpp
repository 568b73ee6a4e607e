/*
 * Paints wind direction across and replay time upwards into a small picture. WindGraphScaleOf
 * first derives both axes from the race header and the samples; YOfTime and XOfDirection then turn
 * values into pixels for the grid as well as the trace, so the two stay aligned. DrawWindGraph
 * paints ground, frame, grid and trace in that order, each over the one before. Samples count from
 * 1, and element 0 of the wind tables is not read.
 */
#include "window/panels/wind_graph.h"

#include "platform/core/rounding.h"
#include "window/chart/frame_state.h"
#include "window/panels/pixel_path.h"

#include <algorithm>
#include <array>

namespace qarvel {

namespace {

constexpr int AreaLow = 5;
constexpr int AreaHigh = 95;
// Equals AreaHigh - AreaLow; the three must change together, or the axes no longer end on the
// frame.
constexpr double AreaSize = 90;
constexpr TColor GroundColor = 0x008000; // (0, 128, 0)
constexpr TColor GridColor = 0xC0C0E1;   // (192, 192, 225)
constexpr TColor TraceColor = 0x00FFE1;  // (0, 255, 225)
constexpr double DirectionMargin = 10;   // degrees to spare on either side of the trace

// Samples that both tables hold.
int SamplesOf(const TWindSeries& w)
{
    // The last usable index, as element 0 is not a sample. The cast comes before the subtraction,
    // so empty tables give -1, which the next line raises to 0, and not a huge unsigned number.
    const int stored = static_cast<int>(std::min(w.WindTime.size(), w.WindDir.size())) - 1;
    return std::max(0, std::min(w.WindCount, stored));
}

struct Extremes {
    double max = -500;
    double min = 500;
};

// The extremes are signed differences from the reference, not directions. With n = 0 the starting
// values would come back with max below min, so the caller leaves before that.
Extremes ExtremesAbout(const TWindSeries& w, int n, double reference)
{
    Extremes e;
    for (int i = 1; i <= n; ++i) {
        const double d = FoldDirection(w.WindDir[i] - reference);
        e.max = std::max(e.max, d);
        e.min = std::min(e.min, d);
    }
    return e;
}

} // namespace

int WindGraphHeight(Edition edition)
{
    return edition == Edition::Edition2010 ? 100 : 120;
}

double WindGraphTimeStep(double span)
{
    // A span of 6000 s gives 20 lines at 300 and 10 at 600, so 600 is taken; 4500 s still gets
    // 300, since exactly 15 passes.
    for (double step : {300.0, 600.0, 1800.0, 3600.0, 7200.0}) {
        if (span / step <= 15) {
            return step;
        }
    }
    return 18000.0;
}

int WindGraphScale::YOfTime(double t) const
{
    // The timeline's start lies on the bottom row, 95, and its end on row 5. With a start of -300
    // and a span of 3900, time 0 falls on row 88.
    return RoundToInt(AreaHigh - AreaSize * (t - TimelineStart) / Span);
}

int WindGraphScale::XOfDirection(double dir) const
{
    return RoundToInt(50 + AreaSize * FoldDirection(dir - Reference) / Width);
}

WindGraphScale WindGraphScaleOf(const TRaceHeader& header, const TWindSeries& wind)
{
    WindGraphScale s;
    s.TimelineStart = header.TimelineStart;
    // A timeline without length still gets a scale, so nothing divides by zero.
    s.Span = std::max(header.TimelineEnd - header.TimelineStart, 1.0);
    const int n = SamplesOf(wind);
    if (n < 1) {
        return s;
    }
    s.HasSamples = true;
    // A first guess from the middle sample, then centred between the extremes about it, so that
    // samples either side of north stay together.
    const double r0 = wind.WindDir[std::clamp<int64_t>(Round(n / 2.0), 1, n)];
    const Extremes first = ExtremesAbout(wind, n, r0);
    // Samples 350, 0 and 20 give r0 = 0 with extremes -10 and 20, so the reference moves to 5.
    // Measured again they are -15 and 15, and with the margins Width becomes 50.
    s.Reference = FoldDirection(r0 + (first.max + first.min) / 2);
    const Extremes e = ExtremesAbout(wind, n, s.Reference);
    s.Lo = e.min - DirectionMargin;
    s.Hi = e.max + DirectionMargin;
    // The margins make this at least 20 even for a steady wind, so XOfDirection does not divide by
    // zero.
    s.Width = s.Hi - s.Lo;
    return s;
}

std::vector<QPoint> WindGraphTrace(const WindGraphScale& scale, const TWindSeries& wind)
{
    std::vector<QPoint> points;
    if (!scale.HasSamples) {
        return points;
    }
    const int n = SamplesOf(wind);
    points.reserve(n);
    for (int i = 1; i <= n; ++i) {
        points.emplace_back(scale.XOfDirection(wind.WindDir[i]), scale.YOfTime(wind.WindTime[i]));
    }
    return points;
}

void DrawWindGraph(Canvas& c, const TRaceHeader& header, const TWindSeries& wind, Edition edition)
{
    const WindGraphScale s = WindGraphScaleOf(header, wind);
    c.BrushColor = GroundColor;
    // Covers the full height, so the band under the graph is cleared too.
    c.FillRect(0, 0, WindGraphWidth, WindGraphHeight(edition));
    c.PenColor = GridColor;
    c.Rectangle(AreaLow, AreaLow, AreaHigh, AreaHigh);

    // Time grid from the start signal on; none before it.
    const double step = WindGraphTimeStep(s.Span);
    // Counted from time 0, not from TimelineStart: an end of 3600 with step 300 gives 12 lines, at
    // 0 to 3300. A negative end gives none.
    const int64_t lines = Round(header.TimelineEnd / step);
    int lastY = -1;
    for (int64_t k = 0; k < lines; ++k) {
        const int y = s.YOfTime(k * step);
        // On a very long timeline many lines share a row; each row is drawn once.
        if (y != lastY) {
            c.MoveTo(AreaLow, y);
            c.LineTo(AreaHigh, y);
            lastY = y;
        }
    }
    if (!s.HasSamples) {
        return;
    }
    for (int theta = 0; theta < 360; theta += 10) {
        const int x = s.XOfDirection(theta);
        // Tens of degrees far from the reference land outside the frame and are dropped. With
        // reference 5 and width 50, 350 is drawn at x = 23, while 180 would be at 365.
        if (x > AreaLow && x < AreaHigh) {
            c.MoveTo(x, AreaLow);
            c.LineTo(x, AreaHigh);
        }
    }
    c.PenColor = TraceColor;
    const std::vector<QPoint> trace = WindGraphTrace(s, wind);
    PixelPath path;
    // The early return above guarantees at least one point here.
    path.MoveTo(c, trace.front());
    for (size_t i = 1; i < trace.size(); ++i) {
        path.LineTo(trace[i]);
    }
    path.Flush(c);
}

int WindGraphPanelTop(int compassPanelTop, int compassPanelHeight)
{
    return compassPanelTop + compassPanelHeight + WindGraphGapUnderCompass;
}

void DrawWindGraphPicture(QWidget* panel, const QWidget* compassPanel, ImageBox* picture,
                          const TRaceHeader& header, const TWindSeries& wind, Edition edition)
{
    // Only the panel's place is used: the chart frame copies the picture there.
    panel->setGeometry(WindGraphPanelLeft, WindGraphPanelTop(compassPanel->y(), compassPanel->height()),
                       WindGraphWidth, WindGraphWidth);
    picture->setGeometry(0, 0, WindGraphWidth, WindGraphHeight(edition));
    picture->FitPicture();
    // Opened only after the picture has been fitted to its new size, which depends on the edition.
    Canvas c(picture->Picture());
    DrawWindGraph(c, header, wind, edition);
    picture->Changed();
}

} // namespace qarvel
