#pragma once
// Wind making on the Graph page of a race opened for editing (pnlEDIT2): "Make Wind Data" starts
// a made wind series, clicks on the course plot add its samples under a cursor, "Save Wind Data"
// writes it and the 2010 edition's "Clear Wind Data" starts it again.

#include "pages/page.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/window_surface.h"
#include "racedata/race_model.h"
#include "window/state/chart_view.h"
#include "window/state/page_bitmaps.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QCheckBox>
#include <QPoint>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace qarvel {

// The groups wind making reads and changes, and the window's pictures it has drawn anew.
struct WindMakingRoutes {
    RaceModel& model;
    const TChartView& view; // the chart's size, which the page is copied at
    const TSettings& settings;
    TUiState& ui;
    TPageBitmaps& bitmaps;
    WindowSurface& surface;
    MessageBoxes& boxes;
    std::function<PageInputs()> pageInputs; // the Graph page as the window stands now
    std::function<void()> drawGraphPage;
    std::function<void()> drawWindGraph;
};

class WindMakingPanel {
public:
    // Makes the panel and its controls on the window, hidden, and connects their handlers.
    WindMakingPanel(QWidget* window, WindMakingRoutes routes);

    // The three shapes that are the 2010 edition's wind-making cursor. That edition's small map
    // has no view frame, so they leave it and follow the mouse over the whole window.
    void UseMarkers(const std::array<ShapeBox*, 3>& markers);

    void CheckBox5Click(); // "Make Wind Data"
    void Button9Click();   // "Save Wind Data"
    void Button6Click();   // "Clear Wind Data" (2010 edition)
    // The wind-making click and cursor on the window; the click returns true when it was one.
    bool WindMakingMouseDown(int x, int y);
    void WindMakingMouseMove(int x, int y);

    Panel* panel;                 // pnlEDIT2
    QCheckBox* makeWindBox;       // CheckBox5
    QPushButton* saveWindButton;  // Button9
    QPushButton* clearWindButton; // Button6

private:
    bool Is2010() const { return routes_.model.Is2010(); }
    void ShowWindMarkers(bool shown);
    void CopyGraphPageToWindow();

    WindMakingRoutes routes_;
    std::array<ShapeBox*, 3> markers_{};
    std::optional<QPoint> madeWindStrokeEnd_; // end of the last wind-making stroke
};

} // namespace qarvel
