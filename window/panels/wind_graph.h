#pragma once
// The small wind graph: the wind direction of the wind data against replay time, time upwards.

#include "platform/gui/canvas.h"
#include "platform/gui/controls.h"
#include "racedata/edition.h"
#include "racedata/race_header.h"
#include "racedata/wind_series.h"

#include <QPoint>

#include <vector>

namespace qarvel {

// The picture Image10 and its place in the chart frame (PnlWindGr, under the compass).
constexpr int WindGraphWidth = 100;
constexpr int WindGraphPanelLeft = 5;
constexpr int WindGraphGapUnderCompass = 8;
// Top of the wind graph's place in the chart, under the compass panel.
int WindGraphPanelTop(int compassPanelTop, int compassPanelHeight);
// 100 x 120 with a band for the wind text under the graph; 100 x 100 in the 2010 edition.
int WindGraphHeight(Edition edition);

// Time grid step, s: the first of 300, 600, 1800, 3600 and 7200 that gives at most 15 lines over
// the span, else 18000.
double WindGraphTimeStep(double span);

// Where times and directions lie in the graph area (5, 5)-(95, 95).
struct WindGraphScale {
    bool HasSamples = false; // no samples: no direction axis
    double TimelineStart = 0;
    double Span = 1;
    double Reference = 0; // direction in the middle, degrees magnetic
    double Lo = 0;        // extremes about the reference, with 10 degrees to spare
    double Hi = 0;
    double Width = 1;
    int YOfTime(double t) const;
    int XOfDirection(double dir) const;
};
WindGraphScale WindGraphScaleOf(const TRaceHeader& header, const TWindSeries& wind);

// The trace's points, one per sample.
std::vector<QPoint> WindGraphTrace(const WindGraphScale& scale, const TWindSeries& wind);

// Draws the wind graph picture on c. A series without samples gets the frame and the time grid
// only.
void DrawWindGraph(Canvas& c, const TRaceHeader& header, const TWindSeries& wind, Edition edition);

// The window's wind graph step: places the wind graph panel under the compass panel, sizes its
// picture for the edition and draws it.
void DrawWindGraphPicture(QWidget* panel, const QWidget* compassPanel, ImageBox* picture,
                          const TRaceHeader& header, const TWindSeries& wind, Edition edition);

} // namespace qarvel
