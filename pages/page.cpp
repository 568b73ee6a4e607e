/*
 * Shared drawing steps of the pages, where a drawing fills the bitmap through a Canvas and
 * CopyPageToWindow then puts its chart area on the window.
 */
#include "pages/page.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"

#include <QRect>

namespace qarvel {

void WritePageText(Canvas& c, int x, int y, const std::string& text, TColor color, TColor ground)
{
    c.FontColor = color;
    c.BrushColor = ground;
    c.BrushMode = BrushStyle::Solid;
    c.TextOut(x, y, text);
}

void DrawCorrectedTimeNote(Canvas& page, int chartWidth)
{
    // The note's 70 characters take 420 pixels, so a 1000 pixel chart starts it at 290; on a
    // narrower chart than the note, x is negative.
    const int width = PageCharWidth * static_cast<int>(CorrectedTimeNote.size());
    WritePageText(page, RoundToInt((chartWidth - width) / 2.0), 4, CorrectedTimeNote, WhiteColor, RedColor);
}

void CopyPageToWindow(Canvas& window, const QImage& pageBitmap, const TChartView& view)
{
    if (view.ChartWidth <= 0 || view.ChartHeight <= 0) {
        return;
    }
    const QRect area(0, 0, view.ChartWidth, view.ChartHeight);
    window.CopyRect(area, pageBitmap, area);
}

} // namespace qarvel
