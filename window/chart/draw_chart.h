#pragma once
// One chart frame of the Track page: the state of the race at the replay time, then the layers
// over it, later over earlier.

#include "platform/gui/canvas.h"
#include "racedata/boat_frame.h"
#include "racedata/race_model.h"
#include "window/chart/frame_state.h"
#include "window/state/chart_view.h"
#include "window/state/draw_style.h"
#include "window/state/finish_announcements.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QImage>

namespace qarvel {

// The window's pictures that every frame copies onto the chart; the window keeps them up to date.
struct ChartInsets {
    const QImage& SmallMap;  // Image1: the inset of small-screen mode, while it is on
    const QImage& Compass;   // compasst, 100 x 120 from its top left
    const QImage& WindGraph; // Image10, while a wind file is named
    int WindGraphTop;        // PnlWindGr.Top in the chart
};

// The groups a frame reads (the model and the window's view only so), the ones it writes (the
// boats at the replay time, the clock's frame count), and the pictures it places over the chart.
struct ChartScene {
    const RaceModel& model; // only read: what outlasts a frame is kept by its caller
    const TChartView& view; // as the window kept it: the frame starts from it
    TBoatFrame& boats;
    TReplayClock& clock;
    const TFinishAnnouncements& announced; // no small-map dot on the inset for an announced finish
    TUiState& ui;
    const TSettings& settings;
    const TDrawStyle& style;
    ChartInsets insets;
};

// Draws one chart frame for the replay time (clock.ReplayTime) onto canvas (the chart frame buffer).
//
// Callers: the replay tick, the time-bar click, the one-second steps, the boat-track highlight,
// the chart click and the sea-colour slider. Each:
// - before the call, fills controls from the window's buttons and check boxes, and prepares the
//   background on the canvas: with Auto Trace on the sea colour over ChartRect, with Auto Trace off
//   a copy of the fixed chart (or of the highlighted fixed chart while a boat is hovered);
// - after the call, keeps what outlasts the frame (KeepFrameState: the view, the wind and the
//   focus the frame found), copies the canvas's bitmap to the window, and acts on the frame it
//   returns: moves the time pointer to TimePointerTop, writes WindMemoValue into the compass text when
//   WriteWindMemo is set, shows or hides the replay-speed memo, places the small map's view frame
//   and boat dots, and when RefocusedAll is set checks every boat check box (and every class check
//   box when the race has classes) without running their handlers.
//
// The frame reads the model and the window's groups and hands back what it found: its layers
// draw from its own view, wind and focus, and nothing of the model is changed but the boat frame
// and the clock's frame count. It processes no window messages and ends nothing: with no boat
// active it leaves
// ActiveCount and VisibleBoatCount at 0 and draws only the replay-speed memo; the replay tick then
// decides, after the gun, whether the replay is over. A call made while another frame is under way
// does nothing and returns Skipped (in its Frame), to be kept by no one.
FrameState DrawChart(Canvas& canvas, ChartScene& scene, const FrameControls& controls);

} // namespace qarvel
