#include "window/panels/boat_dots.h"

#include "platform/gui/canvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace qarvel {

namespace {

// A dot in a colour: the disc with its white ring, on a clear ground. Its edge is all or
// nothing, so a copy of it over the panel shows exactly the disc drawn there.
QImage DotLook(TColor color)
{
    QImage look(BoatDotSize, BoatDotSize, QImage::Format_ARGB32_Premultiplied);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    painter.setPen(ToQColor(WhiteColor));
    painter.setBrush(ToQColor(color));
    painter.drawEllipse(look.rect().adjusted(0, 0, -1, -1));
    return look;
}

} // namespace

BoatDots::BoatDots(QWidget* panel) : QWidget(panel)
{
    setObjectName("boatDots");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
    show();
}

bool BoatDots::eventFilter(QObject* watched, QEvent* event)
{
    // The layer keeps the panel's size, so a dot anywhere on the panel shows.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return false;
}

void BoatDots::Reset(const TBoatTable& boats)
{
    const int count = boats.HeldCount();
    dots_.assign(static_cast<size_t>(count) + 1, Dot{});
    for (int b = 1; b <= count; ++b) {
        dots_[static_cast<size_t>(b)] =
            Dot{QPoint(BoatDotLeft, b * BoatDotPitch), DotLook(boats.BoatColor[b]), true};
    }
    raise();
    update();
}

void BoatDots::Clear()
{
    dots_.assign(1, Dot{});
    update();
}

QRect BoatDots::Box(int b) const
{
    return Has(b) ? QRect(dots_[static_cast<size_t>(b)].topLeft, QSize(BoatDotSize, BoatDotSize)) : QRect();
}

bool BoatDots::Shown(int b) const
{
    return Has(b) && dots_[static_cast<size_t>(b)].shown;
}

void BoatDots::Move(int b, QPoint topLeft)
{
    if (!Has(b) || dots_[static_cast<size_t>(b)].topLeft == topLeft) {
        return;
    }
    if (Shown(b)) {
        update(Box(b));
    }
    dots_[static_cast<size_t>(b)].topLeft = topLeft;
    if (Shown(b)) {
        update(Box(b));
    }
}

void BoatDots::SetShown(int b, bool shown)
{
    if (!Has(b) || dots_[static_cast<size_t>(b)].shown == shown) {
        return;
    }
    dots_[static_cast<size_t>(b)].shown = shown;
    update(Box(b));
}

void BoatDots::Place(const SmallMapDots& places)
{
    if (!places.Move) {
        return;
    }
    for (int b = std::min(places.Count, Count()); b >= 1; --b) {
        Move(b, places.TopLeft[b]);
    }
}

void BoatDots::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& asked = event->region();
    // Boat 1 last, so it lies on top.
    for (int b = Count(); b >= 1; --b) {
        const QRect box = Box(b);
        if (Shown(b) && asked.intersects(box)) {
            painter.drawImage(box.topLeft(), dots_[static_cast<size_t>(b)].look);
        }
    }
}

} // namespace qarvel
