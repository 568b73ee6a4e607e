// Drawing on a bitmap through the canvas, read back pixel by pixel.
#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <array>
#include <limits>
#include <numbers>
#include <optional>
#include <random>

namespace qarvel {
namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
constexpr TColor Red = 0xFF0000;
constexpr TColor Blue = 0x0000FF;

TEST(Canvas, NewBitmapIsWhite)
{
    QImage b = MakeBitmap(10, 5);
    Canvas c(b);
    EXPECT_EQ(c.Pixel(0, 0), White);
    EXPECT_EQ(c.Pixel(9, 4), White);
}

TEST(Canvas, FillRectExcludesTheRightAndBottomEdges)
{
    QImage b = MakeBitmap(10, 10);
    Canvas c(b);
    c.BrushColor = Red;
    c.FillRect(2, 2, 5, 6);
    EXPECT_EQ(c.Pixel(2, 2), Red);
    EXPECT_EQ(c.Pixel(4, 5), Red);
    EXPECT_EQ(c.Pixel(5, 5), White);
    EXPECT_EQ(c.Pixel(4, 6), White);
    EXPECT_EQ(c.Pixel(1, 2), White);
}

TEST(Canvas, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    QImage b = MakeBitmap(12, 12);
    Canvas c(b);
    c.PenColor = Black;
    c.BrushColor = Blue;
    c.Rectangle(1, 1, 9, 7);
    EXPECT_EQ(c.Pixel(1, 1), Black);
    EXPECT_EQ(c.Pixel(8, 6), Black); // last pixel inside the exclusive corner
    EXPECT_EQ(c.Pixel(9, 7), White);
    EXPECT_EQ(c.Pixel(4, 4), Blue);
    // A clear brush leaves the inside alone.
    c.BrushMode = BrushStyle::Clear;
    c.PenColor = Red;
    c.Rectangle(1, 1, 9, 7);
    EXPECT_EQ(c.Pixel(1, 1), Red);
    EXPECT_EQ(c.Pixel(4, 4), Blue);
}

TEST(Canvas, LineToLeavesTheEndPointAndMovesThePen)
{
    QImage b = MakeBitmap(10, 10);
    Canvas c(b);
    c.PenColor = Red;
    c.MoveTo(1, 5);
    c.LineTo(8, 5);
    EXPECT_EQ(c.Pixel(1, 5), Red);
    EXPECT_EQ(c.Pixel(7, 5), Red);
    EXPECT_EQ(c.Pixel(8, 5), White);
    EXPECT_EQ(c.PenPos(), QPoint(8, 5));
    c.LineTo(8, 9);
    EXPECT_EQ(c.Pixel(8, 5), Red);
    EXPECT_EQ(c.Pixel(8, 8), Red);
}

// A thin polyline drawn segment by segment is unbroken whichever way it runs: every segment
// draws its start, only the polyline's last point stays as it was.
TEST(Canvas, ThinPolylinesOfLineToHaveNoGapsInAnyDirection)
{
    struct Case {
        const char* way;
        int dx, dy;
    };
    for (const Case& w : {Case{"up", 0, -1}, Case{"down", 0, 1}, Case{"left", -1, 0}, Case{"right", 1, 0},
                          Case{"up left", -1, -1}, Case{"up right", 1, -1}, Case{"down left", -1, 1},
                          Case{"down right", 1, 1}}) {
        QImage b = MakeBitmap(40, 40);
        Canvas c(b);
        c.PenColor = Red;
        c.MoveTo(20, 20);
        for (int step = 1; step <= 3; ++step) {
            c.LineTo(20 + 5 * step * w.dx, 20 + 5 * step * w.dy);
        }
        for (int k = 0; k < 15; ++k) {
            EXPECT_EQ(c.Pixel(20 + k * w.dx, 20 + k * w.dy), Red) << w.way << ", pixel " << k;
        }
        EXPECT_EQ(c.Pixel(20 + 15 * w.dx, 20 + 15 * w.dy), White) << w.way << ", the last point";
    }
}

TEST(Canvas, StateStaysOnTheCanvasForTheNextStep)
{
    QImage b = MakeBitmap(10, 10);
    Canvas c(b);
    c.BrushColor = Blue;
    c.FillRect(0, 0, 2, 2);
    c.FillRect(5, 5, 7, 7); // still blue
    EXPECT_EQ(c.Pixel(6, 6), Blue);
}

TEST(Canvas, EllipseAndPolygonFillTheirInside)
{
    QImage b = MakeBitmap(40, 40);
    Canvas c(b);
    c.PenColor = Black;
    c.BrushColor = Red;
    c.Ellipse(0, 0, 21, 21);
    EXPECT_EQ(c.Pixel(10, 10), Red);
    EXPECT_EQ(c.Pixel(1, 1), White); // outside the circle
    c.BrushColor = Blue;
    c.Polygon({QPoint(25, 5), QPoint(39, 5), QPoint(39, 19)});
    EXPECT_EQ(c.Pixel(35, 8), Blue);
    EXPECT_EQ(c.Pixel(26, 18), White);
}

TEST(Canvas, PieFillsTheQuarterBetweenItsRays)
{
    QImage b = MakeBitmap(41, 41);
    Canvas c(b);
    c.PenColor = Black;
    c.BrushColor = Red;
    // Anticlockwise from the ray to the right (east) to the ray upwards (north): the upper right.
    c.Pie(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(c.Pixel(28, 12), Red);
    EXPECT_EQ(c.Pixel(12, 12), White);
    EXPECT_EQ(c.Pixel(28, 28), White);
}

TEST(Canvas, TextIsOpaqueOnTheBrushColourUnlessTheBrushIsClear)
{
    QImage b = MakeBitmap(120, 30);
    Canvas c(b);
    c.BrushColor = Blue;
    c.FontColor = White;
    c.TextOut(2, 2, "W");
    int w = c.TextWidth("W");
    ASSERT_GT(w, 2);
    EXPECT_EQ(c.Pixel(2, 2), Blue); // the ground of the text
    EXPECT_EQ(c.PenPos(), QPoint(2 + w, 2));
    c.BrushMode = BrushStyle::Clear;
    c.TextOut(60, 2, "W");
    EXPECT_EQ(c.Pixel(60, 2), White);
}

TEST(Canvas, PixelsOutsideTheBitmapReadZeroAndIgnoreWrites)
{
    QImage b = MakeBitmap(4, 4);
    Canvas c(b);
    c.SetPixel(2, 3, Red);
    EXPECT_EQ(c.Pixel(2, 3), Red);
    c.SetPixel(-1, 0, Red);
    c.SetPixel(4, 4, Red);
    EXPECT_EQ(c.Pixel(-1, 0), 0u);
    EXPECT_EQ(c.Pixel(4, 0), 0u);
}

TEST(Canvas, CopyRectBetweenBitmapsAndWithinOne)
{
    QImage source = MakeBitmap(10, 10);
    Canvas s(source);
    s.BrushColor = Red;
    s.FillRect(0, 0, 5, 5);
    QImage dest = MakeBitmap(20, 20);
    Canvas d(dest);
    d.CopyRect(QRect(10, 10, 5, 5), source, QRect(0, 0, 5, 5));
    EXPECT_EQ(d.Pixel(10, 10), Red);
    EXPECT_EQ(d.Pixel(14, 14), Red);
    EXPECT_EQ(d.Pixel(15, 15), White);
    d.CopyRect(QRect(0, 0, 5, 5), dest, QRect(10, 10, 5, 5));
    EXPECT_EQ(d.Pixel(0, 0), Red);
}

TEST(Canvas, ResizeKeepsWhatFits)
{
    QImage b = MakeBitmap(4, 4);
    Canvas(b).SetPixel(1, 1, Red);
    ResizeBitmap(b, 8, 2);
    EXPECT_EQ(b.width(), 8);
    EXPECT_EQ(Canvas(b).Pixel(1, 1), Red);
    EXPECT_EQ(Canvas(b).Pixel(7, 1), White);
    ResizeBitmap(b, -5, 3);
    EXPECT_EQ(b.width(), 0);
}

// Coordinates of points far off the chart saturate at the int range; shapes between them still
// cover what they cover of the bitmap, and no width overflows.
constexpr int Far = std::numeric_limits<int>::max();
constexpr int FarNeg = std::numeric_limits<int>::min();

TEST(Canvas, RectanglesReachingTheEndsOfTheIntRangeFillWhatShows)
{
    QImage b = MakeBitmap(20, 20);
    Canvas c(b);
    c.BrushColor = Red;
    c.FillRect(FarNeg, 5, Far, 8);
    EXPECT_EQ(c.Pixel(0, 5), Red);
    EXPECT_EQ(c.Pixel(19, 7), Red);
    EXPECT_EQ(c.Pixel(10, 8), White);
    c.PenColor = Black;
    c.BrushColor = Blue;
    c.Rectangle(FarNeg, FarNeg, Far, 3);
    // The outline's left, top and right edges lie off the bitmap; its bottom edge shows.
    EXPECT_EQ(c.Pixel(0, 0), Blue);
    EXPECT_EQ(c.Pixel(19, 1), Blue);
    EXPECT_EQ(c.Pixel(10, 2), Black);
    EXPECT_EQ(c.Pixel(10, 3), White);
}

TEST(Canvas, EllipsesPiesAndArcsOfHugeBoxesDrawWithoutOverflow)
{
    QImage b = MakeBitmap(20, 20);
    Canvas c(b);
    c.PenColor = Black;
    c.BrushColor = Red;
    // A circle around the bitmap far larger than it: the bitmap lies inside.
    c.Ellipse(FarNeg, FarNeg, Far, Far);
    EXPECT_EQ(c.Pixel(10, 10), Red);
    c.BrushColor = Blue;
    // A huge pie centred on the bitmap's middle, anticlockwise from straight up to straight
    // down: its left half.
    c.Pie(FarNeg / 2 + 10, FarNeg / 2 + 10, Far / 2 + 10, Far / 2 + 10, 10, FarNeg, 10, Far);
    EXPECT_EQ(c.Pixel(5, 10), Blue);
    EXPECT_EQ(c.Pixel(15, 10), Red);
    c.Arc(FarNeg, FarNeg, Far, Far, 0, 0, 10, 10);
    c.Ellipse(Far - 10, Far - 10, Far, Far); // wholly off the bitmap
    EXPECT_EQ(c.Pixel(19, 19), Red);
}

TEST(Canvas, TextFarOffTheBitmapIsNotDrawnAndThePenSaturates)
{
    QImage b = MakeBitmap(40, 20);
    Canvas c(b);
    c.BrushColor = Red;
    c.TextOut(Far - 3, 2, "far away");
    c.TextOut(FarNeg, 2, "far away");
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(c.Pixel(x, 5), White) << x;
    }
    c.TextOut(Far - 3, 2, "far away");
    c.LineTo(Far, 2); // the pen stands at the saturated end
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// What a one-pixel line of the canvas looked like when every line went through a painter of its
// own: the painter's line (square ends where the end is put back), then the end pixel put back.
void PainterLine(QImage& b, QPoint from, QPoint to, TColor color)
{
    const bool keepEnd = b.rect().contains(to) && to != from;
    const QRgb endPixel = keepEnd ? b.pixel(to) : 0;
    {
        QPainter painter(&b);
        QPen pen(ToQColor(color));
        pen.setWidth(1);
        pen.setCapStyle(keepEnd ? Qt::SquareCap : Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(from, to);
    }
    if (keepEnd) {
        b.setPixel(to, endPixel);
    }
}

TEST(Canvas, ThinLinesSetExactlyThePixelsOfThePaintersPen)
{
    // Lines of every slope and length, inside, across and far outside a small bitmap, some
    // reaching the ends of the int range.
    std::mt19937 random(39);
    std::uniform_int_distribution<int> near(-30, 70);
    std::uniform_int_distribution<int> far(-3000, 3000);
    std::uniform_int_distribution<int> huge(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    std::uniform_int_distribution<int> kind(0, 9);
    auto point = [&] {
        const int k = kind(random);
        auto& d = k < 7 ? near : k < 9 ? far : huge;
        return QPoint(d(random), d(random));
    };
    for (bool inPass : {false, true}) {
        QImage expected = MakeBitmap(40, 30);
        QImage drawn = MakeBitmap(40, 30);
        Canvas c(drawn);
        std::optional<PaintPass> pass;
        if (inPass) {
            pass.emplace(c);
        }
        for (int i = 0; i < 20000; ++i) {
            const QPoint from = point();
            const QPoint to = i % 5 == 0 ? from + QPoint(near(random) % 3, near(random) % 3) : point();
            const TColor color = i % 2 == 0 ? Red : Blue;
            PainterLine(expected, from, to, color);
            c.PenColor = color;
            c.MoveTo(from.x(), from.y());
            c.LineTo(to.x(), to.y());
            // The same line as a polyline of two points, as the grid draws its lines.
            {
                QPainter painter(&expected);
                QPen pen(ToQColor(0x00FF00));
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::RoundJoin);
                painter.setPen(pen);
                const QPoint run[] = {to, from};
                painter.drawPolyline(run, 2);
            }
            c.PenColor = 0x00FF00;
            c.Polylines({{to, from}});
            if (drawn != expected) {
                FAIL() << "line " << i << " from (" << from.x() << ", " << from.y() << ") to (" << to.x()
                       << ", " << to.y() << ")" << (inPass ? " in a pass" : "");
            }
        }
    }
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// A bit of everything the canvas draws, with the pen, brush and font changing between steps the
// way the chart's layers change them, and some steps reading back what the earlier ones drew.
void DrawMixedPicture(Canvas& c)
{
    c.BrushColor = 0x336699;
    c.FillRect(0, 0, 200, 120);
    c.PenColor = White;
    c.Rectangle(5, 5, 60, 40);
    c.BrushMode = BrushStyle::Clear;
    c.Ellipse(10, 10, 50, 35); // a clear brush after the rectangle's fill
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = Red;
    c.Ellipses({QRect(70, 10, 3, 3), QRect(80, 10, 3, 3), QRect(90, 12, 9, 7)});
    c.Antialias = true;
    c.Polygon({QPoint(100, 20), QPoint(130, 60), QPoint(95, 55)});
    c.PenColor = 0xFFFF00;
    c.Polyline({QPoint(100, 70), QPoint(140, 90), QPoint(150, 70)});
    c.Antialias = false;
    c.PenMode = PenStyle::Dot;
    c.MoveTo(0, 100);
    c.LineTo(199, 60);
    c.PenMode = PenStyle::Solid;
    c.PenWidth = 3;
    c.LineTo(150, 110);
    c.PenWidth = 1;
    c.Polylines({{QPoint(0, 50), QPoint(199, 50)}, {QPoint(160, 0), QPoint(160, 119), QPoint(180, 119)}});
    c.Pie(150, 5, 190, 45, 190, 25, 170, 5);
    c.Arc(10, 60, 50, 100, 50, 80, 10, 80);
    c.FontColor = White;
    c.TextOut(5, 100, "Boat 12  6.07Kts");
    c.FontBold = true;
    c.FontSize = 12;
    c.BrushMode = BrushStyle::Clear;
    c.TextOut(100, 95, "MK1 風上");
    c.FontBold = false;
    c.FontSize = 9;
    c.SetPixel(199, 119, c.Pixel(6, 6));
    c.CopyRect(QRect(140, 0, 40, 20), c.Bitmap(), QRect(0, 0, 40, 20));
}

TEST(Canvas, SmallEllipsesSetExactlyThePixelsOfThePaintersEllipse)
{
    // Boxes of every small size, all over a bitmap and across its edges, with a thin pen or none
    // and a brush or none, in several colours, as one run and alone, inside a pass and not.
    std::mt19937 random(139);
    std::uniform_int_distribution<int> place(-6, 44);
    std::uniform_int_distribution<int> side(1, 11);
    std::uniform_int_distribution<int> pick(0, 3);
    const TColor colours[] = {Red, Blue, 0x00FF00, 0x808080};
    for (bool inPass : {false, true}) {
        QImage expected = MakeBitmap(40, 30);
        QImage drawn = MakeBitmap(40, 30);
        for (int round = 0; round < 400; ++round) {
            Canvas c(drawn);
            c.PenColor = colours[pick(random)];
            c.BrushColor = colours[pick(random)];
            c.PenMode = pick(random) == 0 ? PenStyle::Clear : PenStyle::Solid;
            c.BrushMode = pick(random) == 0 ? BrushStyle::Clear : BrushStyle::Solid;
            std::vector<QRect> boxes;
            for (int k = 0; k < 4; ++k) {
                boxes.emplace_back(place(random), place(random), side(random), side(random));
            }
            const QRect alone(place(random), place(random), side(random), side(random));
            const TColor alonePen = colours[pick(random)];
            // The painter's own ellipses with the canvas's pen and brush.
            {
                QPainter painter(&expected);
                painter.setClipRect(expected.rect());
                auto ellipse = [&](const QRect& box, TColor pen) {
                    if (c.PenMode == PenStyle::Clear) {
                        painter.setPen(Qt::NoPen);
                    } else {
                        QPen thin(ToQColor(pen));
                        thin.setCapStyle(Qt::FlatCap);
                        thin.setJoinStyle(Qt::RoundJoin);
                        painter.setPen(thin);
                    }
                    painter.setBrush(c.BrushMode == BrushStyle::Clear ? QBrush(Qt::NoBrush)
                                                                      : QBrush(ToQColor(c.BrushColor)));
                    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
                };
                for (const QRect& box : boxes) {
                    ellipse(box, c.PenColor);
                }
                ellipse(alone, alonePen);
            }
            {
                std::optional<PaintPass> pass;
                if (inPass) {
                    pass.emplace(c);
                }
                c.Ellipses(boxes);
                c.PenColor = alonePen;
                c.Ellipse(alone.left(), alone.top(), alone.right() + 1, alone.bottom() + 1);
            }
            ASSERT_EQ(drawn, expected) << "round " << round << (inPass ? " in a pass" : "");
        }
    }
}

TEST(Canvas, APassDrawsTheSamePixelsAsAPainterPerStep)
{
    // Twice over, so that the second time starts from the state the first one left.
    QImage alone = MakeBitmap(200, 120);
    Canvas a(alone);
    DrawMixedPicture(a);
    DrawMixedPicture(a);
    QImage inPass = MakeBitmap(200, 120);
    {
        Canvas c(inPass);
        PaintPass pass(c);
        DrawMixedPicture(c);
        DrawMixedPicture(c);
    }
    EXPECT_TRUE(inPass == alone);
}

TEST(Canvas, InAPassEveryCanvasOnTheBitmapDrawsAndReadsWhatIsDrawn)
{
    QImage b = MakeBitmap(20, 20);
    Canvas c(b);
    PaintPass pass(c);
    PaintPass inner(b); // a pass inside a pass adds nothing
    c.BrushColor = Red;
    c.FillRect(0, 0, 10, 10);
    EXPECT_EQ(c.Pixel(5, 5), Red);
    // A second canvas on the same bitmap draws through the same painter rather than failing.
    Canvas other(b);
    other.BrushColor = Blue;
    other.FillRect(10, 10, 20, 20);
    EXPECT_EQ(c.Pixel(15, 15), Blue);
    // Copies from the bitmap, to another one and within it, see what the pass drew.
    QImage copy = MakeBitmap(20, 20);
    Canvas(copy).CopyRect(QRect(0, 0, 20, 20), b, QRect(0, 0, 20, 20));
    EXPECT_EQ(Canvas(copy).Pixel(5, 5), Red);
    EXPECT_EQ(Canvas(copy).Pixel(15, 15), Blue);
    c.CopyRect(QRect(10, 0, 10, 10), b, QRect(0, 0, 10, 10));
    EXPECT_EQ(c.Pixel(15, 5), Red);
    const QImage shared = b; // a copy taken while the pass paints keeps what it saw
    c.FillRect(0, 0, 20, 20);
    EXPECT_EQ(FromQColor(QColor(shared.pixel(15, 15))), Blue);
    EXPECT_EQ(c.Pixel(15, 15), Red);
}

TEST(Canvas, ABitmapResizedInAPassIsDrawnOnAtItsNewSize)
{
    QImage b = MakeBitmap(10, 10);
    Canvas c(b);
    PaintPass pass(c);
    c.BrushColor = Red;
    c.FillRect(0, 0, 10, 10);
    ResizeBitmap(b, 30, 20);
    ASSERT_EQ(b.width(), 30);
    EXPECT_EQ(c.Pixel(5, 5), Red);
    EXPECT_EQ(c.Pixel(25, 15), White);
    c.BrushColor = Blue;
    c.FillRect(20, 10, 30, 20);
    EXPECT_EQ(c.Pixel(25, 15), Blue);
    ResizeBitmap(b, 0, 0);
    c.FillRect(0, 0, 5, 5); // nothing to draw on, and nothing fails
    ResizeBitmap(b, 8, 8);
    c.FillRect(0, 0, 5, 5);
    EXPECT_EQ(c.Pixel(2, 2), Blue);
}

// Texts are shaped once and drawn from their glyphs: the same pixels and widths as the painter's
// own text, for Latin, digits, spaces at either end, Japanese (another face) and marks.
TEST(Canvas, KeptTextsDrawAsThePaintersTextDoes)
{
    const char* texts[] = {"Boat 73  6.07Kts", " lead and trail ", "AVAWAY fi ffl", "1:02:03",
                           "MK1 風上 ﾌﾞｲ",     "Ōtsu–Kōbe",        "R&D <1>",       "x"};
    for (const char* text : texts) {
        for (bool bold : {false, true}) {
            QImage expected = MakeBitmap(220, 24);
            QImage drawn = MakeBitmap(220, 24);
            Canvas c(drawn);
            c.FontBold = bold;
            c.BrushColor = Blue;
            c.FontColor = 0xFFFF00;
            const QFont font = c.Font();
            const QFontMetrics metrics(font);
            const QString s = QString::fromUtf8(text);
            {
                QPainter painter(&expected);
                painter.fillRect(QRect(3, 4, metrics.horizontalAdvance(s), metrics.height()), ToQColor(Blue));
                painter.setFont(font);
                painter.setPen(ToQColor(0xFFFF00));
                painter.drawText(QPoint(3, 4 + metrics.ascent()), s);
            }
            for (int k = 0; k < 2; ++k) { // shaped, then kept
                c.TextOut(3, 4, text);
                EXPECT_TRUE(drawn == expected) << text << (bold ? " bold" : "") << " drawn " << k + 1;
                EXPECT_EQ(c.TextWidth(text), metrics.horizontalAdvance(s)) << text;
            }
        }
    }
}

// Widths of many texts, of every kind of character the names and labels hold, in the sizes the
// chart and pages use: the widths the font's metrics give.
TEST(Canvas, TextWidthsAreTheMetricsWidths)
{
    const QString pool = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "
                                           ".,:;-+()[]&<>/'\"風上艇ﾌﾞｲÖōéÅ–—_#%");
    std::mt19937 random(39);
    QImage b = MakeBitmap(10, 10);
    Canvas c(b);
    for (int size : {7, 9, 12, 16}) {
        for (bool bold : {false, true}) {
            c.FontSize = size;
            c.FontBold = bold;
            const QFontMetrics metrics(c.Font());
            for (int i = 0; i < 300; ++i) {
                QString s;
                for (int k = 0, n = 1 + static_cast<int>(random() % 24); k < n; ++k) {
                    s += pool[static_cast<int>(random() % pool.size())];
                }
                EXPECT_EQ(c.TextWidth(s.toStdString()), metrics.horizontalAdvance(s)) << s.toStdString();
            }
        }
    }
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// A text drawn again is set from what it set the first times: the same pixels as the painter's own
// text, over any background, in every font the labels use, opaque or not, at the bitmap's edges.
TEST(Canvas, TextsDrawnAgainSetThePaintersPixels)
{
    const QString pool = QString::fromUtf8("abcdefgjpqyABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:;-+()[]&<>/'\"風上艇ﾌﾞｲÖōéÅ–_#%");
    std::mt19937 random(71);
    std::uniform_int_distribution<int> placeX(-30, 250);
    std::uniform_int_distribution<int> placeY(-20, 80);
    const TColor colours[] = {Red, Blue, White, 0x00FF00, 0x336699, 0x000000};
    QImage expected(240, 70, QImage::Format_RGB32);
    // A background of every colour, so that a text set from a kept picture shows where it differs.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            expected.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        }
    }
    QImage drawn = expected.copy();
    for (int round = 0; round < 300; ++round) {
        QString s;
        for (int k = 0, n = 1 + static_cast<int>(random() % 14); k < n; ++k) {
            s += pool[static_cast<int>(random() % pool.size())];
        }
        const std::string text = s.toStdString();
        Canvas c(drawn);
        c.FontSize = std::array{7, 9, 12, 15, 50}[random() % 5];
        c.FontBold = random() % 2 == 0;
        c.FontColor = colours[random() % 6];
        c.BrushColor = colours[random() % 6];
        c.BrushMode = random() % 3 == 0 ? BrushStyle::Clear : BrushStyle::Solid;
        const QFont font = c.Font();
        const QFontMetrics metrics(font);
        // Four times each: by the painter, then set from the picture made the second time.
        for (int k = 0; k < 4; ++k) {
            const int x = placeX(random);
            const int y = placeY(random);
            {
                QPainter painter(&expected);
                painter.setClipRect(expected.rect());
                if (c.BrushMode == BrushStyle::Solid) {
                    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ToQColor(c.BrushColor));
                }
                painter.setFont(font);
                painter.setPen(ToQColor(c.FontColor));
                painter.drawText(QPoint(x, y + metrics.ascent()), s);
            }
            c.TextOut(x, y, text);
            ASSERT_TRUE(drawn == expected) << "round " << round << " time " << k + 1 << " \"" << text << "\" size "
                                           << c.FontSize << (c.FontBold ? " bold" : "") << " at " << x << ", " << y;
            EXPECT_EQ(c.PenPos(), QPoint(x + metrics.horizontalAdvance(s), y));
        }
    }
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// The largest difference of a colour channel between two pictures, and how many pixels differ.
std::pair<int, int> Difference(const QImage& a, const QImage& b)
{
    int most = 0;
    int pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            most = std::max(most, d);
            pixels += d > 0 ? 1 : 0;
        }
    }
    return {most, pixels};
}

// Small smooth shapes (hulls, sails, vanes) are filled and outlined by the canvas itself: the
// painter's pixels but for a few levels on a few edge pixels, for hull-like and random polygons,
// with a pen or a brush or both, and for open outlines; a shape reaching past the bitmap is left
// to the painter and comes out exactly as its.
TEST(Canvas, SmallSmoothShapesAreThePaintersButForAFewLevelsOnTheirEdges)
{
    std::mt19937 random(2112);
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
    std::uniform_int_distribution<int> coordinate(-8, 72);
    const TColor colours[] = {Red, Blue, White, 0x804000, 0x000000, 0xFFFF00};
    int shapes = 0;
    for (int round = 0; round < 400; ++round) {
        QImage expected(64, 64, QImage::Format_RGB32);
        expected.fill(ToQColor(colours[random() % 6]));
        // Something under the shape, so that the blending shows.
        {
            QPainter p(&expected);
            p.fillRect(QRect(0, 0, 64, 20), ToQColor(colours[random() % 6]));
        }
        QImage drawn = expected.copy();
        Canvas c(drawn);
        c.Antialias = true;
        c.PenColor = colours[random() % 6];
        c.BrushColor = colours[random() % 6];
        c.PenMode = random() % 4 == 0 ? PenStyle::Clear : PenStyle::Solid;
        c.BrushMode = random() % 4 == 0 ? BrushStyle::Clear : BrushStyle::Solid;
        std::vector<QPoint> points;
        const int kind = static_cast<int>(random() % 3);
        if (kind == 0) { // a hull at any heading and size
            const double a = turn(random);
            const double size = 10 + static_cast<double>(random() % 30);
            const double xs[] = {0, 12, 15, 10, -10, -15, -12, 0};
            const double ys[] = {-50, -10, 20, 50, 50, 20, -10, -50};
            for (int k = 0; k < 8; ++k) {
                const double x = xs[k] * size / 100;
                const double y = ys[k] * size / 100;
                points.emplace_back(static_cast<int>(std::lround(32 + x * std::cos(a) - y * std::sin(a))),
                                    static_cast<int>(std::lround(32 + x * std::sin(a) + y * std::cos(a))));
            }
        } else { // any points, crossing themselves, off the bitmap at times
            for (int k = 0, n = 3 + static_cast<int>(random() % 5); k < n; ++k) {
                points.emplace_back(coordinate(random), coordinate(random));
            }
        }
        const bool outline = kind == 2;
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.PenMode == PenStyle::Clear) {
                p.setPen(Qt::NoPen);
            } else {
                QPen pen(ToQColor(c.PenColor));
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::RoundJoin);
                p.setPen(pen);
            }
            p.setBrush(c.BrushMode == BrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(c.BrushColor)));
            if (outline) {
                p.drawPolyline(points.data(), static_cast<int>(points.size()));
            } else {
                p.drawPolygon(points.data(), static_cast<int>(points.size()));
            }
        }
        if (outline) {
            c.Polyline(points);
        } else {
            c.Polygon(points);
        }
        bool inside = true;
        for (QPoint p : points) {
            inside = inside && QRect(2, 2, 60, 60).contains(p);
        }
        const auto [most, pixels] = Difference(drawn, expected);
        if (!inside) {
            EXPECT_EQ(most, 0) << "round " << round << ": a shape past the bitmap is the painter's";
            continue;
        }
        ++shapes;
        // A shape crossing itself folds its parts as the painter's odd-even fill, more coarsely.
        const int allowed = kind == 1 ? 64 : 8;
        EXPECT_LE(most, allowed) << "round " << round << (outline ? " outline" : " polygon");
        // Edge pixels only: fewer than two for every pixel of the outline's length.
        double length = 0;
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            length += std::hypot(points[k + 1].x() - points[k].x(), points[k + 1].y() - points[k].y());
        }
        EXPECT_LE(pixels, kind == 1 ? 4 * length + 40 : 2 * length + 8) << "round " << round;
    }
    EXPECT_GT(shapes, 100);
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// Frames of a background and texts that move, clear and on a brush, drawn over one another
// through one memory: each is the frame drawn whole, and outside its changed area it is the frame
// before. Texts hold marks and stamps of their own glyphs' boxes, accents and descenders too.
TEST(Canvas, MarkedFramesOfMovingTextsAreTheFramesDrawnWhole)
{
    const char* texts[] = {"Boat 12  6.07Kts", "Ågjpqy ÉÖ", "MK1 風上", "330°/12.4", "10:00:54"};
    QImage over = MakeBitmap(240, 160);
    StepMemory memory;
    int partial = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const QImage before = over.copy();
        const auto draw = [frame, &texts](Canvas& c) {
            c.BrushColor = 0x336699;
            c.FillRect(0, 0, 240, 160);
            for (int k = 0; k < 5; ++k) {
                c.FontSize = k == 3 ? 30 : 9 + k;
                c.FontColor = White;
                c.BrushColor = Red;
                c.BrushMode = k % 2 == 0 ? BrushStyle::Clear : BrushStyle::Solid;
                c.TextOut(5 + (frame * (k + 1)) % 90, 5 + k * 30 + (frame % 3), texts[(frame / 7 + k) % 5]);
            }
        };
        QRegion changed;
        {
            Canvas c(over);
            MarkedPass pass(over, memory);
            draw(c);
            changed = pass.Finish();
        }
        QImage whole = MakeBitmap(240, 160);
        Canvas w(whole);
        draw(w);
        ASSERT_TRUE(over == whole) << "frame " << frame;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 240; ++x) {
                if (!changed.contains(QPoint(x, y))) {
                    ASSERT_EQ(over.pixel(x, y), before.pixel(x, y)) << x << ", " << y << " in frame " << frame;
                }
            }
        }
        partial += changed != QRegion(0, 0, 240, 160) ? 1 : 0;
    }
    EXPECT_GT(partial, 30);
    // A resize in a pass spoils the memory: the frame after it is drawn whole.
    {
        Canvas c(over);
        MarkedPass pass(over, memory);
        c.FillRect(0, 0, 240, 160);
        ResizeBitmap(over, 120, 80);
        EXPECT_EQ(pass.Finish(), QRegion(0, 0, 120, 80));
    }
    Canvas c(over);
    MarkedPass pass(over, memory);
    c.BrushColor = Blue;
    c.FillRect(0, 0, 120, 80);
    EXPECT_EQ(pass.Finish(), QRegion(0, 0, 120, 80));
    EXPECT_EQ(c.Pixel(100, 70), Blue);
}

} // namespace
} // namespace qarvel
