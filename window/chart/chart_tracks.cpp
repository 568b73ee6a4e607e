#include "window/chart/chart_tracks.h"

#include "window/chart/chart_coast.h"

#include <vector>

namespace qarvel {

namespace {

// A path of chart spots with the pen as it stands: cut to the chart and its margin, drawn as the
// runs that stay inside.
class ClippedPath {
public:
    ClippedPath(Canvas& c, const ChartProjection& p)
        : c_(c), p_(p), right_(p.Width() + ChartClipMargin), bottom_(p.Height() + ChartClipMargin)
    {
    }
    ~ClippedPath() { Flush(); }
    ClippedPath(const ClippedPath&) = delete;
    ClippedPath& operator=(const ClippedPath&) = delete;

    void MoveTo(double lat, double lon)
    {
        Flush();
        last_ = p_.Spot(lat, lon);
        started_ = true;
    }
    void LineTo(double lat, double lon)
    {
        const ChartSpot to = p_.Spot(lat, lon);
        if (!started_) {
            last_ = to;
            started_ = true;
            return;
        }
        ChartSpot a = last_;
        ChartSpot b = to;
        last_ = to;
        if (!ClipSegment(a, b, -ChartClipMargin, -ChartClipMargin, right_, bottom_)) {
            Flush();
            return;
        }
        const QPoint qa = PixelOf(a);
        if (run_.empty() || run_.back() != qa) {
            Flush();
            run_.push_back(qa);
        }
        run_.push_back(PixelOf(b));
    }

private:
    void Flush()
    {
        if (run_.size() >= 2) {
            c_.Polyline(run_);
        }
        run_.clear();
    }

    Canvas& c_;
    const ChartProjection& p_;
    double right_;
    double bottom_;
    ChartSpot last_{};
    bool started_ = false;
    std::vector<QPoint> run_;
};

} // namespace

void DrawWholeTrack(Canvas& c, const ChartProjection& p, const TTrackTables& tracks, int b)
{
    const int n = tracks.HeldPointCount(b);
    if (n < 1) {
        return;
    }
    const auto& lat = tracks.TrackLat[static_cast<size_t>(b)];
    const auto& lon = tracks.TrackLon[static_cast<size_t>(b)];
    ClippedPath path(c, p);
    path.MoveTo(lat[1], lon[1]);
    for (size_t i = 2; i <= static_cast<size_t>(n); ++i) {
        path.LineTo(lat[i], lon[i]);
    }
}

} // namespace qarvel
