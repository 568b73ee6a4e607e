/*
 * Paints small pictures of fixed pixel size with QPainter, each function building its own RGB32
 * image and returning it. No state is shared, so the functions can be called in any order. A
 * QImage made from a size starts with undefined pixels, so every function first covers its whole
 * area with a background and then paints over it; later shapes hide earlier ones, which makes the
 * order of the drawing calls part of the result.
 */
#include "window/panels/design_pictures.h"

#include "platform/gui/canvas.h"
#include "racedata/race_math.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace qarvel {

QImage DesignSplashPicture()
{
    QImage image(480, 270, QImage::Format_RGB32);
    QPainter p(&image);
    // The gradient's ends match the picture's height, so the stops are fractions of it: the
    // lightest blue at 0.6 lies at y 162, and the sea painted from y 190 hides the part below.
    QLinearGradient sky(0, 0, 0, 270);
    sky.setColorAt(0, QColor(20, 40, 110));
    sky.setColorAt(0.6, QColor(60, 110, 190));
    sky.setColorAt(1, QColor(10, 50, 120));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    // Sea and a sail.
    p.fillRect(QRect(0, 190, 480, 80), QColor(15, 45, 110));
    // The upright edges of sail and jib, at x 240 and 248, leave a gap of 8 pixels for the mast
    // line; both end at y 175, 5 above the hull.
    QPainterPath sail;
    sail.moveTo(240, 40);
    sail.lineTo(240, 175);
    sail.lineTo(170, 175);
    sail.closeSubpath();
    p.fillPath(sail, QColor(245, 245, 245));
    QPainterPath jib;
    jib.moveTo(248, 60);
    jib.lineTo(300, 175);
    jib.lineTo(248, 175);
    jib.closeSubpath();
    p.fillPath(jib, QColor(220, 225, 235));
    QPainterPath hull;
    hull.moveTo(150, 180);
    hull.lineTo(320, 180);
    hull.lineTo(300, 198);
    hull.lineTo(170, 198);
    hull.closeSubpath();
    p.fillPath(hull, QColor(200, 30, 30));
    QFont f("DejaVu Sans");
    // A size in pixels, not points, keeps the lettering independent of the screen's resolution.
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 210, 480, 50), Qt::AlignCenter, "qarvel");
    return image;
}

QImage DesignLogo()
{
    QImage image(78, 60, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 64));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    // The 2-pixel pen is centred on the outline and reaches about 1 pixel outside this box, still
    // within 78 x 60.
    p.drawEllipse(QRect(4, 4, 70, 52));
    QFont f("DejaVu Sans");
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, "qarvel");
    return image;
}

QImage DesignPFlag()
{
    // The preparatory flag: blue with a white square.
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 200));
    QPainter p(&image);
    // Margins of 16 at the sides and 10 above and below centre the white field.
    p.fillRect(QRect(16, 10, 16, 12), Qt::white);
    return image;
}

QImage DesignFlagLogo()
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 64));
    QPainter p(&image);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, "qarvel");
    return image;
}

QImage DesignFlag(bool japanese)
{
    QImage image(34, 23, QImage::Format_RGB32);
    QPainter p(&image);
    if (japanese) {
        image.fill(Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(188, 0, 45));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(17, 11.5), 6.5, 6.5);
    } else {
        // A stripe is 23/13, about 1.77 pixels high, so its edges fall between pixels. The extra
        // 0.5 overlaps the next stripe, which is painted over it, and leaves no unpainted seam.
        // Even indexes are red, so the first and the last stripe are both red.
        for (int i = 0; i < 13; ++i) {
            p.fillRect(QRectF(0, i * 23.0 / 13, 34, 23.0 / 13 + 0.5),
                       i % 2 == 0 ? QColor(178, 34, 52) : Qt::white);
        }
        p.fillRect(QRect(0, 0, 15, 12), QColor(60, 59, 110));
    }
    return image;
}

// The picture has to stay square: TurnRose in compass.cpp takes the radius from the width alone,
// 41.5 here, and drops what lies outside it. The ring of radius 39 fits inside that circle.
QImage DesignCompassRose()
{
    QImage image(83, 83, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(41, 41), 39, 39);
    // Sine for x and minus cosine for y count the angle clockwise from the top, as y grows
    // downward. At 90 degrees the mark runs from (69, 41) to (80, 41); quarter marks are 11 long,
    // the others 5.
    for (int d = 0; d < 360; d += 10) {
        double a = RadiansOf(d);
        double inner = d % 90 == 0 ? 28 : 34;
        p.drawLine(QPointF(41 + std::sin(a) * inner, 41 - std::cos(a) * inner),
                   QPointF(41 + std::sin(a) * 39, 41 - std::cos(a) * 39));
    }
    QPainterPath north;
    north.moveTo(41, 6);
    north.lineTo(46, 41);
    north.lineTo(36, 41);
    north.closeSubpath();
    p.fillPath(north, QColor(200, 0, 0));
    return image;
}

QImage DesignReplayButton(ReplayButtonKind kind, bool pressed)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(pressed ? QColor(255, 200, 0) : QColor(210, 210, 210));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(QRect(0, 0, 23, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? QColor(160, 0, 0) : QColor(40, 40, 40));
    // The upright edge stands at x from y 3 to 13 and the tip lies 8 pixels away, to the right for
    // dir 1 and to the left for -1. So (8, 1) and (16, -1) cover the same columns, 8 to 16.
    auto triangle = [&](double x, double dir) {
        QPolygonF t;
        t << QPointF(x, 3) << QPointF(x + 8 * dir, 8) << QPointF(x, 13);
        p.drawPolygon(t);
    };
    switch (kind) {
    case ReplayButtonKind::Forward:
        triangle(8, 1);
        break;
    case ReplayButtonKind::Backward:
        triangle(16, -1);
        break;
    case ReplayButtonKind::Stop:
        p.drawRect(QRectF(8, 4, 8, 8));
        break;
    case ReplayButtonKind::StepForward:
        // The arrow covers x 6 to 14 and the bar 15 to 17; the backward step mirrors both about x
        // 12.
        triangle(6, 1);
        p.drawRect(QRectF(15, 3, 2, 10));
        break;
    case ReplayButtonKind::StepBackward:
        triangle(18, -1);
        p.drawRect(QRectF(7, 3, 2, 10));
        break;
    }
    return image;
}

} // namespace qarvel
