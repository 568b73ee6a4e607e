/*
 * Turns the race's results into rows of coloured bars, one per finisher, for three different
 * lists. Every list takes its boats and their order from FinishersInOrder, lays them out by
 * integer division into columns and rows, and paints them through BarRow and DrawRow. Nothing is
 * kept between calls: a drawing function reads its FinishListInputs, resizes and fills the
 * canvas's bitmap, and returns a shape from which the caller can size its panel. When the shape
 * comes back with Drawn false, the canvas has not been touched.
 */
#include "window/panels/finish_lists.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"
#include "window/chart/replay_step.h"

#include <QString>

#include <algorithm>

namespace qarvel {

namespace {

// A face whose line fits the 13-pixel bars, so the black gap between rows stays: at 8 points
// (11 pixels) its line is 13 pixels, and an i keeps its dot and a bracket its curve, which the
// face loses at 7.
constexpr const char* RowFont = "DejaVu Sans Condensed";
constexpr int RowFontSize = 8;

// Class headers and the class lists' names are cut to a column's width.
constexpr int ClassHeaderChars = 16;
constexpr int ClassRowChars = 13;

int BoatsOf(const TBoatTable& boats)
{
    return boats.HeldCount();
}

double FinishTimeOf(const FinishListInputs& in, int boat)
{
    // The finish is one column of the boat's mark times, and which one depends on the course.
    // FinishersInOrder turns away column 0 before it asks for a time.
    return in.results.MarkTime[boat][FinishColumn(in.course)];
}

// The first characters of a text, whole characters only.
std::string FirstChars(const std::string& text, int count)
{
    // Counting in QString units instead of UTF-8 bytes keeps the cut from falling between the
    // bytes of a Japanese character.
    return QString::fromStdString(text).left(count).toStdString();
}

void DrawRow(Canvas& c, const FinishRow& row, TColor color, QPoint textAt)
{
    // Pen and brush share the colour, so the bar has no visible outline.
    c.PenColor = color;
    c.BrushColor = color;
    c.Rectangle(row.Bar);
    c.FontName = RowFont;
    c.FontSize = RowFontSize;
    c.FontColor = WhiteColor;
    c.TextOut(textAt.x(), textAt.y(), row.Text);
}

FinishRow BarRow(int boat, int x, int y, int width, std::string text)
{
    return FinishRow{boat, QRect(x, y, width, FinishBarHeight), std::move(text)};
}

void Fill(Canvas& c, int width, int height, TColor brush, TColor pen)
{
    c.PenColor = pen;
    c.BrushColor = brush;
    c.Rectangle(0, 0, width, height);
}

} // namespace

// Gives an empty list when the course has no finish column. The limit itself is excluded: with
// 864000.0, a boat at exactly that time gets no row.
std::vector<int> FinishersInOrder(const FinishListInputs& in, double limitSeconds)
{
    std::vector<int> order;
    if (FinishColumn(in.course) == 0) {
        return order;
    }
    for (int b = 1; b <= BoatsOf(in.boats); ++b) {
        if (FinishTimeOf(in, b) < limitSeconds) {
            order.push_back(b);
        }
    }
    // Boats sharing a rank each keep a row, in boat order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return in.results.FinishRank[a] < in.results.FinishRank[b]; });
    // The boats went in by ascending number, and the stable sort relies on that for ties: ranks 2,
    // 1, 1 for boats 1, 2, 3 give the order 2, 3, 1.
    return order;
}

std::string ResultRowText(const FinishListInputs& in, int boat)
{
    const int finish = FinishColumn(in.course);
    // Both times come from the same finish column, so a boat at 3725 s behind a first passing at
    // 3600 s shows "(+125sec)".
    const double behind = in.results.MarkTime[boat][finish] - in.results.FirstPassTime[finish];
    return " " + std::to_string(in.results.FinishRank[boat]) + "  " + in.boats.BoatName[boat] + "  (+" +
           std::to_string(Round(behind)) + "sec)";
}

// Worked through for a chart 606 high: (606 - 6) / 15 = 40 rows fit. Fifty finishers need 756
// pixels, so they take 40 rows per column, (50 + 39) / 40 = 2 columns and a picture of 370 x 606.
// Twelve finishers fit in one column, 185 x 186.
ResultListShape ShapeResultList(const FinishListInputs& in, int chartHeight)
{
    ResultListShape s;
    if (in.course.LineCount <= 0) {
        return s;
    }
    s.Drawn = true;
    s.Listed = static_cast<int>(FinishersInOrder(in, ListedFinishLimit).size());
    // A list taller than the chart goes on in a further column.
    const int fitting = (chartHeight - ResultListFrame) / FinishRowPitch;
    // The lower bound of 1 covers an empty list and a chart too low for one row. Later code
    // divides by RowsPerColumn, so it must not become 0.
    s.RowsPerColumn =
        std::max(1, s.Listed * FinishRowPitch + ResultListFrame <= chartHeight ? s.Listed : fitting);
    const int columns = std::max(1, (s.Listed + s.RowsPerColumn - 1) / s.RowsPerColumn);
    s.Picture = QSize(columns * ResultColumnWidth,
                      std::min(s.Listed, s.RowsPerColumn) * FinishRowPitch + ResultListFrame);
    return s;
}

// While the first column fills, the height follows the announced rows. From the first row of the
// second column on, the height stays that of a full column and only the width grows: with 40 rows
// per column, 45 announced give 370 x 606.
QSize RevealedResultList(const ResultListShape& shape, int announced)
{
    const int shown = std::clamp(announced, 0, shape.Listed);
    const int n = std::max(1, shape.RowsPerColumn);
    if (shown <= n) {
        return QSize(ResultColumnWidth, shown * FinishRowPitch + ResultListFrame);
    }
    return QSize((shown + n - 1) / n * ResultColumnWidth, n * FinishRowPitch + ResultListFrame);
}

// The picture has the size of the whole list even when few rows are shown, so a row keeps its
// place from the first announcement to the last.
ResultListShape DrawResultList(Canvas& canvas, const FinishListInputs& in, int chartHeight, int shownRows)
{
    ResultListShape s = ShapeResultList(in, chartHeight);
    if (!s.Drawn) {
        return s;
    }
    ResizeBitmap(canvas.Bitmap(), s.Picture.width(), s.Picture.height());
    Fill(canvas, s.Picture.width(), s.Picture.height(), BlackColor, BlackColor);
    const std::vector<int> order = FinishersInOrder(in, ListedFinishLimit);
    const int shown = std::clamp(shownRows, 0, static_cast<int>(order.size()));
    for (int i = 0; i < shown; ++i) {
        const int b = order[static_cast<size_t>(i)];
        // The quotient picks the column and the remainder the row: with 40 rows per column, index
        // 42 lands at x 185, y 2 * 15 + 5 = 35. ResultBarLeft serves as the top margin as well.
        const int x = i / s.RowsPerColumn * ResultColumnWidth;
        const int y = i % s.RowsPerColumn * FinishRowPitch + ResultBarLeft;
        FinishRow row = BarRow(b, x + ResultBarLeft, y, ResultBarRight - ResultBarLeft, ResultRowText(in, b));
        DrawRow(canvas, row, in.boats.BoatColor[b], QPoint(x + ResultBarLeft + 1, y));
        s.Rows.push_back(std::move(row));
    }
    return s;
}

// The size comes from all listed finishers, announced or not, so the panel does not change size
// during a replay.
ClassResultsShape DrawClassResults(Canvas& canvas, const FinishListInputs& in)
{
    ClassResultsShape s;
    if (in.classes.ClassesOn <= 0) {
        return s;
    }
    s.Drawn = true;
    const int classCount = std::clamp(in.classes.ClassCount, 0, MaxClasses);
    const std::vector<int> order = FinishersInOrder(in, ListedFinishLimit);
    const auto classOf = [&](int b) {
        const int c = in.boats.BoatClass[b];
        // A class number outside 1..classCount falls into slot 0, which is counted but gets no
        // column.
        return c >= 1 && c <= classCount ? c : 0;
    };
    Table<int, MaxClasses> listed{};
    for (int b : order) {
        ++listed[classOf(b)];
    }
    // With no classes the range would be empty and there would be no largest element to read,
    // hence the separate 0.
    const int tallest =
        classCount > 0 ? *std::max_element(listed.begin() + 1, listed.begin() + classCount + 1) : 0;
    // The extra row is the header's. Three classes with at most seven finishers give 305 x 129;
    // the seventh bar starts at y 111 and ends at 124.
    s.Picture = QSize(classCount * ClassColumnWidth + 5, (tallest + 1) * FinishRowPitch + 9);
    ResizeBitmap(canvas.Bitmap(), s.Picture.width(), s.Picture.height());
    Fill(canvas, s.Picture.width(), s.Picture.height(), BlueColor, WhiteColor);
    for (int c = 1; c <= classCount; ++c) {
        const int x = (c - 1) * ClassColumnWidth + 5;
        canvas.PenColor = WhiteColor;
        canvas.BrushColor = WhiteColor;
        canvas.Rectangle(x, 4, x + ClassBarWidth, 17);
        canvas.FontName = RowFont;
        canvas.FontSize = RowFontSize;
        canvas.FontColor = RedColor;
        canvas.TextOut(x + 3, 5, FirstChars(" " + in.classes.ClassName[c] + " class", ClassHeaderChars));
    }
    // Each boat on its own row of its class; boats sharing a rank share their place in the class.
    Table<int, MaxClasses> taken{};
    // Tied boats follow each other because the order is sorted by rank, so comparing with the
    // class's last rank is enough. Overall ranks 4, 6, 6, 9 within one class become places 1, 2,
    // 2, 4 on rows 1 to 4.
    Table<int, MaxClasses> place{};
    Table<int, MaxClasses> lastRank{};
    for (int b : order) {
        const int c = classOf(b);
        if (c == 0) {
            continue;
        }
        const int k = ++taken[c];
        if (k == 1 || in.results.FinishRank[b] != lastRank[c]) {
            place[c] = k;
            lastRank[c] = in.results.FinishRank[b];
        }
        // Row and place are already counted here. Testing for the announcement any earlier would
        // move the later boats of the class up and change their places.
        if (in.announced.FinishShown[b] <= 0) {
            continue; // its row stays empty until the replay announces it
        }
        const int x = (c - 1) * ClassColumnWidth + 5;
        const int y = (k - 1) * FinishRowPitch + 21;
        FinishRow row =
            BarRow(b, x, y, ClassBarWidth,
                   FirstChars(" " + std::to_string(place[c]) + " " + in.boats.BoatName[b], ClassRowChars));
        DrawRow(canvas, row, in.boats.BoatColor[b], QPoint(x + 1, y));
        s.Rows.push_back(std::move(row));
    }
    return s;
}

// Shows every finisher under FullScreenFinishLimit without looking at the announcements, since it
// belongs to the end of the replay.
FullResultsShape DrawFullScreenResults(Canvas& canvas, const FinishListInputs& in, int chartWidth,
                                       int chartHeight, TColor seaColor)
{
    FullResultsShape s;
    if (in.course.LineCount <= 0) {
        return s;
    }
    s.Drawn = true;
    // A chart size of zero still gets a bitmap of at least one pixel each way.
    ResizeBitmap(canvas.Bitmap(), std::max(chartWidth, 1), std::max(chartHeight, 1));
    Fill(canvas, chartWidth, chartHeight, seaColor, seaColor);
    // A chart too low for one row still gets a column of one row each.
    s.RowsPerColumn = std::max(1, RoundToInt((chartHeight - 30) / static_cast<double>(FinishRowPitch)));
    const std::vector<int> order = FinishersInOrder(in, FullScreenFinishLimit);
    for (size_t i = 0; i < order.size(); ++i) {
        const int b = order[i];
        const int n = static_cast<int>(i);
        // A chart 600 high gives (600 - 30) / 15 = 38 rows per column, so index 40 stands at x
        // 220, y 50.
        const int x = n / s.RowsPerColumn * FullResultColumnPitch + 10;
        const int y = n % s.RowsPerColumn * FinishRowPitch + 20;
        FinishRow row = BarRow(b, x, y, FullResultBarWidth, ResultRowText(in, b));
        DrawRow(canvas, row, in.boats.BoatColor[b], QPoint(x + 1, y));
        s.Rows.push_back(std::move(row));
    }
    return s;
}

} // namespace qarvel
