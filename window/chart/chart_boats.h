#pragma once
// The boats on the chart: wakes (red where a boat beats the present mean of its point of sailing),
// comparison lines across the wind, the circles of the hovered and the highlighted boat, the wind
// vanes, the hulls at real size or enlarged, and the sails. Each function draws with the
// projection it is given, so the replay frame and the fixed chart share them.

#include "platform/gui/canvas.h"
#include "racedata/boat_frame.h"
#include "racedata/boat_table.h"
#include "racedata/chart_geometry.h"
#include "racedata/edition.h"
#include "racedata/track_tables.h"
#include "racedata/wind_series.h"
#include "window/chart/chart_projection.h"
#include "window/state/draw_style.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <string>
#include <vector>

namespace qarvel {

// The groups the boat layers read, and the boat frame they write (speeds of the hovered boats,
// the count of boats in view).
struct ChartBoats {
    const TBoatTable& table;
    const TTrackTables& tracks;
    TBoatFrame& boats;
    ChartWind wind;
    const Table<int, MaxBoats>& focused; // the focus the boat check boxes give, BoatFocused
    double MagVariation = 0;
    Edition edition = Edition::Current;
};

// Wake colours.
constexpr TColor WakeWhite = 0xFFFFFF;
constexpr TColor WakeRed = 0xFF0000;
// Loggers at 2 Hz and faster are kept at this interval between points, seconds.
constexpr double MinWakeInterval = 0.1;

// Seconds between two of boat b's points: the logger's interval, or for loggers faster than once a
// second (whose whole-second interval reads 0) the mean spacing of the track, at least 0.1 s.
double WakeSampleInterval(const TTrackTables& tracks, int b);
// Track points between two wake points: about 10,000 / (px per minute) seconds of sailing, at least 1.
int WakeStep(double drawPxPerMinLat, double intervalSec);
// Speed of boat b at point i, or 0 where the tables hold no such point.
double TrackSpeedAt(const TTrackTables& tracks, int b, int i);
// True when boat b is faster than the mean of its point of sailing and red wakes are on.
bool WakeIsRed(const TBoatFrame& boats, const TTrackTables& tracks, const TUiState& ui, int b);

// The wake of boat b: a polyline from the boat back over three wake steps, dots at its points.
void DrawBoatWake(Canvas& c, const ChartProjection& p, const ChartBoats& s, const TUiState& ui, int b);
// Boat b's comparison line across the wind, half the chart height to each side, in its colour.
void DrawComparisonLine(Canvas& c, const ChartProjection& p, const ChartBoats& s, int b);
// The circle of the hovered boat with its name and speed, and the red circle of the highlighted
// boat; each boat's CurSpeed is rounded to 0.01 kt.
void DrawHoverAndHighlightCircles(Canvas& c, const ChartProjection& p, const ChartBoats& s,
                                  const TUiState& ui);

// The distance of the first two focused boats, straight and along the wind, on a yellow line
// between them (dotted when the pen is): "235m( 120m)". Writes the range and bearing of TUiState.
std::string TwoBoatDistanceText(double range, double along);
// How far apart two boats range metres apart on a magnetic bearing are along the true wind.
double AlongWindDistance(double range, double bearingMag, double magVariation, double windDirTrue);
void DrawTwoBoatDistance(Canvas& c, const ChartProjection& p, const ChartBoats& s,
                         const TChartGeometry& geometry, TUiState& ui);

// The wind vane's three corners as offsets from a boat, px.
struct WindVaneShape {
    ScreenOffset V0, V1, V2;
};
WindVaneShape ShapeOfWindVane(const ChartProjection& p, double windDirTrue, double hullPx);

// Heading of boat b as drawn, radians (turned with a wind-up chart).
double DrawnHeadingRadians(const ChartProjection& p, double heading, int meanWindDirTrue);
// The nine hull points of a boat at spot (bx, by): 1 to 8 the outline, 9 the mast.
std::vector<QPoint> HullPoints(const TDrawStyle& style, ChartSpot at, double headingRadians, double hullPx);
// Sail angle off the bow, degrees (-180..180), for a true wind of 10 kt at windAngle (+ from
// starboard) and the boat's speed: half the apparent wind angle, to leeward.
double SailAngle(double windAngle, double speed);
// The sail's four corners from the mast point: M, P1, P2, P3.
std::vector<QPoint> SailPoints(QPoint mast, double baseDegrees, int side, double hullPx);

// Hulls, wind vanes and sails of every active boat in view, boat 1 on top; sets VisibleBoatCount
// (the 2010 edition draws every active boat and counts none).
void DrawHullsVanesAndSails(Canvas& c, const ChartProjection& p, const ChartBoats& s, const TUiState& ui,
                            const TSettings& settings, const TDrawStyle& style);

// The hull outline for a boat length, as the loader fills TDrawStyle's HullX and HullY: slim above
// 3 m, and with narrowLongHulls narrower still above 10 m.
void FillHullOutline(TDrawStyle& style, double boatLength, bool narrowLongHulls);

} // namespace qarvel
