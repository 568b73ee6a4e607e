#include "pages/analysis_page.h"

#include "platform/core/color.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "racedata/course_legs.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

namespace qarvel {

namespace {

// The scan of a figure starts its smallest values here.
constexpr double ScanStartMin = 10000000.0;
// Fig.1's time and distance grids go on this many steps beyond the data maximum.
constexpr int TotalPlotExtraGridSteps = 3;
// A range of at least 100 spans at most about 16 steps of its grid step (plus Fig.1's three);
// grids stop after this many lines whatever the values.
constexpr int MaxGridLines = 64;
// Radius of a plot dot and of the hover circle, px.
constexpr int DotRadius = 4;
constexpr int HighlightRadius = 6;
// The page's font: about 6 pixels a character as the layout counts, and a text cell of 13 pixels,
// so that the distance labels end where the " Distance(m) " caption begins.
const char* const PageFontName = "DejaVu Sans Condensed";
constexpr int PageFontSize = 8;

void SetPageFont(Canvas& c)
{
    c.FontName = PageFontName;
    c.FontSize = PageFontSize;
    c.FontBold = false;
}

struct FigureSpec {
    const char* title;
    int extraGridSteps;
};

// Indexed by plot number. Plots count from 1, so the first entry only fills place 0.
const std::array<FigureSpec, MaxPlots + 1> Figures = {{
    {"", 0},
    {" Fig.1  Total/Time and Sailed Distance ", TotalPlotExtraGridSteps},
    {" Fig.2  UP WIND / Time and Sailed Distance ", 0},
    {" Fig.3 DOWN WIND / Time and Sailed Distance ", 0},
}};

int BoatsOf(const RaceModel& model)
{
    return model.boats.HeldCount();
}

int TextLength(const std::string& text)
{
    // Counts bytes, which equals the number of characters for ASCII text such as the figure
    // titles.
    return static_cast<int>(text.size());
}

// Origin of a figure: Fig.1 at the top left, Fig.2 below it, Fig.3 to the right of Fig.2.
QPoint FigureOrigin(int plot, const TChartView& view, int topOffset)
{
    // With a height of 820 and an offset of 20, Fig.1 starts at 20 and the lower two at 400.
    const int lowerY = RoundToInt((view.ChartHeight - topOffset) / 2.0);
    switch (plot) {
    case TotalPlot:
        return {0, topOffset};
    case UpwindPlot:
        return {0, lowerY};
    default:
        return {RoundToInt(view.ChartWidth / 2.0), lowerY};
    }
}

// Extremes over the boats that set the scale, widened to at least 100 m by 100 s about their middle,
// and the pixel scale that puts them in the middle of the frame.
FigureScale ScaleFigure(int plot, const RaceModel& model, const AnalysisLayout& layout, int left, int top)
{
    FigureScale s;
    // Only the minima need a high start, so that the first sample replaces them.
    s.MinD = s.MinT = ScanStartMin;
    for (int b = 1; b <= BoatsOf(model); ++b) {
        const PlotSample p = PlotSampleOf(plot, b, model);
        if (!p.SetsScale) {
            continue;
        }
        s.MaxD = std::max(s.MaxD, p.Distance);
        s.MinD = std::min(s.MinD, p.Distance);
        s.MaxT = std::max(s.MaxT, p.Time);
        s.MinT = std::min(s.MinT, p.Time);
    }
    // A sample that sets the scale has a distance above 0, so reaching this return means that no
    // boat did. LayoutAnalysisFigure then leaves the figure unshown.
    if (s.MaxD <= 0) {
        return s;
    }
    s.MidD = (s.MaxD + s.MinD) / 2;
    s.RangeD = s.MaxD - s.MinD;
    s.MidT = (s.MaxT + s.MinT) / 2;
    s.RangeT = s.MaxT - s.MinT;
    // Boats at 5000 and 5040 m get the range 4970 to 5070 around their middle, 5020. Without this
    // a single boat would give a range of 0 and a division by zero in the scale.
    if (s.RangeD < MinPlotRange) {
        s.RangeD = MinPlotRange;
        s.MaxD = s.MidD + MinPlotRange / 2;
        s.MinD = s.MidD - MinPlotRange / 2;
    }
    if (s.RangeT < MinPlotRange) {
        s.RangeT = MinPlotRange;
        s.MaxT = s.MidT + MinPlotRange / 2;
        s.MinT = s.MidT - MinPlotRange / 2;
    }
    // The data range is spread over DW, which is narrower than the frame's BW, so the extreme
    // boats stay off the frame's edges.
    s.XScale = layout.DW / s.RangeD;
    s.YScale = layout.DH / s.RangeT;
    s.CX = RoundToInt(left + layout.BW / 2.0);
    s.CY = RoundToInt(top + layout.BH / 2.0);
    // The data values at the frame's edges, which ClipSpeedLine needs. BW to DW is about 4 to 3,
    // so a range of 4970 to 5070 m reaches from about 4953 to 5087 at the edges.
    const double widen = static_cast<double>(layout.BW) / layout.DW;
    const double heighten = static_cast<double>(layout.BH) / layout.DH;
    s.EdgeMinD = s.MidD - (s.MidD - s.MinD) * widen;
    s.EdgeMaxD = s.MidD + (s.MaxD - s.MidD) * widen;
    s.EdgeMinT = s.MidT - (s.MidT - s.MinT) * heighten;
    s.EdgeMaxT = s.MidT + (s.MaxT - s.MidT) * heighten;
    return s;
}

// Grid lines from the step nearest to the minimum up to lastExtra steps past the step nearest to
// the maximum; only those strictly inside (low, high) are kept.
template <typename ToPixel>
std::vector<GridLine> GridLines(double min, double max, double range, int lastExtra, int low, int high,
                                ToPixel toPixel)
{
    std::vector<GridLine> lines;
    const double step = GridStep(range);
    // Rounding to the nearest step can begin just below the minimum, which is fine because the
    // frame is wider than the data; lines that miss the frame are dropped in the loop.
    const int64_t first = Round(min / step);
    const int64_t last = std::min(Round(max / step) + lastExtra, first + MaxGridLines);
    for (int64_t i = first; i <= last; ++i) {
        // Multiplied afresh for each line, so no rounding error builds up as it would by adding
        // the step again and again.
        const double value = static_cast<double>(i) * step;
        const int pos = toPixel(value);
        if (low < pos && pos < high) {
            lines.push_back({i, pos, value, std::nullopt});
        }
    }
    return lines;
}

std::vector<GridLine> TimeGridOf(const AnalysisFigure& f, int lastExtra)
{
    const FigureScale& s = f.Scale;
    auto lines =
        GridLines(s.MinT, s.MaxT, s.RangeT, lastExtra, f.Top, f.Bottom, [&s](double v) { return s.Y(v); });
    for (GridLine& line : lines) {
        const std::string text = FloatToText(line.Value);
        // Right-aligned against the time axis: the text's estimated width and a gap of 3 pixels
        // are taken off the frame's left edge.
        line.Label = PageText{f.Left - PageCharWidth * TextLength(text) - 3, line.Pos - 5, text};
    }
    return lines;
}

std::vector<GridLine> DistanceGridOf(const AnalysisFigure& f, int lastExtra)
{
    const FigureScale& s = f.Scale;
    auto lines =
        GridLines(s.MinD, s.MaxD, s.RangeD, lastExtra, f.Left, f.Right, [&s](double v) { return s.X(v); });
    for (GridLine& line : lines) {
        // Every other line carries its value, so the labels do not run into each other.
        if (line.Index % 2 == 0) {
            // Index counts steps from zero, not from the first line drawn. With a step of 200, the
            // lines at 4800 and 5200 (24 and 26) get a label and the one at 5000 (25) does not,
            // whatever the range.
            const std::string text = FloatToText(line.Value);
            line.Label = PageText{line.Pos - PageCharWidth / 2 * TextLength(text), f.Bottom + 5, text};
        }
    }
    return lines;
}

std::vector<SpeedLine> SpeedLinesOf(const AnalysisFigure& f)
{
    std::vector<SpeedLine> lines;
    for (int n = 1; n <= SpeedLineCount; ++n) {
        const auto ends = ClipSpeedLine(n, f.Scale, f.Left, f.Top, f.Right, f.Bottom);
        if (!ends) {
            continue;
        }
        // n counts tenths of a knot, so a solid, labelled line comes every half knot: n = 65 gives
        // "6.5kt".
        SpeedLine line{n, ends->Start, ends->End, n % 5 == 0, std::nullopt};
        if (line.Solid) {
            line.Label = PageText{line.End.x() + 2, line.End.y() - 5, FloatToText(n / 10.0) + "kt"};
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<PlotDot> DotsOf(const AnalysisFigure& f, const RaceModel& model, const TUiState& ui)
{
    std::vector<PlotDot> dots;
    // Goes down from the last boat because DrawFigure paints in this order, which puts the boats
    // early in the table on top where dots overlap.
    for (int b = BoatsOf(model); b >= 1; --b) {
        const PlotSample p = PlotSampleOf(f.Plot, b, model);
        if (!p.GetsDot) {
            continue;
        }
        const int x = f.Scale.X(p.Distance);
        const int y = f.Scale.Y(p.Time);
        // Boats that do not set the scale, such as those out of focus, can lie outside the frame.
        // They get no dot and therefore no highlight either.
        if (!(f.Left < x && x < f.Right && f.Top < y && y < f.Bottom)) {
            continue;
        }
        const bool focused = model.boats.BoatFocused[b] > 0;
        dots.push_back({b, x, y, focused, focused && ui.NameLevel > 0});
    }
    return dots;
}

void WriteText(Canvas& c, const PageText& t, TColor text, TColor ground)
{
    WritePageText(c, t.X, t.Y, t.Text, text, ground);
}

void SetPen(Canvas& c, TColor color, PenStyle style)
{
    c.PenColor = color;
    c.PenWidth = 1;
    c.PenMode = style;
}

// Paints from back to front: captions, axes, grids, speed lines, then the dots, so that no line
// crosses a boat.
void DrawFigure(Canvas& c, const AnalysisFigure& f, const RaceModel& model)
{
    WriteText(c, f.Title, WhiteColor, GreenColor);
    WriteText(c, f.TimeCaption, WhiteColor, BlueColor);
    WriteText(c, f.DistanceCaption, WhiteColor, BlueColor);

    // Two axes only: none along the top or right edge.
    SetPen(c, BlackColor, PenStyle::Solid);
    c.MoveTo(f.Left, f.Top);
    c.LineTo(f.Left, f.Bottom);
    c.LineTo(f.Right, f.Bottom);

    for (const GridLine& line : f.TimeGrid) {
        SetPen(c, SilverColor, PenStyle::Solid);
        c.MoveTo(f.Left, line.Pos);
        c.LineTo(f.Right, line.Pos);
        // Dereferenced without a test because TimeGridOf labels each line; the distance grid
        // leaves odd ones bare and has to be checked.
        WriteText(c, *line.Label, BlackColor, WhiteColor);
    }
    for (const GridLine& line : f.DistanceGrid) {
        SetPen(c, SilverColor, PenStyle::Solid);
        c.MoveTo(line.Pos, f.Top);
        c.LineTo(line.Pos, f.Bottom);
        if (line.Label) {
            WriteText(c, *line.Label, BlackColor, WhiteColor);
        }
    }
    for (const SpeedLine& line : f.SpeedLines) {
        SetPen(c, RedColor, line.Solid ? PenStyle::Solid : PenStyle::Dot);
        c.MoveTo(line.Start.x(), line.Start.y());
        c.LineTo(line.End.x(), line.End.y());
        if (line.Label) {
            WriteText(c, *line.Label, RedColor, WhiteColor);
        }
    }
    for (const PlotDot& dot : f.Dots) {
        const TColor color = model.boats.BoatColor[dot.Boat];
        SetPen(c, color, PenStyle::Solid);
        // Boats in focus are filled with their colour, the others are white inside a coloured
        // ring.
        c.BrushColor = dot.Filled ? color : WhiteColor;
        c.BrushMode = BrushStyle::Solid;
        c.Ellipse(dot.X - DotRadius, dot.Y - DotRadius, dot.X + DotRadius, dot.Y + DotRadius);
        if (dot.Named) {
            WriteText(c, {dot.X + 5, dot.Y - 5, model.boats.BoatName[dot.Boat]}, BlackColor, WhiteColor);
        }
    }
}

} // namespace

AnalysisLayout AnalysisLayoutFor(int chartWidth, int chartHeight, int ctMode)
{
    AnalysisLayout l;
    // Each figure gets a quarter of the chart. For 1000 by 800, HW is 500, the frame BW 400, the
    // data width DW 300 and the left margin ML 50.
    l.HW = RoundToInt(chartWidth / 2.0);
    l.HH = RoundToInt(chartHeight / 2.0);
    l.BW = RoundToInt(l.HW * 0.8);
    l.BH = RoundToInt(l.HH * 0.8);
    l.DW = RoundToInt(l.HW * 0.6);
    l.DH = RoundToInt(l.HH * 0.6);
    l.ML = RoundToInt(l.HW * 0.1);
    l.MT = RoundToInt(l.HH * 0.1);
    // Moves Fig.1 down to leave room for the corrected-time note at the top of the page.
    l.TO = ctMode > 0 ? 20 : 0;
    return l;
}

PlotSample PlotSampleOf(int plot, int boat, const RaceModel& model)
{
    PlotSample p;
    if (boat < 1 || boat > MaxBoats) {
        return p;
    }
    const TRaceResults& r = model.results;
    const bool focused = model.boats.BoatFocused[boat] > 0;
    const bool started = r.MarkTime[boat][1] < AnalysisNoStartLimit;
    switch (plot) {
    case TotalPlot: {
        // The finish is column CourseCount; a course without items, or with more than can be
        // timed, has no timed finish and so no whole-race plot.
        const int finish = model.course.CourseCount;
        if (finish < 1 || finish > MaxTimedCourseItems) {
            return p;
        }
        p.Distance = r.LegSailedDist[boat][finish];
        p.Time = r.MarkTime[boat][finish];
        p.GetsDot = p.Distance > 0 && p.Time < NotPassedLimit;
        p.SetsScale = p.GetsDot && focused && started;
        return p;
    }
    case UpwindPlot:
    case DownwindPlot: {
        const bool up = plot == UpwindPlot;
        p.Distance = (up ? r.UpDist[boat] : r.DnDist[boat]) * MetresPerNauticalMile;
        p.Time = up ? r.UpTime[boat] : r.DnTime[boat];
        // The sums of a boat that missed an item hold only the legs it sailed, and a sum that
        // holds a not-passed time is no time on the legs: either would stretch the scale until
        // every other dot sat in a corner. The performance table's summary leaves such a boat's
        // times out too.
        p.GetsDot =
            p.Distance > 0 && p.Time > 0 && p.Time < NotPassedLimit && PassedEveryCourseItem(model, boat);
        p.SetsScale = p.GetsDot && focused && (!up || started);
        return p;
    }
    default:
        return p;
    }
}

double GridStep(double range)
{
    // The range must be above 0, which ScaleFigure ensures. Rounding the logarithm leaves l
    // between about 0.32 and 3.16. A range of 900 gives k = 3, l = 0.9 and a step of 100; 250
    // gives k = 2, l = 2.5 and a step of 20; 310 gives l = 3.1 and a step of 50.
    const double k = RoundHalfEven(std::log10(range));
    const double l = range / std::pow(10.0, k);
    const double unit = std::pow(10.0, k - 1);
    if (l > 3) {
        return 5 * unit;
    }
    if (l > 1.5) {
        return 2 * unit;
    }
    return unit;
}

int FigureScale::X(double distance) const
{
    return RoundToInt((distance - MidD) * XScale + CX);
}

int FigureScale::Y(double time) const
{
    // Pixel rows grow downward, so the sign is turned to put longer times higher: with CY 400, a
    // middle of 5000 s and 2 pixels a second, 5050 s lands at 300.
    return RoundToInt(CY - (time - MidT) * YScale);
}

std::optional<SpeedLineEnds> ClipSpeedLine(int tenths, const FigureScale& s, int left, int top, int right,
                                           int bottom)
{
    // Metres per second; the line holds the points with time = distance / v.
    const double v = tenths / 10.0 * MetresPerNauticalMile / 3600.0;
    // Time grows with distance along the line, so it enters the frame at the left or the bottom
    // and leaves at the top or the right. The left edge is tried first, at the time needed to sail
    // EdgeMinD. For 60 tenths v is about 3.09 m/s.
    const int yLeft = s.Y(s.EdgeMinD / v);
    if (top < yLeft && yLeft < bottom) {
        const int xTop = s.X(s.EdgeMaxT * v);
        // If the line reaches the top time before the right edge it leaves through the top,
        // otherwise through the right side.
        if (xTop < right) {
            return SpeedLineEnds{{left, yLeft}, {xTop, top}};
        }
        return SpeedLineEnds{{left, yLeft}, {right, s.Y(s.EdgeMaxD / v)}};
    }
    const int xBottom = s.X(s.EdgeMinT * v);
    // A line that enters neither at the left nor at the bottom misses the frame.
    if (!(left < xBottom && xBottom < right)) {
        return std::nullopt;
    }
    const int yRight = s.Y(s.EdgeMaxD / v);
    // Above the top at the right edge means that the line has already left through the top.
    if (yRight < top) {
        return SpeedLineEnds{{xBottom, bottom}, {s.X(s.EdgeMaxT * v), top}};
    }
    if (yRight <= bottom) {
        return SpeedLineEnds{{xBottom, bottom}, {right, yRight}};
    }
    return std::nullopt;
}

AnalysisFigure LayoutAnalysisFigure(int plot, const PageInputs& in)
{
    const RaceModel& model = in.model;
    AnalysisFigure f;
    f.Plot = plot;
    if (plot < 1 || plot > MaxPlots) {
        return f;
    }
    const AnalysisLayout layout =
        AnalysisLayoutFor(in.ChartWidth(), in.ChartHeight(), model.header.CTMode);
    const QPoint origin = FigureOrigin(plot, in.view, layout.TO);
    f.Left = origin.x() + layout.ML;
    f.Right = f.Left + layout.BW;
    f.Top = origin.y() + layout.MT;
    f.Bottom = f.Top + layout.BH;
    f.Scale = ScaleFigure(plot, model, layout, f.Left, f.Top);
    f.Shown = f.Scale.MaxD > 0 && layout.DW > 0 && layout.DH > 0;
    if (!f.Shown) {
        return f;
    }

    const std::string title = Figures[plot].title;
    f.Title = {RoundToInt(origin.x() + (layout.HW - PageCharWidth * TextLength(title)) / 2.0),
               origin.y() + layout.MT - 20, title};
    f.TimeCaption = {origin.x() + layout.ML - 30, origin.y() + layout.MT - 5, " TIME "};
    f.DistanceCaption = {RoundToInt(origin.x() + (layout.HW - 66) / 2.0),
                         origin.y() + layout.MT + layout.BH + 18, " Distance(m) "};
    f.TimeGrid = TimeGridOf(f, Figures[plot].extraGridSteps);
    f.DistanceGrid = DistanceGridOf(f, Figures[plot].extraGridSteps);
    f.SpeedLines = SpeedLinesOf(f);
    f.Dots = DotsOf(f, model, in.ui);
    return f;
}

AnalysisDotPlaces DrawAnalysisPage(Canvas& page, const PageInputs& in)
{
    PaintPass pass(page);
    const RaceModel& model = in.model;
    const TChartView& view = in.view;
    SetPageFont(page);
    page.BrushColor = WhiteColor;
    page.BrushMode = BrushStyle::Solid;
    page.FillRect(view.ChartRect.Left, view.ChartRect.Top, view.ChartRect.Right, view.ChartRect.Bottom);

    if (model.header.CTMode > 0) {
        DrawCorrectedTimeNote(page, view.ChartWidth);
    }

    AnalysisDotPlaces places;
    for (int plot = TotalPlot; plot <= DownwindPlot; ++plot) {
        const AnalysisFigure f = LayoutAnalysisFigure(plot, in);
        if (!f.Shown) {
            continue;
        }
        DrawFigure(page, f, model);
        for (const PlotDot& dot : f.Dots) {
            places.PlotX[dot.Boat][plot] = dot.X;
            places.PlotY[dot.Boat][plot] = dot.Y;
        }
    }
    return places;
}

std::string AnalysisHighlightLabel(const std::string& name, double distance, double time)
{
    std::string label =
        " " + name + "  " + std::to_string(Round(distance)) + "m / " + std::to_string(Round(time)) + "sec";
    // Without a time above 0 the speed is left out, which also avoids dividing by zero. 5000 m in
    // 1500 s gives 647.9, rounded to 648, and the label ends in "6.48kts".
    if (time > 0) {
        // 360 / 1.852 turns metres per second into hundredths of a knot.
        const double speed = static_cast<double>(Round(distance / time * 360.0 / 1.852)) / 100.0;
        label += " / " + FloatToText(speed) + "kts";
    }
    return label;
}

void HighlightAnalysisBoat(Canvas& window, const QImage& pageBitmap, const PageInputs& in)
{
    PaintPass pass(window);
    const RaceModel& model = in.model;
    CopyPageToWindow(window, pageBitmap, in.view);
    const int b = in.ui.HoverBoat;
    if (b < 1 || b > BoatsOf(model)) {
        return;
    }
    SetPen(window, BlackColor, PenStyle::Solid);
    SetPageFont(window);
    for (int plot = TotalPlot; plot <= DownwindPlot; ++plot) {
        const int x = in.ui.AnalysisDots.PlotX[b][plot];
        const int y = in.ui.AnalysisDots.PlotY[b][plot];
        if (y <= 0) {
            continue;
        }
        const PlotSample p = PlotSampleOf(plot, b, model);
        window.BrushColor = model.boats.BoatColor[b];
        window.BrushMode = BrushStyle::Solid;
        window.Ellipse(x - HighlightRadius, y - HighlightRadius, x + HighlightRadius, y + HighlightRadius);
        WriteText(window, {x + 8, y - 6, AnalysisHighlightLabel(model.boats.BoatName[b], p.Distance, p.Time)},
                  WhiteColor, model.boats.BoatColor[b]);
    }
}

} // namespace qarvel
