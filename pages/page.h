#pragma once
// What the Graph and Analysis pages share: the groups a page drawing reads, and the page bitmap it
// draws into. A page drawing overwrites the whole bitmap; its callers copy the picture to the
// window. Hover highlights are drawn on the window over that copy, and the next copy erases them.

#include "platform/gui/canvas.h"
#include "racedata/race_model.h"
#include "window/state/chart_view.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QImage>

#include <string>

namespace qarvel {

struct PageInputs {
    const RaceModel& model;    // the race
    const TChartView& view;    // the window's chart: ChartWidth, ChartHeight and ChartRect
    const TSettings& settings; // SeaColor
    const TUiState& ui;        // HoverBoat, NameLevel, EditMode
    int ClientHeight = 0;      // client height of the main window

    int ChartWidth() const { return view.ChartWidth; }
    int ChartHeight() const { return view.ChartHeight; }
};

// Pixels per character that the pages lay their texts out with.
constexpr int PageCharWidth = 6;

// Shown at the top of a page in corrected-time mode.
inline const std::string CorrectedTimeNote =
    " NOTE: All data related \"time\" including BSP are corrected by TCC/TMF ";

// Text in the given colour on a solid ground of its own.
void WritePageText(Canvas& c, int x, int y, const std::string& text, TColor color, TColor ground);

// The corrected-time note, white on red, centred on the chart's width at the top of the page.
void DrawCorrectedTimeNote(Canvas& page, int chartWidth);

// Copies the page picture (ChartWidth x ChartHeight from its origin) onto the window canvas at
// (0, 0), which erases every highlight drawn there since the last copy.
void CopyPageToWindow(Canvas& window, const QImage& pageBitmap, const TChartView& view);

} // namespace qarvel
