#pragma once
// The Analysis page: how long each boat took for the distance it really sailed, as three scatter
// plots of time against sailed distance (the whole race, the upwind legs, the downwind legs), each
// with a grid, lines of equal speed and one dot per boat in its colour. The scale of each plot comes
// from the boats in focus; the dots' pixel places are kept for the hover highlight.
//
// Each figure's layout is a plain value (LayoutAnalysisFigure) that a test reads without a window;
// DrawAnalysisPage draws the three of them through a Canvas.

#include "pages/page.h"
#include "platform/gui/canvas.h"
#include "racedata/race_model.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qarvel {

// Plot indexes of PlotX / PlotY.
constexpr int TotalPlot = 1;    // Fig.1, the whole race
constexpr int UpwindPlot = 2;   // Fig.2
constexpr int DownwindPlot = 3; // Fig.3

// A start passing at or above this counts as no start for the scale of Fig.1 and Fig.2.
constexpr double AnalysisNoStartLimit = 99999.0;
// The smallest data range of a plot, metres and seconds.
constexpr double MinPlotRange = 100.0;
// Lines of equal speed: 0.1 kt to 12.0 kt; every fifth one is solid and labelled.
constexpr int SpeedLineCount = 120;

// The sizes every figure shares (half width and height of the page, frame, data area, margins, and
// the top offset of the corrected-time note).
struct AnalysisLayout {
    int HW = 0;
    int HH = 0;
    int BW = 0;
    int BH = 0;
    int DW = 0;
    int DH = 0;
    int ML = 0;
    int MT = 0;
    int TO = 0;
};
AnalysisLayout AnalysisLayoutFor(int chartWidth, int chartHeight, int ctMode);

// One boat in one plot: its distance (m) and time (s), whether it sets the plot's scale, and whether
// it gets a dot.
struct PlotSample {
    double Distance = 0;
    double Time = 0;
    bool SetsScale = false;
    bool GetsDot = false;
};
PlotSample PlotSampleOf(int plot, int boat, const RaceModel& model);

// Grid step of a data range of at least 100: 1, 2 or 5 times a power of ten.
double GridStep(double range);

// Data range, scale and edge values of one figure, and its pixel mapping.
struct FigureScale {
    double MinD = 0;
    double MaxD = 0;
    double MinT = 0;
    double MaxT = 0;
    double MidD = 0;
    double MidT = 0;
    double RangeD = 0;
    double RangeT = 0;
    double XScale = 0;   // pixels per metre
    double YScale = 0;   // pixels per second
    double EdgeMinD = 0; // values at the frame's left, right, bottom and top edges
    double EdgeMaxD = 0;
    double EdgeMinT = 0;
    double EdgeMaxT = 0;
    int CX = 0;
    int CY = 0;

    int X(double distance) const;
    int Y(double time) const; // later times lie higher up
};

// Text at a place; the colours go with what the text is.
struct PageText {
    int X = 0;
    int Y = 0;
    std::string Text;
};

struct GridLine {
    int64_t Index = 0; // the value is Index grid steps
    int Pos = 0;       // y of a time line, x of a distance line
    double Value = 0;  // seconds or metres
    std::optional<PageText> Label;
};

struct SpeedLine {
    int Tenths = 0; // the speed in tenths of a knot
    QPoint Start;
    QPoint End;
    bool Solid = false;
    std::optional<PageText> Label; // on every solid line
};

struct PlotDot {
    int Boat = 0;
    int X = 0;
    int Y = 0;
    bool Filled = false; // in focus
    bool Named = false;  // name written beside it
};

struct AnalysisFigure {
    int Plot = 0;
    bool Shown = false; // false: no boat set the scale and the figure is left out
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    FigureScale Scale;
    PageText Title;
    PageText TimeCaption;
    PageText DistanceCaption;
    std::vector<GridLine> TimeGrid;
    std::vector<GridLine> DistanceGrid;
    std::vector<SpeedLine> SpeedLines;
    std::vector<PlotDot> Dots; // in drawing order: the last boat first, boat 1 on top
};

// The whole layout of one figure of the page in the model's chart size.
AnalysisFigure LayoutAnalysisFigure(int plot, const PageInputs& in);

// Where a line of equal speed (tenths of a knot) crosses the frame; none when it misses it.
struct SpeedLineEnds {
    QPoint Start;
    QPoint End;
};
std::optional<SpeedLineEnds> ClipSpeedLine(int tenths, const FigureScale& s, int left, int top, int right,
                                           int bottom);

// Draws the whole page onto the page bitmap's canvas (white ground, the corrected-time note, the
// three figures) and returns where the dots went. The caller shows the "Excell Table" button,
// keeps the places in TUiState::AnalysisDots and copies the picture to the window.
AnalysisDotPlaces DrawAnalysisPage(Canvas& page, const PageInputs& in);

// The hover label of boat b in a plot: " name  926m / 360sec / 5kts". A time of 0 or below has no
// speed, and the label then ends at the time.
std::string AnalysisHighlightLabel(const std::string& name, double distance, double time);

// Copies the page picture to the window, then circles and labels the dots of the boat HoverBoat
// where AnalysisDots puts them.
void HighlightAnalysisBoat(Canvas& window, const QImage& pageBitmap, const PageInputs& in);

} // namespace qarvel
