#include "window/panels/compass.h"

#include "platform/core/rounding.h"

#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

constexpr double RoseCentre = 50; // centre of the upper 100 x 100 square

void CopyRoseUnturned(Canvas& c, const QImage& rose)
{
    const double halfW = rose.width() / 2.0;
    const double halfH = rose.height() / 2.0;
    const int left = RoundToInt(RoseCentre - halfW);
    const int top = RoundToInt(RoseCentre - halfH);
    const int right = RoundToInt(RoseCentre + halfW);
    const int bottom = RoundToInt(RoseCentre + halfH);
    // Stretched where the rounding makes the box a pixel larger than the rose.
    c.CopyRect(QRect(left, top, right - left, bottom - top), rose, rose.rect());
}

void TurnRose(Canvas& c, const QImage& rose, double angle)
{
    if (angle < 0) {
        angle += 360;
    }
    const double s = std::sin(angle * std::numbers::pi / 180.0);
    const double co = std::cos(angle * std::numbers::pi / 180.0);
    const double r = rose.width() / 2.0; // the rose is square
    for (int y = 0; y < rose.height(); ++y) {
        for (int x = 0; x < rose.width(); ++x) {
            const double ex = x - r;
            const double ey = y - r;
            if (ex * ex + ey * ey >= r * r) {
                continue;
            }
            const double nx = ex * co - ey * s + RoseCentre;
            const double ny = ex * s + ey * co + RoseCentre;
            const TColor color = FromQColor(QColor(rose.pixel(x, y)));
            // Each pixel twice, one row apart, closes the gaps the turning leaves.
            c.SetPixel(RoundToInt(nx), RoundToInt(ny), color);
            c.SetPixel(RoundToInt(nx), RoundToInt(ny + 1), color);
        }
    }
}

} // namespace

void DrawCompass(Canvas& c, const QImage& rose, double angle, const std::string& webAddress)
{
    c.BrushColor = 0x000000;
    c.FillRect(0, 0, CompassWidth, CompassHeight);
    if (!rose.isNull()) {
        if (angle == 0) {
            CopyRoseUnturned(c, rose);
        } else {
            TurnRose(c, rose, angle);
        }
    }
    c.FontColor = 0xFFFFFF;
    c.FontSize = 9;
    c.TextOut(5, 103, webAddress);
}

QPoint CompassMemoPlace(int memoWidth, int memoHeight)
{
    return {RoundToInt((CompassWidth - memoWidth) / 2.0), RoundToInt((CompassWidth - memoHeight) / 2.0 + 2)};
}

} // namespace qarvel
