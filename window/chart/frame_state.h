#pragma once
// The state of the race at one replay time, as a chart frame sees it: the orientation, the wind
// now and smoothed, the focus, every boat's bracketing points, position, heading, speed and wind
// angle, the time pointer, the view box with its widening, the centre and scale that keep every
// focused boat in view, and the hull length in pixels. Plain functions over the race model, the
// clock and TBoatFrame, so a test or a benchmark computes a frame without a window. A frame reads
// the model and hands back what it found; the window keeps what outlasts the frame.

#include "platform/core/pixel_place.h"
#include "racedata/boat_frame.h"
#include "racedata/chart_geometry.h"
#include "racedata/edition.h"
#include "racedata/race_model.h"
#include "window/chart/screen_turn.h"
#include "window/chart/small_map_marks.h"
#include "window/state/chart_view.h"
#include "window/state/replay_clock.h"
#include "window/state/ui_state.h"

#include <QPoint>
#include <QRegion>

#include <optional>
#include <string>
#include <vector>

namespace qarvel {

// Two bracketing points further apart than this leave a boat without data at the replay time.
constexpr double MaxBracketGapSec = 3610.0;
constexpr double MaxBracketGapSec2010 = 600.0;
// Wind speed when neither the wind data nor the race file gives one, knots.
constexpr double UnknownWindSpeed = 5.0;
// The time pointer's top when the replay is at the end of the timeline, px.
constexpr int TimePointerTopOffset = 28;
// The larger span of the view box fills this share of the chart's smaller side.
constexpr double ViewFill = 0.85;
// Smallest view box spans, minutes of arc.
constexpr double MinViewSpanLat = 0.04;
constexpr double MinViewSpanLon = 0.05;
// Hull length floors, px: with "Big Boat" ticked, and always.
constexpr double BigBoatMinHullPx = 14.0;
constexpr double MinHullPx = 6.0;
// Boats of a frame that serve the comparisons (the first two) and the insets.
constexpr int FocusSlotCount = 4;

// What a frame reads from the window's controls. The chart area fills it from the buttons and
// check boxes it reads through its routes before every frame; tests fill it by hand.
struct FrameControls {
    bool NorthUpChecked = true;         // RadioN ("Northwd")
    bool AutoTraceChecked = true;       // CheckBox1 ("Auto Trace")
    bool BigBoatChecked = false;        // ChkBigBoat ("Big Boat")
    Table<int, MaxBoats> BoatChecked{}; // BoatCheckBox[b]: above 0 when checked
    int TimeBarHeight = 0;              // height of the time bar picture, px
    int LayoutHeight = 0;               // client height the window was laid out at, px; 0: the chart's
    bool LaylinesChecked = false;       // chkLL ("Lay line")
    bool CompLineChecked = false;       // ChkRefLine ("Comp Line")
};

// The values of one frame, which the drawing stages read, and what the frame asks of the window.
struct ChartFrame {
    // True when another frame was under way and this one did nothing at all.
    bool Skipped = false;
    // False when no boat had data at the replay time: only the replay-speed memo is drawn, and
    // the view of the previous frame stays.
    bool Complete = false;
    double ReplayTime = 0; // the replay time of the frame, read from the clock once
    int FocusedActiveCount = 0;
    Table<int, FocusSlotCount> FocusSlots{}; // first focused active boats, in boat order; 0 = none
    double ChartCenterX = 0;                 // ChartWidth / 2, px
    double ChartCenterY = 0;                 // ChartHeight / 2, px
    double ChartTurn = 0;                    // turn of the wind-up chart, radians
    double FitFactor = 1;                    // zoom-out that keeps every focused boat in view
    double HullPx = MinHullPx;               // hull length, whole px
    double ViewTopLat = 0;                   // latitudes and longitudes of the chart's edges, minutes
    double ViewBottomLat = 0;
    double ViewRightLon = 0;
    double ViewLeftLon = 0;
    // For the window: every boat was refocused, so each boat check box is to be checked (and each
    // class check box when the race has classes), without running their handlers.
    bool RefocusedAll = false;
    int TimePointerTop = TimePointerTopOffset;
    // The present magnetic wind as a whole number for the compass text (Memo3); not in the 2010
    // edition.
    bool WriteWindMemo = false;
    int WindMemoValue = 0;
    // The replay-speed memo (Memo13): shown in small-screen mode with this text, else hidden.
    bool ShowSpeedMemo = false;
    std::string SpeedMemoText;
    // The small map's frame of this frame's view (Shape1 to Shape4), when the frame placed it (not
    // in the 2010 edition), and where the boats' dots go.
    std::optional<SmallMapViewFrame> ViewFrame;
    SmallMapDots Dots;
};

// A chart point before rounding (x right, y down, px).
struct ChartSpot {
    double X = 0;
    double Y = 0;
};

// A chart point in whole pixels (halves to even, saturating at the int range). A position far off
// the chart stays far off it, but within reach of the drawing steps' sums: a mark a world away
// still gets its circle, dot and label added to its place.
inline QPoint PixelOf(const ChartSpot& spot)
{
    return {PixelPlace(spot.X), PixelPlace(spot.Y)};
}

// Where a position (minutes of arc) lies from the chart's centre as a frame draws it: offset from
// the drawing centre at the drawing scale, turned for the wind-up chart by the frame's turn.
// Inline, as the two below: a chart places every point it draws.
inline ScreenOffset ChartOffsetOf(const TChartView& view, const ScreenTurn& turn, double lat, double lon)
{
    const double dx = (lon - view.DrawCenterLon) * view.DrawPxPerMinLon;
    const double dy = (view.DrawCenterLat - lat) * view.DrawPxPerMinLat;
    return RotateToScreen(view, dx, dy, turn);
}
// Where a position lies on the chart as this frame draws it: that offset plus the chart's centre;
// turn is TurnOf(frame.ChartTurn), or worked out here.
inline ChartSpot ChartSpotOf(const TChartView& view, const ChartFrame& frame, const ScreenTurn& turn,
                             double lat, double lon)
{
    const ScreenOffset r = ChartOffsetOf(view, turn, lat, lon);
    return {frame.ChartCenterX + r.RotX, frame.ChartCenterY + r.RotY};
}
ChartSpot ChartSpotOf(const TChartView& view, const ChartFrame& frame, double lat, double lon);
// The same in whole pixels.
QPoint ChartPointOf(const TChartView& view, const ChartFrame& frame, double lat, double lon);

// Point i (1 <= i <= n - 1) of a time table with times[i] <= t < times[i + 1], or 0 when there is
// none. Tries the table's ends first, then hint and its neighbours, then halves the table, so a
// replay running forwards or backwards costs one or two comparisons and a jump a few more. n is
// cut to what the table holds. In a table whose times go backwards somewhere, any bracket found
// is a true one, but one may be missed before the first or after the last point.
int FindBracket(const std::vector<double>& times, int n, double t, int hint);

// Largest gap between two bracketing points that still counts as data, seconds.
double MaxBracketGap(Edition edition);

// The wind at replayTime from the wind samples (shorter way round between two samples, 0.1 kt
// steps), WD and 5 kt where there are none, the true wind, and the smoothed wind, going on from
// the search position and smoothed wind the series holds. The 2010 edition neither rounds nor
// smooths.
TWindNow WindAtReplayTime(const TWindSeries& wind, double magVariation, double replayTime, Edition edition);

// Keeps a frame's wind in the series, for the mouse, the pages and the next frame.
void KeepWind(TWindSeries& wind, const TWindNow& now);

// The wind a chart layer draws with: the present wind (the frame's own, or the one the series
// kept last) and the true mean wind a wind-up chart is turned by.
struct ChartWind {
    const TWindNow& Now;
    int MeanWindDirTrue = 0;

    ChartWind(const TWindNow& now, int meanWindDirTrue) : Now(now), MeanWindDirTrue(meanWindDirTrue) {}
    // The wind as the series holds it.
    ChartWind(const TWindSeries& series) : Now(series), MeanWindDirTrue(series.MeanWindDirTrue) {}
};

// What a frame found: the values its layers and the window's controls read, and what outlasts it
// (the view, the wind and the focus), which the window keeps with KeepFrameState once the frame
// is drawn. The layers draw from these, never from what the window kept of the frame before.
struct FrameState {
    ChartFrame Frame;
    // The view as this frame draws it: the window's, with the frame's orientation, view box,
    // centre and scale.
    TChartView View;
    TWindNow Wind;
    // The boat check boxes' focus, every boat focused when no active one was.
    Table<int, MaxBoats> BoatFocused{};
    // The part of the chart bitmap whose pixels the frame may have changed (the whole of it
    // unless the frame was drawn over the last one).
    QRegion ChangedArea;
};

// Every boat's bracket at t: BoatActive and CurPoint.
void FindBoatBrackets(TBoatFrame& boats, const TTrackTables& tracks, int boatCount, double t,
                      Edition edition);

// Position, heading (turning over the first second after a point), speed and wind angle of every
// active boat at t, and ActiveCount.
void PlaceActiveBoats(TBoatFrame& boats, const TTrackTables& tracks, int boatCount, double t,
                      int curWindDirTrue);

// FocusedActiveCount, FocusSlots and the view box around the focused active boats of the first
// heldCount.
void FrameFocusedBoats(FrameState& state, const TBoatFrame& boats, int heldCount);

// The top of the time pointer beside the time bar; at the top end when the timeline has no length.
int TimePointerTop(const TRaceHeader& header, double replayTime, int timeBarHeight);

// A difference of two directions folded once into -180..180 degrees: the shorter way round
// between directions of 0 to 360.
double FoldDirection(double d);

// Wind angle folded into -180..180 degrees; positive = wind from starboard.
double FoldWindAngle(double windDirTrue, double heading);

// Hull length in whole px for a chart scale of pxPerMinLat.
double HullLengthPx(double pxPerMinLat, double boatLength, bool bigBoat);

// Stages of a frame up to the hull length, in order: orientation, wind, chart turn, focus,
// brackets, time pointer, boats and view box, refocus and widening, centre and scale, hull length.
// The frame's view starts from the one the window kept (its size, zoom and fixed chart's view
// stay). The boats at clock.ReplayTime go into TBoatFrame (each boat's bracket is the next
// frame's first guess); the model and the view are only read. With no boat active the frame
// stops after the boats (Complete false, VisibleBoatCount 0; the view box found empty, centre
// and scale as they were) and ends nothing: the replay tick decides, after the gun, whether the
// replay is over.
FrameState ComputeFrameState(const RaceModel& model, const TChartView& view, TBoatFrame& boats,
                             const TReplayClock& clock, const TUiState& ui, const FrameControls& controls);

// Keeps what outlasts a frame: the orientation, view box, centre and scale in the window's view
// (the one the frame started from), the wind in model.wind, the focus in BoatFocused. The mouse, the pages and the next frame read
// them there.
void KeepFrameState(RaceModel& model, TChartView& view, const FrameState& state);

} // namespace qarvel
