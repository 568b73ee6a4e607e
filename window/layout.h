#pragma once
// Fixed sizes of the window's layout, the chart sizes of "Small Scr", and the bounds of the user's
// own small-screen size; and the layout part of the window, which places the panels at every
// change of size, runs "Small Scr" with its size presets, and holds the leave handlers that
// bring the side panels back.

#include "racedata/race_model.h"
#include "window/state/page_bitmaps.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <functional>
#include <string>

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

// Values of TUiState::SmallScreenMode.
constexpr int NormalLayout = 0;
constexpr int Preset800x600 = 1;
constexpr int Preset800x480 = 2;
constexpr int Preset640x480 = 3;
constexpr int Preset480x320 = 4;
constexpr int PresetUserSize = 5;

// The user's own small-screen size is kept within these bounds: a chart of no size would divide
// by zero in the scales.
constexpr int MinUserChartWidth = 160;
constexpr int MaxUserChartWidth = 4096;
constexpr int MinUserChartHeight = 120;
constexpr int MaxUserChartHeight = 4096;

// The choices of the width and height boxes: first, step and count.
constexpr int UserWidthFirst = 300;
constexpr int UserHeightFirst = 240;
constexpr int UserSizeStep = 20;
constexpr int UserWidthChoices = 50;
constexpr int UserHeightChoices = 21;

// The chart size "Small Scr" starts with (800 x 480).
constexpr int SmallScreenStartWidth = 800;
constexpr int SmallScreenStartHeight = 480;

// The pixel size a width or height box asks for: its whole number within [min, max]; a text that
// is no whole number (an empty box while the user types) keeps the last good size.
int UserChartSize(const std::string& text, int lastGood, int min, int max);

// The splash panel's column, top to bottom: the subtitle and title lines, the picture, the progress
// line and bar, and the maker's lines at the bottom.
struct SplashColumnInput {
    int PanelWidth = 0;
    int PanelHeight = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int TitleHeight = 30; // memo5
    // Top of the maker's lines (Label8), or the panel's height when they are hidden.
    int MakerLinesTop = 0;
};
struct SplashColumn {
    int PictureLeft = 0, PictureTop = 0, PictureWidth = 0, PictureHeight = 0;
    int TitleTop = 0;    // memo5
    int SubtitleTop = 0; // Memo7
    int ProgressTop = 0; // memo4, 18 high
    int BarTop = 0;      // Image3, 18 high
};
constexpr int SplashSubtitleHeight = 28;
constexpr int SplashProgressHeight = 18;
// The picture centred, the title 70 and the subtitle 130 above it (at least at 110 and 50), the
// progress line 20 and the bar 45 below it. Where that does not fit the panel, the picture moves
// down below the title lines and, when it still reaches the maker's lines, is made smaller with its
// shape kept, so that no two parts overlap.
SplashColumn LayOutSplashColumn(const SplashColumnInput& in);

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
