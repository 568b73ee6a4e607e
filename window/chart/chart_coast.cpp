/*
 * Turns the stored coastline into pixel polylines cut to the chart, and draws them in white.
 * CoastPolylines splits the points into runs at the pen-up marks, skips runs whose box misses the
 * view and feeds the rest, thinned, to a ClippedRuns. That class cuts each segment with
 * ClipSegment and appends the pieces to the caller's list, so one run can give several polylines.
 */
#include "window/chart/chart_coast.h"

#include "platform/core/color.h"

#include <algorithm>
#include <cmath>

namespace qarvel {

namespace {

struct Box {
    double MinX, MinY, MaxX, MaxY;
};

} // namespace

ClippedRuns::ClippedRuns(const ChartProjection& p, std::vector<std::vector<QPoint>>& out)
    : minX_(-ChartClipMargin), minY_(-ChartClipMargin), maxX_(p.Width() + ChartClipMargin),
      maxY_(p.Height() + ChartClipMargin), out_(out)
{
}

// Takes the path spot by spot and cuts the segment from the previous one. The first spot is only
// remembered, as it makes no segment yet.
void ClippedRuns::Point(const ChartSpot& s)
{
    if (!havePrev_) {
        prev_ = s;
        havePrev_ = true;
        return;
    }
    ChartSpot a = prev_;
    ChartSpot b = s;
    const bool wasInside = open_;
    if (ClipSegment(a, b, minX_, minY_, maxX_, maxY_)) {
        // A start moved by the cut means the path came in from outside, so a new piece begins
        // there. Otherwise the open piece already ends at this spot and only the far end is added.
        const bool startCut = a.X != prev_.X || a.Y != prev_.Y;
        if (!wasInside || startCut) {
            Close();
            out_.push_back({PixelOf(a)});
            open_ = true;
        }
        out_.back().push_back(PixelOf(b));
        // The piece goes on only while the segment ended inside.
        if (b.X != s.X || b.Y != s.Y) {
            Close();
        }
    } else {
        Close();
    }
    // Keeps the uncut spot, because the next segment must start from the true path and not from
    // the box edge.
    prev_ = s;
}

// Ends the current piece but keeps prev_. Point relies on this: it closes a piece in mid-path and
// still cuts the next segment from the last spot.
void ClippedRuns::Close()
{
    if (open_ && out_.back().size() < 2) {
        out_.pop_back();
    }
    open_ = false;
}

bool ClipSegment(ChartSpot& a, ChartSpot& b, double left, double top, double right, double bottom)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    double t0 = 0;
    double t1 = 1;
    // One pair per edge: left, right, top, bottom. A negative first value means the segment enters
    // across that edge and raises t0; a positive one means it leaves and lowers t1. From x = -100
    // to 100 with left at -64, t is -36 / -200 = 0.18, and the start moves to x = -64.
    const double pq[4][2] = {{-dx, a.X - left}, {dx, right - a.X}, {-dy, a.Y - top}, {dy, bottom - a.Y}};
    for (const auto& e : pq) {
        if (e[0] == 0) {
            // The segment runs parallel to this edge, so it is either wholly beyond it or not cut
            // by it; dividing would be by zero.
            if (e[1] < 0) {
                return false;
            }
            continue;
        }
        const double t = e[1] / e[0];
        if (e[0] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // Both ends are computed from the old start, so it is copied before a is overwritten.
    const ChartSpot from = a;
    a = {from.X + t0 * dx, from.Y + t0 * dy};
    b = {from.X + t1 * dx, from.Y + t1 * dy};
    return true;
}

std::vector<std::vector<QPoint>> CoastPolylines(const ChartProjection& p, const TCoastline& coast)
{
    std::vector<std::vector<QPoint>> lines;
    // Points count from 1, so a table of size s holds at most s - 1 of them; empty tables give -1
    // and end at the test below.
    const int n = std::min({coast.CoastPointCount, static_cast<int>(coast.CoastLat.size()) - 1,
                            static_cast<int>(coast.CoastLon.size()) - 1});
    if (n < 2 || p.Width() <= 0 || p.Height() <= 0) {
        return lines;
    }
    const Box clip{-ChartClipMargin, -ChartClipMargin, p.Width() + ChartClipMargin,
                   p.Height() + ChartClipMargin};
    // A pen-up point carries its mark as an offset on the latitude, which must come off before the
    // point is projected. Within a run only the first point can carry it.
    auto latOf = [&](int i) {
        const double lat = coast.CoastLat[static_cast<size_t>(i)];
        return lat > PenUpThreshold ? lat - PenUpOffset : lat;
    };
    int i = 1;
    while (i <= n) {
        // One run: a pen-up point and the points drawn to from it.
        int end = i + 1;
        while (end <= n && coast.CoastLat[static_cast<size_t>(end)] <= PenUpThreshold) {
            ++end;
        }
        double minLat = latOf(i), maxLat = minLat;
        double minLon = coast.CoastLon[static_cast<size_t>(i)], maxLon = minLon;
        for (int k = i + 1; k < end; ++k) {
            const double lat = coast.CoastLat[static_cast<size_t>(k)];
            const double lon = coast.CoastLon[static_cast<size_t>(k)];
            minLat = std::min(minLat, lat);
            maxLat = std::max(maxLat, lat);
            minLon = std::min(minLon, lon);
            maxLon = std::max(maxLon, lon);
        }
        // The run's box as it lies on the chart: the box around its four turned corners.
        Box onChart{1e300, 1e300, -1e300, -1e300};
        for (const ChartSpot& s : {p.Spot(minLat, minLon), p.Spot(minLat, maxLon), p.Spot(maxLat, minLon),
                                   p.Spot(maxLat, maxLon)}) {
            onChart = {std::min(onChart.MinX, s.X), std::min(onChart.MinY, s.Y), std::max(onChart.MaxX, s.X),
                       std::max(onChart.MaxY, s.Y)};
        }
        // A run of a single point has no line to draw and is dropped here too.
        const bool inView = end - i >= 2 && onChart.MaxX >= clip.MinX && onChart.MinX <= clip.MaxX &&
                            onChart.MaxY >= clip.MinY && onChart.MinY <= clip.MaxY;
        if (inView) {
            // A new cutter for each run, since it remembers its last spot and would otherwise join
            // two runs with a line.
            ClippedRuns cutter(p, lines);
            ChartSpot last = p.Spot(latOf(i), coast.CoastLon[static_cast<size_t>(i)]);
            cutter.Point(last);
            for (int k = i + 1; k < end; ++k) {
                const ChartSpot s =
                    p.Spot(coast.CoastLat[static_cast<size_t>(k)], coast.CoastLon[static_cast<size_t>(k)]);
                // Points closer than a pixel add nothing to be seen; the run's last point is kept.
                if (k < end - 1 && std::abs(s.X - last.X) < 1 && std::abs(s.Y - last.Y) < 1) {
                    continue;
                }
                cutter.Point(s);
                last = s;
            }
            cutter.Close();
        }
        i = end;
    }
    return lines;
}

void DrawCoastline(Canvas& c, const ChartProjection& p, const TCoastline& coast)
{
    c.PenColor = WhiteColor;
    c.Polylines(CoastPolylines(p, coast));
}

} // namespace qarvel
