#pragma once
// What the window shows under its controls: one image the size of the client area. Pictures are
// copied onto it from the bitmaps, and hover marks are drawn straight onto it; the next copy
// covers them again, so no handler keeps a list of what it drew.
//
// A copy is taken only when something needs the image itself: until then the window paints the
// copied part straight from the bitmap, which the surface holds as a shared (copy-on-write)
// image, so what it shows never changes under it. A replay frame is copied twenty times a second
// and mostly never drawn over: it is painted from the chart bitmap without a full-size copy.
//
// A control over the window that lets it show through (a push button's rounded corners) is
// repainted with every copy under it, unless the pixels under it are the same as in the last
// copy: then the window keeps what it shows there, the control over unchanged pixels.

#include "platform/gui/canvas.h"

#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

class QPainter;
class QRegion;
class QWidget;

namespace qarvel {

class WindowSurface {
public:
    explicit WindowSurface(QWidget& window);

    // Keeps the image the size of the client area; what fits stays.
    void Resize(int width, int height);
    QRect Rect() const { return image_.rect(); }
    // The image as the window shows it (a part shown from a bitmap is copied in first).
    QImage& Image();
    const QImage& Image() const;

    // A canvas on the window itself; call Changed() (or Changed(rect)) after drawing.
    qarvel::Canvas WindowCanvas() { return qarvel::Canvas(Image()); }
    void Changed();
    void Changed(const QRect& rect);

    // Copies the part (0, 0, width, height) of a bitmap to the window at (x, y). The window
    // repaints the area but for the see-through controls over it with the same pixels under
    // them as after the last copy.
    void CopyFrom(const QImage& bitmap, int x, int y, int width, int height);
    // The same copy of a bitmap of which only the part changed (in the bitmap's coordinates)
    // differs from what was copied from it last: when that copy was to the same place and nothing
    // has drawn on the window since, only that part is repainted.
    void CopyFrom(const QImage& bitmap, int x, int y, int width, int height, const QRegion& changed);
    void FillRect(const QRect& rect, TColor color);
    // The bitmap last copied is about to be drawn anew and copied again: the surface lets go of
    // it without taking a copy, so the drawing does not copy it first (a shared image copies
    // itself before it is drawn on). Until the next copy the window's image holds what it held
    // before that bitmap was copied; call this only where the copy follows before any event is
    // handled.
    void LetGo(const QImage& bitmap);

    // Paints region of the window (inside Rect()) on painter, which paints on the window.
    void Paint(QPainter& painter, const QRegion& region) const;

private:
    // A part of the window shown from a bitmap: area on the window, the bitmap's part from
    // (0, 0).
    struct Shown {
        QImage bitmap;
        QRect area;
    };
    void TakeShown() const;
    // The area to repaint after a copy of bitmap to area: the area less each see-through control
    // whose pixels under it are those the window shows there since the last copy. Keeps the
    // pixels under every see-through control in the area for the next copy.
    QRegion RepaintAfterCopy(const QImage& bitmap, const QRect& area);

    QWidget* window_;
    // Mutable: reading the image copies a shown part in, which changes nothing the window shows.
    mutable QImage image_;
    mutable std::optional<Shown> shown_;
    // The pixels the window shows under a see-through control since the last copy, while nothing
    // else has drawn on the window.
    struct UnderControl {
        QRect geometry;
        QImage pixels;
    };
    std::vector<UnderControl> underControls_;
    // The bitmap last copied and where to, while the window shows it as copied. Only compared.
    struct LastCopy {
        const QImage* bitmap;
        QRect area;
    };
    std::optional<LastCopy> lastCopy_;
};

} // namespace qarvel
