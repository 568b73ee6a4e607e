#pragma once
// What the mouse means over the chart, without a widget: the position under a pixel, the cursor
// readout, the display switches chosen by the mouse zones, the tips and the ruler's text, the
// nearest mark or line in edit mode, and the fixed chart's zoom and recentring.

#include "racedata/chart_geometry.h"
#include "racedata/course.h"
#include "racedata/edition.h"
#include "window/chart/chart_projection.h"

#include <string>

namespace qarvel {

// Cursor readout: "N34:28.512" and "E136:51.02"; the 2010 edition writes the minutes without the
// leading zero ("5.1234").
std::string LatitudeText(double latMinutes, Edition edition);
std::string LongitudeText(double lonMinutes, Edition edition);

// The window caption while the mouse moves over the chart.
std::string PointerCaption(const std::string& title, const std::string& note, int pageMode,
                           int smallScreenMode, const std::string& latText, const std::string& lonText);

// Display switches chosen by where the mouse is over the window.
struct PointerSwitches {
    int NameLevel = 0;
    int UnfocusedHullsOn = 0;
    int WindVanesOn = 0;
    int RedWakesOn = 0;
    int BlinkNamesOn = 0;
};
PointerSwitches SwitchesAt(int x, int y, int chartWidth, int chartHeight, int pageMode, int autoTrace,
                           bool showNameTicked, Edition edition);

// Over the compass picture (width w): near its centre the names go, elsewhere level 1.
int CompassHoverNameLevel(int x, int y, int width);

// A tip: its text (CR LF between lines) and the box's size.
struct PointerTip {
    std::string Text;
    int Width = 0;
    int Height = 0;
};
// The fixed chart's tip for the present edit step.
PointerTip FixedChartTip(int editState, int language, int editMode, Edition edition);
// Where a tip of that size goes for the mouse at (x, y): centred above, or below when there is no room.
struct TipPlace {
    int HintX = 0;
    int HintY = 0;
};
TipPlace PlaceFixedChartTip(int x, int y, int width, int height);

// The ruler box: "RNG= 926m / BRG= 45deg(M)" once the base point is set.
struct RulerText {
    std::string Text;
    int Width = 0;
};
RulerText MakeRulerText(bool baseSet, double rangeMetres, double bearing, int language);
bool RulerBaseSet(double rulerLat);

// Nearest mark or line end to (x, y) in edit mode: candidates are the marks, then the first ends of
// the lines, then the set second ends; a line end clears the mark. Within 100 px only; ShowLabel
// when under 30 px.
struct NearestEditItem {
    int HoverMark = 0;
    int HoverLine = 0;
    bool ShowLabel = false;
    std::string Label; // "MK2" or "L1"
};
NearestEditItem FindNearestEditItem(const TCourse& course, int x, int y, const ChartProjection& p);

// Fixed chart zoom: centred on the pressed point, x 1.5 in (left button) or / 1.5 out. The zoom
// keeps within MinViewZoom..MaxViewZoom: a press at a bound is refused (the window beeps).
constexpr double MinViewZoom = 1.0 / 38.0; // about nine steps out
constexpr double MaxViewZoom = 2000.0;     // about nineteen steps in: metres across the chart
bool ZoomFixedChart(TChartView& view, ChartPosition pressed, bool zoomIn);

// A press on the small map recentres the fixed chart there; the zoom stays.
void RecentreFromSmallMap(TChartView& view, const TChartGeometry& geometry, int meanWindDirTrue, int x,
                          int y);

} // namespace qarvel
