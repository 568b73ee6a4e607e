#include "window/chart/frame_state.h"

#include "racedata/race_math.h"
#include "window/chart/fixed_chart.h"

#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

// Sample count the wind tables really hold.
int WindSamplesHeld(const TWindSeries& wind)
{
    // Slot 0 is not a sample: three vectors of 101 entries hold 100, whatever larger number
    // WindCount states, and empty vectors give 0.
    int held = static_cast<int>(std::min({wind.WindTime.size(), wind.WindDir.size(), wind.WindSpeed.size()}));
    return std::max(0, std::min(wind.WindCount, held - 1));
}

// Takes off or adds one turn at most: -10 becomes 350 and 365 becomes 5. Both 0 and 360 pass
// unchanged, so callers can get either for north.
int WrapDegrees(int d)
{
    if (d < 0) {
        return d + 360;
    }
    if (d > 360) {
        return d - 360;
    }
    return d;
}

// A cosine the scales can divide by.
double SafeCos(double cosCenterLat)
{
    // A cosine of 0 or NaN fails the comparison and becomes 1.0, so the divisions by it stay
    // finite.
    return cosCenterLat > 1e-9 ? cosCenterLat : 1.0;
}

void TakeIntoViewBox(TChartView& v, double lat, double lon)
{
    v.ViewMaxLat = std::max(v.ViewMaxLat, lat);
    v.ViewMinLat = std::min(v.ViewMinLat, lat);
    v.ViewMaxLon = std::max(v.ViewMaxLon, lon);
    v.ViewMinLon = std::min(v.ViewMinLon, lon);
}

// A line end whose latitude is 0 is one not placed yet; it would stretch the view to the equator.
void TakeEndIntoViewBox(TChartView& v, double lat, double lon)
{
    if (lat != 0) {
        TakeIntoViewBox(v, lat, lon);
    }
}

// With one boat left the finish line comes into view; before the gun, the starting line.
void WidenViewBox(TChartView& v, const RaceModel& m, const TBoatFrame& boats, double replayTime)
{
    const TCourse& c = m.course;
    // Applies when fewer than two boats are active in a race of more than one boat and the finish
    // has been placed.
    if (boats.ActiveCount < 2 && c.FinishLat[1] != 0 && m.boats.BoatCount > 1) {
        TakeEndIntoViewBox(v, c.FinishLat[1], c.FinishLon[1]);
        TakeEndIntoViewBox(v, c.FinishLat[2], c.FinishLon[2]);
    }
    if (!m.Is2010() && replayTime < 0 && c.LineCount > 0) {
        TakeEndIntoViewBox(v, c.LineLat1[1], c.LineLon1[1]);
        TakeEndIntoViewBox(v, c.LineLat2[1], c.LineLon2[1]);
    }
}

// Every boat is focused again when none of the active ones is, and the view frames them at once.
void RefocusWhenNoneFocused(FrameState& s, const TBoatFrame& boats, int heldCount)
{
    if (s.Frame.FocusedActiveCount > 0) {
        return;
    }
    for (int b = 1; b <= heldCount; ++b) {
        s.BoatFocused[static_cast<size_t>(b)] = 1;
    }
    s.Frame.RefocusedAll = true;
    FrameFocusedBoats(s, boats, heldCount);
}

// Largest ground distance (in minutes of latitude) of a focused active boat from the centre.
double FurthestFocusedBoat(const FrameState& s, const TBoatFrame& boats, int heldCount, double cosLat)
{
    const TChartView& v = s.View;
    double maxDist = 0;
    for (size_t b = 1; b <= static_cast<size_t>(heldCount); ++b) {
        if (s.BoatFocused[b] > 0 && boats.BoatActive[b] == 1) {
            double dLat = boats.CurLat[b] - v.DrawCenterLat;
            double dLon = (boats.CurLon[b] - v.DrawCenterLon) * cosLat;
            maxDist = std::max(maxDist, std::sqrt(dLat * dLat + dLon * dLon));
        }
    }
    return maxDist;
}

// Centre and scale: the view box's larger span fills 0.85 of the chart's smaller side, and the
// chart zooms out until every focused boat lies within the circle that stays inside the chart
// in any turn of the wind-up chart.
void FrameCentreAndScale(FrameState& s, const RaceModel& m, const TBoatFrame& boats, const TUiState& ui,
                         const FrameControls& controls)
{
    ChartFrame& frame = s.Frame;
    TChartView& v = s.View;
    const TChartGeometry& g = m.geometry;
    bool is2010 = m.Is2010();
    if (!controls.AutoTraceChecked) {
        v.ViewMaxLat = g.RaceMaxLat;
        v.ViewMinLat = g.RaceMinLat;
        v.ViewMaxLon = g.RaceMaxLon;
        v.ViewMinLon = g.RaceMinLon;
    }
    if (!controls.AutoTraceChecked && !is2010) {
        v.DrawCenterLat = v.ViewCenterLat;
        v.DrawCenterLon = v.ViewCenterLon;
    } else {
        v.DrawCenterLat = (v.ViewMaxLat + v.ViewMinLat) / 2;
        v.DrawCenterLon = (v.ViewMaxLon + v.ViewMinLon) / 2;
    }
    double cosLat = SafeCos(g.CosCenterLat);
    double spanLat = std::max(v.ViewMaxLat - v.ViewMinLat, MinViewSpanLat);
    double spanLon = std::max(v.ViewMaxLon - v.ViewMinLon, MinViewSpanLon);
    double fitPx = std::max(0, std::min(v.ChartWidth, v.ChartHeight)) * ViewFill;
    if (spanLon * cosLat > spanLat) {
        v.DrawPxPerMinLon = fitPx / spanLon;
        v.DrawPxPerMinLat = v.DrawPxPerMinLon / cosLat;
        spanLat = spanLon * cosLat;
    } else {
        v.DrawPxPerMinLat = fitPx / spanLat;
        v.DrawPxPerMinLon = v.DrawPxPerMinLat * cosLat;
    }
    double half = spanLat / 2;
    double maxDist = FurthestFocusedBoat(s, boats, m.boats.HeldCount(), cosLat);
    frame.FitFactor = maxDist > 0 && maxDist > half ? maxDist / half : 1.0;
    if (ui.AutoTrace > 0 || is2010) {
        double zoom = v.TraceZoom > 0 ? v.TraceZoom : 1.0;
        v.DrawPxPerMinLat = v.DrawPxPerMinLat / zoom / frame.FitFactor;
        v.DrawPxPerMinLon = v.DrawPxPerMinLon / zoom / frame.FitFactor;
    } else {
        const FixedChartScale fixed = FixedChartScaleOf(v, g, m.wind.MeanWindDirTrue);
        v.DrawPxPerMinLat = fixed.PxPerMinLat;
        v.DrawPxPerMinLon = fixed.PxPerMinLon;
    }
    v.PxPerKm = v.DrawPxPerMinLat / 1.852;
}

// Latitudes and longitudes of the chart's edges; the centre itself while the chart has no scale.
void FrameViewEdges(ChartFrame& frame, const TChartView& v)
{
    // Half the chart in minutes: 300 px at 100 px per minute reach 3 minutes from the centre. The
    // edges are those of the chart before any turn.
    double halfLat = v.DrawPxPerMinLat > 0 ? frame.ChartCenterY / v.DrawPxPerMinLat : 0;
    double halfLon = v.DrawPxPerMinLon > 0 ? frame.ChartCenterX / v.DrawPxPerMinLon : 0;
    frame.ViewTopLat = v.DrawCenterLat + halfLat;
    frame.ViewBottomLat = v.DrawCenterLat - halfLat;
    frame.ViewRightLon = v.DrawCenterLon + halfLon;
    frame.ViewLeftLon = v.DrawCenterLon - halfLon;
}

// Uses the mean wind and not the wind at the replay time, so the chart does not swing with the
// samples.
double MeanWindTurn(const TWindSeries& wind)
{
    return -RadiansOf(wind.MeanWindDirTrue);
}

} // namespace

ChartSpot ChartSpotOf(const TChartView& view, const ChartFrame& frame, double lat, double lon)
{
    return ChartSpotOf(view, frame, TurnOf(frame.ChartTurn), lat, lon);
}

QPoint ChartPointOf(const TChartView& view, const ChartFrame& frame, double lat, double lon)
{
    return PixelOf(ChartSpotOf(view, frame, lat, lon));
}

// Returns i with times[i] <= t < times[i + 1], or 0 if there is none. The time of the last point
// itself is already outside, and fewer than two points have no bracket.
int FindBracket(const std::vector<double>& times, int n, double t, int hint)
{
    n = std::min(n, static_cast<int>(times.size()) - 1);
    if (n < 2 || !(times[1] <= t && t < times[static_cast<size_t>(n)])) {
        return 0;
    }
    auto covers = [&](int i) {
        return times[static_cast<size_t>(i)] <= t && t < times[static_cast<size_t>(i) + 1];
    };
    // Tries the bracket of the last search, then the next, then the previous one. In a replay that
    // moves in small steps this mostly spares the halving; a hint out of range is just ignored.
    if (hint >= 1 && hint <= n - 1) {
        if (covers(hint)) {
            return hint;
        }
        if (hint + 1 <= n - 1 && covers(hint + 1)) {
            return hint + 1;
        }
        if (hint - 1 >= 1 && covers(hint - 1)) {
            return hint - 1;
        }
    }
    // times[lo] <= t < times[hi] holds throughout, ordered table or not.
    int lo = 1;
    int hi = n;
    // With times 0, 10, 20, 30, 40 and t = 25, mid 3 raises lo to 3 and mid 4 lowers hi to 4, so
    // the answer is 3.
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        if (times[static_cast<size_t>(mid)] <= t) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return covers(lo) ? lo : 0; // a NaN time in the table breaks the halving
}

double MaxBracketGap(Edition edition)
{
    return edition == Edition::Edition2010 ? MaxBracketGapSec2010 : MaxBracketGapSec;
}

TWindNow WindAtReplayTime(const TWindSeries& wind, double magVariation, double replayTime, Edition edition)
{
    TWindNow now = wind;
    bool is2010 = edition == Edition::Edition2010;
    int dirMag = -1;
    double speed = -1.0;
    int n = WindSamplesHeld(wind);
    if (n > 0) {
        auto take = [&](int i) {
            dirMag = wind.WindDir[static_cast<size_t>(i)];
            speed = wind.WindSpeed[static_cast<size_t>(i)];
        };
        if (replayTime <= wind.WindTime[1]) {
            take(1);
        }
        if (replayTime >= wind.WindTime[static_cast<size_t>(n)]) {
            take(n);
        }
        if (dirMag < 0) {
            int i = FindBracket(wind.WindTime, n, replayTime, wind.WindCursor);
            if (i > 0) {
                size_t k = static_cast<size_t>(i);
                double f = (replayTime - wind.WindTime[k]) / (wind.WindTime[k + 1] - wind.WindTime[k]);
                // The shorter way round between the two samples.
                const double d = FoldDirection(static_cast<double>(wind.WindDir[k + 1]) - wind.WindDir[k]);
                dirMag = WrapDegrees(RoundToInt(wind.WindDir[k] + d * f));
                speed = wind.WindSpeed[k] + (wind.WindSpeed[k + 1] - wind.WindSpeed[k]) * f;
                now.WindCursor = i;
            }
        }
    }
    if (speed > 0 && !is2010) {
        speed = static_cast<double>(Round(speed * 10)) / 10;
    }
    if (dirMag < 0) {
        dirMag = wind.MeanWindDirMag;
    }
    if (speed < 0) {
        speed = UnknownWindSpeed;
    }
    now.CurWindDirMag = dirMag;
    now.CurWindSpeed = speed;
    // In doubles: a file's variation and direction may each be as large as an int holds.
    now.CurWindDirTrue = WrapDegrees(RoundToInt(RoundHalfEven(magVariation) + dirMag));
    if (is2010) {
        return now;
    }
    // A plain blend of the two numbers, so it swings through the south when the wind crosses north.
    if (now.SmoothWindDir == 0) {
        now.SmoothWindDir = dirMag;
    }
    if (now.SmoothWindSpeed == 0) {
        now.SmoothWindSpeed = speed;
    }
    now.SmoothWindDir = 0.95 * now.SmoothWindDir + 0.05 * dirMag;
    if (now.SmoothWindDir > 360) {
        now.SmoothWindDir -= 360;
    }
    now.SmoothWindSpeed = 0.95 * now.SmoothWindSpeed + 0.05 * speed;
    return now;
}

void KeepWind(TWindSeries& wind, const TWindNow& now)
{
    static_cast<TWindNow&>(wind) = now;
}

void FindBoatBrackets(TBoatFrame& boats, const TTrackTables& tracks, int boatCount, double t, Edition edition)
{
    double maxGap = MaxBracketGap(edition);
    int count = tracks.HeldBoatCount(boatCount);
    for (int b = 1; b <= count; ++b) {
        size_t s = static_cast<size_t>(b);
        // Cleared for the new time, while CurPoint stays as the hint for the search.
        boats.BoatActive[s] = 0;
        const std::vector<double>& times = tracks.TrackTime[s];
        int i = FindBracket(times, tracks.HeldPointCount(b), t, boats.CurPoint[s]);
        if (i > 0) {
            boats.CurPoint[s] = i;
            double gap = times[static_cast<size_t>(i) + 1] - times[static_cast<size_t>(i)];
            // A bracket with too long a gap keeps its point but leaves the boat inactive, so no
            // position is invented across a long silence in the track.
            boats.BoatActive[s] = gap > maxGap ? 0 : 1;
        }
    }
    // Boats beyond the tables have no track.
    for (int b = count + 1; b <= std::min(boatCount, MaxBoats); ++b) {
        boats.BoatActive[static_cast<size_t>(b)] = 0;
    }
}

// Folds by one turn at most, which is enough for the difference of two directions in 0 to 360: 190
// becomes -170. Both 180 and -180 stay as they are.
double FoldDirection(double d)
{
    if (d > 180) {
        return d - 360;
    }
    if (d < -180) {
        return d + 360;
    }
    return d;
}

// Positive when the wind direction lies clockwise of the heading: wind 10 and heading 350 give 20.
double FoldWindAngle(double windDirTrue, double heading)
{
    return FoldDirection(windDirTrue - heading);
}

// Relies on BoatActive and CurPoint as FindBoatBrackets left them for the same t.
void PlaceActiveBoats(TBoatFrame& boats, const TTrackTables& tracks, int boatCount, double t,
                      int curWindDirTrue)
{
    boats.ActiveCount = 0;
    int count = tracks.HeldBoatCount(boatCount);
    for (int b = 1; b <= count; ++b) {
        size_t s = static_cast<size_t>(b);
        if (boats.BoatActive[s] != 1) {
            continue;
        }
        int point = boats.CurPoint[s];
        // The interpolation reads point + 1, so the last held point cannot start a bracket.
        if (point < 1 || point >= tracks.HeldPointCount(b)) {
            boats.BoatActive[s] = 0; // left by another writer of the frame, not by this frame's search
            continue;
        }
        ++boats.ActiveCount;
        size_t i = static_cast<size_t>(point);
        const auto& time = tracks.TrackTime[s];
        const auto& lat = tracks.TrackLat[s];
        const auto& lon = tracks.TrackLon[s];
        const auto& heading = tracks.TrackHeading[s];
        double t0 = time[i];
        double t1 = time[i + 1];
        double f = t1 > t0 ? (t - t0) / (t1 - t0) : 0;
        boats.CurLat[s] = lat[i] + (lat[i + 1] - lat[i]) * f;
        boats.CurLon[s] = lon[i] + (lon[i + 1] - lon[i]) * f;
        if (t - t0 < 1.0) {
            // Over the first second after a point the hull turns from the previous heading; the
            // first point turns from 0, which slot 0 of the table holds.
            double previous = heading[i - 1];
            // From 350 to 10 after half a second this is 350 + 0.5 * 20 = 360, which folds to 0.
            double h = previous + (t - t0) * FoldDirection(heading[i] - previous);
            if (h >= 360) {
                h -= 360;
            }
            if (h < 0) {
                h += 360;
            }
            boats.CurHeading[s] = static_cast<double>(Round(h));
        } else {
            boats.CurHeading[s] = heading[i];
        }
        boats.CurSpeed[s] = tracks.TrackSpeed[s][i];
        // Must follow the heading above, so the wind angle fits the hull as drawn during a turn.
        boats.CurWindAngle[s] = FoldWindAngle(curWindDirTrue, boats.CurHeading[s]);
    }
}

void FrameFocusedBoats(FrameState& s, const TBoatFrame& boats, int heldCount)
{
    ChartFrame& frame = s.Frame;
    TChartView& view = s.View;
    view.ViewMaxLat = -50000.0;
    view.ViewMinLat = 50000.0;
    view.ViewMaxLon = -50000.0;
    view.ViewMinLon = 50000.0;
    frame.FocusedActiveCount = 0;
    frame.FocusSlots.fill(0);
    for (int b = 1; b <= heldCount; ++b) {
        size_t i = static_cast<size_t>(b);
        if (boats.BoatActive[i] != 1 || s.BoatFocused[i] != 1) {
            continue;
        }
        ++frame.FocusedActiveCount;
        if (frame.FocusedActiveCount <= FocusSlotCount) {
            frame.FocusSlots[static_cast<size_t>(frame.FocusedActiveCount)] = b;
        }
        TakeIntoViewBox(view, boats.CurLat[i], boats.CurLon[i]);
    }
}

int TimePointerTop(const TRaceHeader& header, double replayTime, int timeBarHeight)
{
    if (header.TimelineLength <= 0) {
        return TimePointerTopOffset;
    }
    // Later times stand higher. With an end of 3600, a length of 4000 and a bar of 400 px, replay
    // time 1600 gives 200 px before the offset.
    double top = (header.TimelineEnd - replayTime) * timeBarHeight / header.TimelineLength;
    // Far outside the bar a pointer is hidden anyway; keep the sum inside the int range.
    return RoundToInt(std::clamp(top, -1e6, 1e6)) + TimePointerTopOffset;
}

double HullLengthPx(double pxPerMinLat, double boatLength, bool bigBoat)
{
    double l = pxPerMinLat * boatLength / MetresPerNauticalMile;
    if (bigBoat && l < BigBoatMinHullPx) {
        l = BigBoatMinHullPx;
    }
    // The negated test also catches a length that is not a number.
    if (!(l >= MinHullPx)) {
        l = MinHullPx;
    }
    return RoundHalfEven(std::min(l, 1e6));
}

FrameState ComputeFrameState(const RaceModel& m, const TChartView& kept, TBoatFrame& boats,
                             const TReplayClock& clock, const TUiState& ui, const FrameControls& controls)
{
    const double t = clock.ReplayTime;
    FrameState s{ChartFrame{}, kept, WindAtReplayTime(m.wind, m.header.MagVariation, t, m.edition),
                 m.boats.BoatFocused, QRegion()};
    ChartFrame& frame = s.Frame;
    frame.ReplayTime = t;
    TChartView& view = s.View;
    view.NorthUp = controls.NorthUpChecked ? 1 : 0;

    frame.WriteWindMemo = !m.Is2010();
    frame.WindMemoValue = s.Wind.CurWindDirMag;
    frame.ChartTurn = MeanWindTurn(m.wind);

    int count = m.boats.HeldCount();
    for (size_t b = 1; b <= static_cast<size_t>(count); ++b) {
        s.BoatFocused[b] = controls.BoatChecked[b] > 0 ? 1 : 0;
    }

    FindBoatBrackets(boats, m.tracks, m.boats.BoatCount, t, m.edition);
    frame.TimePointerTop = TimePointerTop(m.header, t, controls.TimeBarHeight);
    PlaceActiveBoats(boats, m.tracks, m.boats.BoatCount, t, s.Wind.CurWindDirTrue);
    FrameFocusedBoats(s, boats, count);
    frame.ChartCenterX = view.ChartWidth / 2.0;
    frame.ChartCenterY = view.ChartHeight / 2.0;

    if (boats.ActiveCount == 0) {
        // Nothing is in view; the replay tick sees both counts at 0 and decides what comes next.
        boats.VisibleBoatCount = 0;
        return s;
    }
    RefocusWhenNoneFocused(s, boats, count);
    WidenViewBox(view, m, boats, t);

    FrameCentreAndScale(s, m, boats, ui, controls);
    frame.HullPx = HullLengthPx(view.DrawPxPerMinLat, m.header.BoatLength, controls.BigBoatChecked);
    FrameViewEdges(frame, view);
    frame.Complete = true;
    return s;
}

void KeepFrameState(RaceModel& m, TChartView& view, const FrameState& s)
{
    KeepWind(m.wind, s.Wind);
    m.boats.BoatFocused = s.BoatFocused;
    // The frame's view started from this one and changed only its orientation, box, centre and
    // scale.
    view = s.View;
}

} // namespace qarvel
