/*
 * Paints the still race picture, a variant with hulls and a clock at the replay time, and a copy
 * with one track thickened. All three take their projection from FixedChartProjectionOf, so layers
 * painted in separate calls line up as long as they are given the same view. DrawFixedBackground
 * paints the shared layers and records the geometry in a copy of the view, which
 * KeepFixedChartView later writes back. SwitchAutoTrace and ResetFixedChartView only set state;
 * the caller draws afterwards. A highlight starts from a finished chart, so that chart has to be
 * painted first.
 */
#include "window/chart/fixed_chart.h"

#include "racedata/race_math.h"
#include "window/chart/chart_coast.h"
#include "window/chart/chart_course.h"
#include "window/chart/chart_tracks.h"

#include "platform/core/color.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qarvel {

namespace {

constexpr int NameDx = 10;
constexpr int NameDy = -6;
constexpr int ChartFontSize = 9;
constexpr int OverviewClockFontSize = 12;

// True for a point on the chart or at most reach plus ChartClipMargin pixels outside it. A shape
// drawn around a point just off the edge is therefore still painted where it overlaps the chart.
bool NearChart(const ChartProjection& p, QPoint at, int reach)
{
    const int margin = reach + static_cast<int>(ChartClipMargin);
    return at.x() >= -margin && at.y() >= -margin && at.x() <= p.Width() + margin &&
           at.y() <= p.Height() + margin;
}

// Lines whose second end is not placed yet: the window beeps for each.
int OneEndedLines(const TCourse& course)
{
    // Lines are numbered from 1, and a second latitude of 0 marks an end not placed yet. The clamp
    // keeps a negative or too large LineCount from running the loop past MaxLines.
    int beeps = 0;
    const int lines = std::clamp(course.LineCount, 0, MaxLines);
    for (size_t l = 1; l <= static_cast<size_t>(lines); ++l) {
        beeps += course.LineLat2[l] != 0 ? 0 : 1;
    }
    return beeps;
}

// Upper bound for the loops over boats, which are numbered from 1: a boat is only indexed when
// both the boat list and the track tables have been asked about it.
int BoatsHeld(const RaceModel& model)
{
    return model.tracks.HeldBoatCount(model.boats.HeldCount());
}

// Sea, focused tracks, marks, lines and coastline into StaticChartBitmap; view (the drawing's
// own copy) records the fixed chart's geometry. Returns the beeps of the one-ended lines.
int DrawFixedBackground(QImage& target, const RaceModel& model, TChartView& view, const TSettings& settings,
                        bool zoneCircles)
{
    Canvas c(target);
    PaintPass pass(c);
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = settings.SeaColor;
    c.FillRect(0, 0, view.ChartWidth, view.ChartHeight);
    c.FontSize = ChartFontSize;
    // Set before the projection is built, because FixedChartProjectionOf works on a copy of the
    // view taken at that moment; half sizes written later would not reach it.
    view.DrawnHalfWidth = view.ChartWidth / 2.0;
    view.DrawnHalfHeight = view.ChartHeight / 2.0;
    view.DrawnAngle = -RadiansOf(model.wind.MeanWindDirTrue);

    const ChartProjection p = FixedChartProjectionOf(view, model.geometry, model.wind.MeanWindDirTrue);
    c.PenWidth = 1;
    c.PenMode = PenStyle::Solid;
    // Counts down so that boat 1 is painted last and lies on top where tracks cross. Boats without
    // focus leave no track.
    for (int b = BoatsHeld(model); b >= 1; --b) {
        if (model.boats.BoatFocused[static_cast<size_t>(b)] > 0) {
            c.PenColor = model.boats.BoatColor[static_cast<size_t>(b)];
            DrawWholeTrack(c, p, model.tracks, b);
        }
    }
    CourseDrawing course;
    course.ZoneRadius = ZoneRadiusPx(model.header.BoatLength, p.View().DrawPxPerMinLat);
    course.ZoneCircles = zoneCircles;
    course.SeaColor = settings.SeaColor;
    c.PenWidth = 1;
    c.PenMode = PenStyle::Solid;
    DrawMarks(c, p, model.course, course);
    DrawLines(c, p, model.course, course);
    c.PenWidth = 1;
    c.PenMode = PenStyle::Solid;
    DrawCoastline(c, p, model.coast);
    const int beeps = OneEndedLines(model.course);

    // Records the centre and scale the projection really used, TurnFit and zoom included, so that
    // the view handed back describes this picture and not the previous one.
    view.DrawCenterLat = view.ViewCenterLat;
    view.DrawCenterLon = view.ViewCenterLon;
    view.DrawPxPerMinLat = p.View().DrawPxPerMinLat;
    view.DrawPxPerMinLon = p.View().DrawPxPerMinLon;
    return beeps;
}

void CopyBitmap(QImage& to, const QImage& from)
{
    Canvas c(to);
    c.Draw(0, 0, from);
}

// Outline coordinates are hundredths of the hull length, so 50 becomes 8 px at a length of 16. A
// positive turn is clockwise on screen, where y grows downwards: with a quarter turn the point (0,
// -50) above the centre lands 8 px to its right. Entry 0 of the outline arrays is not used.
std::vector<QPoint> OverviewHull(const TDrawStyle& style, QPoint at, double turn)
{
    const double s = OverviewHullPx / 100.0;
    const double cs = std::cos(turn);
    const double sn = std::sin(turn);
    std::vector<QPoint> points;
    for (size_t i = 1; i < static_cast<size_t>(HullOutlinePoints); ++i) {
        const double x = style.HullX[i] * s;
        const double y = style.HullY[i] * s;
        points.emplace_back(at.x() + RoundToInt(x * cs - y * sn), at.y() + RoundToInt(x * sn + y * cs));
    }
    return points;
}

// Reads the (0, 0) that PlaceBoatsAtTime leaves for a boat without a position at the replay time.
bool PositionSet(const TBoatFrame& boats, size_t b)
{
    return boats.CurLat[b] != 0 && boats.CurLon[b] != 0;
}

} // namespace

FixedChartScale FixedChartScaleOf(const TChartView& view, const TChartGeometry& geometry, int meanWindDirTrue)
{
    FixedChartScale s;
    // Half the race box at zoom 1, px; none before the race's extent is known.
    const double hx = (geometry.RaceMaxLon - geometry.RaceMinLon) / 2 * geometry.RacePxPerMinLon;
    const double hy = (geometry.RaceMaxLat - geometry.RaceMinLat) / 2 * geometry.RacePxPerMinLat;
    // Only a wind-up chart needs the fit. A negative half size, from extents whose maximum lies
    // below the minimum, also skips it and leaves TurnFit at 1.
    if (view.NorthUp <= 0 && hx >= 0 && hy >= 0) {
        // Half of the box turned by the wind.
        const double a = RadiansOf(meanWindDirTrue);
        const double turnedX = std::fabs(hx * std::cos(a)) + std::fabs(hy * std::sin(a));
        const double turnedY = std::fabs(hx * std::sin(a)) + std::fabs(hy * std::cos(a));
        // North up the box's half fills at most the smaller side's half less a tenth of the span.
        const double roomX = view.ChartWidth / (2 * FixedChartSpanMargin);
        const double roomY = view.ChartHeight / (2 * FixedChartSpanMargin);
        // Example: half sizes 300 x 200 on a 720 x 480 chart have room for 300 x 200. A wind of 90
        // degrees swaps them to 200 x 300, the ratios are 1.5 and 0.667, and the chart shrinks to
        // two thirds. A box without size divides by zero, giving infinity, and 1.0 wins.
        const double fit = std::min({1.0, roomX / turnedX, roomY / turnedY});
        s.TurnFit = fit > 0 ? fit : 1.0; // also a race or a chart without a size
    }
    s.PxPerMinLat = geometry.RacePxPerMinLat * s.TurnFit * view.ViewZoom;
    s.PxPerMinLon = geometry.RacePxPerMinLon * s.TurnFit * view.ViewZoom;
    return s;
}

ChartProjection FixedChartProjectionOf(const TChartView& view, const TChartGeometry& geometry,
                                       int meanWindDirTrue)
{
    const FixedChartScale scale = FixedChartScaleOf(view, geometry, meanWindDirTrue);
    // Works on a copy, so the caller's view keeps its own drawing centre and scale until a drawing
    // is kept.
    TChartView drawn = view;
    drawn.DrawCenterLat = view.ViewCenterLat;
    drawn.DrawCenterLon = view.ViewCenterLon;
    drawn.DrawPxPerMinLat = scale.PxPerMinLat;
    drawn.DrawPxPerMinLon = scale.PxPerMinLon;
    return DrawnChartProjection(drawn, meanWindDirTrue);
}

SeaColors SeaColorsAt(int position)
{
    // Blue starts at 70 and is full from position 57 on, while red and green end at 110 and 160.
    // Position 0 gives (0, 0, 70) with grid (80, 80, 150); position 100 gives (110, 160, 255) with
    // grid (60, 110, 255).
    const int p = std::clamp(position, 0, 100);
    const int r = std::min(255, RoundToInt(1.1 * p));
    const int g = std::min(255, RoundToInt(1.6 * p));
    const int b = std::min(255, RoundToInt(3.25 * p + 70));
    SeaColors s;
    s.SeaColor = RGB(r, g, b);
    if (p > 50) {
        // A light sea: darker grid and texts.
        s.GridColor = RGB(std::max(0, r - 50), std::max(0, g - 50), b);
    } else {
        s.GridColor = RGB(std::min(255, r + 80), std::min(255, g + 80), std::min(255, b + 80));
    }
    return s;
}

// The drawing scale is left as it was; it follows from the zoom when the chart is next drawn and
// kept.
void ResetFixedChartView(TChartView& view, const TChartGeometry& geometry)
{
    view.ViewMaxLat = geometry.RaceMaxLat;
    view.ViewMinLat = geometry.RaceMinLat;
    view.ViewMaxLon = geometry.RaceMaxLon;
    view.ViewMinLon = geometry.RaceMinLon;
    view.ViewZoom = 1.0;
    view.ViewCenterLat = (view.ViewMaxLat + view.ViewMinLat) / 2.0;
    view.ViewCenterLon = (view.ViewMaxLon + view.ViewMinLon) / 2.0;
    view.DrawCenterLat = view.ViewCenterLat;
    view.DrawCenterLon = view.ViewCenterLon;
}

AutoTraceChange SwitchAutoTrace(bool ticked, TUiState& ui, TChartView& view, const TChartGeometry& geometry,
                                TReplayClock& clock, Edition edition)
{
    AutoTraceChange change;
    // Switching on returns early and leaves the view alone, so the following frames start from
    // whatever view was last kept.
    if (ticked) {
        change.StartReplay = true;
        clock.PlayDirection = 1;
        ui.AutoTrace = 1;
        change.HideEditPanel = true;
        return change;
    }
    // The 2010 edition stops the replay with the follow; the current one plays on over the
    // fixed chart.
    change.StopReplay = edition == Edition::Edition2010;
    change.ShowEditPanel = ui.EditMode > 0 && ui.PageMode == TrackPage;
    // Has to be 0 before the caller acts on DrawFixedChart, since the drawing functions do nothing
    // while AutoTrace is set.
    ui.AutoTrace = 0;
    ResetFixedChartView(view, geometry);
    change.HideStopWatch = true;
    change.DrawFixedChart = true;
    return change;
}

FixedChartDrawn DrawFixedChart(TPageBitmaps& bitmaps, const RaceModel& model, const TChartView& view,
                               const TSettings& settings, const TUiState& ui)
{
    FixedChartDrawn drawn;
    if (ui.AutoTrace != 0 || ui.PageMode != TrackPage) {
        return drawn;
    }
    drawn.Drawn = true;
    drawn.View = view;
    drawn.Beeps = DrawFixedBackground(bitmaps.StaticChartBitmap, model, drawn.View, settings, !model.Is2010());
    // A boat under the mouse keeps its highlight on the new chart: the replay starts its frames
    // from the highlighted copy.
    if (ui.HoverBoat > 0) {
        // Needs the static chart just painted, which it copies, and drawn.View, whose half sizes
        // match it. The static chart itself stays free of the highlight, so it can be copied again
        // when the hover ends.
        HighlightBoatTrack(bitmaps, model, drawn.View, ui.HoverBoat);
        CopyBitmap(bitmaps.ChartBitmap, bitmaps.HighlightBitmap);
    } else {
        CopyBitmap(bitmaps.ChartBitmap, bitmaps.StaticChartBitmap);
    }
    return drawn;
}

void KeepFixedChartView(TChartView& view, const FixedChartDrawn& drawn)
{
    if (!drawn.Drawn) {
        return;
    }
    // The drawn view started from this one and changed only its drawn centre, scale, half sizes
    // and angle.
    view = drawn.View;
}

void PlaceBoatsAtTime(TBoatFrame& boats, const TTrackTables& tracks, int boatCount, double t)
{
    const int count = tracks.HeldBoatCount(std::clamp(boatCount, 0, MaxBoats));
    for (size_t b = 1; b <= static_cast<size_t>(count); ++b) {
        // Cleared first, so a boat skipped below does not keep the place of an earlier time. Its
        // heading, speed and CurPoint do stay, so test the position before using them.
        boats.CurLat[b] = 0;
        boats.CurLon[b] = 0;
        const int n = tracks.HeldPointCount(static_cast<int>(b));
        const auto& times = tracks.TrackTime[b];
        // The boat's last bracket goes in as the starting point of the search. A result below 1
        // means no bracket; otherwise the code also reads point i + 1, so i must be lower than n.
        const int i = FindBracket(times, n, t, boats.CurPoint[b]);
        if (i < 1) {
            continue;
        }
        const auto k = static_cast<size_t>(i);
        const double span = times[k + 1] - times[k];
        // Example: points at 10 s and 14 s with t = 11 give f = 0.25, a quarter of the way along.
        // Two points with the same time give f = 0 and the earlier point, avoiding a division by
        // zero.
        const double f = span > 0 ? (t - times[k]) / span : 0.0;
        boats.CurPoint[b] = i;
        boats.CurLat[b] = tracks.TrackLat[b][k] + f * (tracks.TrackLat[b][k + 1] - tracks.TrackLat[b][k]);
        boats.CurLon[b] = tracks.TrackLon[b][k] + f * (tracks.TrackLon[b][k + 1] - tracks.TrackLon[b][k]);
        boats.CurHeading[b] = tracks.TrackHeading[b][k];
        boats.CurSpeed[b] = tracks.TrackSpeed[b][k];
    }
}

std::string OverviewClockText(const TRaceHeader& header, double replayTime)
{
    // Dates count in days, so the fraction is the time of day: a gun at 0.5 and a replay time of
    // 90 s give 12:01:30.
    const double gunTimeOfDay = header.RaceStartLocal - std::floor(header.RaceStartLocal);
    const TDateTime at = gunTimeOfDay + static_cast<double>(Round(replayTime)) / SecondsPerDay;
    // Taking off the floor wraps over midnight both ways: a gun at 00:00:30 and a replay time of
    // -60 s give 23:59:30, not a negative time.
    std::string text = TimeToText(at - std::floor(at));
    if (text.size() > OverviewClockMaxChars) {
        text.resize(OverviewClockMaxChars);
    }
    return text;
}

FixedChartDrawn DrawStillOverview(QImage& target, const RaceModel& model, const TChartView& view, TBoatFrame& boats,
                                  const TSettings& settings, const TUiState& ui, const TDrawStyle& style,
                                  double replayTime, bool showNames)
{
    FixedChartDrawn drawn;
    if (ui.AutoTrace != 0 || ui.PageMode != TrackPage) {
        return drawn;
    }
    PaintPass pass(target);
    drawn.Drawn = true;
    drawn.View = view;
    drawn.Beeps = DrawFixedBackground(target, model, drawn.View, settings, false);
    // Comes after the guard above, so a refused call leaves the boat frame untouched, and before
    // the loops below, which read the positions.
    PlaceBoatsAtTime(boats, model.tracks, model.boats.BoatCount, replayTime);

    Canvas c(target);
    c.FontSize = ChartFontSize;
    // The same view centre and zoom as the background just used, so hulls sit on their tracks.
    const ChartProjection p = FixedChartProjectionOf(drawn.View, model.geometry, model.wind.MeanWindDirTrue);
    // On a wind-up chart hulls turn with the chart: heading 120 in a wind of 90 is drawn at 30
    // degrees.
    const double windTurn = drawn.View.NorthUp > 0 ? 0.0 : RadiansOf(model.wind.MeanWindDirTrue);
    const int count = BoatsHeld(model);
    auto shown = [&](size_t b) { return model.boats.BoatFocused[b] > 0 && PositionSet(boats, b); };
    for (size_t b = 1; b <= static_cast<size_t>(count); ++b) {
        if (!shown(b)) {
            continue;
        }
        const QPoint at = p.Point(boats.CurLat[b], boats.CurLon[b]);
        if (!NearChart(p, at, static_cast<int>(OverviewHullPx))) {
            continue;
        }
        const std::vector<QPoint> hull = OverviewHull(style, at, RadiansOf(boats.CurHeading[b]) - windTurn);
        c.PenWidth = 1;
        c.PenMode = PenStyle::Solid;
        c.BrushMode = BrushStyle::Solid;
        c.PenColor = model.boats.BoatColor[b];
        c.BrushColor = model.boats.BoatColor[b];
        c.Polygon(hull);
        c.PenColor = WhiteColor;
        c.Polyline(hull);
    }
    if (showNames) {
        c.FontColor = WhiteColor;
        c.BrushColor = settings.SeaColor;
        // A second pass, after all hulls, so that no hull covers a name. Reach 0 is enough here,
        // as the name starts beside the point.
        for (size_t b = 1; b <= static_cast<size_t>(count); ++b) {
            if (shown(b)) {
                const QPoint at = p.Point(boats.CurLat[b], boats.CurLon[b]);
                if (NearChart(p, at, 0)) {
                    c.TextOut(at.x() + NameDx, at.y() + NameDy, model.boats.BoatName[b]);
                }
            }
        }
    }
    c.FontColor = WhiteColor;
    c.FontSize = OverviewClockFontSize;
    c.BrushColor = settings.SeaColor;
    c.TextOut(drawn.View.ChartWidth - OverviewClockRight, drawn.View.ChartHeight - OverviewClockBottom,
              OverviewClockText(model.header, replayTime));
    return drawn;
}

void HighlightBoatTrack(TPageBitmaps& bitmaps, const RaceModel& model, const TChartView& view, int b)
{
    HighlightTrackOver(bitmaps.HighlightBitmap, bitmaps.StaticChartBitmap, model, view, b);
}

void HighlightTrackOver(QImage& highlight, const QImage& chart, const RaceModel& model, const TChartView& view,
                        int b)
{
    PaintPass pass(highlight);
    // The fresh copy also wipes the track highlighted before. It comes ahead of the range check,
    // so a boat number out of range leaves the plain chart.
    CopyBitmap(highlight, chart);
    if (b < 1 || b > BoatsHeld(model)) {
        return;
    }
    Canvas c(highlight);
    // Pass the view the chart was drawn with; another centre or zoom would put the highlight
    // beside the thin track.
    const ChartProjection p = FixedChartProjectionOf(view, model.geometry, model.wind.MeanWindDirTrue);
    c.PenMode = PenStyle::Solid;
    c.PenColor = WhiteColor;
    c.PenWidth = HighlightBorderWidth;
    // The wide white line goes first and the narrow coloured one over it: widths 6 and 2 leave 2
    // px of white on either side. In the opposite order the white would hide the colour. Focus is
    // not checked, so a boat whose track is absent from the chart is highlighted too.
    DrawWholeTrack(c, p, model.tracks, b);
    c.PenColor = model.boats.BoatColor[static_cast<size_t>(b)];
    c.PenWidth = HighlightLineWidth;
    DrawWholeTrack(c, p, model.tracks, b);
}

} // namespace qarvel
