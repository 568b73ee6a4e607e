#pragma once
// What every chart frame does on the small map: the red frame of the chart's view, the boats'
// dots at their present positions, and in small-screen mode the dots on the inset map in the
// chart's top right corner. The small map's picture itself is panels/small_map.

#include "platform/gui/canvas.h"
#include "racedata/boat_frame.h"
#include "racedata/boat_table.h"
#include "racedata/chart_geometry.h"
#include "racedata/edition.h"
#include "racedata/race_model.h"
#include "window/chart/small_map_marks.h"
#include "window/state/finish_announcements.h"
#include "window/state/ui_state.h"

#include <QPoint>
#include <QRect>

namespace qarvel {

// Where the small map sits in the logo panel.
constexpr int SmallMapLeft = 3;
constexpr int SmallMapTop = 3;

// Offset of a position from the small map's centre, px, before rounding.
struct SmallMapOffset {
    double X = 0;
    double Y = 0;
};

// Positions to small-map pixels: the race centre and scales, turned so that the mean wind
// points up when the chart is wind up.
class SmallMapProjection {
public:
    SmallMapProjection(const TChartGeometry& geometry, const TChartView& view, int meanWindDirTrue);
    SmallMapOffset Offset(double lat, double lon) const;
    QPoint Pixel(double lat, double lon) const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    double PxPerMinLon() const { return pxPerMinLon_; }

private:
    double centerLat_, centerLon_, pxPerMinLat_, pxPerMinLon_;
    int width_, height_;
    bool turned_;
    double cos_ = 1, sin_ = 0;
};

SmallMapProjection SmallMapProjectionOf(const RaceModel& model);

// The red frame of the chart's view on the small map (see SmallMapViewFrame).
SmallMapViewFrame DrawSmallMapViewFrame(const SmallMapProjection& p, const TChartView& view, Edition edition);

// Places the dots at the boats' present positions and, with the inset map on in small-screen
// mode, paints the dots of the boats not yet announced as finished into the inset in the top right
// corner of the chart frame (chart); the inset must be copied there before.
SmallMapDots PlaceSmallMapBoatDots(Canvas& chart, const SmallMapProjection& p, const TBoatTable& boats,
                                   const TBoatFrame& frame, const TFinishAnnouncements& announced,
                                   const TUiState& ui, int chartWidth);

} // namespace qarvel
