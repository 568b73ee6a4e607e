#include "platform/gui/window_surface.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace qarvel {

WindowSurface::WindowSurface(QWidget& window) : window_(&window) {}

void WindowSurface::Resize(int width, int height)
{
    TakeShown();
    ResizeBitmap(image_, width, height);
    window_->update();
}

QImage& WindowSurface::Image()
{
    TakeShown();
    return image_;
}

const QImage& WindowSurface::Image() const
{
    TakeShown();
    return image_;
}

void WindowSurface::Changed()
{
    window_->update();
}

void WindowSurface::Changed(const QRect& rect)
{
    window_->update(rect);
}

void WindowSurface::TakeShown() const
{
    if (!shown_) {
        return;
    }
    const Shown shown = std::move(*shown_);
    shown_.reset();
    // Through a canvas, so that a drawing pass open on the window shares its painter.
    Canvas(image_).CopyRect(shown.area, shown.bitmap, QRect(QPoint(0, 0), shown.area.size()));
}

void WindowSurface::CopyFrom(const QImage& bitmap, int x, int y, int width, int height)
{
    if (image_.isNull() || bitmap.isNull() || width <= 0 || height <= 0) {
        return;
    }
    const QRect area(x, y, width, height);
    if (shown_ && !area.contains(shown_->area)) {
        TakeShown(); // the part of it this copy leaves
    }
    shown_.reset();
    // Shown straight from the bitmap where its pixels go to the window unchanged: the bitmap
    // holds the whole part and the window the whole area, in the same format. Else copied now.
    if (bitmap.rect().contains(QRect(0, 0, width, height)) && image_.rect().contains(area) &&
        bitmap.format() == image_.format()) {
        shown_ = Shown{bitmap, area};
    } else {
        Canvas(image_).CopyRect(area, bitmap, QRect(0, 0, width, height));
    }
    window_->update(area);
}

void WindowSurface::FillRect(const QRect& rect, TColor color)
{
    if (image_.isNull()) {
        return;
    }
    if (shown_ && shown_->area.intersects(rect)) {
        TakeShown();
    }
    Canvas c(image_);
    c.BrushColor = color;
    c.BrushMode = BrushStyle::Solid;
    c.FillRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    window_->update(rect);
}

void WindowSurface::LetGo(const QImage& bitmap)
{
    if (shown_ && shown_->bitmap.cacheKey() == bitmap.cacheKey()) {
        shown_.reset();
    }
}

void WindowSurface::Paint(QPainter& painter, const QRegion& region) const
{
    // Rectangle by rectangle, each its own clip: under a clip of many rectangles (the controls
    // over the chart cut holes in it) the painter copies pixel spans through worker threads
    // rather than whole rows.
    const auto paint = [&painter](const QRegion& part, const QImage& from, QPoint origin) {
        for (const QRect& r : part) {
            painter.setClipRect(r);
            painter.drawImage(r.topLeft(), from, r.translated(-origin));
        }
    };
    if (!shown_) {
        paint(region, image_, QPoint(0, 0));
        return;
    }
    paint(region - QRegion(shown_->area), image_, QPoint(0, 0));
    paint(region & QRegion(shown_->area), shown_->bitmap, shown_->area.topLeft());
}

} // namespace qarvel
