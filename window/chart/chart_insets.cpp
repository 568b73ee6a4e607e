/*
 * Paints the clock, the compass and the wind graph over a chart already on the canvas. The time
 * from ClockTimeOfDay goes into DrawAnalogueClock, which takes its face colour from ClockFaceColor
 * and its digits from TimeOfDayText. The compass and the wind graph each copy a ready picture
 * first and then draw the present value on top, so the copy has to stay the first step. Nothing is
 * kept between calls; positions are fixed pixel offsets.
 */
#include "window/chart/chart_insets.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"
#include "racedata/race_math.h"
#include "window/chart/chart_labels.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace qarvel {

namespace {

constexpr TColor DarkSeaClockFace = 0xC0C037;  // (192, 192, 55)
constexpr TColor CompassTextGround = 0x00FF80; // (0, 255, 128)
constexpr TColor WindTextGround = 0x008000;    // (0, 128, 0)
constexpr int CompassInsetWidth = 100;
constexpr int CompassInsetHeight = 120;
// The hands go round in 6.28 radians, as the clock always has.
constexpr double HandTurn = 6.28;

// The angle runs clockwise from twelve o'clock; y grows downwards, hence the minus before the
// cosine. At angle 0 the tip is at (cx, cy - length) and a short tail ends 3 px below the centre.
void Hand(Canvas& c, int cx, int cy, double angle, double length, int width, TColor color)
{
    const double s = std::sin(angle);
    const double k = std::cos(angle);
    c.PenWidth = width;
    c.PenColor = color;
    c.MoveTo(RoundToInt(cx + length * s), RoundToInt(cy - length * k));
    c.LineTo(RoundToInt(cx - 3 * s), RoundToInt(cy + 3 * k));
}

} // namespace

double ClockTimeOfDay(double startTimeOfDay, double replayTime)
{
    const double t = startTimeOfDay + replayTime;
    // Takes off whole days: a start at 82800 (23:00) plus 7200 s gives 90000, which becomes 3600,
    // one in the morning.
    return t - std::trunc(t / 86400) * 86400;
}

std::string TimeOfDayText(double timeOfDay)
{
    // Rounded once, before the split, so that the three parts agree: 32707 gives 9 hours, 545 % 60
    // = 5 minutes and 7 seconds, "9:05:07".
    const int64_t s = Round(timeOfDay);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(std::llabs(s / 60 % 60)),
                  static_cast<long long>(std::llabs(s % 60)));
    return buffer;
}

TColor ClockFaceColor(double seaLevel)
{
    if (seaLevel > 50) {
        // A level of 60 gives grey 175; from 100 upwards the sum reaches 255 and the clamp holds
        // it there.
        const int g = static_cast<int>(std::clamp<int64_t>(Round(seaLevel * 2 + 55), 0, 255));
        return RGB(g, g, g);
    }
    return DarkSeaClockFace;
}

void DrawAnalogueClock(Canvas& c, const ChartProjection& p, double timeOfDay, double seaLevel)
{
    const int cx = c.Bitmap().width() - 40;
    const int cy = c.Bitmap().height() - 65;
    const TColor face = ClockFaceColor(seaLevel);
    c.PenWidth = 5;
    c.PenColor = GreyColor;
    c.PenMode = PenStyle::Solid;
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = face;
    c.Ellipse(cx - 30, cy - 30, cx + 30, cy + 30);
    const double t = timeOfDay;
    // One turn in twelve hours: 32400 s (9:00) is 0.75 of a turn. Afternoon times pass a full
    // turn, which sine and cosine take as they are.
    Hand(c, cx, cy, HandTurn * t / 12 / 3600, 18, 4, BlackColor);
    Hand(c, cx, cy, HandTurn * (t - std::trunc(t / 3600) * 3600) / 3600, 26, 2, GreyColor);
    // The part taken off is a multiple of 1440 s, which is 24 whole minutes, so the second shown
    // does not change. It keeps the angle below 24 turns, where the small shortfall of 6.28
    // against a true turn stays under 0.08 radian.
    Hand(c, cx, cy, HandTurn * (t - std::trunc(t / 24 / 60) * 24 * 60) / 60, 27, 1, RedColor);
    const std::string text = TimeOfDayText(t);
    c.FontSize = 9;
    c.FontColor = BlackColor;
    // Reckons 6 px a character to end the text about 5 px from the right edge, 20 px above the top
    // of the face.
    c.TextOut(p.Width() - 6 * static_cast<int>(text.size()) - 5, p.Height() - 115, text);
}

void DrawCompassInset(Canvas& c, const ChartProjection& p, const QImage& compass, const ChartWind& wind)
{
    c.CopyRect(QRect(5, 5, CompassInsetWidth, CompassInsetHeight), compass,
               QRect(0, 0, CompassInsetWidth, CompassInsetHeight));
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = CompassTextGround;
    c.FontSize = 9;
    c.FontColor = BlackColor;
    const std::string text = " " + std::to_string(wind.Now.CurWindDirMag) + " ";
    // Centres the text on x = 57 at 6 px a character: " 235 " has five characters and starts at
    // 42.
    c.TextOut(57 - RoundToInt(3.0 * static_cast<double>(text.size())), 51, text);
    const double a = RadiansOf(wind.Now.CurWindDirTrue);
    // The dot lies 45 px from the compass centre (55, 55). With north up, a wind from 90 degrees
    // gives the offset (45, 0) and a dot around (100, 55).
    const double dx = static_cast<double>(Round(std::sin(a) * 45));
    const double dy = static_cast<double>(Round(-std::cos(a) * 45));
    const ScreenOffset r = p.Turn(dx, dy);
    c.PenColor = RedColor;
    c.BrushColor = RedColor;
    c.Ellipse(RoundToInt(55 + r.RotX - 4), RoundToInt(55 + r.RotY - 4), RoundToInt(55 + r.RotX + 4),
              RoundToInt(55 + r.RotY + 4));
}

std::string WindGraphText(const ChartWind& wind)
{
    std::string text = "TWD:" + std::to_string(wind.Now.CurWindDirMag);
    if (wind.Now.CurWindSpeed > 0) {
        text += " TWS:" + GeneralNumber(wind.Now.CurWindSpeed);
    }
    return text;
}

void DrawWindGraphInset(Canvas& c, const QImage& windGraph, int top, const TRaceHeader& header,
                        const ChartWind& wind, double replayTime, Edition edition)
{
    c.CopyRect(QRect(5, top, windGraph.width(), windGraph.height()), windGraph, windGraph.rect());
    const double span = header.TimelineEnd - header.TimelineStart;
    // A timeline without length would divide by zero; its line stays at the start position
    // instead.
    const double share = span != 0 ? (replayTime - header.TimelineStart) / span : 0;
    // Time runs upwards: the start lies 95 px below the picture's top, the middle 50 and the end
    // 5.
    const int y = RoundToInt(95 - share * 90) + top;
    c.PenColor = RedColor;
    c.PenWidth = 1;
    c.MoveTo(5, y);
    c.LineTo(windGraph.width() + 5, y);
    if (edition == Edition::Edition2010) {
        return;
    }
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = WindTextGround;
    c.FontColor = WhiteColor;
    c.FontSize = 9;
    c.TextOut(7, top + 102, WindGraphText(wind));
}

} // namespace qarvel
