#pragma once
// The race clock over the chart, and the replay-speed memo of the small screen.

#include "platform/gui/canvas.h"
#include "racedata/edition.h"
#include "window/chart/chart_projection.h"

#include <string>

namespace qarvel {

// The race clock without a sign: "45" below a minute, "05:00" up to 3000 s, "1:01:01" above.
std::string RaceClockText(double replayTime);
// True while the clock is shown large in the middle at the top: up to 20 s after the gun (in the
// 2010 edition only from a minute before).
bool RaceClockIsLarge(double replayTime, Edition edition);
// The race clock, white on red before the gun and on blue after it; the font is size 9 and black
// afterwards.
void DrawRaceClock(Canvas& c, const ChartProjection& p, double replayTime, Edition edition);
// "Play SPD= 60x".
std::string ReplaySpeedMemoText(double replaySpeed);

} // namespace qarvel
