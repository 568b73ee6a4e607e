#pragma once
// What the Graph and Analysis pages share: the groups a page drawing reads, and the page bitmap it
// draws into. A page drawing overwrites the whole bitmap; its callers copy the picture to the
// window. Hover highlights are drawn on the window over that copy, and the next copy erases them.

#include "platform/gui/canvas.h"
#include "racedata/race_model.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QImage>

namespace qarvel {

struct PageInputs {
    const RaceModel& model;    // the race; model.view gives ChartWidth, ChartHeight and ChartRect
    const TSettings& settings; // SeaColor
    const TUiState& ui;        // HoverBoat, NameLevel, EditMode
    int ClientHeight = 0;      // client height of the main window

    int ChartWidth() const { return model.view.ChartWidth; }
    int ChartHeight() const { return model.view.ChartHeight; }
};

// Copies the page picture (ChartWidth x ChartHeight from its origin) onto the window canvas at
// (0, 0), which erases every highlight drawn there since the last copy.
void CopyPageToWindow(Canvas& window, const QImage& pageBitmap, const TChartView& view);

} // namespace qarvel
