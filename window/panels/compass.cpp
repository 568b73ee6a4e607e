#include "window/panels/compass.h"

#include "platform/core/rounding.h"
#include "racedata/race_math.h"

#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

constexpr int RoseCentre = 50; // centre of the upper 100 x 100 square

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

// Every pixel of the rose's square takes the rose pixel that turns onto it. Sending each rose
// pixel forward to a rounded place instead leaves a grid of holes at quarter turns, where every
// place falls on a half pixel.
void TurnRose(Canvas& c, const QImage& rose, double angle)
{
    if (angle < 0) {
        angle += 360;
    }
    const double s = std::sin(RadiansOf(angle));
    const double co = std::cos(RadiansOf(angle));
    const double r = rose.width() / 2.0; // the rose is square; its centre is (r, r)
    const int reach = static_cast<int>(std::ceil(r)) + 1;
    for (int ty = RoseCentre - reach; ty <= RoseCentre + reach; ++ty) {
        for (int tx = RoseCentre - reach; tx <= RoseCentre + reach; ++tx) {
            // Turned back anticlockwise onto the rose.
            const double dx = tx - RoseCentre;
            const double dy = ty - RoseCentre;
            const int x = static_cast<int>(std::floor(dx * co + dy * s + r + 0.5));
            const int y = static_cast<int>(std::floor(-dx * s + dy * co + r + 0.5));
            const double ex = x - r;
            const double ey = y - r;
            // Only what lies strictly inside the rose's circle; the rest stays black.
            if (x < 0 || y < 0 || x >= rose.width() || y >= rose.height() || ex * ex + ey * ey >= r * r) {
                continue;
            }
            c.SetPixel(tx, ty, FromQColor(QColor(rose.pixel(x, y))));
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

void DrawCompassPicture(QWidget* panel, ImageBox* picture, QWidget* memo, const QImage& rose, double angle,
                        const std::string& webAddress)
{
    panel->setGeometry(panel->x(), CompassPanelTop, CompassWidth, CompassHeight);
    picture->setGeometry(0, 0, CompassWidth, CompassHeight);
    picture->FitPicture();
    memo->move(CompassMemoPlace(memo->width(), memo->height()));
    Canvas c(picture->Picture());
    DrawCompass(c, rose, angle, webAddress);
    picture->Changed();
}

} // namespace qarvel
