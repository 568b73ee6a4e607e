#pragma once
// Fixed sizes of the window's layout; and the layout part of the window, which places the panels
// at every change of size, runs "Small Scr" with its size presets, and holds the leave handlers
// that bring the side panels back.

#include "racedata/race_model.h"
#include "window/state/chart_view.h"
#include "window/state/page_bitmaps.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <functional>

class QWidget;

namespace qarvel {

// The side column at the right edge: logo panel on top, control panel at the bottom, boat list
// between them.
constexpr int SideColumnWidth = 265;
constexpr int LogoPanelHeight = 200;
constexpr int ControlPanelHeight = 255;
// The time bar column left of the side column.
constexpr int TimeBarColumnWidth = 50;
// A window fills the screen when its outer height and this much more passes the work area's
// height less FillsScreenMargin.
constexpr int LayoutHeightExtra = 4;
// A window at most this much lower than the work area still fills the screen.
constexpr int FillsScreenMargin = 20;

class BoatListPanel;
class ChartArea;
class ControlPanel;
class CorrectedTimePanel;
class FinishPanels;
class LogoPanel;
class ReplayButtonsPanel;
class ScreenSizePanel;
class SplashPanel;
class TimeBarPanel;
class TipsBox;
class WindowSurface;

// The control panel's controls and the replay buttons in their places.
void PlaceControlPanelControls(ControlPanel& controls, ReplayButtonsPanel& replayButtons);

// The window the layout places the panels in (its client size, its outer frame and its title),
// the groups it reads and sets, the panels it places, and the page drawn anew after a change of
// size.
struct PanelLayoutRoutes {
    QWidget& window;
    RaceModel& model;
    TChartView& view; // the chart's size
    TWindowLayout& layout;
    TUiState& ui;
    TPageBitmaps& bitmaps;
    WindowSurface& surface;
    SplashPanel& splash;
    LogoPanel& logo;
    ControlPanel& controls;
    ReplayButtonsPanel& replayButtons;
    CorrectedTimePanel& correctedTime;
    ChartArea& chart;
    BoatListPanel& boatList;
    TimeBarPanel& timeBar;
    ScreenSizePanel& screenSize;
    FinishPanels& finish;
    TipsBox& tips;
    // The Graph or Analysis page, when shown, drawn anew and copied to the window.
    std::function<void()> redrawShownPage;
    // The shown page copied back to the window as it was drawn.
    std::function<void()> restorePage;
};

class PanelLayout {
public:
    explicit PanelLayout(PanelLayoutRoutes routes);

    // Every panel in its place for the window's size (the resize handler).
    void ArrangeLayout();
    void ShowSidePanels();
    // The logo and control panels give way to the boat list where it needs their room.
    void FitSidePanels();
    void CheckBox4Click(); // "Small Scr"
    void ApplyScreenPreset();
    void LayoutSmallScreen();

    // Leave handlers: each puts the still chart back over what the mouse drew on it.
    void groupbox2move();
    void pnlTimeBarMouseMove();
    void pnlCTRLMouseMove();
    void pnlEDIT1MouseMove();   // not in the 2010 edition
    void ClearTipsLeftBehind(); // what the leave handlers share: tips box, ruler memo, caption

private:
    PanelLayoutRoutes routes_;
};

} // namespace qarvel
