#pragma once
// Making wind data on the Graph page: a click on the course plot is a wind sample (its height the
// time, its place across the direction), drawn as a red stroke; the cursor shows the directions
// around the one under the mouse.

#include "pages/graph_page.h"
#include "platform/gui/canvas.h"
#include "racedata/wind_series.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

namespace qarvel {

struct WindSample {
    int Time = 0;      // seconds from the gun
    int Direction = 0; // degrees, 0 to 360
};

// The sample under (x, y) of the course plot: nothing outside its width or on a plot of no height
// or no timeline. A click above or below the plot is taken at its top or bottom edge.
std::optional<WindSample> WindSampleAt(const GraphGeometry& g, int x, int y);

// Appends a sample with speed 0, growing the three tables to WindCount + 2.
void AppendWindSample(TWindSeries& wind, const WindSample& sample);

// The red stroke of a new sample: from the plot's bottom at x for the first sample, else from the
// end of the one before; y is taken as the sample's (clamped) height.
void DrawWindSampleStroke(Canvas& page, const GraphGeometry& g, std::optional<QPoint> previousEnd, int x,
                          int y);
QPoint WindStrokeEnd(const GraphGeometry& g, int x, int y);

// The wind-making cursor: strokes 45 degrees either side of the direction under the mouse (red,
// green), and at 150 and 210 degrees to its right (red, green); only inside the plot's width.
void DrawWindMakingCursor(Canvas& window, const GraphGeometry& g, int x, int y);

// The question before made samples replace a wind file: it names the file and the samples it
// holds (a count below 0 is left out), in the user's language (0 Japanese, above 0 English).
std::string ReplaceWindFileQuestion(const std::string& path, int fileSamples, int madeSamples, int language);

// The 2010 edition's three markers (green, red, yellow), each 5 x 20: their top left corners.
std::vector<QPoint> WindMakingMarkerPlaces(const GraphGeometry& g, int x, int y);

} // namespace qarvel
