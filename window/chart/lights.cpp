/*
 * Blinks the lights on a timer tick and paints them on the chart. The light table links the two
 * halves: StepLightBlink writes state, colour and elapsed time into it, and DrawChartLights reads
 * them back without changing them. Tables count from 1, and both halves stop at the shortest table
 * they use.
 */
#include "window/chart/lights.h"

#include "platform/core/rounding.h"

#include <algorithm>

namespace qarvel {

namespace {

// Lights that every table holds, so a table cut short by a load under way is never read past.
template <typename... Tables> int LightsInAll(int count, const Tables&... tables)
{
    // Slot 0 is not a light, so a table of size 9 holds 8: a count of 12 over sizes 13 and 9 gives
    // 8. An empty table gives -1, raised to 0 below.
    int n = count;
    ((n = std::min(n, static_cast<int>(tables.size()) - 1)), ...);
    return std::max(n, 0);
}

} // namespace

TColor LightColorOfLetter(char letter)
{
    switch (letter) {
    case 'R':
        return LightRed;
    case 'G':
        return LightGreen;
    default:
        return LightWhite;
    }
}

LightBlinkStep StepLightBlink(TLightTable& l)
{
    LightBlinkStep step;
    ++l.LightTick;
    l.LightTickElapsed = 0;
    const int n = LightsInAll(l.LightCount, l.LightPeriod, l.LightOnTicks, l.LightCode);
    // The tables only grow; new slots start dark and white, and lights already stepped keep their
    // values for the comparison below.
    if (static_cast<int>(l.LightState.size()) < n + 1) {
        l.LightState.resize(n + 1, 0);
    }
    if (static_cast<int>(l.LightColor.size()) < n + 1) {
        l.LightColor.resize(n + 1, LightWhite);
    }
    for (int i = 1; i <= n; ++i) {
        const int period = l.LightPeriod[i];
        if (period <= 0) {
            continue;
        }
        const int stateBefore = l.LightState[i];
        const TColor colorBefore = l.LightColor[i];
        const std::string& code = l.LightCode[i];
        // Adding the light's number staggers the lights, so they do not all flash together.
        const int phase = static_cast<int>((static_cast<long long>(l.LightTick) + i) % period);
        l.LightState[i] = 0;
        // The first letter's colour is set only here and lasts until another phase changes it.
        if (phase == 0) {
            l.LightState[i] = 1;
            l.LightColor[i] = LightColorOfLetter(code.empty() ? ' ' : code.front());
        }
        // The state holds the phase itself, so a light going from phase 1 to 2 counts as changed
        // though it stays lit.
        if (phase <= l.LightOnTicks[i]) {
            l.LightState[i] = phase;
        }
        // A two-letter code gives one extra flash in its second colour at half period.
        if (code.size() >= 2 && 2 * phase == period) {
            // With period 10 this falls at phase 5; an odd period never gets it.
            l.LightState[i] = 1;
            if (code.back() == 'R' || code.back() == 'G') {
                l.LightColor[i] = LightColorOfLetter(code.back());
            }
        }
        if (l.LightState[i] != stateBefore || l.LightColor[i] != colorBefore) {
            ++step.ChangedLights;
        }
    }
    return step;
}

bool LightNearView(const LightChartFrame& f, double lat, double lon)
{
    return f.ViewBottomLat - 5 * f.TraceZoom < lat && lat < f.ViewTopLat + 5 * f.TraceZoom &&
           f.ViewLeftLon - 6 * f.TraceZoom < lon && lon < f.ViewRightLon + 6 * f.TraceZoom;
}

int LightRingRadius(double rangeMin, double drawPxPerMinLat, double tickElapsed)
{
    // Range 10 at 4 px per minute, half a second in: 10 / 2 * 4 * 0.5 = 10 px.
    return RoundToInt(rangeMin / 2 * drawPxPerMinLat * tickElapsed);
}

void DrawLightRing(Canvas& c, QPoint at, int radius, TColor lightColor, TColor seaColor)
{
    c.PenColor = lightColor;
    c.BrushColor = seaColor;
    c.Ellipse(at.x() - radius, at.y() - radius, at.x() + radius, at.y() + radius);
}

void DrawLightDot(Canvas& c, const LightChartFrame& f, QPoint at, const std::string& name)
{
    if (at.x() <= 0 || at.x() >= f.ChartWidth || at.y() <= 0 || at.y() >= f.ChartHeight) {
        return;
    }
    c.PenColor = LightRed;
    c.BrushColor = 0xFFFF00;
    c.Ellipse(at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3);
    if (f.NameLevel > 1) {
        c.TextOut(at.x() + 10, at.y() - 5, name);
    }
}

void DrawChartLights(Canvas& c, const TLightTable& l, const LightChartFrame& f,
                     const LightPointOf& chartPoint)
{
    // State and colour count too, so while those are empty not even dots are drawn.
    const int n = LightsInAll(l.LightCount, l.LightLat, l.LightLon, l.LightName, l.LightRange, l.LightState,
                              l.LightColor);
    for (int i = 1; i <= n; ++i) {
        const QPoint at = chartPoint(l.LightLat[i], l.LightLon[i]);
        if (f.Night == 1 && l.LightState[i] > 0 && LightNearView(f, l.LightLat[i], l.LightLon[i])) {
            // The ring is filled, so it must come before the dot or it would cover it.
            DrawLightRing(c, at, LightRingRadius(l.LightRange[i], f.DrawPxPerMinLat, l.LightTickElapsed),
                          l.LightColor[i], f.SeaColor);
        }
        DrawLightDot(c, f, at, l.LightName[i]);
    }
}

} // namespace qarvel
