/*
 * Turns the replay time into clock text and draws it, large at the top or small in the lower right
 * corner, with the edition and the time choosing between the two.
 */
#include "window/chart/chart_clock.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"
#include "window/chart/chart_labels.h"

#include <cstdio>
#include <cstdlib>

namespace qarvel {

namespace {

} // namespace

std::string RaceClockText(double replayTime)
{
    // Rounded before the form is chosen, so 59.7 shows as "01:00" and not as "60".
    const long long s = std::llabs(static_cast<long long>(Round(replayTime)));
    char buffer[48];
    if (s < 60) {
        std::snprintf(buffer, sizeof buffer, "%lld", s);
    } else if (s <= 3000) {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", s / 60, s % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    }
    return buffer;
}

bool RaceClockIsLarge(double replayTime, Edition edition)
{
    if (edition == Edition::Edition2010) {
        return replayTime >= -60 && replayTime <= 20;
    }
    return replayTime <= 20;
}

void DrawRaceClock(Canvas& c, const ChartProjection& p, double replayTime, Edition edition)
{
    const std::string text = RaceClockText(replayTime);
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = replayTime > 0 ? BlueColor : RedColor;
    c.FontColor = WhiteColor;
    if (RaceClockIsLarge(replayTime, edition)) {
        c.FontSize = 50;
        c.TextOut(RoundToInt(p.Width() / 2.0 - 50) + 5, 15, text);
    } else {
        c.FontSize = 15;
        // Allows 9 px per character so that the right end stays put as the text grows: "05:00"
        // starts 60 px from the right edge.
        c.TextOut(p.Width() - 9 * static_cast<int>(text.size()) - 15, p.Height() - 25, text);
    }
    c.FontSize = 9;
    c.FontColor = BlackColor;
}

std::string ReplaySpeedMemoText(double replaySpeed)
{
    return "Play SPD= " + GeneralNumber(replaySpeed) + "x";
}

} // namespace qarvel
