/*
 * Draws into an off-screen image and tells the widget which area is out of date. update() only
 * schedules a repaint, so several drawings can appear in one paint event. While the image is null,
 * CopyFrom and FillRect do nothing.
 */
#include "platform/gui/window_surface.h"

#include <QPainter>
#include <QWidget>

namespace qarvel {

WindowSurface::WindowSurface(QWidget& window) : window_(&window) {}

void WindowSurface::Resize(int width, int height)
{
    ResizeBitmap(image_, width, height);
    window_->update();
}

void WindowSurface::Changed()
{
    window_->update();
}

void WindowSurface::Changed(const QRect& rect)
{
    window_->update(rect);
}

void WindowSurface::CopyFrom(const QImage& bitmap, int x, int y, int width, int height)
{
    if (image_.isNull() || bitmap.isNull() || width <= 0 || height <= 0) {
        return;
    }
    {
        // The inner block ends the painter, and with it the drawing on image_, before the repaint
        // is requested.
        QPainter painter(&image_);
        painter.drawImage(QPoint(x, y), bitmap, QRect(0, 0, width, height));
    }
    window_->update(QRect(x, y, width, height));
}

void WindowSurface::FillRect(const QRect& rect, TColor color)
{
    if (image_.isNull()) {
        return;
    }
    {
        QPainter painter(&image_);
        painter.fillRect(rect, ToQColor(color));
    }
    window_->update(rect);
}

} // namespace qarvel
