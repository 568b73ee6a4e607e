#include "platform/gui/window_surface.h"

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
    // Through a canvas, so that a drawing pass open on the window shares its painter.
    Canvas(image_).CopyRect(QRect(x, y, width, height), bitmap, QRect(0, 0, width, height));
    window_->update(QRect(x, y, width, height));
}

void WindowSurface::FillRect(const QRect& rect, TColor color)
{
    if (image_.isNull()) {
        return;
    }
    Canvas c(image_);
    c.BrushColor = color;
    c.BrushMode = BrushStyle::Solid;
    c.FillRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    window_->update(rect);
}

} // namespace qarvel
