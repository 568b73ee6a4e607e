#pragma once
// The fixed chart: one still picture of the race area (sea, the focused boats' whole tracks, marks
// and lines with their zone circles, the coastline) that the replay draws only its moving parts
// over while "Auto Trace" is off; the 2010 edition's still overview of the boats at the replay time;
// the highlighted track of the boat under the mouse; the sea colours of the "Sea Color" slider; and
// what switching "Auto Trace" changes.

#include "platform/gui/canvas.h"
#include "racedata/boat_frame.h"
#include "racedata/chart_geometry.h"
#include "racedata/race_model.h"
#include "window/chart/chart_projection.h"
#include "window/chart/frame_state.h"
#include "window/state/draw_style.h"
#include "window/state/page_bitmaps.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QPoint>

#include <string>

namespace qarvel {

// The race box's span on the chart at zoom 1 is its extent and this much more (a tenth on each side).
constexpr double FixedChartSpanMargin = 1.2;
// Hulls of the still overview are this long, px.
constexpr double OverviewHullPx = 16.0;
// The highlighted track: a white border this wide around the boat's colour this wide.
constexpr int HighlightBorderWidth = 6;
constexpr int HighlightLineWidth = 2;
// The still overview's clock: this far from the right and bottom edges, px.
constexpr int OverviewClockRight = 63;
constexpr int OverviewClockBottom = 25;
constexpr std::size_t OverviewClockMaxChars = 20;

// The fixed chart's scale, px per minute: the race's zoom-1 scale times ViewZoom. Turned by the
// wind on a wind-up chart, the race box reaches further out than north up (its diagonal, at
// worst); the scale then also takes TurnFit (at most 1), so that at zoom 1 the whole turned box
// keeps the margin inside the chart that the north-up box has.
struct FixedChartScale {
    double TurnFit = 1.0;
    double PxPerMinLat = 0;
    double PxPerMinLon = 0;
};
FixedChartScale FixedChartScaleOf(const TChartView& view, const TChartGeometry& geometry,
                                  int meanWindDirTrue);

// Where the fixed chart puts a position: the chart drawn from the view's centre at the fixed
// chart's scale, turned by the true mean wind on a wind-up chart. Its points are window pixels
// (the chart stands at the window's top left).
ChartProjection FixedChartProjectionOf(const TChartView& view, const TChartGeometry& geometry,
                                       int meanWindDirTrue);

// The sea and the contrast colour of grid and texts on it at a "Sea Color" slider position
// (0 dark blue to 100 light blue; positions outside are taken as the nearest end).
struct SeaColors {
    TColor SeaColor = 0;
    TColor GridColor = 0;
};
SeaColors SeaColorsAt(int position);

// The whole race at zoom 1: the view box on the race extents, centred, and drawn from that centre.
void ResetFixedChartView(TChartView& view, const TChartGeometry& geometry);

// What switching "Auto Trace" asks of the window.
struct AutoTraceChange {
    bool StartReplay = false;    // reset the play and stop images, show up_t, enable Timer1 and Timer2
    bool StopReplay = false;     // 2010 edition: reset the images, show stop_t, disable both timers
    bool ShowEditPanel = false;  // pnlEDIT1
    bool HideEditPanel = false;  // pnlEDIT1
    bool HideStopWatch = false;  // btnStopWatch
    bool DrawFixedChart = false; // the fixed chart anew
};
// Sets AutoTrace (and PlayDirection when switched on; the view when switched off) for the state of
// the check box.
AutoTraceChange SwitchAutoTrace(bool ticked, TUiState& ui, TChartView& view, const TChartGeometry& geometry,
                                TReplayClock& clock, Edition edition);

// What a fixed chart drawing did.
struct FixedChartDrawn {
    bool Drawn = false; // false: Auto Trace is on or another page is shown; nothing was touched
    int Beeps = 0;      // one for every line whose second end is not placed yet
    // The window's view as the chart was drawn with it: DrawnHalfWidth, DrawnHalfHeight,
    // DrawnAngle and the drawing centre and scale of the fixed chart (when Drawn).
    TChartView View{};
};

// The fixed chart into StaticChartBitmap, copied to ChartBitmap (the window copies that), drawn
// from the window's view, which it hands back as drawn. In the 2010 edition the mark and line
// ends have no zone circles.
FixedChartDrawn DrawFixedChart(TPageBitmaps& bitmaps, const RaceModel& model, const TChartView& view,
                               const TSettings& settings, const TUiState& ui);

// Keeps what a drawn fixed chart hands back in the window's view, the one it was drawn from
// (nothing when none was drawn):
// the drawn half sizes and turn, and the drawing centre and scale the next frame starts from.
void KeepFixedChartView(TChartView& view, const FixedChartDrawn& drawn);

// Every boat's position at replay time t for the still overview: linear between the two track
// points around t, with the heading and speed of the earlier point; a boat whose track does not
// cover t gets no position (0, 0), so no hull stands where the boat was at another time.
void PlaceBoatsAtTime(TBoatFrame& boats, const TTrackTables& tracks, int boatCount, double t);

// The 2010 edition's still overview at the replay time: the fixed chart without zone circles, every
// focused boat's hull at its place (with its name while "Show Name" is ticked) and the clock time,
// into target (that edition's ChartBitmap). Places the boats (PlaceBoatsAtTime) first.
FixedChartDrawn DrawStillOverview(QImage& target, const RaceModel& model, const TChartView& view, TBoatFrame& boats,
                                  const TSettings& settings, const TUiState& ui, const TDrawStyle& style,
                                  double replayTime, bool showNames);

// The clock time the still overview writes: the time of day of the gun plus the rounded replay time.
std::string OverviewClockText(const TRaceHeader& header, double replayTime);

// HighlightBitmap = StaticChartBitmap with boat b's whole track drawn thick white with its colour
// inside. Nothing beyond the copy for a boat outside the race or without points.
void HighlightBoatTrack(TPageBitmaps& bitmaps, const RaceModel& model, const TChartView& view, int b);
// The same over any chart picture: highlight = chart with the track (the 2010 edition draws it over
// the still overview in a hidden picture of the window).
void HighlightTrackOver(QImage& highlight, const QImage& chart, const RaceModel& model, const TChartView& view,
                        int b);

} // namespace qarvel
