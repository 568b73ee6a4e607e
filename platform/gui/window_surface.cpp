#include "platform/gui/window_surface.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace qarvel {

namespace {

// Whether the window shows through a control: Qt paints the window under it first, and the
// control over that, whenever its part of the window is repainted. Qt's own test of opaque.
bool SeeThrough(const QWidget& control)
{
    if (control.testAttribute(Qt::WA_OpaquePaintEvent)) {
        return false;
    }
    return !(control.autoFillBackground() && control.palette().brush(control.backgroundRole()).isOpaque());
}

} // namespace

WindowSurface::WindowSurface(QWidget& window) : window_(&window) {}

void WindowSurface::Resize(int width, int height)
{
    underControls_.clear();
    lastCopy_.reset();
    TakeShown();
    ResizeBitmap(image_, width, height);
    window_->update();
}

QImage& WindowSurface::Image()
{
    underControls_.clear(); // it may be drawn on
    lastCopy_.reset();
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
    underControls_.clear();
    lastCopy_.reset();
    window_->update();
}

void WindowSurface::Changed(const QRect& rect)
{
    underControls_.clear();
    lastCopy_.reset();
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
    CopyFrom(bitmap, x, y, width, height, QRegion(0, 0, width, height));
}

void WindowSurface::CopyFrom(const QImage& bitmap, int x, int y, int width, int height, const QRegion& changed)
{
    const std::optional<LastCopy> last = lastCopy_;
    lastCopy_.reset();
    if (image_.isNull() || bitmap.isNull() || width <= 0 || height <= 0) {
        underControls_.clear();
        return;
    }
    const QRect area(x, y, width, height);
    const bool overLast = last && last->bitmap == &bitmap && last->area == area;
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
    QRegion repaint = RepaintAfterCopy(bitmap, area);
    if (overLast) {
        repaint &= changed.translated(x, y);
    }
    window_->update(repaint);
    lastCopy_ = LastCopy{&bitmap, area};
}

QRegion WindowSurface::RepaintAfterCopy(const QImage& bitmap, const QRect& area)
{
    std::vector<UnderControl> last = std::move(underControls_);
    underControls_.clear();
    QRegion repaint(area);
    // The pixels under a control come from the bitmap alone where it lies inside the area, the
    // window and the bitmap's copied part.
    const QRect inside = area & image_.rect() & bitmap.rect().translated(area.topLeft());
    for (QObject* child : window_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow() || !control->isVisible() || !SeeThrough(*control) ||
            !inside.contains(control->geometry())) {
            continue;
        }
        const QRect g = control->geometry();
        UnderControl under{g, bitmap.copy(g.translated(-area.topLeft()))};
        const auto same = std::find_if(last.begin(), last.end(), [&under](const UnderControl& u) {
            return u.geometry == under.geometry && u.pixels == under.pixels;
        });
        if (same != last.end()) {
            repaint -= g;
        }
        underControls_.push_back(std::move(under));
    }
    return repaint;
}

void WindowSurface::FillRect(const QRect& rect, TColor color)
{
    underControls_.clear();
    lastCopy_.reset();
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
