#include "platform/gui/canvas.h"

#include "platform/core/rounding.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <deque>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace qarvel {

QColor ToQColor(TColor color)
{
    // Red sits in bits 16 to 23, so 0xFF8000 gives red 255, green 128, blue 0. Higher bits are
    // dropped and the result is opaque.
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
    // The sum is taken in 64 bits, so size plus margin cannot overflow. With size 100 and margin
    // 2, -5000 becomes -2 and 5000 becomes 102.
    return static_cast<int>(std::clamp<int64_t>(v, -margin, int64_t{size} + margin));
}

// The box (x1, y1) to (x2, y2), right and bottom edges excluded, with its edges clamped.
QRect ClampedBox(const QImage& b, int x1, int y1, int x2, int y2, int64_t margin)
{
    const int l = ClampCoord(x1, b.width(), margin);
    const int t = ClampCoord(y1, b.height(), margin);
    const int r = ClampCoord(x2, b.width(), margin);
    const int bottom = ClampCoord(y2, b.height(), margin);
    // After clamping, the differences fit an int. A box wholly past one side collapses: x 500 to
    // 600 on a bitmap 100 wide gives 102 for both edges, width 0.
    return QRect(l, t, r - l, bottom - t);
}

int SaturatingAdd(int a, int b)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// What a drawing step asks of the painter's pen and brush, compared before the painter is told.
struct PenKey {
    enum class Kind : uint8_t { None, Shape, Text };
    Kind kind = Kind::None;
    TColor color = 0;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool squareCap = false; // a thin pen's ends: square rather than flat
    bool operator==(const PenKey&) const = default;
};

struct BrushKey {
    bool none = true;
    TColor color = 0;
    bool operator==(const BrushKey&) const = default;
};

constexpr BrushKey NoBrushKey{};

PenKey PenOf(const Canvas& c, bool squareCap = false)
{
    if (c.PenMode == PenStyle::Clear) {
        return {};
    }
    return {PenKey::Kind::Shape, c.PenColor, std::max(c.PenWidth, 1), c.PenMode, squareCap};
}

// Text is drawn with a plain pen of the font colour.
PenKey TextPenKey(TColor color)
{
    return {PenKey::Kind::Text, color, 1, PenStyle::Solid, false};
}

BrushKey BrushOf(const Canvas& c)
{
    if (c.BrushMode == BrushStyle::Clear) {
        return NoBrushKey;
    }
    return {false, c.BrushColor};
}

QPen MakePen(const PenKey& k)
{
    switch (k.kind) {
    case PenKey::Kind::None:
        return QPen(Qt::NoPen);
    case PenKey::Kind::Text:
        return QPen(ToQColor(k.color));
    case PenKey::Kind::Shape:
        break;
    }
    QPen pen(ToQColor(k.color));
    pen.setWidth(k.width);
    switch (k.style) {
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
    pen.setCapStyle(k.width > 1 ? Qt::RoundCap : k.squareCap ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A text shaped once in a font: its width and its glyphs, ready to be drawn again.
struct ShapedText {
    int width = 0;
    bool plain = true; // no control characters: drawn from the glyphs kept here
    QList<QGlyphRun> runs;
    QRect ink; // what the glyphs may set, from the text's top left; empty when unknown
};

// A font built once, with its metrics and the texts shaped in it. The texts are kept in two
// generations: when the newer one is full it becomes the older, so texts drawn in every frame stay
// while those of a passing moment drop out.
struct FontEntry {
    std::string name;
    int size = 0;
    bool bold = false;
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, ShapedText> shaped;
    std::unordered_map<std::string, ShapedText> older;
};

constexpr size_t ShapedTextsPerGeneration = 2048;

const FontEntry& FontOf(const std::string& name, int size, bool bold)
{
    // Kept for the life of the process: freed after the application, a font would outlive the
    // font database it came from.
    static auto* fonts = new std::deque<FontEntry>();
    for (const FontEntry& f : *fonts) {
        if (f.size == size && f.bold == bold && f.name == name) {
            return f;
        }
    }
    QFont font(QString::fromStdString(name));
    // Sizes are points on a 96-dpi display, as the original's fonts were.
    font.setPixelSize(std::max(1, RoundToInt(size * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return fonts->emplace_back(FontEntry{name, size, bold, font, QFontMetrics(font), {}, {}});
}

bool HasControlCharacters(const QString& s)
{
    return std::any_of(s.begin(), s.end(),
                       [](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7F; });
}

ShapedText Shape(const FontEntry& f, const std::string& text)
{
    ShapedText t;
    const QString s = QString::fromStdString(text);
    t.plain = !HasControlCharacters(s);
    if (!t.plain || s.isEmpty()) {
        t.width = f.metrics.horizontalAdvance(s);
        return t;
    }
    // One line, left to right as the painter writes, without wrapping.
    QTextLayout layout(s, f.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // The line's advance is the metrics' width of the text, without shaping it a second time.
    t.width = qRound(line.horizontalAdvance());
    // Glyph positions from the baseline, as the painter places a text's glyphs from its point.
    const qreal ascent = line.ascent();
    t.runs = layout.glyphRuns();
    QRectF ink;
    for (QGlyphRun& run : t.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions) {
            at.ry() -= ascent;
        }
        run.setPositions(positions);
        ink |= run.boundingRect();
    }
    // The runs' boxes are the layout's, from the top of the line, which is the top left the text
    // is written from; with room for hinted glyphs rounded to whole pixels.
    if (!ink.isEmpty()) {
        t.ink = ink.toAlignedRect().adjusted(-3, -3, 3, 3);
    }
    return t;
}

const ShapedText& ShapedTextOf(const FontEntry& font, const std::string& text)
{
    FontEntry& f = const_cast<FontEntry&>(font);
    if (auto it = f.shaped.find(text); it != f.shaped.end()) {
        return it->second;
    }
    if (f.shaped.size() >= ShapedTextsPerGeneration) {
        f.older = std::move(f.shaped);
        f.shaped.clear();
    }
    if (auto it = f.older.find(text); it != f.older.end()) {
        return f.shaped.emplace(text, std::move(it->second)).first->second;
    }
    return f.shaped.emplace(text, Shape(f, text)).first->second;
}

// Begins painting on a bitmap with its own rectangle as the clip. The clip cuts nothing, but with
// it the painter's thin solid lines go straight into the bitmap's pixels rather than through a
// span buffer, several times faster; the pixels are the same.
bool BeginOn(QPainter& painter, QImage& bitmap)
{
    if (!painter.begin(&bitmap)) {
        return false;
    }
    painter.setClipRect(bitmap.rect());
    return true;
}

// A thin, solid, aliased line from a to b straight into a 32-bit bitmap, the pixels exactly those
// the painter's one-pixel pen sets for a single line (its cosmetic stroker: 26.6 fixed-point ends,
// the line cut a pixel outside the bitmap, one pixel per row or column of the longer direction,
// the pixel nearest the line at the row's or column's centre). Done here because the painter
// spends several times as long per pixel, and a frame draws tens of thousands of them.
class ThinLine {
public:
    explicit ThinLine(QImage& bitmap)
        : pixels_(reinterpret_cast<uint32_t*>(bitmap.bits())), stride_(bitmap.bytesPerLine() / 4),
          width_(bitmap.width()), height_(bitmap.height())
    {
    }

    // With caps, each end reaches half a pixel further, as the square cap of the painter's pen.
    void Draw(QPoint a, QPoint b, uint32_t color, bool caps = false)
    {
        double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
        if (Clip(x1, y1, x2, y2)) {
            return;
        }
        int fx1 = static_cast<int>(x1 * 64.), fy1 = static_cast<int>(y1 * 64.);
        int fx2 = static_cast<int>(x2 * 64.), fy2 = static_cast<int>(y2 * 64.);
        const int dx = std::abs(fx2 - fx1);
        const int dy = std::abs(fy2 - fy1);
        if (dx < dy) {
            Walk(fy1, fx1, fy2, fx2, caps, [&](int y, int x) { Put(x, y, color); });
        } else if (dx != 0) {
            Walk(fx1, fy1, fx2, fy2, caps, [&](int x, int y) { Put(x, y, color); });
        }
    }

private:
    // One pixel for each row (or column) of the longer direction a, from its smaller end: the
    // pixel of the other direction b where the line crosses the row's centre.
    template <class PutAt> static void Walk(int a1, int b1, int a2, int b2, bool caps, PutAt put)
    {
        if (a1 > a2) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const int inc = FixedDiv(b2 - b1, a2 - a1);
        int b = b1 * (1 << 10);
        if (caps) {
            a1 -= 32;
            a2 += 32;
            b -= inc >> 1;
        }
        int a = (a1 + 32) >> 6;
        const int last = (a2 + 32) >> 6;
        if (a == last) {
            return;
        }
        const int round = inc > 0 ? 32 : 0;
        b += ((a * (1 << 6)) + round - a1) * inc >> 6;
        do {
            put(a, b >> 16);
            b += inc;
        } while (++a < last);
    }

    static int FixedDiv(int x, int y)
    {
        if (std::abs(x) > 0x7fff) {
            return static_cast<int>(static_cast<int64_t>(x) * (1 << 16) / y);
        }
        return x * (1 << 16) / y;
    }

    void Put(int x, int y, uint32_t color)
    {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) {
            pixels_[static_cast<ptrdiff_t>(y) * stride_ + x] = color;
        }
    }

    // Cuts the line to a pixel beyond the bitmap on each side; true when nothing is left.
    bool Clip(double& x1, double& y1, double& x2, double& y2) const
    {
        return CutAxis(x1, y1, x2, y2, -1, width_ + 1) || CutAxis(y1, x1, y2, x2, -1, height_ + 1);
    }

    // Cuts the line where its coordinate a leaves lo..hi, moving b along; true when nothing is left.
    static bool CutAxis(double& a1, double& b1, double& a2, double& b2, double lo, double hi)
    {
        if (a1 < lo) {
            if (a2 <= lo) {
                return true;
            }
            b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
            a1 = lo;
        } else if (a1 > hi) {
            if (a2 >= hi) {
                return true;
            }
            b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
            a1 = hi;
        }
        if (a2 < lo) {
            b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
            a2 = lo;
        } else if (a2 > hi) {
            b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
            a2 = hi;
        }
        return false;
    }

    uint32_t* pixels_;
    ptrdiff_t stride_;
    int width_;
    int height_;
};

bool DrawsThinLines(const Canvas& c, const QImage& bitmap)
{
    return !c.Antialias && c.PenWidth <= 1 && c.PenMode == PenStyle::Solid &&
           (bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32);
}

// What is set on a painter; empty while unknown.
struct PainterState {
    std::optional<bool> antialias;
    std::optional<PenKey> pen;
    std::optional<BrushKey> brush;
    const FontEntry* font = nullptr;
};

} // namespace

struct PaintPass::Open {
    explicit Open(QImage& bitmap) : image(&bitmap) { BeginOn(painter, bitmap); }
    QImage* image;
    QPainter painter;
    PainterState state;
    MarkedPass::Marks* marks = nullptr; // a marked pass's marks of the steps
};

namespace {

std::vector<PaintPass::Open*>& OpenPasses()
{
    static thread_local std::vector<PaintPass::Open*> passes;
    return passes;
}

// The pass that holds the image, whether or not its painter is open just now.
PaintPass::Open* PassHolding(const QImage& image)
{
    for (PaintPass::Open* pass : OpenPasses()) {
        if (pass->image == &image) {
            return pass;
        }
    }
    return nullptr;
}

PaintPass::Open* OpenPassOn(const QImage& image)
{
    PaintPass::Open* pass = PassHolding(image);
    return pass != nullptr && pass->painter.isActive() ? pass : nullptr;
}

} // namespace

// The painter of one drawing step: the open pass's on that bitmap, else one of its own.
class PainterFor {
public:
    explicit PainterFor(QImage& image)
    {
        if (PaintPass::Open* pass = OpenPassOn(image)) {
            painter_ = &pass->painter;
            state_ = &pass->state;
        } else {
            own_.emplace();
            BeginOn(*own_, image);
            painter_ = &*own_;
            state_ = &ownState_;
        }
    }
    PainterFor(const PainterFor&) = delete;
    PainterFor& operator=(const PainterFor&) = delete;

    QPainter* operator->() { return painter_; }

    void Antialias(bool on)
    {
        if (state_->antialias != on) {
            painter_->setRenderHint(QPainter::Antialiasing, on);
            // Smooth edges blend their part-covered pixels a little differently on the direct
            // path; they keep the span buffer.
            painter_->setClipping(!on);
            state_->antialias = on;
        }
    }
    void Pen(const PenKey& pen)
    {
        if (state_->pen != pen) {
            painter_->setPen(MakePen(pen));
            state_->pen = pen;
        }
    }
    void Brush(const BrushKey& brush)
    {
        if (state_->brush != brush) {
            painter_->setBrush(brush.none ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
            state_->brush = brush;
        }
    }
    void Font(const FontEntry& font)
    {
        if (state_->font != &font) {
            painter_->setFont(font.font);
            state_->font = &font;
        }
    }

private:
    std::optional<QPainter> own_;
    PainterState ownState_;
    QPainter* painter_ = nullptr;
    PainterState* state_ = nullptr;
};

PaintPass::PaintPass(QImage& bitmap)
{
    if (bitmap.isNull() || PassHolding(bitmap) != nullptr) {
        return;
    }
    open_ = std::make_unique<Open>(bitmap);
    if (!open_->painter.isActive()) {
        open_.reset();
        return;
    }
    OpenPasses().push_back(open_.get());
}

PaintPass::~PaintPass()
{
    if (!open_) {
        return;
    }
    auto& passes = OpenPasses();
    passes.erase(std::remove(passes.begin(), passes.end(), open_.get()), passes.end());
    open_->painter.end();
}

// ---------------------------------------------------------------------------------------------
// Frames that say where they changed

struct MarkedPass::Marks {
    std::vector<StepMemory::Step> steps;
    bool unknown = false; // not drawn over the last frame, or spoiled: the frame changed all over
    bool spoiled = false; // a step read pixels outside its box, or the bitmap was resized
    const std::vector<StepMemory::Step>* last = nullptr; // the last frame's, while drawn over it
    QSize size;

    // When the step just marked is the frame's first and the last frame's first too, and lays
    // every pixel it covers anew (an opaque fill or picture): the part of the bitmap where the last
    // frame drew over it, which is all it needs to paint. Elsewhere the bitmap still holds what it
    // laid there.
    std::optional<std::vector<QRect>> FirstStepAgain() const;
};

namespace {

MarkedPass::Marks* MarksOn(const QImage& image)
{
    PaintPass::Open* pass = PassHolding(image);
    return pass != nullptr ? pass->marks : nullptr;
}

// A 64-bit mark of a step: equal steps have equal marks, and different ones differ but by a
// chance too small to meet.
class Marker {
public:
    void Add(uint64_t v)
    {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 31;
    }
    void Add(int a, int b) { Add((static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b)); }
    void Add(const std::string& text)
    {
        Add(static_cast<uint64_t>(text.size()));
        for (size_t i = 0; i < text.size(); i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + i, std::min<size_t>(8, text.size() - i));
            Add(word);
        }
    }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

// The box from (l, t) to (r, b), both included, grown by margin on every side and cut to the
// bitmap; computed wide, as points far off the chart saturate at the int range.
QRect BoxOn(const QImage& bitmap, int64_t l, int64_t t, int64_t r, int64_t b, int64_t margin)
{
    const int64_t left = std::max<int64_t>(l - margin, 0);
    const int64_t top = std::max<int64_t>(t - margin, 0);
    const int64_t right = std::min<int64_t>(r + margin, int64_t{bitmap.width()} - 1);
    const int64_t bottom = std::min<int64_t>(b + margin, int64_t{bitmap.height()} - 1);
    if (left > right || top > bottom) {
        return {};
    }
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// How far a line, an outline or a smooth edge may reach beyond the points it is drawn through.
int64_t PenMargin(const Canvas& c)
{
    return int64_t{std::max(c.PenWidth, 1)} + 2;
}

// The smallest and largest x and y of some points.
struct Extent {
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t top = std::numeric_limits<int64_t>::max();
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = std::numeric_limits<int64_t>::min();
};

Extent ExtentOf(const std::vector<QPoint>& points)
{
    Extent e;
    for (QPoint p : points) {
        e.left = std::min<int64_t>(e.left, p.x());
        e.right = std::max<int64_t>(e.right, p.x());
        e.top = std::min<int64_t>(e.top, p.y());
        e.bottom = std::max<int64_t>(e.bottom, p.y());
    }
    return e;
}

QRect PointsBox(const QImage& bitmap, const std::vector<QPoint>& points, int64_t margin)
{
    const Extent e = ExtentOf(points);
    return BoxOn(bitmap, e.left, e.top, e.right, e.bottom, margin);
}

// The boxes where this frame's steps may differ from the last one's: the steps of either frame
// that the other has not, and those that moved in the order. Equal steps are paired first come
// first; of the pairs, the longest run kept in the same order stays, the rest counts as moved.
std::vector<QRect> ChangedBoxes(const std::vector<StepMemory::Step>& last, const std::vector<StepMemory::Step>& now)
{
    std::vector<std::pair<uint64_t, int>> byMark(last.size());
    for (size_t i = 0; i < last.size(); ++i) {
        byMark[i] = {last[i].mark, static_cast<int>(i)};
    }
    std::sort(byMark.begin(), byMark.end());
    std::vector<int> takenOfGroup(byMark.size(), 0); // at each group's first entry
    std::vector<int> pairedWith(now.size(), -1);     // the last frame's step, or -1
    for (size_t i = 0; i < now.size(); ++i) {
        const auto first = std::lower_bound(byMark.begin(), byMark.end(),
                                            std::pair<uint64_t, int>{now[i].mark, std::numeric_limits<int>::min()});
        if (first == byMark.end() || first->first != now[i].mark) {
            continue;
        }
        const size_t group = static_cast<size_t>(first - byMark.begin());
        const size_t at = group + static_cast<size_t>(takenOfGroup[group]);
        if (at < byMark.size() && byMark[at].first == now[i].mark) {
            pairedWith[i] = byMark[at].second;
            ++takenOfGroup[group];
        }
    }
    // The longest run of pairs whose places in the last frame rise (patience sorting).
    std::vector<int> tails;                  // the step ending the best run of each length
    std::vector<int> before(now.size(), -1); // the step before it in its run
    for (size_t i = 0; i < now.size(); ++i) {
        if (pairedWith[i] < 0) {
            continue;
        }
        const auto place = std::lower_bound(tails.begin(), tails.end(), pairedWith[i], [&](int step, int value) {
            return pairedWith[static_cast<size_t>(step)] < value;
        });
        if (place != tails.begin()) {
            before[i] = *(place - 1);
        }
        if (place == tails.end()) {
            tails.push_back(static_cast<int>(i));
        } else {
            *place = static_cast<int>(i);
        }
    }
    std::vector<bool> keptNow(now.size(), false);
    std::vector<bool> keptLast(last.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[static_cast<size_t>(i)]) {
        keptNow[static_cast<size_t>(i)] = true;
        keptLast[static_cast<size_t>(pairedWith[static_cast<size_t>(i)])] = true;
    }
    std::vector<QRect> changed;
    for (size_t i = 0; i < now.size(); ++i) {
        if (!keptNow[i]) {
            changed.push_back(now[i].box);
        }
    }
    for (size_t i = 0; i < last.size(); ++i) {
        if (!keptLast[i]) {
            changed.push_back(last[i].box);
        }
    }
    return changed;
}

// The boxes as a region in bands of 32 rows, the boxes of a band joined where they lie less than
// 64 pixels apart: a few large rectangles, each of which costs the window's painting and the
// display more than the pixels it adds.
QRegion BandsOf(const std::vector<QRect>& boxes, QSize size)
{
    constexpr int Band = 32;
    constexpr int Gap = 64;
    const int bands = (size.height() + Band - 1) / Band;
    std::vector<std::vector<std::pair<int, int>>> spans(static_cast<size_t>(std::max(bands, 0)));
    for (const QRect& box : boxes) {
        for (int b = box.top() / Band; b <= box.bottom() / Band && b < bands; ++b) {
            spans[static_cast<size_t>(b)].emplace_back(box.left(), box.right());
        }
    }
    std::vector<QRect> rects;
    for (int b = 0; b < bands; ++b) {
        auto& band = spans[static_cast<size_t>(b)];
        if (band.empty()) {
            continue;
        }
        std::sort(band.begin(), band.end());
        const int top = b * Band;
        const int height = std::min(Band, size.height() - top);
        auto [left, right] = band.front();
        for (const auto& [l, r] : band) {
            if (l > right + Gap) {
                rects.emplace_back(left, top, right - left + 1, height);
                left = l;
            }
            right = std::max(right, r);
        }
        rects.emplace_back(left, top, right - left + 1, height);
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace

std::optional<std::vector<QRect>> MarkedPass::Marks::FirstStepAgain() const
{
    if (unknown || last == nullptr || steps.size() != 1 || last->empty() || (*last)[0].mark != steps[0].mark) {
        return std::nullopt;
    }
    // The boxes of the last frame's other steps, in tiles of 8 x 8 pixels; each run of tiles in a
    // row of them one rectangle.
    constexpr int Shift = 3;
    const int columns = (size.width() + 7) >> Shift;
    const int rows = (size.height() + 7) >> Shift;
    std::vector<uint8_t> tiles(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
    for (size_t i = 1; i < last->size(); ++i) {
        const QRect box = (*last)[i].box & QRect(QPoint(0, 0), size);
        if (box.isEmpty()) {
            continue;
        }
        for (int r = box.top() >> Shift; r <= box.bottom() >> Shift; ++r) {
            std::fill_n(tiles.begin() + static_cast<ptrdiff_t>(r) * columns + (box.left() >> Shift),
                        (box.right() >> Shift) - (box.left() >> Shift) + 1, uint8_t{1});
        }
    }
    std::vector<QRect> over;
    const QRect all(QPoint(0, 0), size);
    for (int r = 0; r < rows; ++r) {
        const uint8_t* row = tiles.data() + static_cast<ptrdiff_t>(r) * columns;
        for (int col = 0; col < columns;) {
            if (row[col] == 0) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < columns && row[col] != 0) {
                ++col;
            }
            over.push_back(QRect(first << Shift, r << Shift, (col - first) << Shift, 1 << Shift) & all);
        }
    }
    return over;
}

namespace {

// Copies a rectangle of pixels (inside both) from one 32-bit bitmap to another, or fills it with
// one pixel value, row by row.
void CopyPixels(QImage& to, const QImage& from, const QRect& r, QPoint fromAt)
{
    const size_t rowBytes = static_cast<size_t>(r.width()) * 4;
    uchar* target = to.bits() + static_cast<ptrdiff_t>(r.top()) * to.bytesPerLine() + r.left() * 4;
    const uchar* source = from.constBits() + static_cast<ptrdiff_t>(fromAt.y()) * from.bytesPerLine() + fromAt.x() * 4;
    for (int y = 0; y < r.height(); ++y, target += to.bytesPerLine(), source += from.bytesPerLine()) {
        std::memcpy(target, source, rowBytes);
    }
}

// The C library's wide-character fill sets 32-bit values as fast as memory takes them.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));

void FillPixels(QImage& to, const QRect& r, uint32_t value)
{
    if (r.isEmpty()) {
        return;
    }
    uchar* row = to.bits() + static_cast<ptrdiff_t>(r.top()) * to.bytesPerLine() + r.left() * 4;
    for (int y = 0; y < r.height(); ++y, row += to.bytesPerLine()) {
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(value), static_cast<size_t>(r.width()));
    }
}

bool Is32Bit(const QImage& b)
{
    return b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32;
}

} // namespace

bool Canvas::Marking() const
{
    return MarksOn(*bitmap_) != nullptr;
}

void Canvas::Mark(StepKind kind, std::initializer_list<int> values, QRect box, const std::vector<QPoint>* points,
                  const std::string* text, const QImage* source) const
{
    MarkedPass::Marks* marks = MarksOn(*bitmap_);
    if (marks == nullptr || box.isEmpty()) {
        return;
    }
    Marker m;
    m.Add(static_cast<uint64_t>(kind) | (static_cast<uint64_t>(PenMode) << 8) |
          (static_cast<uint64_t>(BrushMode) << 16) | (static_cast<uint64_t>(FontBold) << 24) |
          (static_cast<uint64_t>(Antialias) << 25));
    m.Add(static_cast<int>(PenColor), PenWidth);
    m.Add(static_cast<int>(BrushColor), static_cast<int>(FontColor));
    m.Add(FontSize, 0);
    for (int v : values) {
        m.Add(static_cast<uint64_t>(static_cast<uint32_t>(v)));
    }
    if (points != nullptr) {
        m.Add(static_cast<uint64_t>(points->size()));
        for (QPoint p : *points) {
            m.Add(p.x(), p.y());
        }
    }
    if (text != nullptr) {
        m.Add(*text); // with the font among the values
    }
    if (source != nullptr) {
        // A picture is known by its key, which changes whenever it is drawn on.
        m.Add(static_cast<uint64_t>(source->cacheKey()));
    }
    marks->steps.push_back({m.Value(), box});
}

MarkedPass::MarkedPass(QImage& bitmap, StepMemory& memory) : bitmap_(&bitmap), memory_(&memory)
{
    const qint64 keyBefore = bitmap.cacheKey();
    const bool outerPass = PassHolding(bitmap) != nullptr;
    pass_ = std::make_unique<PaintPass>(bitmap);
    if (outerPass || bitmap.isNull()) {
        return;
    }
    PaintPass::Open* open = PassHolding(bitmap);
    if (open == nullptr) {
        return;
    }
    marks_ = std::make_unique<Marks>();
    marks_->size = bitmap.size();
    open->marks = marks_.get();
    if (!(memory.held_ && memory.size_ == bitmap.size() && memory.bitmapKey_ == keyBefore)) {
        marks_->unknown = true; // not drawn over the last frame of this memory
    } else {
        marks_->last = &memory.steps_;
    }
}

MarkedPass::~MarkedPass()
{
    Finish();
}

QRegion MarkedPass::Finish()
{
    if (finished_) {
        return QRegion();
    }
    finished_ = true;
    if (PaintPass::Open* open = PassHolding(*bitmap_); open != nullptr && open->marks == marks_.get()) {
        open->marks = nullptr;
    }
    pass_.reset(); // ends the painter
    const QRegion all(bitmap_->rect());
    if (!marks_) {
        return all;
    }
    StepMemory& memory = *memory_;
    QRegion changed = all;
    if (!marks_->unknown) {
        changed = BandsOf(ChangedBoxes(memory.steps_, marks_->steps), bitmap_->size());
    }
    memory.steps_ = std::move(marks_->steps);
    // A frame a step spoiled is not one the next frame can be drawn over.
    memory.held_ = !marks_->spoiled;
    memory.size_ = bitmap_->size();
    memory.bitmapKey_ = bitmap_->cacheKey();
    return changed;
}

QImage MakeBitmap(int width, int height)
{
    // A zero width or height gives a null image, which the drawing calls test for. The fill is
    // needed because QImage leaves new pixels uninitialised.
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
    // A pass open on the bitmap lets go of it while its image is replaced, then paints on the new one.
    PaintPass::Open* pass = PassHolding(bitmap);
    if (pass != nullptr && pass->marks != nullptr) {
        pass->marks->unknown = true;
        pass->marks->spoiled = true;
    }
    if (pass != nullptr && pass->painter.isActive()) {
        pass->painter.end();
    }
    QImage resized = MakeBitmap(width, height);
    if (!bitmap.isNull() && width > 0 && height > 0) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, bitmap);
    }
    bitmap = std::move(resized);
    if (pass != nullptr) {
        pass->state = {};
        if (!bitmap.isNull()) {
            BeginOn(pass->painter, bitmap);
        }
    }
}

// Only the address is kept, so the bitmap must outlive the canvas. ResizeBitmap assigns into the
// same QImage, so a canvas on it stays valid and sees the new size.
Canvas::Canvas(QImage& bitmap) : bitmap_(&bitmap) {}

QFont Canvas::Font() const
{
    return FontOf(FontName, FontSize, FontBold).font;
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
    if (Marking()) {
        Mark(StepKind::Line, {penPos_.x(), penPos_.y(), x, y}, PointsBox(*bitmap_, {penPos_, end}, PenMargin(*this)));
    }
    // A thin line leaves its end point alone, so polylines drawn segment by segment meet cleanly.
    bool keepEnd = PenWidth <= 1 && bitmap_->rect().contains(end) && end != penPos_;
    QRgb endPixel = keepEnd ? bitmap_->pixel(end) : 0;
    // A flat cap leaves out the pixel at the lower end, which is the start of a line drawn
    // upwards; with the end put back as well such a polyline had a gap at every point. A square
    // cap draws both ends, and only the end is put back.
    const bool squareCap = keepEnd;
    if (end != penPos_ && DrawsThinLines(*this, *bitmap_)) {
        ThinLine(*bitmap_).Draw(penPos_, end, ThinLineColor(), squareCap);
    } else {
        PainterFor painter(*bitmap_);
        painter.Antialias(Antialias);
        painter.Pen(PenOf(*this, squareCap));
        painter->drawLine(penPos_, end);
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
    if (Marking()) {
        Mark(StepKind::Rectangle, {x1, y1, x2, y2},
             BoxOn(*bitmap_, x1, y1, int64_t{x2} - 1, int64_t{y2} - 1, PenMargin(*this)));
    }
    const QRect box = ClampedBox(*bitmap_, x1, y1, x2, y2, RectMargin);
    PainterFor painter(*bitmap_);
    painter.Antialias(false);
    if (BrushMode != BrushStyle::Clear) {
        painter->fillRect(box, ToQColor(BrushColor));
    }
    if (PenMode != PenStyle::Clear) {
        painter.Pen(PenOf(*this));
        painter.Brush(NoBrushKey);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void Canvas::FillRect(int x1, int y1, int x2, int y2)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1 || BrushMode == BrushStyle::Clear) {
        return;
    }
    const QRect box = ClampedBox(*bitmap_, x1, y1, x2, y2, RectMargin);
    std::optional<std::vector<QRect>> again;
    if (MarkedPass::Marks* marks = MarksOn(*bitmap_)) {
        Mark(StepKind::FillRect, {x1, y1, x2, y2}, BoxOn(*bitmap_, x1, y1, int64_t{x2} - 1, int64_t{y2} - 1, 0));
        if (Is32Bit(*bitmap_)) {
            again = marks->FirstStepAgain();
        }
    }
    if (again) {
        // The frame's background over the last one's: only where the last frame drew over it.
        const uint32_t value = 0xFF000000u | (BrushColor & 0xFFFFFFu);
        for (const QRect& r : *again) {
            FillPixels(*bitmap_, r & box, value);
        }
        return;
    }
    PainterFor painter(*bitmap_);
    painter->fillRect(box, ToQColor(BrushColor));
}

namespace {

// A text sets whole pixels to the font's colour (its glyphs are not smoothed) and, on a brush, the
// brush's colour, and leaves the rest as it was whatever the bitmap held; moved by whole pixels it
// sets the same pixels moved. A text met a second time is drawn once on a clear picture, and what
// it set is kept: from then on those pixels are set in its place. A frame's 81 boat names are
// drawn so.
class SetPixelStamps {
public:
    struct Key {
        BrushKey brush;
        const FontEntry* font = nullptr;
        TColor fontColor = 0;
        QSize size; // of the footprint
        std::string text;
        bool operator==(const Key&) const = default;
    };
    // What a step set over its footprint, or that it cannot be kept so.
    struct Stamp {
        bool usable = false;
        QImage picture; // premultiplied: what the step set is opaque, the rest clear
    };

    // Footprints up to this many pixels, so that a generation of stamps stays small.
    static constexpr int MaxPixels = 64 * 64 * 4;

    static uint64_t HashOf(const Key& k)
    {
        Marker m;
        m.Add(static_cast<uint64_t>(k.brush.none));
        m.Add(static_cast<int>(k.brush.color), static_cast<int>(k.fontColor));
        m.Add(reinterpret_cast<uintptr_t>(k.font));
        m.Add(k.size.width(), k.size.height());
        m.Add(k.text);
        return m.Value();
    }

    const Stamp* Find(const Key& key, uint64_t hash)
    {
        if (auto it = newer_.find(hash); it != newer_.end() && it->second.key == key) {
            return &it->second.stamp;
        }
        if (auto it = older_.find(hash); it != older_.end() && it->second.key == key) {
            Stamp stamp = std::move(it->second.stamp);
            older_.erase(it);
            return &Keep(key, hash, std::move(stamp));
        }
        return nullptr;
    }
    // Whether the key was met before; the first time it is noted.
    bool MetBefore(uint64_t hash)
    {
        if (metNewer_.count(hash) != 0 || metOlder_.count(hash) != 0) {
            return true;
        }
        if (metNewer_.size() >= MaxKept) {
            metOlder_ = std::move(metNewer_);
            metNewer_.clear();
        }
        metNewer_.insert(hash);
        return false;
    }
    const Stamp& Keep(const Key& key, uint64_t hash, Stamp stamp)
    {
        if (newer_.size() >= MaxKept || newerBytes_ >= MaxBytes) {
            older_ = std::move(newer_);
            newer_.clear();
            newerBytes_ = 0;
        }
        newerBytes_ += static_cast<size_t>(stamp.picture.sizeInBytes());
        Entry& e = newer_[hash];
        e.key = key;
        e.stamp = std::move(stamp);
        return e.stamp;
    }

private:
    // Per generation: so many stamps, so many bytes of pictures.
    static constexpr size_t MaxKept = 1024;
    static constexpr size_t MaxBytes = size_t{8} << 20;
    size_t newerBytes_ = 0;
    struct Entry {
        Key key;
        Stamp stamp;
    };
    std::unordered_map<uint64_t, Entry> newer_, older_;
    std::unordered_set<uint64_t> metNewer_, metOlder_;
};

SetPixelStamps& SetPixels()
{
    static thread_local SetPixelStamps stamps;
    return stamps;
}

// While a stamp's picture is drawn, the steps on it go to the painter.
thread_local bool drawingStamp = false;

// Room around a footprint on a new stamp's picture: a pixel set there shows that the footprint was
// too small, and the step is left to the painter.
constexpr int StampRoom = 8;

// A new stamp from a step drawn on a clear picture of the footprint with room around it.
SetPixelStamps::Stamp StampOf(const QImage& drawn)
{
    SetPixelStamps::Stamp s;
    const QRect inner = drawn.rect().adjusted(StampRoom, StampRoom, -StampRoom, -StampRoom);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const uint32_t a = qAlpha(row[x]);
            if (a != 0 && (a != 255 || !inner.contains(x, y))) {
                return s; // blended, or outside the footprint
            }
        }
    }
    s.usable = true;
    s.picture = drawn.copy(inner);
    return s;
}

void PutStamp(QImage& bitmap, QPoint at, const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    const ptrdiff_t toStride = bitmap.bytesPerLine() / 4;
    const ptrdiff_t fromStride = picture.bytesPerLine() / 4;
    auto* to = reinterpret_cast<uint32_t*>(bitmap.bits()) + at.y() * toStride + at.x();
    const auto* from = reinterpret_cast<const uint32_t*>(picture.constBits());
    for (int y = 0; y < height; ++y, to += toStride, from += fromStride) {
        for (int x = 0; x < width; ++x) {
            if (from[x] != 0) {
                to[x] = from[x];
            }
        }
    }
}

// Whether a step of this footprint may be drawn as a stamp on bitmap: a small footprint all inside
// a 32-bit bitmap.
bool MayStamp(const QImage& b, const QRect& footprint)
{
    return !drawingStamp && (b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32) &&
           !footprint.isEmpty() && b.rect().contains(footprint) &&
           footprint.width() * footprint.height() <= SetPixelStamps::MaxPixels;
}

// Draws a step, whose footprint MayStamp allowed, as its stamp when it was met before;
// draw(canvas) draws it, moved to the footprint's top left, on a canvas with the same pen, brush
// and font. False when the step is left to the painter.
template <class Draw> bool DrawnAsStamp(Canvas& c, const QRect& footprint, SetPixelStamps::Key& key, Draw draw)
{
    QImage& b = c.Bitmap();
    key.size = footprint.size();
    const uint64_t hash = SetPixelStamps::HashOf(key);
    SetPixelStamps& stamps = SetPixels();
    const SetPixelStamps::Stamp* stamp = stamps.Find(key, hash);
    if (stamp == nullptr) {
        if (!stamps.MetBefore(hash)) {
            return false; // drawn by the painter, as a step met once
        }
        QImage drawn(footprint.size() + QSize(2 * StampRoom, 2 * StampRoom), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            Canvas on = c.WithBitmap(drawn);
            drawingStamp = true;
            draw(on);
            drawingStamp = false;
        }
        stamp = &stamps.Keep(key, hash, StampOf(drawn));
    }
    if (!stamp->usable) {
        return false;
    }
    PutStamp(b, footprint.topLeft(), stamp->picture);
    return true;
}

} // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Ellipses({QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))});
}

namespace {

// The pixels the painter sets for a small aliased ellipse with a thin solid pen, drawn once and
// set again wherever the same ellipse goes: its rasterizing works on whole pixels, so moved by
// whole pixels the ellipse sets the same pixels moved. A wake's dots are hundreds of such
// ellipses a frame.
class EllipseStamps {
public:
    static constexpr int MaxSide = 8; // boxes up to this size, a frame's dots and marks
    static constexpr int Margin = 2;  // room around the box for the pen

    // Whether ellipses with this canvas's pen and brush can be stamped onto bitmap: a thin solid
    // or no pen, a solid or no brush, no smoothing, a 32-bit bitmap.
    static bool Stampable(const Canvas& c, const QImage& bitmap)
    {
        return !c.Antialias && c.PenWidth <= 1 &&
               (c.PenMode == PenStyle::Solid || c.PenMode == PenStyle::Clear) &&
               (bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32);
    }
    // Whether an ellipse of box (the painter's box) is small enough to stamp, and the box with its
    // margin inside the bitmap.
    static bool Fits(const QImage& bitmap, const QRect& box)
    {
        return box.width() <= MaxSide && box.height() <= MaxSide && box.width() > 0 && box.height() > 0 &&
               bitmap.rect().adjusted(Margin, Margin, -Margin, -Margin).contains(box);
    }

    void Stamp(QImage& bitmap, const QRect& box, const PenKey& pen, const BrushKey& brush)
    {
        const QImage& stamp = StampOf(box.size(), pen, brush);
        const QPoint at = box.topLeft() - QPoint(Margin, Margin);
        uchar* pixels = bitmap.bits();
        for (int y = 0; y < stamp.height(); ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(stamp.constScanLine(y));
            auto* to = reinterpret_cast<uint32_t*>(pixels + (at.y() + y) * bitmap.bytesPerLine()) + at.x();
            for (int x = 0; x < stamp.width(); ++x) {
                if (qAlpha(from[x]) != 0) {
                    to[x] = from[x];
                }
            }
        }
    }

private:
    struct Key {
        QSize size;
        PenKey pen;
        BrushKey brush;
        bool operator==(const Key&) const = default;
    };

    const QImage& StampOf(QSize size, const PenKey& pen, const BrushKey& brush)
    {
        const Key key{size, pen, brush};
        for (const auto& [k, image] : stamps_) {
            if (k == key) {
                return image;
            }
        }
        if (stamps_.size() >= 64) {
            stamps_.clear();
        }
        // Drawn as the painter draws it on a bitmap: clipped to the picture, not smoothed.
        QImage image(size.width() + 2 * Margin, size.height() + 2 * Margin, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setClipRect(image.rect());
        painter.setPen(MakePen(pen));
        painter.setBrush(brush.none ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
        painter.drawEllipse(QRect(QPoint(Margin, Margin), size));
        painter.end();
        return stamps_.emplace_back(key, std::move(image)).second;
    }

    std::deque<std::pair<Key, QImage>> stamps_;
};

EllipseStamps& Stamps()
{
    static thread_local EllipseStamps stamps;
    return stamps;
}

} // namespace

void Canvas::Ellipses(const std::vector<QRect>& boxes)
{
    if (bitmap_->isNull() || boxes.empty()) {
        return;
    }
    const bool stampable = EllipseStamps::Stampable(*this, *bitmap_);
    const bool marking = Marking();
    const PenKey pen = PenOf(*this);
    const BrushKey brush = BrushOf(*this);
    std::optional<PainterFor> painter;
    for (const QRect& b : boxes) {
        // Edges from the box's corners, so that boxes at the ends of the int range keep their size.
        const int x1 = b.left();
        const int y1 = b.top();
        const int x2 = SaturatingAdd(b.right(), 1);
        const int y2 = SaturatingAdd(b.bottom(), 1);
        if (x2 <= x1 || y2 <= y1) {
            continue;
        }
        if (marking) {
            Mark(StepKind::Ellipse, {x1, y1, x2, y2},
                 BoxOn(*bitmap_, x1, y1, int64_t{x2} - 1, int64_t{y2} - 1, PenMargin(*this)));
        }
        const QRect box = ClampedBox(*bitmap_, x1, y1, x2, y2, CurveMargin).adjusted(0, 0, -1, -1);
        if (stampable && EllipseStamps::Fits(*bitmap_, box)) {
            Stamps().Stamp(*bitmap_, box, pen, brush);
            continue;
        }
        if (!painter) {
            painter.emplace(*bitmap_);
            (*painter).Antialias(Antialias);
            (*painter).Pen(pen);
            (*painter).Brush(brush);
        }
        (*painter)->drawEllipse(box);
    }
}

namespace {

// Small shapes with smooth edges (a frame's 81 hulls, sails and wind vanes), filled and outlined
// here rather than by the painter, which spends several microseconds setting up each one. Each
// pixel's part inside the shape is its area there (exact unless the shape crosses itself), and
// the shape's colour is blended over the pixel by that part as the painter blends. The outline
// is drawn as the painter's thin smooth lines are. Inside and away from the edges the pixels are
// the painter's; on the edges they differ from its by some levels.
class SmoothShape {
public:
    static constexpr int MaxSide = 256;

    // Whether a shape of these points with this pen and brush can be drawn here on bitmap: its box
    // with room for the pen inside the bitmap and small, a thin solid pen or none, a solid brush
    // or none, an opaque 32-bit bitmap (the blending takes every pixel as opaque).
    static std::optional<QRect> Footprint(const Canvas& c, const QImage& bitmap, const std::vector<QPoint>& points)
    {
        if (!c.Antialias || c.PenWidth > 1 || (c.PenMode != PenStyle::Solid && c.PenMode != PenStyle::Clear) ||
            bitmap.format() != QImage::Format_RGB32 || points.size() < 2) {
            return std::nullopt;
        }
        // Inside the bitmap with room for the pen first: points far off the chart saturate at the
        // int range, where a box's width would overflow.
        const Extent e = ExtentOf(points);
        if (e.left < 2 || e.top < 2 || e.right > bitmap.width() - 3 || e.bottom > bitmap.height() - 3) {
            return std::nullopt;
        }
        const QRect box = BoxOn(bitmap, e.left, e.top, e.right, e.bottom, 2);
        if (box.width() > MaxSide || box.height() > MaxSide) {
            return std::nullopt;
        }
        return box;
    }

    // Fills the closed polygon of points with fill, then outlines it (closed or not) with pen.
    static void Draw(QImage& bitmap, const QRect& box, const std::vector<QPoint>& points, bool closed,
                     std::optional<uint32_t> fill, std::optional<uint32_t> pen)
    {
        Coverage& area = Area();
        const QPointF origin = box.topLeft();
        if (fill) {
            area.ResetEdges(box.size());
            const size_t n = points.size();
            for (size_t i = 0; i < n; ++i) {
                area.Edge(QPointF(points[i]) - origin, QPointF(points[(i + 1) % n]) - origin);
            }
            area.Blend(bitmap, box.topLeft(), *fill, true);
        }
        if (pen) {
            area.ResetLines(box.size());
            const size_t n = points.size();
            for (size_t i = 0; i + 1 < n || (closed && i < n); ++i) {
                area.Line(QPointF(points[i]) - origin, QPointF(points[(i + 1) % n]) - origin);
            }
            area.BlendLines(bitmap, box.topLeft(), *pen);
        }
    }

private:
    // Signed areas of edges accumulated per pixel; a row's running sum is the part of each pixel
    // inside the shape.
    class Coverage {
    public:
        // For edges (fills) or for lines (outlines).
        void ResetEdges(QSize size)
        {
            width_ = size.width();
            height_ = size.height();
            cells_.assign(static_cast<size_t>(width_ + 2) * static_cast<size_t>(height_), 0.f);
        }
        void ResetLines(QSize size)
        {
            width_ = size.width();
            height_ = size.height();
            clear_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 1.f);
        }

        // A thin line from p to q as the painter's smooth thin pen draws it: in each row (or
        // column) of the longer direction whose centre lies on the line, flat at the ends, one
        // pixel's worth shared by the two pixels nearest the line at that centre. Lines over one
        // another let through what each lets through, as when they are blended one after the other.
        void Line(QPointF p, QPointF q)
        {
            const bool steep = std::fabs(q.y() - p.y()) > std::fabs(q.x() - p.x());
            double a1 = steep ? p.y() : p.x(), b1 = steep ? p.x() : p.y();
            double a2 = steep ? q.y() : q.x(), b2 = steep ? q.x() : q.y();
            if (a1 == a2) {
                return;
            }
            if (a1 > a2) {
                std::swap(a1, a2);
                std::swap(b1, b2);
            }
            const double slope = (b2 - b1) / (a2 - a1);
            const int first = static_cast<int>(std::floor(a1 + 0.5));
            const int last = static_cast<int>(std::floor(a2 + 0.5));
            for (int a = first; a < last; ++a) {
                const double b = b1 + (a + 0.5 - a1) * slope - 0.5;
                const int bi = static_cast<int>(std::floor(b));
                const float f = static_cast<float>(b - bi);
                Cover(steep ? bi : a, steep ? a : bi, 1.f - f);
                Cover(steep ? bi + 1 : a, steep ? a : bi + 1, f);
            }
        }

        void Edge(QPointF p, QPointF q)
        {
            if (p.y() == q.y()) {
                return;
            }
            const float dir = p.y() < q.y() ? 1.f : -1.f;
            if (p.y() > q.y()) {
                std::swap(p, q);
            }
            const double dxdy = (q.x() - p.x()) / (q.y() - p.y());
            double x = p.x();
            const int yStart = std::max(0, static_cast<int>(std::floor(p.y())));
            if (p.y() < 0) {
                x -= p.y() * dxdy;
            }
            const int yEnd = std::min(height_, static_cast<int>(std::ceil(q.y())));
            for (int y = yStart; y < yEnd; ++y) {
                float* row = &cells_[static_cast<size_t>(y) * static_cast<size_t>(width_ + 2)];
                const double dy = std::min<double>(y + 1, q.y()) - std::max<double>(y, p.y());
                const double xNext = x + dxdy * dy;
                const float d = static_cast<float>(dy) * dir;
                const double x0 = std::min(x, xNext);
                const double x1 = std::max(x, xNext);
                const double x0Floor = std::floor(x0);
                const int x0i = static_cast<int>(x0Floor);
                const double x1Ceil = std::ceil(x1);
                const int x1i = static_cast<int>(x1Ceil);
                if (x1i <= x0i + 1) {
                    const float xmf = static_cast<float>(0.5 * (x + xNext) - x0Floor);
                    row[x0i] += d - d * xmf;
                    row[x0i + 1] += d * xmf;
                } else {
                    const double s = 1.0 / (x1 - x0);
                    const double x0f = x0 - x0Floor;
                    const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
                    const double x1f = x1 - x1Ceil + 1;
                    const double am = 0.5 * s * x1f * x1f;
                    row[x0i] += static_cast<float>(d * a0);
                    if (x1i == x0i + 2) {
                        row[x0i + 1] += static_cast<float>(d * (1 - a0 - am));
                    } else {
                        const double a1 = s * (1.5 - x0f);
                        row[x0i + 1] += static_cast<float>(d * (a1 - a0));
                        for (int xi = x0i + 2; xi < x1i - 1; ++xi) {
                            row[xi] += static_cast<float>(d * s);
                        }
                        const double a2 = a1 + (x1i - x0i - 3) * s;
                        row[x1i - 1] += static_cast<float>(d * (1 - a2 - am));
                    }
                    row[x1i] += static_cast<float>(d * am);
                }
                x = xNext;
            }
        }

        // Blends colour over the bitmap from at by each pixel's part: folded by twos for a fill
        // (odd-even, as the painter fills a polygon), up to one for an outline.
        void Blend(QImage& bitmap, QPoint at, uint32_t colour, bool oddEven) const
        {
            for (int y = 0; y < height_; ++y) {
                const float* row = &cells_[static_cast<size_t>(y) * static_cast<size_t>(width_ + 2)];
                auto* to = reinterpret_cast<uint32_t*>(bitmap.scanLine(at.y() + y)) + at.x();
                float sum = 0;
                for (int x = 0; x < width_; ++x) {
                    sum += row[x];
                    float part = std::fabs(sum);
                    if (part < 1.f / 510) {
                        continue;
                    }
                    if (part > 1) {
                        if (oddEven) {
                            part = std::fmod(part, 2.f);
                            part = part > 1 ? 2 - part : part;
                        } else {
                            part = 1;
                        }
                    }
                    const int coverage = static_cast<int>(part * 255.f + 0.5f);
                    if (coverage == 255) {
                        to[x] = colour;
                    } else if (coverage > 0) {
                        to[x] = ByteMul(colour, coverage) + ByteMul(to[x], 255 - coverage);
                    }
                }
            }
        }

        void BlendLines(QImage& bitmap, QPoint at, uint32_t colour) const
        {
            for (int y = 0; y < height_; ++y) {
                const float* row = &clear_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
                auto* to = reinterpret_cast<uint32_t*>(bitmap.scanLine(at.y() + y)) + at.x();
                for (int x = 0; x < width_; ++x) {
                    if (row[x] == 1.f) {
                        continue;
                    }
                    const int coverage = static_cast<int>((1.f - row[x]) * 255.f + 0.5f);
                    if (coverage >= 255) {
                        to[x] = colour;
                    } else if (coverage > 0) {
                        to[x] = ByteMul(colour, coverage) + ByteMul(to[x], 255 - coverage);
                    }
                }
            }
        }

    private:
        void Cover(int x, int y, float part)
        {
            if (x >= 0 && x < width_ && y >= 0 && y < height_ && part > 0) {
                clear_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] *= 1.f - part;
            }
        }

        // Each of the four bytes of x times a / 255, rounded, as the painter blends.
        static uint32_t ByteMul(uint32_t x, int a)
        {
            uint32_t t = (x & 0xff00ff) * static_cast<uint32_t>(a);
            t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
            t &= 0xff00ff;
            x = ((x >> 8) & 0xff00ff) * static_cast<uint32_t>(a);
            x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
            x &= 0xff00ff00;
            return x | t;
        }

        int width_ = 0;
        int height_ = 0;
        std::vector<float> cells_;
        std::vector<float> clear_; // what the lines let through of each pixel
    };

    static Coverage& Area()
    {
        static thread_local Coverage area;
        return area;
    }
};

uint32_t OpaquePixel(TColor c)
{
    return 0xFF000000u | (c & 0xFFFFFFu);
}

} // namespace

void Canvas::Polygon(const std::vector<QPoint>& points)
{
    if (bitmap_->isNull() || points.empty()) {
        return;
    }
    if (Marking()) {
        Mark(StepKind::Polygon, {}, PointsBox(*bitmap_, points, PenMargin(*this)), &points);
    }
    if (const std::optional<QRect> box = SmoothShape::Footprint(*this, *bitmap_, points)) {
        SmoothShape::Draw(*bitmap_, *box, points, true,
                          BrushMode == BrushStyle::Clear ? std::nullopt : std::optional(OpaquePixel(BrushColor)),
                          PenMode == PenStyle::Clear ? std::nullopt : std::optional(OpaquePixel(PenColor)));
        return;
    }
    PainterFor painter(*bitmap_);
    painter.Antialias(Antialias);
    painter.Pen(PenOf(*this));
    painter.Brush(BrushOf(*this));
    painter->drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::Polyline(const std::vector<QPoint>& points)
{
    if (bitmap_->isNull() || points.size() < 2) {
        return;
    }
    if (Marking()) {
        Mark(StepKind::Polyline, {}, PointsBox(*bitmap_, points, PenMargin(*this)), &points);
    }
    if (const std::optional<QRect> box = SmoothShape::Footprint(*this, *bitmap_, points);
        box && PenMode != PenStyle::Clear) {
        SmoothShape::Draw(*bitmap_, *box, points, false, std::nullopt, OpaquePixel(PenColor));
        return;
    }
    if (IsThinSegment(points)) {
        ThinLine(*bitmap_).Draw(points[0], points[1], ThinLineColor());
        return;
    }
    PainterFor painter(*bitmap_);
    painter.Antialias(Antialias);
    painter.Pen(PenOf(*this));
    painter->drawPolyline(points.data(), static_cast<int>(points.size()));
}

void Canvas::Polylines(const std::vector<std::vector<QPoint>>& runs)
{
    if (bitmap_->isNull() || runs.empty() || PenMode == PenStyle::Clear) {
        return;
    }
    std::optional<PainterFor> painter;
    const bool marking = Marking();
    for (const std::vector<QPoint>& run : runs) {
        if (marking && run.size() >= 2) {
            Mark(StepKind::Run, {}, PointsBox(*bitmap_, run, PenMargin(*this)), &run);
        }
        if (IsThinSegment(run)) {
            // A line of two points (the grid's) sets the same pixels as the painter's line.
            ThinLine(*bitmap_).Draw(run[0], run[1], ThinLineColor());
        } else if (run.size() >= 2) {
            if (!painter) {
                painter.emplace(*bitmap_);
                painter->Antialias(Antialias);
                painter->Pen(PenOf(*this));
            }
            (*painter)->drawPolyline(run.data(), static_cast<int>(run.size()));
        }
    }
}

bool Canvas::IsThinSegment(const std::vector<QPoint>& points) const
{
    return points.size() == 2 && points[0] != points[1] && DrawsThinLines(*this, *bitmap_);
}

uint32_t Canvas::ThinLineColor() const
{
    return 0xFF000000u | (PenColor & 0xFFFFFFu);
}

namespace {

// Angle in Qt's sixteenths of a degree, anticlockwise from three o'clock, of the ray from the
// centre of r through (x, y).
int RayAngle16(const QRectF& r, int x, int y)
{
    double dx = x - r.center().x();
    // Image y grows downwards, so the difference is reversed to make angles run anticlockwise: a
    // point straight above the centre gives 90 degrees, 1440. Results lie from -2880 to 2880.
    double dy = r.center().y() - y;
    if (dx == 0 && dy == 0) {
        return 0;
    }
    double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    return RoundToInt(degrees * 16.0);
}

int SpanAngle16(int start, int end)
{
    // The anticlockwise sweep is kept above 0 and at most 5760. From 1440 to 0 it is -1440 + 5760
    // = 4320, or 270 degrees; equal angles give the full turn.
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
    if (Marking()) {
        Mark(StepKind::Pie, {x1, y1, x2, y2, x3, y3, x4, y4},
             BoxOn(*bitmap_, x1, y1, int64_t{x2} - 1, int64_t{y2} - 1, PenMargin(*this)));
    }
    // The rays are taken from the real centre, the shape drawn in the clamped box.
    const QRectF real(x1, y1, double(x2) - x1 - 1, double(y2) - y1 - 1);
    const QRectF r = QRectF(ClampedBox(*bitmap_, x1, y1, x2, y2, CurveMargin)).adjusted(0, 0, -1, -1);
    int start = RayAngle16(real, x3, y3);
    PainterFor painter(*bitmap_);
    painter.Antialias(false);
    painter.Pen(PenOf(*this));
    painter.Brush(BrushOf(*this));
    painter->drawPie(r, start, SpanAngle16(start, RayAngle16(real, x4, y4)));
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (bitmap_->isNull() || x2 <= x1 || y2 <= y1) {
        return;
    }
    if (Marking()) {
        Mark(StepKind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4},
             BoxOn(*bitmap_, x1, y1, int64_t{x2} - 1, int64_t{y2} - 1, PenMargin(*this)));
    }
    const QRectF real(x1, y1, double(x2) - x1 - 1, double(y2) - y1 - 1);
    const QRectF r = QRectF(ClampedBox(*bitmap_, x1, y1, x2, y2, CurveMargin)).adjusted(0, 0, -1, -1);
    int start = RayAngle16(real, x3, y3);
    PainterFor painter(*bitmap_);
    painter.Antialias(false);
    painter.Pen(PenOf(*this));
    painter->drawArc(r, start, SpanAngle16(start, RayAngle16(real, x4, y4)));
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    const FontEntry& font = FontOf(FontName, FontSize, FontBold);
    const ShapedText& shaped = ShapedTextOf(font, text);
    const int width = shaped.width;
    const int height = font.metrics.height();
    // Text that starts far off the bitmap cannot reach into it; it is not drawn at all.
    const bool reaches =
        int64_t{x} + width > 0 && x < bitmap_->width() && int64_t{y} + height > 0 && y < bitmap_->height();
    const bool opaque = BrushMode != BrushStyle::Clear;
    // What the text may set, from (x, y): its glyphs' own boxes (a text the painter writes itself
    // gets the room of a line all round) and its brush's box.
    QRect ink = shaped.plain ? shaped.ink : QRect(-height, -height, width + 2 * height, 3 * height);
    if (opaque) {
        ink |= QRect(0, 0, width, height);
    }
    if (!bitmap_->isNull() && !text.empty() && reaches && Marking()) {
        if (!ink.isEmpty()) {
            const auto fontKey = reinterpret_cast<uintptr_t>(&font);
            Mark(StepKind::Text, {x, y, static_cast<int>(fontKey), static_cast<int>(fontKey >> 32)},
                 BoxOn(*bitmap_, int64_t{x} + ink.left(), int64_t{y} + ink.top(), int64_t{x} + ink.right(),
                       int64_t{y} + ink.bottom(), 0),
                 nullptr, &text);
        }
    }
    // Up to 48 pixels high: larger glyphs are not kept by the painter as pictures but filled as
    // outlines, and those are not always the same pixels moved.
    if (!bitmap_->isNull() && !text.empty() && reaches && shaped.plain && !shaped.ink.isEmpty() &&
        font.font.pixelSize() <= 48) {
        if (const QRect footprint = ink.translated(x, y); MayStamp(*bitmap_, footprint)) {
            SetPixelStamps::Key key;
            key.brush = BrushOf(*this);
            key.font = &font;
            key.fontColor = FontColor;
            key.text = text;
            const QPoint to(x - footprint.left() + StampRoom, y - footprint.top() + StampRoom);
            if (DrawnAsStamp(*this, footprint, key, [&](Canvas& c) { c.TextOut(to.x(), to.y(), text); })) {
                penPos_ = QPoint(SaturatingAdd(x, width), y);
                return;
            }
        }
    }
    if (!bitmap_->isNull() && !text.empty() && reaches) {
        PainterFor painter(*bitmap_);
        painter.Antialias(false);
        if (opaque) {
            painter->fillRect(QRect(x, y, width, height), ToQColor(BrushColor));
        }
        painter.Pen(TextPenKey(FontColor));
        const QPointF baseline(x, y + font.metrics.ascent());
        if (shaped.plain) {
            for (const QGlyphRun& run : shaped.runs) {
                painter->drawGlyphRun(baseline, run);
            }
        } else {
            painter.Font(font);
            painter->drawText(baseline, QString::fromStdString(text));
        }
    }
    penPos_ = QPoint(SaturatingAdd(x, width), y);
}

int Canvas::TextWidth(const std::string& text) const
{
    const FontEntry& font = FontOf(FontName, FontSize, FontBold);
    return ShapedTextOf(font, text).width;
}

int Canvas::TextHeight(const std::string& /*text*/) const
{
    return FontOf(FontName, FontSize, FontBold).metrics.height();
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!bitmap_->rect().contains(x, y)) {
        // Outside the bitmap the answer is 0, which cannot be told from a black pixel.
        return 0;
    }
    return FromQColor(QColor(bitmap_->pixel(x, y)));
}

void Canvas::SetPixel(int x, int y, TColor color)
{
    if (!bitmap_->rect().contains(x, y)) {
        return;
    }
    if (Marking()) {
        Mark(StepKind::Pixel, {x, y, static_cast<int>(color)}, QRect(x, y, 1, 1));
    }
    bitmap_->setPixel(x, y, ToQColor(color).rgb());
}

void Canvas::CopyRect(const QRect& dest, const QImage& source, const QRect& sourceRect)
{
    if (bitmap_->isNull() || source.isNull() || dest.isEmpty() || sourceRect.isEmpty()) {
        return;
    }
    if (MarkedPass::Marks* marks = MarksOn(*bitmap_)) {
        marks->spoiled = marks->spoiled || &source == bitmap_; // it reads pixels outside its box
        marks->unknown = marks->unknown || marks->spoiled;
        Mark(StepKind::Copy,
             {dest.x(), dest.y(), dest.width(), dest.height(), sourceRect.x(), sourceRect.y(), sourceRect.width(),
              sourceRect.height()},
             BoxOn(*bitmap_, dest.left(), dest.top(), dest.right(), dest.bottom(), 1), nullptr, nullptr, &source);
    }
    PainterFor painter(*bitmap_);
    painter.Antialias(false);
    if (&source == bitmap_) {
        // From a copy of the part, so that an overlap reads what was there before.
        QImage copy = source.copy(sourceRect);
        painter->drawImage(dest, copy, copy.rect());
        return;
    }
    painter->drawImage(dest, source, sourceRect);
}

void Canvas::Draw(int x, int y, const QImage& source)
{
    if (bitmap_->isNull() || source.isNull()) {
        return;
    }
    std::optional<std::vector<QRect>> again;
    if (MarkedPass::Marks* marks = MarksOn(*bitmap_)) {
        marks->spoiled = marks->spoiled || &source == bitmap_;
        marks->unknown = marks->unknown || marks->spoiled;
        Mark(StepKind::Copy, {x, y, -1},
             BoxOn(*bitmap_, x, y, int64_t{x} + source.width() - 1, int64_t{y} + source.height() - 1, 1), nullptr,
             nullptr, &source);
        if (source.format() == bitmap_->format() && source.format() == QImage::Format_RGB32) {
            again = marks->FirstStepAgain();
        }
    }
    if (again) {
        // The fixed chart under the frame over the last one's: only where the last frame drew over it.
        const QRect covered = QRect(QPoint(x, y), source.size()) & bitmap_->rect();
        for (const QRect& r : *again) {
            const QRect part = r & covered;
            if (!part.isEmpty()) {
                CopyPixels(*bitmap_, source, part, part.topLeft() - QPoint(x, y));
            }
        }
        return;
    }
    PainterFor painter(*bitmap_);
    painter.Antialias(false);
    if (&source == bitmap_) {
        const QImage copy = source.copy();
        painter->drawImage(x, y, copy);
        return;
    }
    painter->drawImage(x, y, source);
}

} // namespace qarvel
