#pragma once
// The logo panel at the top of the side column as a part of the window: the small map with the
// frame of the chart's view, the clock under it, the logo with the window-size readout under it
// and the 2010 edition's help button. What its mouse asks of the rest of the window (the tips box,
// the chart, the shell) goes back through LogoPanelRoutes.

#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "racedata/race_model.h"
#include "window/chart/chart_small_map.h"
#include "window/panels/boat_dots.h"
#include "window/state/chart_view.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <string>

namespace qarvel {

// The groups the logo panel reads and changes, and the window's answers to what its mouse asks.
struct LogoPanelRoutes {
    RaceModel& model; // the small map's race, the help pages' paths
    TChartView& view; // the chart's, which the small map is turned by and a press recentres
    const TSettings& settings;
    TUiState& ui;
    // The tips box with this text and size at ui.HintX, ui.HintY.
    std::function<void(const std::string& text, int width, int height)> showTip;
    // The still chart put back over what a hover drew on the window.
    std::function<void()> restoreChart;
    // The tips box, the ruler memo and the caption's hover texts go.
    std::function<void()> clearTipsLeftBehind;
    // The shown page's picture back on the window.
    std::function<void()> restorePage;
    // A press recentred the fixed chart: it is drawn anew, and the frame over it while the replay
    // stands.
    std::function<void()> drawFixedChart;
    std::function<bool()> replayRunning;
    std::function<void()> drawReplayFrame;
    // The shell opens a file or a web page; the user is told when nothing could.
    std::function<void(const std::string& target, ShellTarget kind)> open;
    // The current edition's help label was clicked: its help page.
    std::function<void()> helpLabelClick;
};

class LogoPanel {
public:
    // Makes the panel and its controls on the window and connects their mouse handlers.
    LogoPanel(QWidget* window, LogoPanelRoutes routes);

    // The controls' places for the race loaded (the help button when a help page is there).
    void PlaceForRace();
    // The small map at its size in the sea colour, until its race is drawn.
    void ClearSmallMap();
    // The whole small map of the race (tracks, coastline, lights).
    void DrawSmallMap();
    // The red frame of the chart's view on the small map, as a frame placed it.
    void PlaceViewFrame(const SmallMapViewFrame& frame);
    std::array<QWidget*, 4> ViewFrameEdges() const
    {
        return {viewFrameTop, viewFrameLeft, viewFrameBottom, viewFrameRight};
    }

    // The mouse over the small map: its tip (small-screen mode's, or the fixed chart's).
    void SmallMapMouseMove(const MouseArgs& a);
    // A press on the small map recentres the fixed chart there; a click in small-screen mode
    // turns the inset map on or off.
    void SmallMapMouseDown(const MouseArgs& a);
    void SmallMapClick();
    // The mouse on the panel beside its controls: the leave handler.
    void PanelMouseMove();
    void LogoMouseMove(); // the about text
    // The logo's web page, or the program's help when there is none.
    void LogoClick();
    // The help page in the language shown, else the other one.
    void HelpButtonClick();

    Panel* panel;              // pnlLOGO
    ImageBox* smallMap;        // Image1
    TextBox* clock;            // Memo1: the replay's date and time
    ImageBox* logoPicture;     // imgLOGO
    TextBox* windowSize;       // Memo14: the window's outer size
    ShapeBox* viewFrameTop;    // Shape1
    ShapeBox* viewFrameLeft;   // Shape2
    ShapeBox* viewFrameBottom; // Shape3
    ShapeBox* viewFrameRight;  // Shape4
    QPushButton* helpButton;   // btnHELP, the 2010 edition's "?"
    BoatDots* boatDots;        // the boats' dots on the small map, over everything else

private:
    QWidget* window_;
    LogoPanelRoutes routes_;
};

} // namespace qarvel
