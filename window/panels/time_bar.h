#pragma once
// The time bar at the right edge of the chart. Time runs upward over the whole timeline; the bar
// shows the start line and where the first boat sailed upwind and downwind, the column behind it
// day and night, the "START" area at its foot and the repeat span. Its mouse handlers are
// functions over the groups they change that say what the window has to do next.

#include "platform/gui/canvas.h"
#include "platform/gui/controls.h"
#include "racedata/boat_frame.h"
#include "racedata/race_header.h"
#include "racedata/race_model.h"
#include "window/state/export_state.h"
#include "window/state/finish_announcements.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/chart_view.h"

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

namespace qarvel {

class BoatDots;

// The bar inside the time bar column (pnlTimeBar): 30 px wide at (11, 29), 60 px lower than
// the column.
constexpr int TimeBarLeft = 11;
constexpr int TimeBarTop = 29;
constexpr int TimeBarWidth = 30;
constexpr int TimeBarHeightMargin = 60;
// The red marker of the replay time, moved by the chart frame.
constexpr int TimePointerLeft = 1;
constexpr int TimePointerWidth = 48;
constexpr int TimePointerHeight = 3;
// A press this close to the column's foot sets the replay back to its start.
constexpr int StartAreaHeight = 30;
// A right drag over more than this many seconds selects a repeat span.
constexpr double ShortestRepeatSpan = 5;
// A click whose time rounds past the end of the timeline goes this far back from the end.
constexpr double PastEndBackOff = 100;

constexpr TColor TimeBarGround = RGB(225, 225, 255);
constexpr TColor UpwindColor = RGB(255, 255, 255);
constexpr TColor DownwindColor = RGB(192, 192, 255);
constexpr TColor StartLineColor = RGB(255, 0, 0);
constexpr TColor TimeBarColumnGround = RGB(255, 255, 0);
constexpr TColor RepeatSpanColor = RGB(0, 0, 255);

// Where the bar and the column's background picture go in a column of the given size.
struct TimeBarPlaces {
    QRect Bar;  // TimeBar
    QRect Back; // BackTimeBar
};
TimeBarPlaces PlaceTimeBar(QSize column);

// The bar's scales between replay time and pixel rows, for a bar barHeight pixels high.
class TimeBarScale {
public:
    TimeBarScale(const TRaceHeader& header, int barHeight);
    // False for a bar of no height or a timeline of no length: nothing is drawn by time then, and
    // the bar ignores the mouse.
    bool Usable() const { return barHeight_ > 0 && length_ > 0; }
    int BarHeight() const { return barHeight_; }
    // Row of time t on the bar's picture: the end in row 0, the start in the last row.
    int BarYOfTime(double t) const;
    // Whole second under the mouse at row y of the bar.
    double TimeAtBarY(int y) const;
    // The time a press or release at row y stands for: past the end it is PastEndBackOff before
    // the end, before the start it is the start.
    double ClickTimeAtBarY(int y) const;
    // Row of time t on the column's background picture.
    int ColumnYOfTime(double t) const;
    // Whole second shown by row y of the column's background picture.
    double TimeAtColumnY(int y) const;

private:
    double start_;
    double end_;
    double length_;
    int barHeight_;
};

// The three pictures of the time bar; DrawTimeBar gives each its size.
struct TimeBarCanvases {
    Canvas& Bar;     // TimeBar, 30 x (column height - 60)
    Canvas& Pointer; // TimePointer, 48 x 3
    Canvas& Back;    // BackTimeBar, the column's size
};

// Draws the whole time bar for a column of the given size: the pointer, the bar with boat 1's
// upwind and downwind band and the start line, the column with day and night, "START" and (in the
// current edition) the repeat span.
void DrawTimeBar(const TimeBarCanvases& c, QSize column, const RaceModel& model, const TReplayClock& clock);

// The rectangle a right drag under way shows on the column's picture, from the press to the
// mouse (rows of the bar); either direction.
void DrawSpanDragFeedback(Canvas& back, int pressBarY, int mouseBarY);

// What a mouse move over the bar asks of the window.
struct SmallMapDotPreview {
    enum class Change { Keep, Move, Hide };
    Change change = Change::Keep;
    int Left = 0;
    int Top = 0;
};
struct TimeBarHoverResult {
    bool Handled = false;  // false: the bar ignored the mouse
    std::string ClockText; // Memo1: the date and time under the mouse
    // Boat b's small-map dot shows where the boat was at that time (index 1..BoatCount).
    std::vector<SmallMapDotPreview> Dots;
    bool ShowTip = false; // at (HintX, HintY) of TUiState, which the move sets
    std::string TipText;
    int TipWidth = 0;
    int TipHeight = 0;
    bool DragFeedback = false; // a right drag is under way: DrawSpanDragFeedback(SpanDragY, y)
    bool RestoreChart = false; // RestoreChartView
};
// A move to row y of the bar. columnLeft: the column's left in the window (for the tip);
// showNameTicked: "Show Name" is ticked.
TimeBarHoverResult HoverTimeBar(int y, const TimeBarScale& scale, int columnLeft, bool showNameTicked,
                                const RaceModel& model, const TChartView& view, const TReplayClock& clock,
                                const TSettings& settings, TUiState& ui);

// What a press on the bar asks of the window.
enum class TimeBarRedraw {
    None,
    ChartFrame,    // the frame's background (sea fill or fixed chart), DrawChart, copy to the window
    StillOverview, // the 2010 edition with Auto Trace off: the boats over the fixed chart
};
struct TimeBarPressResult {
    bool Jumped = false;           // ReplayTime is the clicked time
    bool HideFinishPanels = false; // pnlScore and pnlScore2
    TimeBarRedraw Redraw = TimeBarRedraw::None;
    std::string ClockText; // Memo1, when jumped
    bool DragStarted = false;
};
// A press at row y. Off the Track page it only ends a drag that was under way.
TimeBarPressResult PressTimeBar(int y, MouseButton button, const TimeBarScale& scale, const TUiState& ui,
                                const RaceModel& model, TReplayClock& clock, TFinishAnnouncements& announced,
                                TBoatFrame& frame, TExportState& exports);

// What a release on the bar asks of the window.
struct TimeBarReleaseResult {
    bool SpanChanged = false; // the span was set or cleared: DrawTimeBar
};
// A release at row y: the end of a right drag sets a span of more than ShortestRepeatSpan or,
// shorter (a plain right click), clears it.
TimeBarReleaseResult ReleaseTimeBar(int y, MouseButton button, const TimeBarScale& scale, const TUiState& ui,
                                    const RaceModel& model, TReplayClock& clock);

// A press at row y of the column's background, columnHeight high: in the "START" area at its foot
// the replay goes back to the start of the timeline (the next replay tick shows it). True then.
bool PressTimeBarBackground(int y, int columnHeight, const TRaceHeader& header, TReplayClock& clock);

// The time bar's controls as the form holds them: the column and its three images.
struct TimeBarControls {
    QWidget* Column;   // pnlTimeBar
    ImageBox* Back;    // BackTimeBar
    ImageBox* Pointer; // TimePointer
    ImageBox* Bar;     // TimeBar
};
// Places the three images in the column (the pointer keeps its top) and draws them.
void ShowTimeBar(const TimeBarControls& c, const RaceModel& model, const TReplayClock& clock);
// The scale of the bar as it stands in the column.
TimeBarScale ScaleOfTimeBar(const TimeBarControls& c, const TRaceHeader& header);
// Moves, shows or hides the boats' small-map dots as a move over the bar asks.
void ShowSmallMapPreview(const TimeBarHoverResult& hover, BoatDots& dots);

// The date and time of a replay second, as the clock shows it.
std::string ReplayClockText(const TRaceHeader& header, double replaySecond);

} // namespace qarvel
