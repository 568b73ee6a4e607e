/*
 * Turns the track and wind tables of a race into pixel curves and paints them as a course plot and
 * a speed plot. DrawGraphPage settles the speed axis first, builds a GraphGeometry from it, then
 * paints background, grids and curves in that order, since later strokes cover earlier ones. The
 * curve functions share that geometry, so a grid line and a curve point of equal value meet on the
 * same pixel column or row. OverlayWindOnGraphPage and HighlightGraphBoat rebuild the geometry
 * from model.graphScale, so the scale DrawGraphPage returns has to be stored there before they
 * run, or their curves miss those on the bitmap. Boats, track points and wind samples count from
 * 1.
 */
#include "pages/graph_page.h"

#include "platform/core/pixel_place.h"
#include "platform/core/rounding.h"
#include "racedata/track_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace qarvel {

namespace {

// The speed axis: 1.5 times the top speed, in one-knot divisions.
constexpr double SpeedAxisFactor = 1.5;
// With this floor the axis gets 1.5 * 3.0 = 4.5 divisions, which the lower clamp brings to 5
// whichever way the half rounds.
constexpr double LeastTopSpeed = 3.0;
constexpr int SpeedAxisFewest = 5;
constexpr int SpeedAxisFewest2010 = 6;
constexpr int SpeedAxisMost = 16;

// Below the plots: the margin the frame leaves above the window's bottom edge.
constexpr int PlotBottomMargin = 77;
constexpr int TitleRowAbovePlot = 14;
// Offsets from the plot's bottom edge. The plots start at y 40 and are 77 less than the client
// height, so 37 pixels remain below them for the rows at 5 and 19.
constexpr int NumberRowBelowPlot = 5;
constexpr int WindNumberRowBelowPlot = 19;
constexpr int TimeLabelX = 10;
constexpr int TimeLabelRise = 4;
// 36 lines of 10 degrees run from 0 to 350; 360 is the same direction as 0 and gets no line of its
// own.
constexpr int DirectionLines = 36;
constexpr int DirectionStep = 10;
// The hover marks' texts, on the page background above the plots.
constexpr int HoverTextX = 340;
constexpr int HoverTextY = 18;
constexpr int HoverFontSize = 12;
constexpr int PageFontSize = 9;
// A halo of 6 under a curve of 2 leaves about 2 pixels of white on each side.
constexpr int HaloWidth = 6;
constexpr int HoverCurveWidth = 2;
constexpr int WindCurveWidth = 3;

int BoatsHeld(const RaceModel& model)
{
    return model.tracks.HeldBoatCount(model.boats.BoatCount);
}

// Number of usable samples, read as 1 to n with slot 0 skipped. The shortest of the three arrays
// decides: sizes 101, 101 and 90 with a WindCount of 100 give 89. Empty arrays or a negative count
// give 0, so the callers' loops do not run.
int WindSamplesHeld(const TWindSeries& w)
{
    std::size_t held = std::min({w.WindTime.size(), w.WindDir.size(), w.WindSpeed.size()});
    int n = held > 0 ? static_cast<int>(held) - 1 : 0;
    return std::max(0, std::min(w.WindCount, n));
}

// Both ends belong to the timeline. A time that is not a number fails the comparisons and is left
// out.
bool InTimeline(const TRaceHeader& header, double t)
{
    return header.TimelineStart <= t && t <= header.TimelineEnd;
}

// Points of boat b inside the timeline, x from the value the function gives for point j. A value
// that is not a number is left out rather than rounded to a pixel.
std::vector<QPoint> BoatPoints(const PageInputs& in, const GraphGeometry& g, int b,
                               const std::function<double(int)>& value, const std::function<int(double)>& toX)
{
    std::vector<QPoint> points;
    // Comes before any table access or mapping: TimeToY divides by TimelineLength, and CourseCurve
    // and SpeedCurve hand b on unchecked.
    if (!g.HasTimeline() || b < 1 || b > BoatsHeld(in.model)) {
        return points;
    }
    const TTrackTables& t = in.model.tracks;
    for (int j = 1, n = t.HeldPointCount(b); j <= n; ++j) {
        const double time = t.TrackTime[b][j];
        const double v = value(j);
        // A dropped point leaves no gap in the curve, because its neighbours become adjacent and
        // are joined directly.
        if (InTimeline(in.model.header, time) && std::isfinite(v)) {
            points.emplace_back(toX(v), g.TimeToY(time));
        }
    }
    return points;
}

// The MoveTo at the start of each piece keeps the two sides of a seam crossing from being joined
// across the plot. A piece of a single point draws no line.
void DrawPieces(Canvas& c, const CurvePieces& pieces)
{
    for (const std::vector<QPoint>& piece : pieces) {
        // Callers wrap a plain point list as one piece, and that list is empty for a boat with no
        // points in the timeline; front() needs at least one point.
        if (piece.empty()) {
            continue;
        }
        c.MoveTo(piece.front().x(), piece.front().y());
        for (std::size_t k = 1; k < piece.size(); ++k) {
            c.LineTo(piece[k].x(), piece[k].y());
        }
    }
}

void SetPen(Canvas& c, TColor color, int width)
{
    c.PenMode = PenStyle::Solid;
    c.PenColor = color;
    c.PenWidth = width;
}

// A number centred under a grid line at x.
void WriteCentred(Canvas& c, int x, int y, const std::string& text, TColor color, TColor ground)
{
    // The text width is estimated from the character count, not measured, so the centring relies
    // on PageCharWidth matching the font size in use.
    WritePageText(c, x - PageCharWidth / 2 * static_cast<int>(text.size()), y, text, color, ground);
}

// A curve drawn twice: a wide white halo, then the curve itself.
void DrawHaloed(Canvas& c, const CurvePieces& pieces, TColor color)
{
    // The halo of the whole curve is finished before the colour starts; done piece by piece, a
    // later halo would blot out colour already drawn. The last SetPen brings the width back to 1
    // for whatever is drawn next.
    SetPen(c, GraphWhite, HaloWidth);
    DrawPieces(c, pieces);
    SetPen(c, color, HoverCurveWidth);
    DrawPieces(c, pieces);
    SetPen(c, color, 1);
}

// The rectangles are filled, so this has to run before the grids and curves. They begin one pixel
// left of and above the plot, which keeps the frame clear of lines drawn at xL or y0.
void DrawPlotAreas(Canvas& c, const GraphGeometry& g)
{
    SetPen(c, GraphHourLineColor, 1);
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = GraphPlotColor;
    c.Rectangle(g.xL - 1, g.y0 - 1, g.xL + g.wL + 1, g.y0 + g.h + 2);
    c.Rectangle(g.xR - 1, g.y0 - 1, g.xR + g.wR + 1, g.y0 + g.h + 2);
}

// Time lines from the gun upward; there are none before the gun.
void DrawTimeGrid(Canvas& c, const GraphGeometry& g, TColor sea)
{
    if (!g.HasTimeline()) {
        return;
    }
    const int step = GraphTimeStep(g.TimelineLength);
    const int64_t last = Round(static_cast<double>(g.TimelineLength) / step) + 1;
    for (int64_t i = 0; i <= last; ++i) {
        const int64_t T = i * step;
        const int y = g.TimeToY(static_cast<double>(T));
        // A line that the next one covers on the same row (a timeline of years on a few hundred
        // rows) is not drawn: the page looks the same and stays quick to draw.
        if (y <= g.y0 || (i < last && g.TimeToY(static_cast<double>(T + step)) == y)) {
            continue;
        }
        WritePageText(c, TimeLabelX, y - TimeLabelRise, GraphTimeLabel(T), GraphWhite, sea);
        TColor pen = T % 3600 == 0 ? GraphHourLineColor : GraphGridColor;
        // Zero is also a multiple of 3600, so this must come after the hour test to win.
        if (i == 0) {
            pen = GraphRed; // the gun
        }
        SetPen(c, pen, 1);
        c.MoveTo(g.xL, y);
        c.LineTo(g.xL + g.wL, y);
        c.MoveTo(g.xR, y);
        c.LineTo(g.xR + g.wR, y);
    }
}

// Lines are placed through DirectionToX, so the numbers do not start with 0 at the left. With a
// mean wind of 200 the left edge stands for 110, and 100 appears near the right edge. Each third
// line, 30 degrees apart, has a number.
void DrawDirectionGrid(Canvas& c, const GraphGeometry& g, TColor sea)
{
    for (int i = 0; i < DirectionLines; ++i) {
        const int x = g.DirectionToX(DirectionStep * i);
        const bool labelled = i % 3 == 0;
        SetPen(c, labelled ? GraphDirectionLineColor : GraphGridColor, 1);
        c.MoveTo(x, g.y0);
        c.LineTo(x, g.y0 + g.h);
        if (labelled) {
            WriteCentred(c, x, g.y0 + g.h + NumberRowBelowPlot, std::to_string(DirectionStep * i), GraphWhite,
                         sea);
        }
    }
}

// Grid lines of the speed axis with their numbers: knots of boat speed (or, on the wind's scale,
// twice that in knots of wind) in the given row.
void DrawSpeedScale(Canvas& c, const GraphGeometry& g, int row, int numberFactor, TColor text, TColor sea)
{
    // Starts at 1 because 0 is the plot's left edge, where DrawGraphPage writes the row's caption.
    for (int k = 1; k <= g.SpeedAxisMax; ++k) {
        const int x = RoundToInt(static_cast<double>(k) * g.wR / g.SpeedAxisMax + g.xR);
        SetPen(c, GraphGridColor, 1);
        c.MoveTo(x, g.y0);
        c.LineTo(x, g.y0 + g.h);
        WriteCentred(c, x, row, std::to_string(numberFactor * k), text, sea);
    }
}

// The 2010 edition draws the wind direction in boat colours: after each boat's course, the whole
// wind curve again in that boat's colour, so boat 1's colour ends on top.
void DrawCourses(Canvas& c, const PageInputs& in, const GraphGeometry& g)
{
    const bool is2010 = in.model.Is2010();
    // Built once ahead of the loop, since the 2010 edition strokes the same curve again for each
    // boat.
    const CurvePieces wind = is2010 ? WindDirectionCurve(in, g) : CurvePieces{};
    for (int b = BoatsHeld(in.model); b >= 1; --b) {
        if (in.model.boats.BoatFocused[b] > 0) {
            SetPen(c, in.model.boats.BoatColor[b], 1);
            DrawPieces(c, CourseCurve(in, g, b));
        }
        // Outside the focus test: a boat out of focus still recolours the wind curve.
        if (is2010) {
            SetPen(c, in.model.boats.BoatColor[b], 1);
            DrawPieces(c, wind);
        }
    }
    // Here the wind goes on after the courses, so its thick red line lies over them.
    if (!is2010) {
        SetPen(c, GraphRed, WindCurveWidth);
        DrawPieces(c, WindDirectionCurve(in, g));
        SetPen(c, GraphRed, 1);
    }
}

void DrawSpeeds(Canvas& c, const PageInputs& in, const GraphGeometry& g)
{
    // Counts down so that boat 1 is drawn last and lies on top where curves cross.
    for (int b = BoatsHeld(in.model); b >= 1; --b) {
        if (in.model.boats.BoatFocused[b] > 0) {
            SetPen(c, in.model.boats.BoatColor[b], 1);
            DrawPieces(c, {SpeedCurve(in, g, b)});
        }
    }
}

} // namespace

// Works on a copy; the model keeps its old scale until the caller stores the result.
TGraphScale ScaleSpeedAxis(const RaceModel& model)
{
    TGraphScale scale = model.graphScale;
    if (model.Is2010()) {
        // A stored top speed of 7.2 gives 10.8, so 11 divisions; 3.0 would give fewer than 6 and
        // is raised to 6.
        const int64_t full = Round(SpeedAxisFactor * scale.MaxBoatSpeed);
        scale.SpeedAxisMax = static_cast<int>(std::clamp<int64_t>(full, SpeedAxisFewest2010, SpeedAxisMost));
        return scale;
    }
    double top = LeastTopSpeed;
    const TTrackTables& t = model.tracks;
    // Reads points of boats out of focus and outside the timeline too, so changing the focus does
    // not shift the axis.
    for (int b = 1, boats = BoatsHeld(model); b <= boats; ++b) {
        for (int j = 1, n = t.HeldPointCount(b); j <= n; ++j) {
            // The argument order matters: std::max returns its first argument when the comparison
            // fails, so top survives a NaN. Swapped, the NaN would be taken over.
            top = std::max(top, t.TrackSpeed[b][j]); // a speed that is not a number never counts
        }
    }
    scale.MaxBoatSpeed = top;
    const int64_t full = Round(SpeedAxisFactor * top);
    // Clamped while still 64 bits wide, so a huge speed cannot overflow the int. A top speed of 12
    // gives 18, cut to 16.
    scale.SpeedAxisMax = static_cast<int>(std::clamp<int64_t>(full, SpeedAxisFewest, SpeedAxisMost));
    return scale;
}

// The start maps to y0 + h and the end to y0. With a start of -600, a length of 7800 and h = 650,
// the gun at t = 0 lies 600 * 650 / 7800 = 50 pixels above the bottom. Times are not clamped to
// the plot.
int GraphGeometry::TimeToY(double t) const
{
    return PixelPlace(y0 + h - (t - TimelineStart) * h / TimelineLength);
}

int GraphGeometry::DirectionToX(double d) const
{
    // The fold is made once each way, so 360 stays on the right edge.
    double v = d - MeanWindDirTrue + 90;
    // With a mean wind of 350, a direction of 10 gives -250, folded to 110: 20 degrees right of
    // the mean, which sits at 90. One fold is enough while v lies between -360 and 720.
    if (v < 0) {
        v += 360;
    }
    if (v > 360) {
        v -= 360;
    }
    return PixelPlace(wL * v / 360 + xL);
}

int GraphGeometry::SpeedToX(double knots) const
{
    return PixelPlace(wR * knots / SpeedAxisMax + xR);
}

// Halving puts 12 knots of wind on the same x as 6 knots of boat speed, which is why
// DrawSpeedScale can number the same lines with a factor of 2.
int GraphGeometry::WindSpeedToX(double knots) const
{
    return PixelPlace(knots / 2 * wR / SpeedAxisMax + xR);
}

// For a chart 1000 wide the course plot runs from 40 to 495 and the speed plot from 510 to 990.
GraphGeometry GraphPlotGeometry(const PageInputs& in, const TGraphScale& scale)
{
    const double w = in.ChartWidth();
    GraphGeometry g;
    g.wL = RoundToInt(w / 2 - 45);
    g.xR = RoundToInt(w / 2) + 10;
    g.wR = RoundToInt(w / 2 - 20);
    g.h = in.ClientHeight - PlotBottomMargin;
    g.TimelineStart = in.model.header.TimelineStart;
    g.TimelineLength = in.model.header.TimelineLength;
    g.MeanWindDirTrue = in.model.wind.MeanWindDirTrue;
    // The lower bound of 1 keeps the speed mappings from dividing by zero if the scale passed in
    // holds 0.
    g.SpeedAxisMax = std::clamp(scale.SpeedAxisMax, 1, SpeedAxisMost);
    return g;
}

CurvePieces WrapAtSeam(const std::vector<QPoint>& points, const GraphGeometry& g)
{
    CurvePieces pieces;
    if (points.empty()) {
        return pieces;
    }
    pieces.push_back({points.front()});
    const int left = g.xL;
    const int right = g.xL + g.wL;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const QPoint p = points[k];
        const QPoint prev = points[k - 1];
        // Half the plot width or less is a straight line; more goes round the seam.
        if (2 * std::abs(int64_t{p.x()} - prev.x()) <= g.wL) {
            pieces.back().push_back(p);
            continue;
        }
        // Example with xL = 40 and wL = 360: from x 390 to x 50 is a jump of 340, more than half
        // the width. The old piece runs out to the right edge at 400, and a new one enters at 40
        // and goes on to 50, both at height ym.
        const int ym = RoundToInt((static_cast<double>(prev.y()) + p.y()) / 2);
        const bool rising = p.x() > prev.x();
        // Must precede the push_back below, after which back() would be the new piece.
        pieces.back().emplace_back(rising ? left : right, ym);
        pieces.push_back({QPoint(rising ? right : left, ym), p});
    }
    return pieces;
}

CurvePieces CourseCurve(const PageInputs& in, const GraphGeometry& g, int b)
{
    const TTrackTables& t = in.model.tracks;
    const double mg = in.model.header.MagVariation;
    // Headings are true; the plot is magnetic.
    auto heading = [&](int j) { return t.TrackHeading[b][j] - mg; };
    auto toX = [&](double d) { return g.DirectionToX(d); };
    return WrapAtSeam(BoatPoints(in, g, b, heading, toX), g);
}

std::vector<QPoint> SpeedCurve(const PageInputs& in, const GraphGeometry& g, int b)
{
    const TTrackTables& t = in.model.tracks;
    auto speed = [&](int j) { return t.TrackSpeed[b][j]; };
    auto toX = [&](double s) { return g.SpeedToX(s); };
    return BoatPoints(in, g, b, speed, toX);
}

CurvePieces WindDirectionCurve(const PageInputs& in, const GraphGeometry& g)
{
    std::vector<QPoint> points;
    const TWindSeries& w = in.model.wind;
    if (g.HasTimeline()) {
        for (int k = 1, n = WindSamplesHeld(w); k <= n; ++k) {
            if (InTimeline(in.model.header, w.WindTime[k])) {
                // WindDir is plotted as stored, without the variation that CourseCurve takes off
                // the headings.
                points.emplace_back(g.DirectionToX(w.WindDir[k]), g.TimeToY(w.WindTime[k]));
            }
        }
    }
    // A wind that veers past the plot's edge goes round the seam as the courses do, instead of
    // streaking across the plot.
    return WrapAtSeam(points, g);
}

std::vector<QPoint> WindSpeedCurve(const PageInputs& in, const GraphGeometry& g)
{
    std::vector<QPoint> points;
    const TWindSeries& w = in.model.wind;
    if (!g.HasTimeline()) {
        return points;
    }
    for (int k = 1, n = WindSamplesHeld(w); k <= n; ++k) {
        const double t = w.WindTime[k];
        // With no upper time limit an infinite time would pass the first test, hence the finite
        // check on t. Samples after the timeline's end map above the plot's top edge.
        if (t >= in.model.header.TimelineStart && std::isfinite(t) && std::isfinite(w.WindSpeed[k])) {
            points.emplace_back(g.WindSpeedToX(w.WindSpeed[k]), g.TimeToY(t));
        }
    }
    return points;
}

std::string GraphTimeLabel(int64_t seconds)
{
    // Subtracting just under a half makes the rounding act as a floor for the grid's whole steps:
    // 5400 s gives 1.00001, so 1 hour, and the remaining 1800 s give 30 minutes, "1:30".
    const int64_t hours = Round(static_cast<double>(seconds) / 3600.0 - 0.49999);
    const int64_t minutes = Round((static_cast<double>(seconds) - 3600.0 * static_cast<double>(hours)) / 60);
    // Padding and keeping the last two characters turns 5 into "05" and leaves 30 as it is.
    const std::string mm = "00" + std::to_string(minutes);
    return std::to_string(hours) + ":" + mm.substr(mm.size() - 2);
}

// Each step divides 3600 evenly, so full hours fall on a line and get the hour colour in
// DrawTimeGrid. The limits are inclusive: exactly 3 hours still uses 300 s, which makes 36 steps.
int GraphTimeStep(int timelineLength)
{
    const double hours = timelineLength / 3600.0;
    if (hours <= 3) {
        return 300;
    }
    if (hours <= 6) {
        return 600;
    }
    if (hours <= 12) {
        return 900;
    }
    if (hours <= 24) {
        return 1800;
    }
    return 3600;
}

TGraphScale DrawGraphPage(Canvas& page, const PageInputs& in)
{
    PaintPass pass(page);
    const TColor sea = in.settings.SeaColor;
    const TRect& r = in.view.ChartRect;
    SetPen(page, sea, 1);
    page.BrushMode = BrushStyle::Solid;
    page.BrushColor = sea;
    page.FillRect(r.Left, r.Top, r.Right, r.Bottom);
    page.FontSize = PageFontSize;

    // The geometry takes its division count from this fresh scale, not from the one still in the
    // model.
    const TGraphScale scale = ScaleSpeedAxis(in.model);
    const GraphGeometry g = GraphPlotGeometry(in, scale);
    const bool is2010 = in.model.Is2010();

    if (in.model.header.CTMode > 0) {
        DrawCorrectedTimeNote(page, in.ChartWidth());
    }
    DrawPlotAreas(page, g);
    DrawTimeGrid(page, g, sea);
    WritePageText(page, 60, g.y0 - TitleRowAbovePlot, "Boat course and Wind Direction (Deg in Mag)",
                  GraphWhite, sea);
    DrawDirectionGrid(page, g, sea);
    DrawCourses(page, in, g);

    WritePageText(page, g.xR + 60, g.y0 - TitleRowAbovePlot, "Boat Speed (KTS)", GraphWhite, sea);
    if (!is2010) {
        WritePageText(page, g.xR, g.y0 + g.h + NumberRowBelowPlot, "BSP", GraphWhite, sea);
    }
    DrawSpeedScale(page, g, g.y0 + g.h + NumberRowBelowPlot, 1, GraphWhite, sea);
    if (!is2010 && in.model.wind.MaxWindSpeed > 0) {
        WritePageText(page, g.xR, g.y0 + g.h + WindNumberRowBelowPlot, "TWS", GraphBlue, sea);
        // Strokes the same grid lines a second time and adds the doubled numbers one row lower; it
        // has to stay ahead of DrawSpeeds, or the lines would cut through the curves.
        DrawSpeedScale(page, g, g.y0 + g.h + WindNumberRowBelowPlot, 2, GraphBlue, sea);
    }
    DrawSpeeds(page, in, g);
    return scale;
}

void OverlayWindOnGraphPage(Canvas& window, const PageInputs& in)
{
    if (in.model.Is2010()) {
        return;
    }
    PaintPass pass(window);
    const GraphGeometry g = GraphPlotGeometry(in, in.model.graphScale);
    // Without a wind speed above 0 the captions and the speed curve are left out, while the
    // direction curve is still drawn.
    if (in.model.wind.MaxWindSpeed > 0) {
        window.FontSize = HoverFontSize;
        WritePageText(window, g.xL + 300, HoverTextY, "TWD", GraphRed, in.settings.SeaColor);
        WritePageText(window, g.xR + 200, HoverTextY, "TWS", GraphRed, in.settings.SeaColor);
        window.FontSize = PageFontSize;
        DrawHaloed(window, {WindSpeedCurve(in, g)}, GraphBlue);
    }
    DrawHaloed(window, WindDirectionCurve(in, g), GraphRed);
}

void HighlightGraphBoat(Canvas& window, const QImage& pageBitmap, const PageInputs& in)
{
    PaintPass pass(window);
    // Copied before the boat is checked, so a HoverBoat of 0 wipes the earlier highlight and draws
    // nothing new.
    CopyPageToWindow(window, pageBitmap, in.view);
    const int b = in.ui.HoverBoat;
    if (b < 1 || b > BoatsHeld(in.model)) {
        return;
    }
    const GraphGeometry g = GraphPlotGeometry(in, in.model.graphScale);
    if (!in.model.Is2010()) {
        window.FontSize = HoverFontSize;
        WritePageText(window, HoverTextX, HoverTextY, in.model.boats.BoatName[b], GraphRed,
                      in.settings.SeaColor);
        window.FontSize = PageFontSize;
    }
    const TColor color = in.model.boats.BoatColor[b];
    DrawHaloed(window, CourseCurve(in, g, b), color);
    DrawHaloed(window, {SpeedCurve(in, g, b)}, color);
}

} // namespace qarvel
