#pragma once
// The small insets of the chart: the analogue clock, the compass and the wind graph. Their
// pictures are drawn elsewhere and handed in.

#include "platform/gui/canvas.h"
#include "racedata/edition.h"
#include "racedata/race_header.h"
#include "racedata/wind_series.h"
#include "window/chart/chart_projection.h"

#include <QImage>

#include <string>

namespace qarvel {

// Seconds after local midnight at the replay time, wrapped into one day.
double ClockTimeOfDay(double startTimeOfDay, double replayTime);
// "9:05:07": hours without a leading zero, minutes and seconds in two digits.
std::string TimeOfDayText(double timeOfDay);
// Colour of the clock face: grey as light as the sea, a pale olive on a dark sea.
TColor ClockFaceColor(double seaLevel);
// The analogue clock at the bottom right of the bitmap, and the digital time of day above it.
void DrawAnalogueClock(Canvas& c, const ChartProjection& p, double timeOfDay, double seaLevel);

// The compass picture at the top left, the present magnetic wind on it, and a red dot on the side
// the true wind comes from (turned with a wind-up chart).
void DrawCompassInset(Canvas& c, const ChartProjection& p, const QImage& compass, const ChartWind& wind);

// "TWD:235 TWS:8.5": the present wind under the wind graph.
std::string WindGraphText(const ChartWind& wind);
// The wind-graph picture at (5, top), the red line of the present time across it and, except in
// the 2010 edition, the present wind under it.
void DrawWindGraphInset(Canvas& c, const QImage& windGraph, int top, const TRaceHeader& header,
                        const ChartWind& wind, double replayTime, Edition edition);

} // namespace qarvel
