#pragma once
// The time bar column at the right edge of the chart as a part of the window: its three pictures,
// their mouse handlers and the drawing of the bar. What a move or a press asks of the rest of the
// window (the clock, the small map, the tips box, the chart) goes back through TimeBarRoutes.

#include "platform/gui/controls.h"
#include "racedata/boat_frame.h"
#include "racedata/race_model.h"
#include "window/panels/time_bar.h"
#include "window/state/chart_view.h"
#include "window/state/export_state.h"
#include "window/state/finish_announcements.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <functional>

namespace qarvel {

// The groups the time bar reads and changes, and the window's answers to what its mouse asks.
struct TimeBarRoutes {
    RaceModel& model;
    const TChartView& view; // the small map turns with the chart
    TReplayClock& clock;
    TFinishAnnouncements& announced; // a click on the bar announces every finish anew
    TSettings& settings;
    TUiState& ui;
    TBoatFrame& frame;
    TExportState& exports;
    std::function<bool()> showNameTicked; // "Show Name"
    // A move over the bar: the clock, the small map's dots and the tips box follow the mouse.
    std::function<void(const TimeBarHoverResult&)> hovered;
    // The still chart put back over what a hover drew on the window.
    std::function<void()> restoreChart;
    // A press on the bar: the finish panels, the chart and the clock as the press asks.
    std::function<void(const TimeBarPressResult&)> pressed;
    // The mouse on the column beside the bar: the leave handler.
    std::function<void()> left;
};

class TimeBarPanel {
public:
    // Makes the column and its pictures on the window and connects their mouse handlers.
    TimeBarPanel(QWidget* window, TimeBarRoutes routes);

    // Places the pictures in the column (the pointer keeps its top) and draws them.
    void Draw();
    // The red marker of the replay time to the given top.
    void MovePointer(int top);
    int BarHeight() const { return bar->height(); }
    TimeBarScale Scale() const;

    void BarMouseMove(const MouseArgs& a);
    void BarMouseDown(const MouseArgs& a);
    void BarMouseUp(const MouseArgs& a);
    void BackgroundMouseDown(const MouseArgs& a);

    Panel* column;        // pnlTimeBar
    ImageBox* background; // BackTimeBar: day and night, "START" and the repeat span
    ImageBox* pointer;    // TimePointer
    ImageBox* bar;        // TimeBar

private:
    TimeBarControls Controls() const { return {column, background, pointer, bar}; }

    TimeBarRoutes routes_;
};

} // namespace qarvel
