#pragma once
// What the window shows under its controls: one image the size of the client area. Pictures are
// copied onto it from the bitmaps, and hover marks are drawn straight onto it; the next copy
// covers them again, so no handler keeps a list of what it drew.

#include "platform/gui/canvas.h"

#include <QImage>
#include <QRect>

class QWidget;

namespace qarvel {

class WindowSurface {
public:
    explicit WindowSurface(QWidget& window);

    // Keeps the image the size of the client area; what fits stays.
    void Resize(int width, int height);
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // A canvas on the window itself; call Changed() (or Changed(rect)) after drawing.
    qarvel::Canvas WindowCanvas() { return qarvel::Canvas(image_); }
    void Changed();
    void Changed(const QRect& rect);

    // Copies the part (0, 0, width, height) of a bitmap to the window at (x, y).
    void CopyFrom(const QImage& bitmap, int x, int y, int width, int height);
    void FillRect(const QRect& rect, TColor color);

private:
    QWidget* window_;
    QImage image_;
};

} // namespace qarvel
