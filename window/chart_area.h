#pragma once
// The chart area of the window: the chart bitmaps and the chart's size, the replay frame with its
// insets, the fixed chart, the compass, the wind graph and the start flags over the chart, the
// readouts on it (stopwatch, ruler and mark readout, the small screen's title and speed), the
// 2010 edition's still-overview picture and the lights' timer. What it asks of the rest of the
// window goes back through ChartAreaRoutes.

#include "platform/gui/controls.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_surface.h"
#include "racedata/boat_frame.h"
#include "racedata/race_model.h"
#include "window/chart/draw_chart.h"
#include "window/state/chart_view.h"
#include "window/state/draw_style.h"
#include "window/state/finish_announcements.h"
#include "window/state/page_bitmaps.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <QImage>
#include <QPushButton>

#include <functional>
#include <string>

namespace qarvel {

// The groups the chart area reads and changes, what it reads of the other panels and the
// window's answers to what it asks. Every route is filled.
struct ChartAreaRoutes {
    RaceModel& model;
    TChartView& view; // the chart's size and the view each frame keeps
    TSettings& settings;
    TReplayClock& clock;
    const TFinishAnnouncements& announced;
    TUiState& ui;
    TBoatFrame& frame;
    const TDrawStyle& style;
    TPageBitmaps& bitmaps;
    TWindowLayout& layout;
    WindowSurface& surface;
    // The small map's picture, the inset of small-screen mode.
    std::function<const QImage&()> smallMapPicture;
    // The buttons and boxes of the other panels a frame reads.
    std::function<bool()> northUpTicked;      // "NorthWd"
    std::function<bool()> autoTraceTicked;    // "Auto Trace"
    std::function<bool()> showNameTicked;     // "Boat Name"
    std::function<bool()> bigBoatTicked;      // "Boat Size"
    std::function<bool()> laylinesTicked;     // "Layline"
    std::function<bool()> compLineTicked;     // "Comp Ht"
    std::function<bool(int boat)> boatTicked; // the boat's box in the boat list
    std::function<int()> timeBarHeight;
    std::function<void(int top)> moveTimePointer;
    // A frame was drawn: the small map's view frame and dots, the boat boxes after a refocus.
    std::function<void(const ChartFrame&)> frameDrawn;
    // A frame marks the window busy while it draws, so no load frees what it draws.
    std::function<void()> beginFrame;
    std::function<void()> endFrame;
    std::function<void()> beep;
    std::function<bool()> replayRunning; // the replay tick is on
    // Auto Trace started or stopped the replay: the replay buttons and both ticks follow.
    std::function<void(bool run)> runReplay;
    std::function<void(bool shown)> showEditPanel; // the course-edit panel
    // "Small Scr" unticked before the bitmaps are made anew (its handler runs).
    std::function<void()> leaveSmallScreen;
    // The width of the side column and the time bar column beside the chart.
    std::function<int()> sideColumnsWidth;
    // What the mouse over the chart asks: wind making on the Graph page first (a press it takes
    // is nothing else), the side panels out again, the caption, the tips box, the course-edit
    // lists after an edit.
    std::function<void(int x, int y)> windMakingMove;
    std::function<bool(int x, int y)> windMakingPress;
    std::function<void()> showSidePanels;
    std::function<void(const std::string& caption)> setCaption;
    std::function<void(const std::string& text, int width, int height)> showTip;
    std::function<void()> hideTip;
    std::function<void()> showCourseEditLists;
    // The 2010 edition's paused replay under the mouse: the small map's dots and the clock at the
    // replay time.
    std::function<void()> placeSmallMapDots;
    std::function<void(const std::string& text)> writeClock;
    // The shown page copied back to the window over what the mouse drew on it.
    std::function<void()> restorePage;
};

class ChartArea {
public:
    // Makes the chart area's controls on the window and connects their handlers and the window's
    // own mouse over the chart. The compass,
    // the wind graph and the start flags go under every control made before them (the finish
    // lists and the banners cover them); the readouts lie over those.
    ChartArea(QWidget* window, ChartAreaRoutes routes);

    // The compass picture with the rose turned by turnDegrees, and the wind graph of the race's
    // wind under it.
    void DrawCompass(double turnDegrees);
    void DrawWindGraph();

    // The stopwatch at the chart's bottom right, its display above it.
    void PlaceStopWatch();
    // The start flags at the chart's top right corner.
    void PlaceStartFlags();
    // The flags as the one-second tick says: the panel, and the P flag or the logo in it.
    void ShowStartFlags(bool panelVisible, bool pFlagVisible);
    // The 2010 edition's still overview takes the chart's size.
    void FitStillOverview();

    void StopWatchClick(); // btnStopWatchClick

    // ---- The chart bitmaps ----
    // Made anew for a load, at the full chart's size; "Small Scr" goes off first.
    void MakeChartBitmaps();
    // The bitmaps follow the chart's size, so that a larger window shows none of them cut off.
    void ResizeChartBitmaps();
    // The chart's size and its background rectangle.
    void SetChartSize(int width, int height);
    void PaintFullChartAreaWhite();

    // ---- The replay frame ----
    // One chart frame at the replay time over its background (the sea, or the fixed chart with
    // Auto Trace off, highlighted while a boat is hovered when hoverHighlight), copied to the
    // window, the time pointer, compass text and boat boxes following it.
    void DrawReplayFrame(bool hoverHighlight);

    // ---- The fixed chart ----
    void DrawFixedChart();
    // The hovered boat's whole track over the fixed chart.
    void HighlightBoatTrack();
    // Applies the state of "Auto Trace": the replay follows the boats, or the fixed chart of the
    // whole race at zoom 1.
    void ApplyAutoTrace();
    // Copies the chart frame back over what a hover drew on the window, while the Track page
    // shows the fixed chart and the replay stands still.
    void RestoreChartView();

    // ---- The mouse over the chart (the window's own events) and the compass ----
    void FormMouseMove(const MouseArgs& a);
    void FormMouseDown(const MouseArgs& a);
    void compasstMouseMove(const MouseArgs& a);
    // The application lost the focus: the Shift flag and the ruler's base point go.
    void ApplicationDeactivated();

    // The compass (Panel1) with its picture, the wind box in the middle and the hidden rose it
    // is turned from.
    Panel* compassPanel;      // Panel1
    ImageBox* compassPicture; // compasst
    TextBox* windBox;         // Memo3
    ImageBox* compassRose;    // compasss
    // The wind graph under the compass.
    Panel* windGraphPanel;      // PnlWindGr
    ImageBox* windGraphPicture; // Image10
    // The start flags at the top right: the P flag, or the logo once it is down.
    Panel* startFlags;  // pnlFLAG
    ImageBox* pFlag;    // blue_p
    ImageBox* flagLogo; // vlmlogo
    // Readouts on the chart.
    QPushButton* stopWatchButton; // btnStopWatch
    TextBox* stopWatchDisplay;    // Memo8
    TextBox* rulerReadout;        // Memo6: the ruler's and a mark's readout at the mouse
    TextBox* smallTitle;          // Memo11: the small screen's race title
    TextBox* smallCtMode;         // Memo12: the small screen's "CT mode"
    TextBox* speedReadout;        // Memo13: the small screen's replay speed
    ImageBox* stillOverview;      // UraMap: the 2010 edition's still overview, never shown
    // Steps the lights' blink once a second; the chart's next frame draws them as they stand.
    Timer lightsTimer; // Timer3

private:
    // The pictures every frame places over the chart: the chart area's own compass and wind
    // graph, and the small map.
    ChartInsets Insets();
    FrameControls ReadFrameControls() const;
    void ActOnFrame(const ChartFrame& drawn);
    void MoveOverWindow2010(); // the 2010 edition's extra steps of a move
    bool Is2010() const { return routes_.model.Is2010(); }

    ChartAreaRoutes routes_;
    // What the last replay frame drew on the chart bitmap, so that the window repaints only where
    // the next one differs.
    StepMemory frameMemory_;
};

} // namespace qarvel
