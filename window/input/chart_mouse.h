#pragma once
// The window's own mouse events over the chart and the pages: a move and a press each update
// TUiState (and a press the view and the course) and return what the window shows or redraws.

#include "platform/core/color.h"
#include "platform/gui/canvas.h"
#include "platform/gui/controls.h"
#include "racedata/race_model.h"
#include "window/input/chart_pointer.h"
#include "window/state/chart_view.h"
#include "window/state/ui_state.h"

#include <string>

namespace qarvel {

// Where a position lies on the fixed chart, as the fixed chart draws its marks and lines.
ChartSpot FixedChartSpotOf(const RaceModel& model, const TChartView& view, double lat, double lon);

// The position under a window pixel on the fixed chart.
ChartPosition FixedChartPositionAt(const RaceModel& model, const TChartView& view, int x, int y);

// The one-line box Memo6 (the ruler's text, the nearest mark or line).
struct PointerMemo {
    bool Shown = false;
    std::string Text;
    int Left = 0;
    int Top = 0;
    int Width = 0;
};

struct WindowMoveResult {
    bool RestorePage = false; // the Graph (2010: also Analysis) page's picture back over hover drawings
    bool ShowTip = false;     // the tips box at (HintX, HintY) with Tip
    PointerTip Tip;
    std::string Caption; // the window caption
    PointerMemo Memo;
    bool DrawRulerLine = false; // red, width 2, from (RulerX, RulerY) to the mouse
};

// A move over the window at (x, y).
WindowMoveResult MoveOverWindow(TUiState& ui, const RaceModel& model, const TChartView& view, int x, int y,
                                bool showNameTicked, int language);

struct WindowPressResult {
    bool RedrawFixedChart = false;
    bool DrawFrameIfStopped = false; // the chart frame at ReplayTime over the fixed chart, replay stopped
    bool RefreshEditLists = false;
    bool Beep = false;
    bool ShowTip = false; // why a press was refused, at (HintX, HintY)
    PointerTip Tip;
};

// The 2010 edition's Analysis page: with a label level above 0, every boat's name beside each of
// its dots (where the page last put them), black on white.
void WriteAnalysisDotNames(Canvas& window, const RaceModel& model, const AnalysisDotPlaces& dots);

// A press on the window at (x, y): on the fixed Track page, an edit click (Shift in edit mode), the
// ruler's base point (Shift) or a zoom (no Shift).
WindowPressResult PressOnWindow(TUiState& ui, RaceModel& model, TChartView& view, MouseButton button, int x,
                                int y, int language);

// A press on the small map: recentres the fixed chart there (not a right press in edit mode).
bool PressOnSmallMap(const TUiState& ui, const RaceModel& model, TChartView& view, MouseButton button, int x,
                     int y);

// A click on the small map in small-screen mode toggles the inset map.
void ClickOnSmallMap(TUiState& ui);

// A move over the compass picture (width w).
void MoveOverCompass(TUiState& ui, int x, int y, int width);

// The ruler's line from its base point (RulerX, RulerY) to the mouse at (x, y): red, 2 px wide.
constexpr TColor RulerLineColor = RedColor;
constexpr int RulerLineWidth = 2;
void DrawRulerLineTo(Canvas& window, const TUiState& ui, int x, int y);

} // namespace qarvel
