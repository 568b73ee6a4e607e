#pragma once
// Drawing on a bitmap with a stateful pen, brush and font: each drawing step sets only what it
// needs, and what it leaves stays on the canvas for the next step. A bitmap is a QImage.
//
// A drawing step opens a painter on the bitmap for itself, unless a PaintPass is open on that
// bitmap: then every canvas on it draws through the pass's one painter, which changes pen, brush
// and font only when they change. Fonts and the shaped glyphs of texts are kept between steps.
//
// A frame drawn through a MarkedPass also says where it may differ from the last frame drawn on
// the same bitmap, so that the window repaints only there.
//
// Two kinds of step do not go through the painter each time: a text drawn again is set from the
// pixels it set before, and a small smooth shape (a hull, a sail, a wind vane) is filled and
// outlined by the canvas itself, a few levels off the painter's on its edge pixels.

#include "platform/core/color.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace qarvel {

// 0xRRGGBB as the race model keeps colours.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
enum class BrushStyle { Solid, Clear };

// A new bitmap of the given size, filled white (a fresh bitmap of the original was white).
QImage MakeBitmap(int width, int height);
// Resizes a bitmap keeping what fits; new area white.
void ResizeBitmap(QImage& bitmap, int width, int height);

class PainterFor;

class Canvas {
public:
    explicit Canvas(QImage& bitmap);

    QImage& Bitmap() { return *bitmap_; }
    // A canvas on another bitmap with this one's pen, brush, font and pen position.
    Canvas WithBitmap(QImage& bitmap) const
    {
        Canvas c = *this;
        c.bitmap_ = &bitmap;
        return c;
    }

    // Pen
    TColor PenColor = 0x000000;
    int PenWidth = 1;
    PenStyle PenMode = PenStyle::Solid;
    // Brush
    TColor BrushColor = 0xFFFFFF;
    BrushStyle BrushMode = BrushStyle::Solid;
    // Font
    std::string FontName = "Noto Sans CJK JP";
    int FontSize = 9; // points at 96 dpi: 12 pixels for size 9
    TColor FontColor = 0x000000;
    bool FontBold = false;
    // Smooth edges of lines, outlines and fills (not of text); off, every pixel is all or nothing.
    bool Antialias = false;

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the end point itself is not drawn, as on the original canvas
    // Outline with the pen, fill with the brush; right and bottom edges exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const QRect& r) { Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
    // Brush only; right and bottom edges exclusive.
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Many ellipses with one pen and brush, each box as (x1, y1, x2 + 1, y2 + 1) of Ellipse.
    void Ellipses(const std::vector<QRect>& boxes);
    void Polygon(const std::vector<QPoint>& points);
    void Polyline(const std::vector<QPoint>& points);
    // Many polylines with one pen, each of at least two points, in one go.
    void Polylines(const std::vector<std::vector<QPoint>>& runs);
    // Pie and arc of the ellipse in (x1, y1, x2, y2), anticlockwise from the ray through (x3, y3)
    // to the ray through (x4, y4).
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Text at (x, y) (top left), opaque on the brush colour unless the brush is clear.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    TColor Pixel(int x, int y) const;          // outside the bitmap: 0
    void SetPixel(int x, int y, TColor color); // outside the bitmap: ignored

    // Copies source rectangle of a bitmap into dest rectangle of this canvas (scaled when the
    // sizes differ).
    void CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect);
    void Draw(int x, int y, const QImage& source);

    QFont Font() const;

private:
    // Run: a polyline of Polylines, which draws apart from Polyline.
    enum class StepKind : uint8_t { Line, Rectangle, FillRect, Ellipse, Polygon, Polyline, Run, Pie, Arc, Text, Pixel, Copy };
    // While a marked pass is open on the bitmap: notes the step about to be drawn (its kind, this
    // canvas's pen, brush and font, what it was asked) and the box of pixels it may touch.
    void Mark(StepKind kind, std::initializer_list<int> values, QRect box, const std::vector<QPoint>* points = nullptr,
              const std::string* text = nullptr, const QImage* source = nullptr) const;
    bool Marking() const;
    // A line of two distinct points with a thin solid pen, drawn without the painter.
    bool IsThinSegment(const std::vector<QPoint>& points) const;
    uint32_t ThinLineColor() const;
    QImage* bitmap_;
    QPoint penPos_{0, 0};
};

// One drawing pass over a bitmap (a frame, the fixed chart, a page): while it lives, one painter
// stays open on the bitmap and every canvas on it draws through that painter. A pass opened on a
// bitmap that has one open already adds nothing. Nothing inside a pass may process window
// messages (a handler could open a painter of its own on the bitmap, and a second painter on an
// image fails silently), nor hand the bitmap a new image other than through ResizeBitmap.
// Pixels read and written, and copies from and within the bitmap, see everything drawn so far.
class PaintPass {
public:
    explicit PaintPass(QImage& bitmap);
    explicit PaintPass(Canvas& canvas) : PaintPass(canvas.Bitmap()) {}
    ~PaintPass();
    PaintPass(const PaintPass&) = delete;
    PaintPass& operator=(const PaintPass&) = delete;

    struct Open;

private:
    std::unique_ptr<Open> open_; // empty when an outer pass holds the bitmap
};

// What the last frame drawn through a MarkedPass left on its bitmap: a mark of each drawing step
// (what it drew, with what pen, brush, font and picture) and the box of pixels it may have touched.
class StepMemory {
public:
    struct Step {
        uint64_t mark = 0;
        QRect box;
    };

private:
    friend class MarkedPass;
    std::vector<Step> steps_;
    qint64 bitmapKey_ = 0; // the bitmap as the last frame left it
    QSize size_;
    bool held_ = false;
};

// A drawing pass (see PaintPass) that marks every step. Finish() ends it and hands back where the
// bitmap may differ from the last frame drawn through the same memory: the boxes of the steps that
// are new, gone or moved in the order, in bands of rows. A pixel outside them is touched by the
// same steps in the same order as in the last frame; it holds what it held when the frame's first
// step lays every pixel anew (an opaque fill or picture over the whole bitmap, as a replay frame's
// background does), or when no step touches it. All of the bitmap
// when the memory holds no frame of this bitmap as it is now, or a step copied from the bitmap onto
// itself (it reads pixels outside its box). The memory then holds this frame. A pass opened on a
// bitmap that has one open already marks nothing, and Finish() says all of the bitmap.
class MarkedPass {
public:
    MarkedPass(QImage& bitmap, StepMemory& memory);
    ~MarkedPass();
    MarkedPass(const MarkedPass&) = delete;
    MarkedPass& operator=(const MarkedPass&) = delete;

    QRegion Finish();

    struct Marks;

private:
    QImage* bitmap_;
    StepMemory* memory_;
    std::unique_ptr<PaintPass> pass_;
    std::unique_ptr<Marks> marks_; // empty when an outer pass holds the bitmap
    bool finished_ = false;
};

} // namespace qarvel
