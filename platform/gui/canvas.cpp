#include "platform/gui/canvas.h"

#include "platform/core/rounding.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace qarvel {

QColor ToQColor(TColor color)
{
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

TColor FromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

namespace {

// Coordinates come from the chart's projection and saturate at the int range for points far off
// the chart; a shape's width is never taken as x2 - x1 of such values (that overflows). Edges of
// rectangles far outside the bitmap are moved to just outside it, which shows the same pixels.
constexpr int64_t RectMargin = 2;
// Curved shapes keep their form unless their box reaches this far beyond the bitmap; beyond it,
// the part that shows is too flat for a difference to be seen.
constexpr int64_t CurveMargin = int64_t{1} << 22;

int ClampCoord(int v, int size, int64_t margin)
{
    return static_cast<int>(std::clamp<int64_t>(v, -margin, int64_t{size} + margin));
}

// The box (x1, y1) to (x2, y2), right and bottom edges excluded, with its edges clamped.
QRect ClampedBox(const QImage& b, int x1, int y1, int x2, int y2, int64_t margin)
{
    const int l = ClampCoord(x1, b.width(), margin);
    const int t = ClampCoord(y1, b.height(), margin);
    const int r = ClampCoord(x2, b.width(), margin);
    const int bottom = ClampCoord(y2, b.height(), margin);
    return QRect(l, t, r - l, bottom - t);
}

int SaturatingAdd(int a, int b)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

} // namespace

QImage MakeBitmap(int width, int height)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void ResizeBitmap(QImage& bitmap, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (bitmap.width() == width && bitmap.height() == height) {
        return;
    }
    QImage resized = MakeBitmap(width, height);
    if (!bitmap.isNull() && width > 0 && height > 0) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, bitmap);
    }
    bitmap = std::move(resized);
}

Canvas::Canvas(QImage& bitmap) : bitmap_(&bitmap) {}

QPen Canvas::Pen() const
{
    if (PenMode == PenStyle::Clear) {
        return QPen(Qt::NoPen);
    }
    QPen pen(ToQColor(PenColor));
    pen.setWidth(std::max(PenWidth, 1));
    switch (PenMode) {
    case PenStyle::Dash:
        pen.setStyle(Qt::DashLine);
        break;
    case PenStyle::Dot:
        pen.setStyle(Qt::DotLine);
        break;
    case PenStyle::DashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    pen.setCapStyle(PenWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush Canvas::Brush() const
{
    if (BrushMode == BrushStyle::Clear) {
        return QBrush(Qt::NoBrush);
    }
    return QBrush(ToQColor(BrushColor));
}

QFont Canvas::Font() const
{
    QFont font(QString::fromStdString(FontName));
    // Sizes are points on a 96-dpi display, as the original's fonts were.
    font.setPixelSize(std::max(1, RoundToInt(FontSize * 96.0 / 72.0)));
    font.setBold(FontBold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void Canvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    QPoint end(x, y);
    if (bitmap_->isNull() || PenMode == PenStyle::Clear) {
        penPos_ = end;
        return;
    }
    // A thin line leaves its end point alone, so polylines drawn segment by segment meet cleanly.
    bool keepEnd = PenWidth <= 1 && bitmap_->rect().contains(end) && end != penPos_;
    QRgb endPixel = keepEnd ? bitmap_->pixel(end) : 0;
    {
        QPainter painter(bitmap_);
        painter.setRenderHint(QPainter::Antialiasing, Antialias);
        QPen pen = Pen();
        if (keepEnd) {
            // A flat cap leaves out the pixel at the lower end, which is the start of a line
            // drawn upwards; with the end put back as well such a polyline had a gap at every
            // point. A square cap draws both ends, and only the end is put back.
            pen.setCapStyle(Qt::SquareCap);
        }
        painter.setPen(pen);
        painter.drawLine(penPos_, end);
    }
    if (keepEnd) {
        bitmap_->setPixel(end, endPixel);
    }
    penPos_ = end;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1) {
        return;
    }
    const QRect box = ClampedBox(*bitmap_, x1, y1, x2, y2, RectMargin);
    QPainter painter(bitmap_);
    if (BrushMode != BrushStyle::Clear) {
        painter.fillRect(box, ToQColor(BrushColor));
    }
    if (PenMode != PenStyle::Clear) {
        painter.setPen(Pen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void Canvas::FillRect(int x1, int y1, int x2, int y2)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1 || BrushMode == BrushStyle::Clear) {
        return;
    }
    QPainter painter(bitmap_);
    painter.fillRect(ClampedBox(*bitmap_, x1, y1, x2, y2, RectMargin), ToQColor(BrushColor));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1) {
        return;
    }
    QPainter painter(bitmap_);
    painter.setRenderHint(QPainter::Antialiasing, Antialias);
    painter.setPen(Pen());
    painter.setBrush(Brush());
    painter.drawEllipse(ClampedBox(*bitmap_, x1, y1, x2, y2, CurveMargin).adjusted(0, 0, -1, -1));
}

void Canvas::Polygon(const std::vector<QPoint>& points)
{
    if (bitmap_->isNull() || points.empty()) {
        return;
    }
    QPainter painter(bitmap_);
    painter.setRenderHint(QPainter::Antialiasing, Antialias);
    painter.setPen(Pen());
    painter.setBrush(Brush());
    painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::Polyline(const std::vector<QPoint>& points)
{
    if (bitmap_->isNull() || points.size() < 2) {
        return;
    }
    QPainter painter(bitmap_);
    painter.setRenderHint(QPainter::Antialiasing, Antialias);
    painter.setPen(Pen());
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void Canvas::Polylines(const std::vector<std::vector<QPoint>>& runs)
{
    if (bitmap_->isNull() || runs.empty() || PenMode == PenStyle::Clear) {
        return;
    }
    QPainter painter(bitmap_);
    painter.setRenderHint(QPainter::Antialiasing, Antialias);
    painter.setPen(Pen());
    for (const std::vector<QPoint>& run : runs) {
        if (run.size() >= 2) {
            painter.drawPolyline(run.data(), static_cast<int>(run.size()));
        }
    }
}

namespace {

// Angle in Qt's sixteenths of a degree, anticlockwise from three o'clock, of the ray from the
// centre of r through (x, y).
int RayAngle16(const QRectF& r, int x, int y)
{
    double dx = x - r.center().x();
    double dy = r.center().y() - y;
    if (dx == 0 && dy == 0) {
        return 0;
    }
    double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    return RoundToInt(degrees * 16.0);
}

int SpanAngle16(int start, int end)
{
    int span = end - start;
    while (span <= 0) {
        span += 360 * 16;
    }
    while (span > 360 * 16) {
        span -= 360 * 16;
    }
    return span;
}

} // namespace

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1) {
        return;
    }
    // The rays are taken from the real centre, the shape drawn in the clamped box.
    const QRectF real(x1, y1, double(x2) - x1 - 1, double(y2) - y1 - 1);
    const QRectF r = QRectF(ClampedBox(*bitmap_, x1, y1, x2, y2, CurveMargin)).adjusted(0, 0, -1, -1);
    int start = RayAngle16(real, x3, y3);
    QPainter painter(bitmap_);
    painter.setPen(Pen());
    painter.setBrush(Brush());
    painter.drawPie(r, start, SpanAngle16(start, RayAngle16(real, x4, y4)));
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1) {
        return;
    }
    const QRectF real(x1, y1, double(x2) - x1 - 1, double(y2) - y1 - 1);
    const QRectF r = QRectF(ClampedBox(*bitmap_, x1, y1, x2, y2, CurveMargin)).adjusted(0, 0, -1, -1);
    int start = RayAngle16(real, x3, y3);
    QPainter painter(bitmap_);
    painter.setPen(Pen());
    painter.drawArc(r, start, SpanAngle16(start, RayAngle16(real, x4, y4)));
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    QString s = QString::fromStdString(text);
    QFont font = Font();
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(s);
    // Text that starts far off the bitmap cannot reach into it; it is not drawn at all.
    const bool reaches = int64_t{x} + width > 0 && x < bitmap_->width() &&
                         int64_t{y} + metrics.height() > 0 && y < bitmap_->height();
    if (!bitmap_->isNull() && !s.isEmpty() && reaches) {
        QPainter painter(bitmap_);
        if (BrushMode != BrushStyle::Clear) {
            painter.fillRect(QRect(x, y, width, metrics.height()), ToQColor(BrushColor));
        }
        painter.setFont(font);
        painter.setPen(ToQColor(FontColor));
        painter.drawText(QPoint(x, y + metrics.ascent()), s);
    }
    penPos_ = QPoint(SaturatingAdd(x, width), y);
}

int Canvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(Font()).horizontalAdvance(QString::fromStdString(text));
}

int Canvas::TextHeight(const std::string& /*text*/) const
{
    return QFontMetrics(Font()).height();
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!bitmap_->rect().contains(x, y)) {
        return 0;
    }
    return FromQColor(QColor(bitmap_->pixel(x, y)));
}

void Canvas::SetPixel(int x, int y, TColor color)
{
    if (!bitmap_->rect().contains(x, y)) {
        return;
    }
    bitmap_->setPixel(x, y, ToQColor(color).rgb());
}

void Canvas::CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect)
{
    if (bitmap_->isNull() || source.isNull() || dest.isEmpty() || sourceRect.isEmpty()) {
        return;
    }
    if (&source == bitmap_) {
        QImage copy = source.copy(sourceRect);
        QPainter painter(bitmap_);
        painter.drawImage(dest, copy, copy.rect());
        return;
    }
    QPainter painter(bitmap_);
    painter.drawImage(dest, source, sourceRect);
}

void Canvas::Draw(int x, int y, const QImage& source)
{
    if (bitmap_->isNull() || source.isNull()) {
        return;
    }
    QPainter painter(bitmap_);
    painter.drawImage(x, y, source);
}

} // namespace qarvel
